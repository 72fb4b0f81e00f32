// commandloops.cpp - the command loops that run SCPI program messages read from a driver link
#include "rigtransports/commandloops.h"

#include "pagebuffer.h"

#include "basetypes/dstring.h"
#include "inetos/drivercodes.h"
#include "rigserver/instrumentmodel.h"
#include "rigserver/requestbudget.h"

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned long kCommandReserve = 65534;
constexpr long kBlockPiece = 65535;
// A message longer than its first reserve takes its memory from the server's budget in steps of this.
constexpr unsigned long kShareStep = 64ul * 1024;
// The socket loop takes what the link holds in pieces of up to this size: one entry into the
// driver per piece, not per byte.
constexpr long kAheadPiece = 65536;

class CommandLoop {
public:
  CommandLoop(DriverHandle* link, InstrumentModel& model, RequestBudget& budget, int clientId, bool device,
              unsigned long maxBytes)
      : link_(link), table_(*link->table), model_(model), clientId_(clientId), device_(device), maxBytes_(maxBytes),
        share_(budget) {
    command_.prealloc(kCommandReserve);
    piece_.resize(kBlockPiece);
    if (!device_) ahead_.resize(kAheadPiece);
  }

  LoopEnd Run() {
    LoopEnd end = LoopEnd::LinkGone;
    for (;;) {
      const int code = NextCode();
      if (code == LEX_EOF) break;
      const bool followed = Take(code);
      if (followed && !device_) TakeRun();
      if (overBudget_) {
        Answer(kTooMuchDataAnswer);
        end = LoopEnd::OverBudget;
        break;
      }
      if (!followed) {
        end = LoopEnd::RequestTooLong;
        break;
      }
    }
    model_.ThreadIsTerminating(clientId_);
    model_.ClientDied(clientId_);
    return end;
  }

private:
  // The next byte or event: what the socket loop has taken ahead first, then, while the link
  // holds bytes, a piece of them at once; with nothing there, getChar waits for the next code.
  int NextCode() {
    if (aheadAt_ < aheadEnd_) return static_cast<unsigned char>(ahead_[aheadAt_++]);
    if (!device_) {
      const long count = InputCount();
      const long got = count > 0 ? table_.getBlock(link_, ahead_.data(), std::min(count, kAheadPiece)) : 0;
      aheadAt_ = 0;
      aheadEnd_ = got > 0 ? static_cast<std::size_t>(got) : 0;
      if (aheadEnd_ > 0) return static_cast<unsigned char>(ahead_[aheadAt_++]);
    }
    return link_->getChar(link_);
  }

  // The socket loop takes the ordinary bytes it has ahead in one go, up to the next line feed
  // or block.
  void TakeRun() {
    const char* start = ahead_.data() + aheadAt_;
    const char* end = ahead_.data() + aheadEnd_;
    const char* stop = start;
    for (; stop != end && *stop != '\n' && *stop != '#'; ++stop)
      if (*stop == '?') querySeen_ = true;
    AppendRun(start, static_cast<unsigned long>(stop - start));
    aheadAt_ += static_cast<std::size_t>(stop - start);
  }

