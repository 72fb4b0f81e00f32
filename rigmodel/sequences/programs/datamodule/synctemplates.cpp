// synctemplates.cpp - R2396a and R231xa programs: the state graphs of synchronised blocks
#include <algorithm>

#include "rigmodel/sequences/datasequencergeneration.h"
#include "sequencerlayout.h"
#include "sequencerword.h"
#include "seqinputs.h"

using namespace seqram;

namespace {

// Words of the synchronisation search and handshake that the templates combine.
struct TemplateWords {
  SequencerWordRecipe base;
  int dataSource;

  SequencerWordRecipe Hold() const { return base; }
  SequencerWordRecipe PctrHold(SequencerWordRecipe w) const {
    w.pctr = 0;
    w.select[0] = w.select[1] = 0;
    return w;
  }
  // Pctr' : hold while the PRBS plays, else the data source.
  SequencerWordRecipe PctrPrime(SequencerWordRecipe w) const {
    if (dataSource == 2) w.pctr = 0;
    return w;
  }
  SequencerWordRecipe Reload(SequencerWordRecipe w) const {
    w.prbsReload = dataSource == 2;
    return w;
  }
};

SequencerWordRecipe& Load(SequencerWordRecipe& w, int SequencerWordRecipe::*counter,
                          uint32_t SequencerWordRecipe::*field, uint32_t value) {
  w.*counter = SequencerWordRecipe::kLoad;
  w.*field = value;
  return w;
}
SequencerWordRecipe LoadActr(SequencerWordRecipe w, uint32_t v) {
  return Load(w, &SequencerWordRecipe::actr, &SequencerWordRecipe::lowPreload, v);
}
SequencerWordRecipe LoadLctr(SequencerWordRecipe w, uint32_t v) {
  return Load(w, &SequencerWordRecipe::lctr, &SequencerWordRecipe::highPreload, v);
}
SequencerWordRecipe LoadLoop1(SequencerWordRecipe w, uint32_t v) {
  return Load(w, &SequencerWordRecipe::lpctr1, &SequencerWordRecipe::lowPreload, v);
}
SequencerWordRecipe LoadLoop2(SequencerWordRecipe w, uint32_t v) {
  return Load(w, &SequencerWordRecipe::lpctr2, &SequencerWordRecipe::highPreload, v);
}
SequencerWordRecipe With(SequencerWordRecipe w, int SequencerWordRecipe::*flag, int value = 1) {
  w.*flag = value;
  return w;
}
SequencerWordRecipe CountLctr(SequencerWordRecipe w) {
  return With(w, &SequencerWordRecipe::lctr, SequencerWordRecipe::kCount);
}

constexpr int SequencerWordRecipe::*kHV = &SequencerWordRecipe::valid;
constexpr int SequencerWordRecipe::*kHSL = &SequencerWordRecipe::startStop;
constexpr int SequencerWordRecipe::*kRST = &SequencerWordRecipe::resetErrors;
constexpr int SequencerWordRecipe::*kIDI = &SequencerWordRecipe::decodeInstruction;
constexpr int SequencerWordRecipe::*kIRS = &SequencerWordRecipe::instructionReset;
constexpr int SequencerWordRecipe::*kUPI = &SequencerWordRecipe::hostInterrupt;
constexpr int SequencerWordRecipe::*kFIFO = &SequencerWordRecipe::fifoStart;

InputCondition C(int v) { return Code(2, static_cast<uint32_t>(v)); }
InputCondition C3(int v) { return Code(3, static_cast<uint32_t>(v)); }

// The first multiple of n that is not below the latency plus five.
uint32_t LeadIn(uint32_t n, uint32_t latency) {
  uint32_t p = n;
  while (p < latency + 5) p += n;
  return p;
}

}  // namespace

SequencerWordRecipe DataSequencerGeneration::TemplateWord(const DataBlockSettings& block) const {
  SequencerWordRecipe word = PlainWord(block);
  word.errorInhibit = 1;
  return word;
}

// Templates A, B and C: states 1 to count in creation order (the skipped one not created), all
// role 1 and condition always, the last one playing the block.
std::vector<SeqState*> DataSequencerGeneration::NewTemplateStates(int block, int count,
                                                                  int skipped) {
  std::vector<SeqState*> states(static_cast<size_t>(count) + 1, nullptr);
  for (int i = 1; i <= count; ++i)
    if (i != skipped) states[static_cast<size_t>(i)] = NewBlockState(block, i == count, Always(), 0);
  return states;
}

void DataSequencerGeneration::Row(const std::vector<SeqState*>& s, int from,
                                  const InputCondition& condition, const SequencerWordRecipe& word,
                                  int to) {
  Add(s[static_cast<size_t>(from)], condition, Word(word), s[static_cast<size_t>(to)],
      kPlayInstruction);
}

