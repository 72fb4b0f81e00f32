// sessioncalls.cpp - the exported calls of sessions and errors: open, connect, close, select a
// system, read the error queue and the texts of statuses
#include "apisession.h"
#include "calltable.h"
#include "commandtext.h"
#include "sessiontable.h"
#include "statustexts.h"
#include "textout.h"

#include "rigapi/qx38655.h"
#include "rigwire/portnumber.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace rigapi;

bool KnownResource(const char* resource) {
  return resource != nullptr &&
         (std::strcmp(resource, "VXI0::0::INSTR") == 0 || std::strcmp(resource, "VXI::0::INSTR") == 0);
}

// A host name that riglink's "host:port" text keeps whole.
bool PlainHost(const char* host) {
  return host != nullptr && std::strpbrk(host, ",;: \t\r\n") == nullptr;
}

// Creates a handle of the application on the system; the server makes the name unique from
// "API".
constexpr CallRow kSelectRow = {
    "qx38655_systemSelect", Scope::Meta, ":INST:HAND:CRE? API,{1},{0}", {Arg::Text, Arg::Text}, 2,
    Answer::Text};

// "-100,\"Command error\"" into its code and its text.
bool SplitErrorEntry(const std::string& entry, std::int32_t& code, std::string& text) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(entry.c_str(), &end, 10);
  if (end == entry.c_str() || *end != ',' || errno != 0 || value < INT32_MIN || value > INT32_MAX)
    return false;
  code = static_cast<std::int32_t>(value);
  text = Unquote(end + 1);
  return true;
}

}  // namespace

extern "C" {

int32_t qx38655_init(const char* resource, int32_t, int32_t, int32_t* session) {
  if (session == nullptr) return QX38655_INVALID_ARGUMENT;
  *session = 0;
  if (!KnownResource(resource)) return QX38655_INVALID_RESOURCE;
  const std::int32_t handle = OpenSession();
  if (handle == 0) return QX38655_TOO_MANY_SESSIONS;
  // A server that is not there yet is tried again by the first call.
  WithSession(handle, [](ApiSession& api) { return api.ConnectToTarget(); });
  *session = handle;
  return QX38655_SUCCESS;
}

int32_t qx38655_connect(int32_t session, const char* host, const char* port) {
  if (!PlainHost(host) || port == nullptr) return QX38655_INVALID_ARGUMENT;
  unsigned short number = 0;
  if (*port != '\0' && !rigwire::ParsePortNumber(port, number)) return QX38655_INVALID_ARGUMENT;
  const std::string target = std::string(host) + ":" + (*port != '\0' ? port : "2203");
  return WithSession(session, [&](ApiSession& api) { return api.Connect(target); });
}

int32_t qx38655_close(int32_t session) {
  return CloseSession(session) ? QX38655_SUCCESS : QX38655_INVALID_SESSION;
}

int32_t qx38655_systemSelect(int32_t session, const char* system, const char* application) {
  if (system == nullptr || *system == '\0') return QX38655_INVALID_ARGUMENT;
  return WithSession(session, [&](ApiSession& api) -> std::int32_t {
    std::string message;
    if (!BuildCommand(kSelectRow, ":" + ApiSession::MetaQueue(), {system, application}, message))
      return QX38655_INVALID_ARGUMENT;
    std::string handle;
    const std::int32_t status = api.Exchange(message, ApiSession::MetaQueue(), handle);
    if (status != 0) return status;
    if (handle.empty() || handle.front() != '_') return QX38655_UNEXPECTED_ANSWER;
    api.ReleaseHandle();
    api.SetHandle(handle, application);
    return QX38655_SUCCESS;
  });
}

int32_t qx38655_error_query(int32_t session, int32_t* code, int32_t size, char* text) {
  if (code == nullptr || !UsableBuffer(size, text)) return QX38655_INVALID_ARGUMENT;
  *code = 0;
  text[0] = '\0';
  return WithSession(session, [&](ApiSession& api) -> std::int32_t {
    for (;;) {
      const std::string queue = api.ErrorQueue();
      std::string entry;
      const std::int32_t status = api.Exchange(":" + queue + ":SYST:ERR?", queue, entry);
      if (status != 0) return status;
      std::int32_t read = 0;
      std::string message;
      if (!SplitErrorEntry(entry, read, message)) return QX38655_UNEXPECTED_ANSWER;
      if (read == 0 && queue == ApiSession::MeasQueue()) {
        api.LeaveMeasQueue();
        continue;
      }
      *code = read;
      return CopyText(message, size, text);
    }
  });
}

int32_t qx38655_error_message(int32_t, int32_t status, int32_t size, char* text) {
  if (!UsableBuffer(size, text)) return QX38655_INVALID_ARGUMENT;
  const char* known = StatusText(status);
  if (known != nullptr) return CopyText(known, size, text);
  char unknown[64];
  std::snprintf(unknown, sizeof unknown, "Unknown status %#010x", static_cast<unsigned>(status));
  CopyText(unknown, size, text);
  return QX38655_INVALID_ARGUMENT;
}

}  // extern "C"
