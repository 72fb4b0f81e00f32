// simboard.cpp - the device end of the simulated GPIB bus
#include "gpibsim/simboard.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "simframes.h"
#include "simwire.h"

namespace gpibsim {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline; -1 means no limit.
int Remaining(bool limited, Clock::time_point deadline) {
  if (!limited) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // Clamped at 0 because a negative result would read as no limit once the deadline has passed.
  // The cast drops fractions, so less than 1 ms left counts as expired.
  return static_cast<int>(std::max<long long>(0, left.count()));
}

// Marks count bytes as read; the read part is cut off once it is most of the input, so that a
// long message costs no more than a copy per halving.
void Consume(SimWire& wire, std::size_t count) {
  // The positions in ends count from the start of input, not from head, so they stay valid while
  // head advances.
  wire.head += count;
  while (!wire.ends.empty() && wire.ends.front() <= wire.head) wire.ends.pop_front();
  // With 100 bytes of input, a head of 40 stays as it is, while a head of 50 or more cuts the read
  // part off.
  if (wire.head * 2 < wire.input.size() && wire.head < wire.input.size()) return;
  wire.input.erase(0, wire.head);
  // The remaining END positions move with the bytes that were cut away.
  for (std::size_t& position : wire.ends) position -= wire.head;
  wire.head = 0;
}

}  // namespace

std::unique_ptr<SimBoard> SimBoard::Open(const std::string& interfaceName) {
  const int listening = SimWire::Listen(interfaceName);
  if (listening < 0) return nullptr;
  // The constructor is private, which rules out make_unique for the board itself.
  return std::unique_ptr<SimBoard>(new SimBoard(std::make_unique<SimWire>(listening)));
}

std::string SimBoard::BusName(const std::string& interfaceName) { return SocketName(interfaceName); }

SimBoard::SimBoard(std::unique_ptr<SimWire> wire) : wire_(std::move(wire)) {}
// Defined here because destroying wire_ needs the complete SimWire type, which the header just
// declares.
SimBoard::~SimBoard() = default;

void SimBoard::SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
void SimBoard::SetTermChar(int character) { termChar_ = character; }
void SimBoard::SetSendEnd(bool on) { sendEnd_ = on; }

ReadResult SimBoard::Read(char* buffer, std::size_t capacity) {
  const bool limited = timeoutMs_ > 0;
  // Lies in the past or at the present when there is no limit; limited keeps it from being used
  // then.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
  // Takes in everything that has already arrived, so the checks below see the newest state before
  // any waiting.
  while (wire_->Pump(0)) {
  }
  for (;;) {
    if (wire_->readError) {
      // An injected error fails one read and is then spent.
      wire_->readError = false;
      return {BoardStatus::Failed, 0, ReadEnd::Count};
    }
    SimWire& wire = *wire_;
    const std::size_t unread = wire.input.size() - wire.head;
    const std::size_t reach = std::min(capacity, unread);
    std::size_t take = 0;
    ReadEnd end = ReadEnd::Count;
    // An END counts when its message fits the buffer: with 5 unread bytes, an END after 3 and a
    // capacity of 10, the read takes 3.
    if (!wire.ends.empty() && wire.ends.front() - wire.head <= reach) {
      take = wire.ends.front() - wire.head;
      end = ReadEnd::End;
    }
    if (termChar_ >= 0) {
      const std::size_t term = wire.input.find(static_cast<char>(termChar_), wire.head);
      // The character wins only when it lies before the END. For "A" and a newline carrying END,
      // both give 2 bytes, and the result stays ReadEnd::End.
      if (term != std::string::npos && term - wire.head < reach && (take == 0 || term - wire.head + 1 < take)) {
        take = term - wire.head + 1;
        end = ReadEnd::TermChar;
      }
    }
    // Without an END or termination character in reach, a full buffer is needed; fewer bytes keep
    // waiting.
    if (take == 0 && capacity > 0 && unread >= capacity) take = capacity;
    // A capacity of 0 returns at once with no bytes instead of waiting for input.
    if (take > 0 || capacity == 0) {
      std::memcpy(buffer, wire.input.data() + wire.head, take);
      Consume(wire, take);
      return {BoardStatus::Ok, take, end};
    }
    const int left = Remaining(limited, deadline);
    if (left == 0 || !wire_->Pump(left)) {
      // A pump without success is not yet a time-out; while time is left the loop goes round
      // again.
      if (Remaining(limited, deadline) == 0) return {BoardStatus::Timeout, 0, ReadEnd::Count};
    }
  }
}

BoardStatus SimBoard::Write(const char* data, std::size_t count, std::size_t& written) {
  written = 0;
  const bool limited = timeoutMs_ > 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
  while (wire_->Pump(0)) {
  }
  if (wire_->writeError) {
    wire_->writeError = false;
    return BoardStatus::Failed;
  }
  // An answer needs a controller to go to, so the write waits for one within the same time limit.
  while (!wire_->Connected()) {
    const int left = Remaining(limited, deadline);
    if (left == 0) return BoardStatus::Timeout;
    wire_->Pump(left);
  }
  if (!wire_->Send(sendEnd_ ? kFrameDataEnd : kFrameData, std::string(data, count)))
    return BoardStatus::Failed;
  // Set after the whole frame went out; a failed or timed-out write reports 0 bytes.
  written = count;
  return BoardStatus::Ok;
}

bool SimBoard::TakeClearEvent() {
  while (wire_->Pump(0)) {
  }
  const bool cleared = wire_->clearEvent;
  // Reset on reading, so several clears taken in before this call are reported as one.
  wire_->clearEvent = false;
  return cleared;
}

}  // namespace gpibsim
