// commandloops.cpp - the command loops that run SCPI program messages read from a driver link
#include "rigtransports/commandloops.h"

#include "basetypes/dstring.h"
#include "inetos/drivercodes.h"
#include "rigserver/instrumentmodel.h"

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned long kCommandReserve = 65534;
constexpr long kBlockPiece = 65535;
constexpr unsigned long kBlockReserveLimit = 4ul * 1024 * 1024;

class CommandLoop {
public:
  CommandLoop(DriverHandle* link, InstrumentModel& model, int clientId, bool device, unsigned long maxBytes)
      : link_(link), table_(*link->table), model_(model), clientId_(clientId), device_(device), maxBytes_(maxBytes) {
    command_.prealloc(kCommandReserve);
    piece_.resize(kBlockPiece);
  }

  LoopEnd Run() {
    LoopEnd end = LoopEnd::LinkGone;
    for (;;) {
      const int code = link_->getChar(link_);
      if (code == LEX_EOF) break;
      if (!Take(code)) {
        end = LoopEnd::RequestTooLong;
        break;
      }
    }
    model_.ThreadIsTerminating(clientId_);
    model_.ClientDied(clientId_);
    return end;
  }

private:
  // False when the stream cannot be followed any more.
  bool Take(int code) {
    switch (code) {
      case LEX_END:
      case LEX_NL_END:
        if (device_) {
          Execute();
        } else {
          Append('\n');
          ExecuteLine();
        }
        return true;
      case LEX_GET:
        return true;
      case LEX_DCAS:
      case LEX_INTERRUPT:
        Clear();
        return true;
      case LEX_UNTERM:
        if (device_ && command_.length() > 0 &&
            (command_[command_.length() - 1] == '\n' || command_[command_.length() - 1] == '\r')) {
          Control(ioc_release_error);
          Execute();
          answer_.reset();
          querySeen_ = false;
        } else {
          Clear();
        }
        return true;
      case '#':
        if (!device_ || BlockFollows()) return ReadBlock();
        break;
      case '?':
        querySeen_ = true;
        break;
      case '\n':
        Append('\n');
        if (device_)
          FinishDeviceLine();
        else
          ExecuteLine();
        return true;
      default:
        break;
    }
    Append(static_cast<char>(code & 0xFF));
    return true;
  }

  // Text beyond the cap is dropped up to the end of its line, which is then refused.
  void Append(char byte) {
    if (tooLong_) {
      if (byte == '\n') {
        tooLong_ = false;
        command_.reset();
        Answer(kTooMuchDataAnswer);
        Control(ioc_eom_parsed);
      }
      return;
    }
    if (command_.length() >= maxBytes_) {
      tooLong_ = true;
      command_.reset();
      return;
    }
    command_ += byte;
  }

  int Control(int item, std::intptr_t value = 0) {
    DriverRequest request{item, value};
    return table_.control(link_, &request);
  }

  long InputCount() {
    DriverRequest request{ios_inbuff_count, 0};
    table_.status(link_, &request);
    return static_cast<long>(request.value);
  }

  void Clear() {
    Control(ioc_clear_input);
    command_.reset();
    tooLong_ = false;
    Control(ioc_clear_output);
    answer_.reset();
    Control(ioc_release_error);
    querySeen_ = false;
  }

  void Answer(const char* text, unsigned long length) {
    table_.putBlock(link_, text, static_cast<long>(length));
    table_.putChar(link_, LEX_NL_END);
  }
  void Answer(const char* text) { Answer(text, Dstring(text).length()); }

  // The model's answer, or the end marker alone for a query without one.
  void Call() {
    model_.Call(clientId_, command_, answer_);
    if (answer_.length() > 0) {
      if (device_) Control(ioc_valid_query);
      Answer(answer_.c_str(), answer_.length());
      answer_.reset();
      querySeen_ = false;
    } else if (querySeen_) {
      querySeen_ = false;
      table_.putChar(link_, LEX_NL_END);
    }
  }

  void Execute() {
    Call();
    Control(ioc_eom_parsed);
    command_.reset();
  }

  void ExecuteLine() {
    if (command_.length() > 1) Call();
    command_.reset();
    Control(ioc_eom_parsed);
  }

  // After a line feed on a device link: run now unless an event ends the message.
  void FinishDeviceLine() {
    if (InputCount() < 1) {
      Execute();
      return;
    }
    const int next = link_->getChar(link_);
    table_.ungetChar(link_);
    if (next <= 255) Execute();
  }

  bool BlockFollows() {
    if (InputCount() <= 0) return false;
    const int next = link_->getChar(link_);
    table_.ungetChar(link_);
    return next >= '0' && next <= '9';
  }

  // "#", a digit n, n length digits, then that many bytes, taken whole.
  bool ReadBlock() {
    Append('#');
    const int count = link_->getChar(link_);
    if (count == LEX_EOF) return true;
    Append(static_cast<char>(count & 0xFF));
    unsigned long length = 0;
    if (count >= '1' && count <= '9') {
      for (int i = 0; i < count - '0'; ++i) {
        const int digit = link_->getChar(link_);
        if (digit == LEX_EOF) return true;
        Append(static_cast<char>(digit & 0xFF));
        if (digit < '0' || digit > '9') {
          length = 0;
          break;
        }
        length = length * 10 + static_cast<unsigned long>(digit - '0');
      }
    }
    if (command_.length() + length > maxBytes_) return false;
    // Room for the block ahead, but no more than a bounded guess: the length is the client's word.
    command_.prealloc(std::min(length, kBlockReserveLimit));
    while (length > 0) {
      const long got = table_.getBlock(link_, piece_.data(), static_cast<long>(std::min<unsigned long>(length, kBlockPiece)));
      if (got <= 0) break;
      command_.appendbin(piece_.data(), static_cast<unsigned long>(got));
      length -= static_cast<unsigned long>(got);
    }
    if (device_) FinishDeviceLine();
    return true;
  }

  DriverHandle* link_;
  const DriverEntryTable& table_;
  InstrumentModel& model_;
  const int clientId_;
  const bool device_;
  const unsigned long maxBytes_;
  Dstring command_;
  Dstring answer_;
  bool querySeen_ = false;
  bool tooLong_ = false;
  std::vector<char> piece_;
};

}  // namespace

LoopEnd RunSocketLoop(DriverHandle* link, InstrumentModel& model, int clientId, unsigned long maxMessageBytes) {
  return CommandLoop(link, model, clientId, false, maxMessageBytes).Run();
}

LoopEnd RunDeviceLoop(DriverHandle* link, InstrumentModel& model, int clientId, unsigned long maxMessageBytes) {
  return CommandLoop(link, model, clientId, true, maxMessageBytes).Run();
}
