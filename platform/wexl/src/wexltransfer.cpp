// wexltransfer.cpp - reads and writes on a session's board and the device-clear event
#include <climits>

#include "wexldrivers.h"
#include "wexlsessiontable.h"

namespace {

using wexl::Session;

// What a transfer needs of its session, taken under the table lock.
struct Transfer {
  std::shared_ptr<wexl::Board> board;
  std::shared_ptr<wexl::DriverSession> driver;
  long timeoutMs = 0;
  int termChar = -1;
};

bool TakeTransfer(int id, Transfer& transfer) {
  std::lock_guard<std::mutex> hold(wexl::TableLock());
  const Session* session = wexl::FindSession(id);
  if (session == nullptr) return false;
  transfer.board = session->board;
  transfer.driver = session->driver;
  transfer.timeoutMs = session->timeoutMs;
  transfer.termChar = session->termChar;
  return true;
}

// Hands a device clear to the interface's event handler when the event is enabled and no earlier
// one waits for its acknowledge. True when the handler was called.
bool DeliverClear(int id) {
  WexlEventHandler handler = nullptr;
  {
    std::lock_guard<std::mutex> hold(wexl::TableLock());
    Session* session = wexl::FindSession(id);
    if (session == nullptr) return false;
    wexl::Board& board = *session->board;
    if (!board.clearEnabled || board.eventHandler == nullptr || board.eventHeld) return false;
    board.eventHeld = true;
    handler = board.eventHandler;
  }
  handler(id, kWexlEventClear);
  return true;
}

int FromBoard(gpibsim::BoardStatus status) {
  if (status == gpibsim::BoardStatus::Timeout) return kWexlTimeout;
  return status == gpibsim::BoardStatus::Failed ? kWexlIo : kWexlOk;
}

int ReasonOf(gpibsim::ReadEnd end) {
  if (end == gpibsim::ReadEnd::End) return kWexlReasonEnd;
  return end == gpibsim::ReadEnd::TermChar ? kWexlReasonTermChar : kWexlReasonRequest;
}

// The driver's flags: bit 7 ends reads at the termination character, bit 3 ends writes with END.
constexpr int kDriverTermChar = 0x80;
constexpr int kDriverEnd = 0x08;

int DriverCount(unsigned long count) { return count > INT_MAX ? INT_MAX : static_cast<int>(count); }

int DriverRead(int id, const Transfer& transfer, char* buffer, unsigned long max, int* reason, unsigned long* got) {
  const wexl::DriverSession& driver = *transfer.driver;
  int read = 0;
  int driverReason = 0;
  const int flags = transfer.termChar >= 0 ? kDriverTermChar : 0;
  char none = 0;  // the driver takes no null buffer, even for a read of nothing
  const int status = driver.driver->table.read(driver.handle, flags, transfer.timeoutMs, transfer.termChar & 0xFF,
                                               buffer != nullptr ? buffer : &none, DriverCount(max), &read,
                                               &driverReason);
  if (got != nullptr) *got = static_cast<unsigned long>(read);
  if (status != 0) return wexl::Fail(id, wexl::FromDriver(status));
  if (reason != nullptr) *reason = driverReason;
  return kWexlOk;
}

int DriverWrite(int id, const Transfer& transfer, const char* data, unsigned long count, int end,
                unsigned long* written) {
  const wexl::DriverSession& driver = *transfer.driver;
  int moved = 0;
  const int status = driver.driver->table.write(driver.handle, end != 0 ? kDriverEnd : 0, transfer.timeoutMs, data,
                                                DriverCount(count), &moved);
  if (written != nullptr) *written = static_cast<unsigned long>(moved);
  return status == 0 ? kWexlOk : wexl::Fail(id, wexl::FromDriver(status));
}

}  // namespace

extern "C" {

// A device clear that came before the read ends it at once, so that what the controller sends
// after the clear is never taken for the cleared message. One that comes while the read waits
// is reported when the read has timed out with nothing.
int wexl_read(int session, char* buffer, unsigned long max, int* reason, unsigned long* got) {
  if (reason != nullptr) *reason = 0;
  if (got != nullptr) *got = 0;
  Transfer transfer;
  if (!TakeTransfer(session, transfer)) return wexl::Fail(session, kWexlBadSession);
  if (buffer == nullptr && max != 0) return wexl::Fail(session, kWexlBadArgument);
  if (transfer.driver) return DriverRead(session, transfer, buffer, max, reason, got);
  std::unique_lock<std::mutex> turn(transfer.board->transfer);
  gpibsim::SimBoard& board = *transfer.board->sim;
  if (board.TakeClearEvent()) {
    turn.unlock();
    DeliverClear(session);
    return wexl::Fail(session, kWexlCleared);
  }
  board.SetTimeout(static_cast<int>(transfer.timeoutMs));
  board.SetTermChar(transfer.termChar);
  const gpibsim::ReadResult result = board.Read(buffer, max);
  const bool cleared = result.status == gpibsim::BoardStatus::Timeout && board.TakeClearEvent();
  turn.unlock();
  if (got != nullptr) *got = result.count;
  if (result.status != gpibsim::BoardStatus::Ok) {
    if (cleared) DeliverClear(session);
    return wexl::Fail(session, FromBoard(result.status));
  }
  if (reason != nullptr) *reason = ReasonOf(result.end);
  return kWexlOk;
}

int wexl_write(int session, const char* data, unsigned long count, int end, unsigned long* written) {
  if (written != nullptr) *written = 0;
  Transfer transfer;
  if (!TakeTransfer(session, transfer)) return wexl::Fail(session, kWexlBadSession);
  if (data == nullptr && count != 0) return wexl::Fail(session, kWexlBadArgument);
  if (transfer.driver) return DriverWrite(session, transfer, data, count, end, written);
  std::size_t taken = 0;
  gpibsim::BoardStatus status;
  {
    std::lock_guard<std::mutex> turn(transfer.board->transfer);
    gpibsim::SimBoard& board = *transfer.board->sim;
    board.SetTimeout(static_cast<int>(transfer.timeoutMs));
    board.SetSendEnd(end != 0);
    status = board.Write(data, count, taken);
  }
  if (written != nullptr) *written = taken;
  return status == gpibsim::BoardStatus::Ok ? kWexlOk : wexl::Fail(session, FromBoard(status));
}

}  // extern "C"