  unsigned long Length() const { return long_.Empty() ? command_.length() : long_.Size(); }
  char LastByte() const { return long_.Empty() ? command_[command_.length() - 1] : long_.Data()[long_.Size() - 1]; }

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
        if (device_ && Length() > 0 && (LastByte() == '\n' || LastByte() == '\r')) {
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
        Restart();
        Answer(kTooMuchDataAnswer);
        Control(ioc_eom_parsed);
      }
      return;
    }
    AppendRun(&byte, 1);
  }

  // Bytes without a line feed.
  void AppendRun(const char* bytes, unsigned long count) {
    if (tooLong_ || count == 0) return;
    if (Length() + count > maxBytes_) {
      tooLong_ = true;
      Restart();
      return;
    }
    if (Cover(Length() + count)) Store(bytes, count);
  }

  // Within what Cover has made room for. A message that outgrows its first reserve moves to
  // pages of its own.
  void Store(const char* bytes, unsigned long count) {
    if (long_.Empty() && command_.length() + count <= kCommandReserve) {
      command_.appendbin(bytes, count);
      return;
    }
    if (long_.Empty()) {
      long_.Append(command_.c_str(), command_.length());
      command_.reset();
    }
    long_.Append(bytes, count);
  }

  // Takes from the budget what the message holds beyond its first reserve, doubling it at
  // least, and gives the message pages of that size, so that the budget counts the memory the
  // message really holds; false, and the loop to end, when the budget has no room for it.
  bool Cover(unsigned long bytes) {
    const unsigned long covered = kCommandReserve + share_.Held();
    if (bytes <= covered) return true;
    if (!share_.Grow(std::max({bytes - covered, kShareStep, static_cast<unsigned long>(share_.Held())})) ||
        !long_.Reserve(kCommandReserve + share_.Held())) {
      overBudget_ = true;
      return false;
    }
    return true;
  }

  // Empties the message; memory grown past the first reserve goes, and its share with it.
  void Restart() {
    if (share_.Held() > 0) {
      long_.Release();
      command_ = Dstring();
      command_.prealloc(kCommandReserve);
    } else {
      command_.reset();
    }
    share_.Release();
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
    Restart();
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

  // The model's answer, or the end marker alone for a query without one. A device link hands
  // out a response only to a query it was told of: without that, a query that failed (one that
  // reaches no application, say) would leave its client reading until its time-out.
  void Call() {
    if (!long_.Empty()) {
      // The model takes the message as a string; its pages go once it has been copied.
      command_ = Dstring();
      command_.prealloc(long_.Size());
      command_.appendbin(long_.Data(), long_.Size());
      long_.Release();
    }
    model_.Call(clientId_, command_, answer_);
    if (answer_.length() > 0) {
      if (device_) Control(ioc_valid_query);
      Answer(answer_.c_str(), answer_.length());
      answer_.reset();
      querySeen_ = false;
    } else if (querySeen_) {
      querySeen_ = false;
      if (device_) Control(ioc_valid_query);
      table_.putChar(link_, LEX_NL_END);
    }
  }

  void Execute() {
    Call();
    Control(ioc_eom_parsed);
    Restart();
  }

  void ExecuteLine() {
    if (Length() > 1) Call();
    Restart();
    Control(ioc_eom_parsed);
    // The driver ends the answer (on telnet with its prompt) when it is next asked for input;
    // with the next line already taken ahead, the loop has it ended now.
    if (aheadAt_ < aheadEnd_) Control(ioc_flush_output, 1);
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

  // Block data: what the socket loop has taken ahead first, then straight from the link.
  long TakeBlockBytes(unsigned long length) {
    if (aheadAt_ < aheadEnd_) {
      const std::size_t given = std::min<std::size_t>(length, aheadEnd_ - aheadAt_);
      Store(ahead_.data() + aheadAt_, given);
      aheadAt_ += given;
      return static_cast<long>(given);
    }
    const long got = table_.getBlock(link_, piece_.data(), static_cast<long>(std::min<unsigned long>(length, kBlockPiece)));
    if (got > 0) Store(piece_.data(), static_cast<unsigned long>(got));
    return got;
  }

  // "#", a digit n, n length digits, then that many bytes, taken whole.
  bool ReadBlock() {
    Append('#');
    const int count = NextCode();
    if (count == LEX_EOF) return true;
    Append(static_cast<char>(count & 0xFF));
    unsigned long length = 0;
    if (count >= '1' && count <= '9') {
      for (int i = 0; i < count - '0'; ++i) {
        const int digit = NextCode();
        if (digit == LEX_EOF) return true;
        Append(static_cast<char>(digit & 0xFF));
        if (digit < '0' || digit > '9') {
          length = 0;
          break;
        }
        length = length * 10 + static_cast<unsigned long>(digit - '0');
      }
    }
    // The whole block is covered before it is read: the length is the client's word, and the
    // budget checks it.
    if (Length() + length > maxBytes_ || !Cover(Length() + length)) return false;
    while (length > 0) {
      const long got = TakeBlockBytes(length);
      if (got <= 0) break;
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
  RequestShare share_;  // before the message: released after its memory has gone
  Dstring command_;
  PageBuffer long_;  // the message, once it has outgrown command_'s first reserve
  Dstring answer_;
  bool querySeen_ = false;
  bool tooLong_ = false;
  bool overBudget_ = false;
  std::vector<char> piece_;
  std::vector<char> ahead_;  // socket loop: bytes taken from the link, from aheadAt_ to aheadEnd_
  std::size_t aheadAt_ = 0;
  std::size_t aheadEnd_ = 0;
};

}  // namespace

LoopEnd RunSocketLoop(DriverHandle* link, InstrumentModel& model, RequestBudget& budget, int clientId,
                      unsigned long maxMessageBytes) {
  return CommandLoop(link, model, budget, clientId, false, maxMessageBytes).Run();
}

LoopEnd RunDeviceLoop(DriverHandle* link, InstrumentModel& model, RequestBudget& budget, int clientId,
                      unsigned long maxMessageBytes) {
  return CommandLoop(link, model, budget, clientId, true, maxMessageBytes).Run();
}
