// qx38655session.h - a platform API session of the start utility; every failing call throws
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A failing platform call: its message is composed when it is made, from the instrument's error
// queue (an instrument error) or the status's text, naming the call.
class CQX38655Error : public std::runtime_error {
public:
  CQX38655Error(std::int32_t session, const char* function, std::int32_t status);
};

class CQX38655Session {
public:
  // Opens a session on the server the platform API reaches by default.
  explicit CQX38655Session(const std::string& resource);
  // Closes the session.
  virtual ~CQX38655Session();
  CQX38655Session(const CQX38655Session&) = delete;
  CQX38655Session& operator=(const CQX38655Session&) = delete;

  std::int32_t Handle() const { return session_; }
  // The server's systems, asked once and kept while the list is not empty.
  const std::vector<std::string>& SystemNames();
  void Select(const std::string& system);
  void Start();
  void Stop();
  // Switches the connectors "ON" or "OFF".
  void Switch(const char* state);
  void SequenceForce();

protected:
  void Check(std::int32_t status, const char* function) const;

private:
  std::int32_t session_ = 0;
  std::vector<std::string> systems_;
};

// A session moved to the firmware server at host and port right after it was opened.
class CQX38655RemoteSession : public CQX38655Session {
public:
  CQX38655RemoteSession(const std::string& resource, const std::string& host, const std::string& port);
};
