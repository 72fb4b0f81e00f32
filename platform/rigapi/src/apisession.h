// apisession.h - one session of the C API: a connection to a firmware server and the handle of
// the application selected on it
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace riglink {
class VyrInstrument;
}

namespace rigapi {

// The connection a session talks through; sessions made for a second system share their
// first session's, so that the server sees one client.
struct ApiConnection;

// The caller holds Mutex() around every use, so that the calls of one session from several
// threads, and of the sessions sharing its connection, run one after the other. A session
// reaches the default server until Connect names another; a call without a connection connects
// first, so that a session may be opened before its server runs.
class ApiSession {
public:
  // A session with a connection of its own, or on the given one.
  explicit ApiSession(std::shared_ptr<ApiConnection> connection = nullptr);
  ~ApiSession();
  ApiSession(const ApiSession&) = delete;
  ApiSession& operator=(const ApiSession&) = delete;

  std::mutex& Mutex();
  riglink::VyrInstrument& Link();
  const std::shared_ptr<ApiConnection>& Connection() const { return connection_; }

  // Connects to the default server, or the one Connect named last, unless connected; riglink's
  // status.
  std::int32_t ConnectToTarget();
  // Closes the current connection (and forgets its handle), then connects to "host:port";
  // riglink's status.
  std::int32_t Connect(const std::string& hostAndPort);
  // Sends one program message; 0, the instrument-error status when the server refused it
  // (errorQueue then names whose queue holds why), or riglink's negative code.
  std::int32_t Exchange(const std::string& message, const std::string& errorQueue,
                        std::string& answer);
  // The handle name ("_API"), "" when no system is selected.
  const std::string& Handle() const { return handle_; }
  // The application ("KESS") the handle was made for.
  const std::string& Application() const { return application_; }
  void SetHandle(const std::string& handle, const std::string& application) {
    handle_ = handle;
    application_ = application;
  }

  // The queue ("VYR" or the handle) that the last refused command filled; before any refusal
  // the selected handle's, else the meta application's.
  const std::string& ErrorQueue() const {
    if (!errorQueue_.empty()) return errorQueue_;
    return handle_.empty() ? MetaQueue() : handle_;
  }
  // A refusal that a call of another session on this connection left in queue is read next.
  void NoteRefusalIn(const std::string& queue) { errorQueue_ = queue; }
  // After the measurement application's queue is read empty, its refusals are told; the
  // application's own queue is read next.
  void LeaveMeasQueue() {
    if (errorQueue_ == MeasQueue()) errorQueue_.clear();
  }
  // Destroys the selected handle on the server, when there is one.
  void ReleaseHandle();

  static const std::string& MetaQueue();
  static const std::string& MeasQueue();

private:
  std::shared_ptr<ApiConnection> connection_;
  std::string handle_;
  std::string application_;
  std::string errorQueue_;
};

}  // namespace rigapi
