// logger.cpp - reading the trace switches, binding to the trace server and writing lines
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "com/activation.h"
#include "com/errorinfo.h"
#include "qzcommon/qzLogger.h"
#include "qzcommon/qzWideFormat.h"
#include "registry/registry.h"
#include "tracesink/tracesink.h"

namespace qzcommon::detail {
std::atomic<bool> tracingAllowed{true};
}  // namespace qzcommon::detail

namespace {

using qzcommon::detail::tracingAllowed;

constexpr std::size_t kLineCharacters = 1024;
constexpr const char* kLoggingKey = "Software\\Corvanth\\Logging";

std::once_flag switchesOnce;

// The executable's file name: its path after the last '/'.
std::string ProgramName() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return std::string();
  std::string full(path, static_cast<std::size_t>(length));
  std::size_t slash = full.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? full : full.substr(slash + 1);
}

// The switch's value when the key and value exist; the value's type is not looked at.
void ReadSwitch(const std::string& keyPath, const char* valueName, std::uint32_t& value) {
  registry::Key key;
  if (registry::Key::Open(registry::Hive::CurrentUser, keyPath, key) != registry::Status::Ok)
    return;
  registry::RawValue raw;
  if (key.ReadRaw(valueName, raw) != registry::Status::Ok) return;
  // Its first four bytes, as the 4-byte read of the switch sees them whatever the type.
  value = 0;
  for (std::size_t i = 0; i < 4 && i < raw.bytes.size(); ++i)
    value |= std::uint32_t{static_cast<unsigned char>(raw.bytes[i])} << (8 * i);
}

void ReadSwitches() {
  std::uint32_t on = 0;
  ReadSwitch(kLoggingKey, "Master Switch", on);
  ReadSwitch(std::string(kLoggingKey) + "\\" + ProgramName(), "Project Master Switch", on);
  if (on == 0) tracingAllowed.store(false, std::memory_order_relaxed);
}

std::shared_ptr<OLECHAR> AllocateName(BSTR name) {
  if (!name) throw CComError(E_OUTOFMEMORY, nullptr);
  return std::shared_ptr<OLECHAR>(name, SysFreeString);
}

}  // namespace

CqzLogger::CqzLogger(const char* name) : name_(AllocateName(com::BstrFromUtf8(name ? name : ""))) {}

CqzLogger::CqzLogger(const OLECHAR* name)
    : name_(AllocateName(SysAllocString(name ? name : u""))) {}

CqzLogger::CqzLogger(const CqzLogger& other)
    : tried_(other.tried_.load()), named_(other.named_), indent_(other.indent_), name_(other.name_) {
  if (named_) named_->AddRef();
}

CqzLogger::~CqzLogger() { ReleaseLogObject(); }

void CqzLogger::ReleaseLogObject() {
  if (named_) {
    named_->Release();
    named_ = nullptr;
  }
}

bool CqzLogger::Bind() {
  std::call_once(switchesOnce, ReadSwitches);
  if (!tried_.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> hold(bindLock_);
    if (!tried_.load(std::memory_order_relaxed)) {
      BindOnce();
      tried_.store(true, std::memory_order_release);
    }
  }
  return tracingAllowed.load(std::memory_order_relaxed) && named_ != nullptr;
}

void CqzLogger::BindOnce() {
  if (!tracingAllowed.load(std::memory_order_relaxed)) return;
  try {
    com::ComPtr<IUnknown> object;
    HRESULT result = CoCreateInstance(CLSID_TraceLogServer, nullptr, CLSCTX_ALL, IID_IUnknown,
                                      object.ReceiveVoid());
    if (FAILED(result) && result != E_NOINTERFACE) throw CComError(result, nullptr);
    com::ComPtr<ITraceLogServer> server;
    if (object) {
      OleRun(object.Get());
      object->QueryInterface(ITraceLogServer::Iid(), server.ReceiveVoid());
    }
    if (!server) throw CComError(E_POINTER, nullptr);
    ITraceLogger* named = nullptr;
    result = server->GetLogger(name_.get(), &named);
    if (FAILED(result)) throw CComError(result, ITraceLogServer::Iid());
    ReleaseLogObject();
    named_ = named;
  } catch (...) {
    // A server that cannot be had switches tracing off for the rest of the process.
    tracingAllowed.store(false, std::memory_order_relaxed);
  }
}

void CqzLogger::WriteLine(int level, const char* text) {
  if (!text) text = "";
  char indented[kLineCharacters];
  if (indent_ >= 1) {
    std::snprintf(indented, sizeof indented, "%*c%s", indent_, ' ', text);
    text = indented;
  }
  BSTR line = com::BstrFromUtf8(text);
  if (line && named_) named_->Write(level, name_.get(), line);
  SysFreeString(line);
}

void CqzLogger::WriteLine(int level, const OLECHAR* text) {
  WriteLine(level, com::Utf8FromUtf16(text ? text : u"").c_str());
}

void CqzLogger::LogFormat(int level, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  LogFormatV(level, format, arguments);
  va_end(arguments);
}

void CqzLogger::LogFormatV(int level, const char* format, std::va_list arguments) {
  if (!IsLoggingEnabled() || !format) return;
  char text[kLineCharacters];
  std::vsnprintf(text, sizeof text, format, arguments);
  WriteLine(level, text);
}

void CqzLogger::LogFormat(int level, const OLECHAR* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  LogFormatV(level, format, arguments);
  va_end(arguments);
}

void CqzLogger::LogFormatV(int level, const OLECHAR* format, std::va_list arguments) {
  if (!IsLoggingEnabled() || !format) return;
  WriteLine(level, qzcommon::FormatUtf16V(kLineCharacters - 1, format, arguments).c_str());
}

void CqzLogger::SetIndent(int width) { indent_ = width < 0 ? 0 : (width > 30 ? 30 : width); }
