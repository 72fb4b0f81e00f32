// serverlog.cpp - the firmware server's log: one line per condition, with time and level
#include "rigserver/serverlog.h"

#include "rigwire/cataloguetext.h"

#include <ctime>

namespace {

const char* const kLevelWords[] = {"NOTE", "WARNING", "ERROR", "FATAL"};

}  // namespace

void ServerLog::Report(const char* token, std::initializer_list<Dstring> arguments) {
  Report(rigwire::CatalogueCondition(token, arguments));
}

void ServerLog::Report(const Condition& condition) {
  const int level = condition.level >= NOTE && condition.level <= FATAL ? condition.level : ERROR;
  WriteLine(kLevelWords[level], condition.message);
}

void ServerLog::WriteLine(const char* level, const Dstring& text) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::lock_guard<std::mutex> hold(lock_);
  std::fprintf(out_, "%s %s %s\n", stamp, level, text.c_str());
  std::fflush(out_);
}
