// linkfixture.h - one raw socket or telnet connection of the driver core, with its client end
#pragma once

#include "testsupport/lineclient.h"

#include "inetos/drivercodes.h"
#include "rigserver/socketloop.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct InetServer;

// What a telnet client receives first: WILL ECHO, WILL SUPPRESS-GO-AHEAD.
inline const std::string kTelnetOffers("\xFF\xFB\x01\xFF\xFB\x03", 6);
struct ZarvMemOps;

// A socket loop turning on its own thread, a listening server of the kind on a free port, and
// one client connected to it; the test plays the session thread on Link(). Errors that the
// core reports are collected in Errors().
class LinkFixture {
public:
  explicit LinkFixture(bool telnet);
  ~LinkFixture();
  LinkFixture(const LinkFixture&) = delete;
  LinkFixture& operator=(const LinkFixture&) = delete;

  DriverHandle* Link() const { return link_; }
  const DriverEntryTable& Table() const { return *link_->table; }
  LineClient& Client() { return *client_; }
  int Port() const;

  int Control(int item, std::intptr_t value = 0);
  std::intptr_t Status(int item, int* status = nullptr);
  // Closes the handle now (the destructor then does not).
  int CloseLink();
  // The client end leaves: a command loop on the link meets the end of its input and returns,
  // as a session's loop does before its thread closes the handle.
  void CloseClient() { client_.reset(); }
  // Waits until the connection callback has had event 0; true when it came.
  bool WaitForDisconnect();
  int Disconnects() const { return disconnects_; }
  // The reports made to ErrorNotify, one line each.
  std::string Errors() const;
  // Clears the collected reports.
  void ForgetErrors();

private:
  static int Callback(DriverHandle* handle, int event, void* context);
  static void OnError(int status, int operation, const char* message, int, void* context);

  SocketLoop loop_;
  ZarvMemOps* allocator_;
  InetServer* server_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  DriverHandle* link_ = nullptr;
  int disconnects_ = 0;
  std::string errors_;
  std::unique_ptr<LineClient> client_;
};
