// wexlsessiontable.h - the library's open sessions and the boards they share
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "gpibsim/simboard.h"
#include "wexl/wexl.h"

namespace wexl {

// One simulated board. It stays open once opened, so that a session closed and opened again
// loses nothing the controller sent in between; transfers on it take turns. The event handler
// and its switch belong to the interface, so they outlast the session that set them; they are
// guarded by the table lock.
struct Board {
  std::unique_ptr<gpibsim::SimBoard> sim;
  std::mutex transfer;
  WexlEventHandler eventHandler = nullptr;
  bool clearEnabled = false;
  bool eventHeld = false;  // a delivered event not yet acknowledged
};

struct Driver;

// A session of a driver library, closed when the last user lets go of it. Its handlers are read
// by the driver's handler thread through the argument given with them, the record itself.
struct DriverSession {
  DriverSession(const Driver* driver, void* handle, int id) : driver(driver), handle(handle), id(id) {}
  ~DriverSession();
  DriverSession(const DriverSession&) = delete;
  DriverSession& operator=(const DriverSession&) = delete;
  const Driver* driver;
  void* handle;
  int id;
  std::atomic<WexlServiceRequestHandler> serviceRequest{nullptr};
  std::atomic<WexlInterruptHandler> interrupt{nullptr};
};

// A session has a simulated board or a driver session.
struct Session {
  std::string interfaceName;
  int type = kWexlInterfaceSession;
  std::shared_ptr<Board> board;
  std::shared_ptr<DriverSession> driver;
  long timeoutMs = 10000;
  int termChar = -1;
};

// Guards the table and every session in it.
std::mutex& TableLock();
// The session, null when none; the table lock must be held.
Session* FindSession(int id);
// Hands the error to the process's error handler (outside every lock) and returns it.
int Fail(int session, int error);

}  // namespace wexl
