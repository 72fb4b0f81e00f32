// sessiontable.h - the open sessions of the C API, by their handle
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "apisession.h"
#include "rigapi/qx38655.h"

namespace rigapi {

// Handles come from a counter and are never used twice in a process.
// The new handle, or 0 when the counter is spent; the session has a connection of its own or
// shares the given one.
std::int32_t OpenSession(std::shared_ptr<ApiConnection> connection = nullptr);
std::shared_ptr<ApiSession> FindSession(std::int32_t handle);
bool CloseSession(std::int32_t handle);  // false when the handle is unknown

// The name of the handle selected on the session ("_API"): 0, the invalid-session or the
// no-system-selected status.
std::int32_t SelectedHandle(std::int32_t session, std::string& handle);

// Runs work(session) under the session's mutex; the invalid-session status for an unknown
// handle.
template <class Work>
std::int32_t WithSession(std::int32_t handle, Work work) {
  const std::shared_ptr<ApiSession> session = FindSession(handle);
  if (!session) return QX38655_INVALID_SESSION;
  std::lock_guard<std::mutex> hold(session->Mutex());
  return work(*session);
}

}  // namespace rigapi