// The end of the handshake: state x waits for host instruction 126, resets the error counters
// and settles in the play state x + 1.
void DataSequencerGeneration::AddHandshakeEnd(const std::vector<SeqState*>& s, int x,
                                              const SequencerWordRecipe& hold) {
  Row(s, x, Host(0), With(hold, kIDI), x);
  Row(s, x, Host(1), With(With(hold, kRST), kIDI), x + 1);
  Row(s, x + 1, Present(), With(hold, kIDI), x + 1);
}

// The wait of templates A and B after the error-counter reset was announced (state 5).
void DataSequencerGeneration::AddResetWait(const std::vector<SeqState*>& s,
                                           const SequencerWordRecipe& hold,
                                           const SequencerWordRecipe& toHandshake) {
  Row(s, 5, Both(LengthRunning(), Present()), CountLctr(hold), 5);
  for (int v : {0, 1, 3}) Row(s, 5, Both(LengthDone(), C(v)), hold, 5);
  Row(s, 5, Both(LengthDone(), C(2)), With(With(With(toHandshake, kRST), kIDI), kIRS), 6);
  AddHandshakeEnd(s, 6, hold);
}

// The entry loads the address and the lead-in before the first state; its first two
// transitions enter the block too. The host is told about state 2.
void DataSequencerGeneration::EnterTemplate(const DataBlockSettings& b,
                                            const std::vector<SeqState*>& s,
                                            SequencerWordRecipe entry, uint32_t address,
                                            uint32_t length, int& reportedState) {
  entry = LoadLctr(LoadActr(entry, address), kCountBase - LeadIn(length, b.syncLatency));
  entry.trigger = b.trigger;
  entry_ = MakeEntry(Word(entry), s[1], b.labelInstruction);
  for (int k = 0; k < 2; ++k) s[1]->transitions[static_cast<size_t>(k)]->entry = 1;
  reportedState = s[2]->number;
  currentLast_ = s.back();
  currentExit_ = Always();
}

void DataSequencerGeneration::AddTemplateA(const DataBlockSettings& b, int& reportedState) {
  const TemplateWords w{TemplateWord(b), b.dataSource};
  const uint32_t n = std::max<uint32_t>(b.length, 2);
  const uint32_t d = kCountBase - n;
  const int actr =
      b.length != 1 && b.dataSource == 1 ? SequencerWordRecipe::kCount : SequencerWordRecipe::kHold;
  const std::vector<SeqState*> s = NewTemplateStates(b.number, 7);
  const SequencerWordRecipe a = With(w.Hold(), &SequencerWordRecipe::actr, actr);
  const SequencerWordRecipe restart = LoadLctr(LoadActr(w.Hold(), b.startAddress), d);
  Row(s, 1, Both(LengthRunning(), Present()), CountLctr(a), 1);
  Row(s, 1, Both(LengthDone(), Present()), restart, 2);
  Row(s, 2, Present(), With(CountLctr(a), kUPI, b.firstGenerator), 3);
  Row(s, 3, Both(LengthRunning(), Present()), CountLctr(a), 3);
  for (int v : {0, 2, 3}) Row(s, 3, Both(LengthDone(), C(v)), restart, 3);
  Row(s, 3, Both(LengthDone(), C(1)), With(With(restart, kHSL), kIRS), 4);
  for (int v : {0, 1, 3}) Row(s, 4, Both(LengthRunning(), C(v)), With(CountLctr(a), kHSL), 4);
  for (int v : {0, 1, 3}) Row(s, 4, Both(LengthDone(), C(v)), With(restart, kHSL), 4);
  Row(s, 4, C(2), With(LoadLctr(LoadActr(w.Hold(), b.restartAddress), kHandshakeWait), kIRS), 5);
  AddResetWait(s, w.Hold(), LoadActr(w.Hold(), b.restartAddress));
  EnterTemplate(b, s, w.Hold(), b.startAddress, n, reportedState);
}

