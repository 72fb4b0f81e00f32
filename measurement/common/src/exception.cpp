// exception.cpp - the main program's exception: its messages, its report and its trace line
#include "qzcommon/qzException.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "com/comtypes.h"
#include "com/errorinfo.h"
#include "com/moduletables.h"
#include "mfclite/cwnd.h"
#include "qzcommon/qzGlobalLogger.h"
#include "qzcommon/qzLogger.h"
#include "qzcommon/qzStrings.h"
#include "winlite/msgbox.h"

namespace {

// The icon and modality every report adds to the caller's box type.
constexpr unsigned kReportStyle = 0x2030;
// The components report their own failures; the main program shows nothing for them.
constexpr std::uint32_t kComponentFacility = 21;

std::atomic<HMODULE> messageModule{nullptr};

HMODULE ProgramModule() {
  const HMODULE set = messageModule.load();
  return set != nullptr ? set : QzMainMessageModule();
}

std::string TableText(HMODULE module, std::uint32_t code, const std::vector<std::string>& inserts) {
  std::string text;
  com::FormatMessageText(module != nullptr ? module : ProgramModule(), code, inserts, text);
  return text;
}

std::string NumberText(HRESULT code) {
  char number[16];
  std::snprintf(number, sizeof number, "0x%08X", unsigned(code));
  return number;
}

bool CopyInto(const std::string& text, char* buffer, unsigned size) {
  if (buffer == nullptr || size == 0) return true;
  std::size_t count = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return true;
}

}  // namespace

CqzException::CqzException() : message_("Unknown exception") {}

CqzException::CqzException(const std::exception& error) : message_(error.what()) {}

CqzException::CqzException(const char* message) : message_(message != nullptr ? message : "") {}

CqzException::CqzException(int line, const char* source, const char* message)
    : message_(message != nullptr ? message : ""), source_(source != nullptr ? source : ""), line_(line) {}

CqzException::CqzException(int line, const char* source, std::uint32_t code, HMODULE module,
                           const std::vector<std::string>& inserts)
    : code_(code), message_(TableText(module, code, inserts)), source_(source != nullptr ? source : ""),
      line_(line) {}

CqzException::CqzException(const CComError& error, HMODULE module)
    : code_(std::uint32_t(error.Error())), message_(FormatComErrorText(error, module)) {}

CqzException::CqzException(int line, const char* source, const CComError& error, HMODULE module)
    : code_(std::uint32_t(error.Error())), message_(FormatComErrorText(error, module)),
      source_(source != nullptr ? source : ""), line_(line) {}

CqzException::CqzException(HRESULT code, const char* source, int line)
    : code_(std::uint32_t(code)), message_(TableText(nullptr, std::uint32_t(code), {})),
      source_(source != nullptr ? source : ""), line_(line) {
  if (message_.empty()) message_ = NumberText(code);
}

CqzException::CqzException(const std::string& message, const char* source, int line)
    : CqzException(message, source, line, E_FAIL) {}

CqzException::CqzException(const std::string& message, const char* source, int line, HRESULT code)
    : code_(std::uint32_t(code)), message_(message), source_(source != nullptr ? source : ""), line_(line) {}

void CqzException::SetMessageModule(HMODULE module) { messageModule.store(module); }

void CqzException::SetReportCaption(const std::string& caption) { mfclite::AfxSetAppName(caption.c_str()); }

bool CqzException::GetErrorMessage(char* buffer, unsigned size, unsigned*) const {
  return CopyInto(message_, buffer, size);
}

bool CqzException::GetMessageText(char* buffer, unsigned size) const { return CopyInto(message_, buffer, size); }

int CqzException::ReportError(unsigned type, unsigned) {
  if (((code_ >> 16) & 0x1FFF) == kComponentFacility) return winlite::IDOK;
  if (CqzLogger* logger = GetGlobalLogger()) TraceError(*logger);
  // Over the main window once there is one, so that the box stays in front of the application.
  return winlite::MessageBox(mfclite::AfxGetMainHwnd(), message_, std::string(mfclite::AfxGetAppName()) + " Error",
                             type | kReportStyle);
}

void CqzException::TraceError(CqzLogger& logger) {
  if (reported_) return;
  reported_ = true;
  if (!source_.empty())
    logger.LogFormat(9, "Error: 0x%08X;\tMsg : %s\n\"%s (%d)\"", code_, message_.c_str(), source_.c_str(), line_);
  else
    logger.LogFormat(9, "Error: 0x%08X;\tMsg : %s", code_, message_.c_str());
}

void CqzException::ThrowIfFailed(HRESULT result) {
  if (result < 0) throw new CqzException(CComError(result), nullptr);
}

void CqzException::ThrowIfFailed(int line, const char* source, HRESULT result) {
  if (result < 0) throw new CqzException(line, source, CComError(result), nullptr);
}

std::string CqzException::FormatComErrorText(const CComError& error, HMODULE module) {
  const std::uint32_t code = std::uint32_t(error.Error());
  std::string description = error.Description();
  std::string text;
  if (description.empty()) text = TableText(module, code, {});
  std::string joined;
  std::string part;
  if (text.empty())
    StringFormat(joined, "Error: 0x%08X\n", code);
  else
    StringFormat(joined, "Error: 0x%08X\nMsg: %s\n", code, text.c_str());
  if (description.empty()) return joined;
  joined += StringFormat(part, "Description: %s\n", description.c_str());
  BSTR source = nullptr;
  GUID iid{};
  if (IErrorInfo* info = error.ErrorInfo()) {
    info->GetSource(&source);
    info->GetGUID(&iid);
  }
  std::string sourceText;
  StringFromBSTR(sourceText, source, true);
  joined += StringFormat(part, "From: %s\n", sourceText.c_str());
  joined += StringFormat(part, "Interface: %s", com::GuidToString(iid).c_str());
  return joined;
}
