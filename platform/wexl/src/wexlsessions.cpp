// wexlsessions.cpp - opening and closing sessions and the settings they keep
#include <strings.h>

#include <map>

#include "wexl/wexlinterfaces.h"
#include "wexlsessiontable.h"

namespace wexl {
namespace {

constexpr char kSimulatedKind[] = "gpibsim";

std::map<int, Session> sessions;
// Every board opened so far, by the name of its bus.
std::map<std::string, std::shared_ptr<Board>> boards;
int nextSession = 1;

// The board of the interface, opened on first use; null when another program holds it.
std::shared_ptr<Board> BoardFor(const std::string& interfaceName) {
  std::shared_ptr<Board>& board = boards[gpibsim::SimBoard::BusName(interfaceName)];
  if (!board) {
    auto sim = gpibsim::SimBoard::Open(interfaceName);
    if (!sim) return nullptr;
    board = std::make_shared<Board>();
    board->sim = std::move(sim);
  }
  return board;
}

// A failed open: the error goes to the handler with no session, the handle is 0.
int FailOpen(int error) {
  Fail(0, error);
  return 0;
}

// Applies change to the session under the table lock; fails with kWexlBadSession without one.
template <typename Change>
int WithSession(int id, Change change) {
  int result = kWexlOk;
  {
    std::lock_guard<std::mutex> hold(TableLock());
    Session* session = FindSession(id);
    result = session == nullptr ? kWexlBadSession : change(*session);
  }
  return result == kWexlOk ? result : Fail(id, result);
}

}  // namespace

std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

Session* FindSession(int id) {
  const auto found = sessions.find(id);
  return found == sessions.end() ? nullptr : &found->second;
}

}  // namespace wexl

using wexl::Session;
using wexl::WithSession;

extern "C" {

int wexl_open(const char* interfaceText) {
  if (interfaceText == nullptr) return wexl::FailOpen(kWexlBadArgument);
  const std::string text(interfaceText);
  const std::size_t comma = text.find(',');
  const std::string name = text.substr(0, comma);
  int type = kWexlInterfaceSession;
  if (comma != std::string::npos) {
    if (::strcasecmp(text.c_str() + comma + 1, "cmdr") != 0) return wexl::FailOpen(kWexlBadArgument);
    type = kWexlCommanderSession;
  }
  wexl::InterfaceEntry entry;
  if (!wexl::FindInterface(name, entry) || ::strcasecmp(entry.kind.c_str(), wexl::kSimulatedKind) != 0)
    return wexl::FailOpen(kWexlNoInterface);
  std::lock_guard<std::mutex> hold(wexl::TableLock());
  std::shared_ptr<wexl::Board> board = wexl::BoardFor(entry.name);
  if (!board) return wexl::FailOpen(kWexlBusy);
  const int id = wexl::nextSession++;
  Session& session = wexl::sessions[id];
  session.interfaceName = entry.name;
  session.type = type;
  session.board = std::move(board);
  return id;
}

int wexl_close(int session) {
  int result = kWexlOk;
  {
    std::lock_guard<std::mutex> hold(wexl::TableLock());
    if (wexl::sessions.erase(session) == 0) result = kWexlBadSession;
  }
  return result == kWexlOk ? result : wexl::Fail(session, result);
}

int wexl_termchr(int session, int character) {
  return WithSession(session, [character](Session& s) {
    if (character < -1 || character > 0xFF) return static_cast<int>(kWexlBadArgument);
    s.termChar = character;
    return static_cast<int>(kWexlOk);
  });
}

int wexl_timeout(int session, long milliseconds) {
  return WithSession(session, [milliseconds](Session& s) {
    if (milliseconds < 0) return static_cast<int>(kWexlBadArgument);
    s.timeoutMs = milliseconds;
    return static_cast<int>(kWexlOk);
  });
}

int wexl_onevent(int session, WexlEventHandler handler) {
  return WithSession(session, [handler](Session& s) {
    s.board->eventHandler = handler;
    return static_cast<int>(kWexlOk);
  });
}

int wexl_enable_event(int session, int event, int value) {
  return WithSession(session, [event, value](Session& s) {
    if (event != kWexlEventClear || (value != 0 && value != 1)) return static_cast<int>(kWexlBadArgument);
    s.board->clearEnabled = value == 1;
    return static_cast<int>(kWexlOk);
  });
}

int wexl_ready(int session) {
  return WithSession(session, [](Session&) { return static_cast<int>(kWexlOk); });
}

int wexl_prepare_close(int session) {
  return WithSession(session, [](Session&) { return static_cast<int>(kWexlOk); });
}

int wexl_event_ack(int session) {
  return WithSession(session, [](Session& s) {
    s.board->eventHeld = false;
    return static_cast<int>(kWexlOk);
  });
}

int wexl_event_done(int session, int code, int value) {
  return WithSession(session, [code, value](Session&) {
    return static_cast<int>(code < 0 || value < 0 ? kWexlBadArgument : kWexlOk);
  });
}

int wexl_interface_name(int session, const char** name) {
  if (name != nullptr) *name = nullptr;
  return WithSession(session, [name](Session& s) {
    if (name == nullptr) return static_cast<int>(kWexlBadArgument);
    *name = s.interfaceName.c_str();
    return static_cast<int>(kWexlOk);
  });
}

int wexl_session_type(int session, int* type) {
  return WithSession(session, [type](Session& s) {
    if (type == nullptr) return static_cast<int>(kWexlBadArgument);
    *type = s.type;
    return static_cast<int>(kWexlOk);
  });
}

}  // extern "C"
