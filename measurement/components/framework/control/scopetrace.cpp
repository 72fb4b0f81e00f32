// scopetrace.cpp - entry and exit lines of a traced scope around an indentation of two
#include "qzcommon/qzLogger.h"
#include "qzframework/qzTrace.h"

namespace {

constexpr int kStep = 2;

}  // namespace

CqzTrace::CqzTrace(CqzLogger* logger, const char* name, int level) : logger_(logger), name_(name), level_(level) {
  if (logger_ == nullptr) return;
  try {
    logger_->LogFormat(level_, "%s entry", name_);
    logger_->SetIndent(logger_->GetIndent() + kStep);
  } catch (...) {
    // Tracing never disturbs the traced code.
  }
}

CqzTrace::~CqzTrace() {
  if (logger_ == nullptr) return;
  try {
    logger_->SetIndent(logger_->GetIndent() - kStep);
    logger_->LogFormat(level_, "%s exit", name_);
  } catch (...) {
    // Tracing never disturbs the traced code.
  }
}
