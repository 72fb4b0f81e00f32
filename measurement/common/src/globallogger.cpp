// globallogger.cpp - the process-wide logger pointer
#include "qzcommon/qzGlobalLogger.h"

#include <atomic>

namespace {

std::atomic<CqzLogger*> globalLogger{nullptr};

}  // namespace

CqzLogger* GetGlobalLogger() { return globalLogger.load(); }

void SetGlobalLogger(CqzLogger* logger) { globalLogger.store(logger); }
