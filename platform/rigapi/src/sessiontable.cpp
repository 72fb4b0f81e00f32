// sessiontable.cpp - the open sessions of the C API, by their handle
#include "sessiontable.h"

#include "apisession.h"

#include <limits>
#include <map>

namespace rigapi {

namespace {

struct Table {
  std::mutex mutex;
  std::map<std::int32_t, std::shared_ptr<ApiSession>> sessions;
  std::int32_t last = 0;
};

Table& Sessions() {
  static Table table;
  return table;
}

}  // namespace

std::int32_t OpenSession(std::shared_ptr<ApiConnection> connection) {
  Table& table = Sessions();
  auto session = std::make_shared<ApiSession>(std::move(connection));
  std::lock_guard<std::mutex> hold(table.mutex);
  if (table.last == std::numeric_limits<std::int32_t>::max()) return 0;
  table.sessions.emplace(++table.last, std::move(session));
  return table.last;
}

std::shared_ptr<ApiSession> FindSession(std::int32_t handle) {
  Table& table = Sessions();
  std::lock_guard<std::mutex> hold(table.mutex);
  const auto found = table.sessions.find(handle);
  return found == table.sessions.end() ? nullptr : found->second;
}

bool CloseSession(std::int32_t handle) {
  std::shared_ptr<ApiSession> closing;
  {
    Table& table = Sessions();
    std::lock_guard<std::mutex> hold(table.mutex);
    const auto found = table.sessions.find(handle);
    if (found == table.sessions.end()) return false;
    closing = std::move(found->second);
    table.sessions.erase(found);
  }
  // A call of another thread on the session ends first; the last holder closes the connection.
  std::lock_guard<std::mutex> hold(closing->Mutex());
  return true;
}

std::int32_t SelectedHandle(std::int32_t session, std::string& handle) {
  return WithSession(session, [&](ApiSession& api) {
    handle = api.Handle();
    return handle.empty() ? QX38655_NO_SYSTEM_SELECTED : QX38655_SUCCESS;
  });
}

}  // namespace rigapi
