// tracesink.cpp - the trace-logging server: named loggers appending lines to a file
#include "tracesink/tracesink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>

#include "com/server.h"

namespace {

// Serves trace loggers from a COM library. DllGetClassObject leads to CTraceLogServer, its
// GetLogger creates CTraceLogger objects, and their Write builds a line that AppendLine puts in
// the file. The loggers hold no file and no name: the path is looked up for each line and the name
// comes with each Write. sinkModule is handed to the loggers and answers whether the library can
// be unloaded.
com::ServerModule sinkModule;
// Serialises appends by threads of this process; other processes do not share it and rely on
// O_APPEND.
std::mutex fileMutex;

const com::ServerClass kEntry = {CLSID_TraceLogServer, "", "Vyrkess Trace Sink", "Both"};

// Appends one line to the trace file in one write, so lines of threads and processes never mix.
HRESULT AppendLine(const std::string& line) {
  const char* path = std::getenv("VYRKESSTRACEFILE");
  // S_FALSE is a success code, so a caller testing with FAILED carries on when tracing is switched
  // off.
  if (!path || !*path) return S_FALSE;
  std::lock_guard<std::mutex> lock(fileMutex);
  // Opened anew for each line, so a changed variable takes effect at the next one. O_CREAT makes
  // the file but not its folders.
  int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return STG_E_WRITEFAULT;
  ssize_t written;
  do {
    // Repeated only when a signal interrupted the call before any byte was written. A short count
    // is not continued but reported as a write fault below.
    written = write(fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  close(fd);
  return written == static_cast<ssize_t>(line.size()) ? S_OK : STG_E_WRITEFAULT;
}

class CTraceLogger : public com::ServerObject<ITraceLogger> {
 public:
  using ServerObject::ServerObject;

  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT Reserved5() override { return E_NOTIMPL; }
  HRESULT Write(LONG level, BSTR name, BSTR text) override {
    return AppendLine(std::to_string(level) + "\t" + com::Utf8FromBstr(name) + "\t" +
                      com::Utf8FromBstr(text) + "\n");
  }
};

class CTraceLogServer : public com::ServerObject<ITraceLogServer> {
 public:
  using ServerObject::ServerObject;

  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT Reserved5() override { return E_NOTIMPL; }
  HRESULT Reserved6() override { return E_NOTIMPL; }
  HRESULT Reserved7() override { return E_NOTIMPL; }
  HRESULT Reserved8() override { return E_NOTIMPL; }
  HRESULT GetLogger(BSTR, ITraceLogger** logger) override {
    // The name is ignored. The allocation below does not throw, so running out of memory becomes a
    // result code with a null logger.
    if (!logger) return E_POINTER;
    *logger = new (std::nothrow) CTraceLogger(Module());
    return *logger ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT Reserved10(BSTR, LONG*) override { return E_NOTIMPL; }
};

}  // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return com::GetClassObject<CTraceLogServer>(sinkModule, CLSID_TraceLogServer, clsid, iid,
                                              object);
}

extern "C" HRESULT DllCanUnloadNow() { return sinkModule.CanUnloadNow(); }

extern "C" HRESULT DllRegisterServer() {
  // The address of a function inside this library is what identifies the file to register.
  return com::RegisterServerClass(
      kEntry, com::ModulePathOf(reinterpret_cast<void*>(&DllGetClassObject)));
}

extern "C" HRESULT DllUnregisterServer() { return com::UnregisterServerClass(kEntry); }