void DataSequencerGeneration::AddTemplateB(const DataBlockSettings& b, int& reportedState) {
  const TemplateWords w{TemplateWord(b), b.dataSource};
  const std::vector<SeqState*> s = NewTemplateStates(b.number, 7);
  Row(s, 1, Both(LengthRunning(), Present()), CountLctr(w.Hold()), 1);
  Row(s, 1, Both(LengthDone(), Present()), LoadActr(w.Hold(), b.startAddress), 2);
  if (b.syncOrPrbs) Row(s, 2, Host(0), With(w.Hold(), kIDI), 2);
  Row(s, 2, b.syncOrPrbs ? Host(1) : Present(), With(w.Hold(), kUPI, b.firstGenerator), 3);
  for (int v : {0, 2, 3}) Row(s, 3, C(v), w.Hold(), 3);
  Row(s, 3, C(1), With(With(w.Hold(), kHSL), kIRS), 4);
  for (int v : {0, 1}) Row(s, 4, C(v), With(w.Hold(), kHSL), 4);
  Row(s, 4, C(3), w.Hold(), 4);
  Row(s, 4, C(2), With(With(LoadLctr(w.Hold(), kHandshakeWait), kRST), kIRS), 5);
  AddResetWait(s, w.Hold(), w.Hold());
  EnterTemplate(b, s, w.Hold(), b.startAddress, b.length, reportedState);
}

// The bit-synchronisation search: the analyzers look for the pattern while the block's data
// play, then a fixed lead-in of 115 words brings every module to the same word.
void DataSequencerGeneration::AddTemplateC(const DataBlockSettings& b, int& reportedState) {
  const TemplateWords w{TemplateWord(b), b.dataSource};
  const long long n = b.length;
  const long long latency = b.syncLatency;
  const long long factor = std::max(b.wordFactor, 1);
  const long long c3 = (factor + 47) / factor;
  long long w1 = n - latency_ - latency - layout_.searchOffset;
  while (n > 0 && w1 < 2) w1 += n;
  long long w2 = n - c3 - 42;
  while (n > 0 && w2 < 128) w2 += n;
  const bool secondLoad = layout_.alwaysSecondLoad || factor > 1;
  const uint32_t d = kCountBase - static_cast<uint32_t>(n);
  auto base = [](long long count) { return static_cast<uint32_t>(kCountBase - count); };

  // C1 to C16 in creation order, C9 only with the second lead-in load.
  const std::vector<SeqState*> s = NewTemplateStates(b.number, 16, secondLoad ? 0 : 9);
  auto row = [&](int from, const InputCondition& c, const SequencerWordRecipe& word, int to) {
    Row(s, from, c, word, to);
  };
  const SequencerWordRecipe hold = w.Hold();
  const SequencerWordRecipe quiet = With(w.PctrHold(hold), kFIFO, 0);  // Pctr hold, FIFO 0
  const SequencerWordRecipe prime = w.PctrPrime(hold);
  const uint32_t a1 = b.restartAddress;
  row(1, Both(LengthRunning(), Present()), CountLctr(hold), 1);
  row(1, Both(LengthDone(), Present()), LoadActr(quiet, a1), 2);
  row(2, Present(), With(w.Reload(quiet), kUPI, b.firstGenerator), 3);
  for (int v : {0, 2, 3}) row(3, C(v), w.Reload(quiet), 3);
  row(3, C(1), With(With(w.Reload(quiet), kHV), kIRS), 4);
  row(4, Detect(1), quiet, 4);
  row(4, Detect(0), quiet, 6);
  row(6, C3(0), quiet, 6);
  row(6, C3(1), With(quiet, kIRS), 6);
  row(6, C(3), quiet, 6);
  row(6, C(2), With(With(quiet, kRST), kIRS), 5);
  row(6, C3(4), With(LoadLctr(LoadActr(hold, b.startAddress), d), kHSL), 7);
  row(6, C3(5), With(With(LoadActr(hold, a1), kHSL), kRST), 7);
  SequencerWordRecipe both =
      CountLctr(With(hold, &SequencerWordRecipe::actr, SequencerWordRecipe::kCount));
  row(7, Both(LengthRunning(), C(0)), With(both, kHSL), 7);
  row(7, Both(LengthRunning(), C(2)), With(With(CountLctr(LoadActr(hold, a1)), kHSL), kRST), 7);
  row(7, Both(LengthDone(), C(0)), With(LoadLctr(LoadActr(hold, b.startAddress), d), kHSL), 7);
  row(7, C(1), With(With(With(w.Reload(LoadActr(quiet, a1)), kHV), kRST), kIRS), 4);
  row(7, C(3), LoadActr(quiet, a1), 6);
  row(7, Both(LengthDone(), C(2)), With(LoadLctr(LoadActr(hold, a1), base(w1)), kRST), 8);
  row(8, Both(LengthRunning(), Present()), CountLctr(hold), 8);
  row(8, Both(LengthDone(), Present()), With(hold, kIDI), 5);
  row(5, Host(0), With(With(hold, kIDI), kIRS), 5);
  const SequencerWordRecipe leadIn =
      With(LoadLctr(LoadLoop1(With(hold, kHV), kHandshakeWait), base(layout_.leadInSecond + c3)),
           kFIFO, 0);
  if (secondLoad) {
    row(5, Host(1), With(LoadLctr(hold, base(layout_.leadInFirst - c3)), kFIFO, 0), 9);
    row(9, Both(LengthRunning(), Present()), With(CountLctr(hold), kFIFO, 0), 9);
    row(9, Both(LengthDone(), Present()), leadIn, 10);
  } else {
    row(5, Host(1), leadIn, 10);
  }
  row(10, Both(LengthRunning(), Present()), With(CountLctr(hold), kFIFO, 0), 10);
  row(10, Both(LengthDone(), Present()), LoadLctr(hold, base(w2)), 11);
  row(11, Both(LengthRunning(), Present()), CountLctr(hold), 11);
  const uint32_t search = base(42 + c3);
  row(11, Both(Both(LengthDone(), Loop1Running()), C3(0)),
      With(LoadLctr(With(hold, &SequencerWordRecipe::lpctr1, SequencerWordRecipe::kCount), search),
           kHV),
      10);
  const SequencerWordRecipe found = w.Reload(LoadLctr(prime, search));
  const InputCondition doneRunning = Both(LengthDone(), Loop1Running());
  row(11, Both(doneRunning, Detect(1)), found, 12);
  for (int v : {2, 3, 1}) row(11, Both(doneRunning, C3(v)), found, 12);
  row(11, Both(Both(LengthDone(), Loop1Done()), Present()), found, 12);
  row(12, Both(LengthRunning(), Present()), CountLctr(prime), 12);
  row(12, Both(LengthDone(), Present()), With(LoadLctr(LoadActr(hold, b.startAddress), d), kHSL),
      13);
  for (int v : {0, 1, 3}) row(13, Both(LengthRunning(), C(v)), With(both, kHSL), 13);
  for (int v : {0, 1, 3})
    row(13, Both(LengthDone(), C(v)), With(LoadLctr(LoadActr(hold, b.startAddress), d), kHSL), 13);
  row(13, Both(LengthDone(), C(2)),
      With(With(LoadLoop2(prime, kCountBase - 1 - static_cast<uint32_t>(n)), kRST), kIRS), 14);
  row(13, Both(LengthRunning(), C(2)), With(With(LoadLoop2(CountLctr(hold), d), kRST), kIRS), 14);
  row(14, Both(LengthRunning(), Present()), CountLctr(hold), 14);
  row(14, Both(Both(LengthDone(), Loop2Running()), Present()),
      With(prime, &SequencerWordRecipe::lpctr2, SequencerWordRecipe::kCount), 14);
  for (int v : {0, 1, 3}) row(14, Both(Both(LengthDone(), Loop2Done()), C(v)), LoadLoop2(prime, d), 14);
  row(14, Both(Both(LengthDone(), Loop2Done()), C(2)),
      With(With(With(prime, kRST), kIDI), kIRS), 15);
  AddHandshakeEnd(s, 15, prime);
  EnterTemplate(b, s, hold, a1, b.length, reportedState);
}

