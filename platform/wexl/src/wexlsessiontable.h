// wexlsessiontable.h - the library's open sessions and the boards they share
#pragma once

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

struct Session {
  std::string interfaceName;
  int type = kWexlInterfaceSession;
  std::shared_ptr<Board> board;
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
