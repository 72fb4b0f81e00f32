// exception.cpp - the measurement application's reported failure
#include "qzcommon/qzException.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "com/moduletables.h"
#include "winlite/msgbox.h"

namespace {

std::atomic<HMODULE> messageModule{nullptr};

std::mutex captionLock;
std::string& Caption() {
  static std::string caption = "Error";
  return caption;
}

}  // namespace

CqzException::CqzException(HRESULT code, const char* source, int line)
    : code_(code), source_(source ? source : ""), line_(line) {
  if (!com::FormatMessageText(messageModule.load(), static_cast<DWORD>(code), {}, message_)) {
    char number[16];
    std::snprintf(number, sizeof number, "0x%08X", static_cast<unsigned>(code));
    message_ = number;
  }
}

CqzException::CqzException(const std::string& message, const char* source, int line)
    : code_(E_FAIL), message_(message), source_(source ? source : ""), line_(line) {}

int CqzException::ReportError() const {
  std::string caption;
  {
    std::lock_guard<std::mutex> guard(captionLock);
    caption = Caption();
  }
  return winlite::MessageBox(nullptr, message_, caption, winlite::MB_OK | winlite::MB_ICONERROR);
}

void CqzException::SetMessageModule(HMODULE module) { messageModule.store(module); }

void CqzException::SetReportCaption(const std::string& caption) {
  std::lock_guard<std::mutex> guard(captionLock);
  Caption() = caption;
}