// The pre-delay block: an optional delay state before the play state, with plain-block words.
void DataSequencerGeneration::AddTemplateD(const DataBlockSettings& b) {
  const uint32_t n = b.length;
  const uint32_t p = layout_.singleSelect ? b.preDelay[0] : std::max(b.preDelay[0], b.preDelay[1]);
  SeqState* play = NewBlockState(b.number, 1, LengthDone(), 0);
  SeqState* delay = p >= 1 ? NewBlockState(b.number, 1, LengthDone(), 0) : nullptr;
  const SequencerWordRecipe plain = PlainWord(b);
  if (delay) {
    SequencerWordRecipe wait = CountLctr(LoadActr(plain, b.restartAddress));
    wait.startStop = b.startStop;
    if (p >= 2) Add(delay, LengthRunning(), Word(wait), delay);
    SequencerWordRecipe on = LoadLctr(LoadActr(plain, b.startAddress), kCountBase - (n - p));
    on.startStop = b.startStop;
    Add(delay, p >= 2 ? LengthDone() : Always(), Word(on), play);
  }
  SequencerWordRecipe entry =
      LoadLctr(LoadActr(plain, b.restartAddress), kCountBase - (p >= 2 ? p : n));
  entry.seedRun = 1;
  entry.trigger = b.trigger;
  entry.startStop = b.startStop;
  entry_ = MakeEntry(Word(entry), delay ? delay : play, b.labelInstruction);
  SequencerWordRecipe run = CountLctr(plain);
  run.actr = b.dataSource == 1 ? SequencerWordRecipe::kCount : SequencerWordRecipe::kHold;
  run.startStop = b.startStop;
  Add(play, LengthRunning(), Word(run), play);
  currentLast_ = play;
  currentExit_ = LengthDone();
}
