// wexlsessions.cpp - opening and closing sessions and the settings they keep
#include <strings.h>

#include <cctype>
#include <map>

#include "wexl/wexlinterfaces.h"
#include "wexldrivers.h"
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

int AddSession(const std::string& interfaceName, int type, std::shared_ptr<Board> board, const Driver* driver,
               void* handle) {
  const int id = nextSession++;
  Session& session = sessions[id];
  session.interfaceName = interfaceName;
  session.type = type;
  session.board = std::move(board);
  if (driver != nullptr) session.driver = std::make_shared<DriverSession>(driver, handle, id);
  return id;
}

// A session of the interface's driver: primary -1 the interface, 0..30 a device.
int OpenDriverSession(const InterfaceEntry& entry, int primary, int type) {
  const Driver* driver = LoadDriver(entry.kind);
  if (driver == nullptr) return FailOpen(kWexlOpenFailed);
  QxinstConfig config{entry.logicalUnit, 0, entry.busAddress,
                      entry.logErrors.empty() ? nullptr : entry.logErrors.c_str()};
  void* handle = nullptr;
  if (const int status = driver->table.open(entry.name.c_str(), primary, -1, 0, 0, 0, &config, &handle);
      status != 0) {
    const int error = FromDriver(status);
    return FailOpen(error == kWexlIo ? kWexlOpenFailed : error);
  }
  std::lock_guard<std::mutex> hold(TableLock());
  return AddSession(entry.name, type, nullptr, driver, handle);
}

// The primary address after the comma, -1 when the text is not a number of 0..30.
int PrimaryOf(const std::string& text) {
  if (text.empty() || text.size() > 2) return -1;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return -1;
  }
  const int primary = std::stoi(text);
  return primary <= 30 ? primary : -1;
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

// Applies change to the session's simulated board; kWexlNotSupported for driver sessions.
template <typename Change>
int WithBoard(int id, Change change) {
  return WithSession(id, [&change](Session& s) {
    return s.board ? change(*s.board) : static_cast<int>(kWexlNotSupported);
  });
}

}  // namespace

DriverSession::~DriverSession() { driver->table.close(handle); }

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
  const std::string suffix = comma == std::string::npos ? std::string() : text.substr(comma + 1);
  int type = kWexlInterfaceSession;
  int primary = -1;
  if (comma != std::string::npos) {
    primary = wexl::PrimaryOf(suffix);
    if (::strcasecmp(suffix.c_str(), "cmdr") == 0) {
      type = kWexlCommanderSession;
    } else if (primary >= 0) {
      type = kWexlDeviceSession;
    } else {
      return wexl::FailOpen(kWexlBadArgument);
    }
  }
  wexl::InterfaceEntry entry;
  if (!wexl::FindInterface(name, entry) || entry.kind.empty()) return wexl::FailOpen(kWexlNoInterface);
  if (::strcasecmp(entry.kind.c_str(), wexl::kSimulatedKind) != 0) {
    // Drivers serve interface and device sessions; the simulated board interface and commander ones.
    if (type == kWexlCommanderSession) return wexl::FailOpen(kWexlNotSupported);
    return wexl::OpenDriverSession(entry, primary, type);
  }
  if (type == kWexlDeviceSession) return wexl::FailOpen(kWexlBadArgument);
  std::lock_guard<std::mutex> hold(wexl::TableLock());
  std::shared_ptr<wexl::Board> board = wexl::BoardFor(entry.name);
  if (!board) return wexl::FailOpen(kWexlBusy);
  return wexl::AddSession(entry.name, type, std::move(board), nullptr, nullptr);
}

// A driver session is closed outside the table lock, once no transfer uses it any more.
int wexl_close(int session) {
  std::shared_ptr<wexl::DriverSession> driver;
  {
    std::lock_guard<std::mutex> hold(wexl::TableLock());
    const auto found = wexl::sessions.find(session);
    if (found == wexl::sessions.end()) return wexl::Fail(session, kWexlBadSession);
    driver = std::move(found->second.driver);
    wexl::sessions.erase(found);
  }
  return kWexlOk;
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
  return wexl::WithBoard(session, [handler](wexl::Board& board) {
    board.eventHandler = handler;
    return static_cast<int>(kWexlOk);
  });
}

int wexl_enable_event(int session, int event, int value) {
  return wexl::WithBoard(session, [event, value](wexl::Board& board) {
    if (event != kWexlEventClear || (value != 0 && value != 1)) return static_cast<int>(kWexlBadArgument);
    board.clearEnabled = value == 1;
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
  return wexl::WithBoard(session, [](wexl::Board& board) {
    board.eventHeld = false;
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
