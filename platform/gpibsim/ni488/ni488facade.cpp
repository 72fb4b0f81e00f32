// ni488facade.cpp - NI-488.2 calls over the simulated board, status kept per thread
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "gpibsim/ni488.h"
#include "gpibsim/simboard.h"

namespace {

// Maps integer unit descriptors to simulated boards and turns board results into NI-488.2 status
// words. ibfind opens a board and hands out the descriptor that the other calls look up; ibonl
// with 0 closes it. Each call leaves its outcome in thread-local status variables through Fail or
// Done, and the Thread functions read them back on the same thread. The table is guarded by one
// mutex, which transfers release before they wait on the board.
constexpr int kLastTimeoutCode = 17;
// Milliseconds of the time-out codes 0..17 (0: none; the microsecond codes wait 1 ms).
constexpr int kTimeoutMs[kLastTimeoutCode + 1] = {0,    1,     1,     1,      1,      1,
                                                  3,    10,    30,    100,    300,    1000,
                                                  3000, 10000, 30000, 100000, 300000, 1000000};

struct Unit {
  std::string name;
  // Owns the board, so erasing the unit from the table closes it.
  std::unique_ptr<gpibsim::SimBoard> board;
};

// Guards units, lastTimeoutCodes and nextUnit.
std::mutex unitsLock;
std::map<int, Unit> units;
std::map<std::string, int> lastTimeoutCodes;
// Counts up without reuse, so a closed descriptor does not come to mean a later board.
int nextUnit = 0;

thread_local int ibsta = 0;
thread_local int iberr = 0;
thread_local long ibcntl = 0;

int Fail(int error) {
  // Replaces the whole status word; a caller that needs a further bit, such as the time-out, has
  // to add it afterwards.
  ibsta = kIbstaErr;
  iberr = error;
  return ibsta;
}

int Done(int status = kIbstaCmpl) {
  ibsta = status;
  iberr = 0;
  return ibsta;
}

// The board of a unit descriptor, null (with the error set) when there is none.
gpibsim::SimBoard* BoardOf(int ud) {
  // The caller must hold unitsLock.
  const auto unit = units.find(ud);
  if (unit == units.end()) {
    Fail(kIberrEdvr);
    return nullptr;
  }
  return unit->second.board.get();
}

// The board of a transfer with a valid count, null (with the error set) otherwise. Transfers run
// without the table lock: one thread per board transfers at a time.
gpibsim::SimBoard* TransferBoard(int ud, long count) {
  // Cleared before any check, so a refused transfer reports 0 bytes rather than the count of the
  // previous one.
  ibcntl = 0;
  gpibsim::SimBoard* board;
  {
    std::lock_guard<std::mutex> hold(unitsLock);
    board = BoardOf(ud);
  }
  if (board == nullptr) return nullptr;
  if (count < 0) {
    Fail(kIberrEarg);
    return nullptr;
  }
  return board;
}

}  // namespace

extern "C" {

int ibfind(const char* name) {
  std::lock_guard<std::mutex> hold(unitsLock);
  ibcntl = 0;
  auto board = gpibsim::SimBoard::Open(name != nullptr ? name : "");
  if (!board) {
    Fail(kIberrEneb);
    return -1;
  }
  const int ud = nextUnit++;
  units[ud] = Unit{name, std::move(board)};
  Done();
  return ud;
}

int ibpad(int ud, int address) {
  std::lock_guard<std::mutex> hold(unitsLock);
  gpibsim::SimBoard* board = BoardOf(ud);
  if (board == nullptr) return ibsta;
  // Primary addresses run from 0 to 30.
  if (address < 0 || address > 30) return Fail(kIberrEarg);
  board->SetAddress(address);
  return Done();
}

int ibrsc(int ud, int) {
  std::lock_guard<std::mutex> hold(unitsLock);
  // Changes nothing on the board; the call just checks the descriptor.
  return BoardOf(ud) == nullptr ? ibsta : Done();
}

int ibeot(int ud, int value) {
  std::lock_guard<std::mutex> hold(unitsLock);
  gpibsim::SimBoard* board = BoardOf(ud);
  if (board == nullptr) return ibsta;
  board->SetSendEnd(value != 0);
  return Done();
}

int ibtmo(int ud, int code) {
  std::lock_guard<std::mutex> hold(unitsLock);
  gpibsim::SimBoard* board = BoardOf(ud);
  if (board == nullptr) return ibsta;
  if (code < 0 || code > kLastTimeoutCode) return Fail(kIberrEarg);
  // Code 11, for example, sets 1000 ms and code 0 sets 0, which the board takes as no limit.
  board->SetTimeout(kTimeoutMs[code]);
  // Kept by name rather than by descriptor, so the code can still be asked for after ibonl has
  // removed the unit. BoardOf has found ud, so the lookup in units inserts nothing.
  lastTimeoutCodes[units[ud].name] = code;
  return Done();
}

int ibrd(int ud, void* buffer, long count) {
  gpibsim::SimBoard* board = TransferBoard(ud, count);
  if (board == nullptr) return ibsta;
  const gpibsim::ReadResult result = board->Read(static_cast<char*>(buffer), static_cast<std::size_t>(count));
  ibcntl = static_cast<long>(result.count);
  if (result.status == gpibsim::BoardStatus::Timeout) {
    Fail(kIberrEabo);
    // Fail has left the error bit alone in the word, so the result is 0x8000 | 0x4000 = 0xC000.
    return ibsta |= kIbstaTimo;
  }
  if (result.status == gpibsim::BoardStatus::Failed) return Fail(kIberrEbus);
  // An END and a termination character both set the end bit, giving 0x2100; a read that ended on
  // its count gives 0x0100.
  return Done(kIbstaCmpl | (result.end != gpibsim::ReadEnd::Count ? kIbstaEnd : 0));
}

int ibwrt(int ud, const void* buffer, long count) {
  gpibsim::SimBoard* board = TransferBoard(ud, count);
  if (board == nullptr) return ibsta;
  std::size_t written = 0;
  const gpibsim::BoardStatus status =
      board->Write(static_cast<const char*>(buffer), static_cast<std::size_t>(count), written);
  ibcntl = static_cast<long>(written);
  if (status == gpibsim::BoardStatus::Timeout) {
    Fail(kIberrEabo);
    return ibsta |= kIbstaTimo;
  }
  return status == gpibsim::BoardStatus::Failed ? Fail(kIberrEbus) : Done();
}

int ibonl(int ud, int value) {
  std::lock_guard<std::mutex> hold(unitsLock);
  if (BoardOf(ud) == nullptr) return ibsta;
  // Any value other than 0 keeps the unit open.
  if (value == 0) units.erase(ud);
  return Done();
}

int ThreadIbsta() { return ibsta; }
int ThreadIberr() { return iberr; }
long ThreadIbcntl() { return ibcntl; }

int GpibSimNi488TimeoutCode(const char* name) {
  std::lock_guard<std::mutex> hold(unitsLock);
  const auto code = lastTimeoutCodes.find(name != nullptr ? name : "");
  return code == lastTimeoutCodes.end() ? -1 : code->second;
}

}  // extern "C"
