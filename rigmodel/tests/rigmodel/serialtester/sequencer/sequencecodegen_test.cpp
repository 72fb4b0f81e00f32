// sequencecodegen_test.cpp - serial tester sequencer programs, state by state, word by word
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "serialtester/sequencer/sequencecodegen.h"

namespace lumicodegen_test {

// ---- Expected programs, written the way the sequencer tables read ----

// Sequencer RAM inputs: command bits 0-1, AUX 2, DETECT 3, FINISHED 4, TC 7.
struct Cond {
  // A set bit in care means the input is tested, and the same bit in value is the level it must
  // have. Care without value therefore demands a 0, as in kNotTc.
  uint32_t care = 0;
  uint32_t value = 0;
};
// Merging works for conditions on different inputs: kNotDet & kTc gives care 0x88 and value 0x80.
// Opposite conditions on one input would merge into the positive one, so they must not be
// combined.
Cond operator&(Cond a, Cond b) { return {a.care | b.care, a.value | b.value}; }
// With no input tested this matches whatever comes, and it leaves the other operand of &
// unchanged.
const Cond kAlways{0, 0};
const Cond kTc{0x80, 0x80};
const Cond kNotTc{0x80, 0};
const Cond kAux{0x04, 0x04};
const Cond kNotAux{0x04, 0};
const Cond kDet{0x08, 0x08};
const Cond kNotDet{0x08, 0};
const Cond kFin{0x10, 0x10};
const Cond kNotFin{0x10, 0};
Cond Cmd(uint32_t v) { return {3, v}; }
// Testing one command bit lets two commands through: CmdBit0(1) accepts 1 and 3, whereas Cmd(1)
// accepts 1 alone.
Cond CmdBit0(uint32_t v) { return {1, v}; }
// The argument is a bit level, 0 or 1, so it is shifted to position 1 to line up with the care
// mask.
Cond CmdBit1(uint32_t v) { return {2, v << 1}; }

// Fields that differ from the transition base.
enum Flag : unsigned {
  kErrInh0 = 1u << 0,     // HERRORINH 0
  kStartStop = 1u << 1,   // HSTARTLSTOP 1
  kBadBurst = 1u << 2,    // bit 70
  kMux0 = 1u << 3,        // SEQDSMUX 1
  kTrigOut = 1u << 4,     // TRIGGER_OUT 1
  kInstReset = 1u << 5,   // INSTRESET active
  kFifo0 = 1u << 6,       // FIFO START 0
  kValid = 1u << 7,       // HVALID 1
  kResetErr = 1u << 8,    // RESET ERRCTRS 1
  kBurstCtr = 1u << 9,    // bit 69
  kBit71 = 1u << 10,      // bit 71
  kSeedRun = 1u << 11,    // SEQHSEEDLRUN 001
};

// Holding sets no counter bits, counting sets the enable bit, and loading sets the enable bit, a
// load bit and the preload value.
enum Act { kHold, kLoad, kCount };
struct Word {
  Act c1 = kHold;
  uint32_t c1Value = 0;
  Act c3 = kHold;
  uint32_t c3Value = 0;
  unsigned flags = 0;
};
Word W(unsigned flags = 0) { return {kHold, 0, kHold, 0, flags}; }
// The first argument goes to C1 and the second to C3; the table functions below pass the segment
// position first and the length second.
Word Ld(uint32_t c1, uint32_t c3, unsigned flags = 0) { return {kLoad, c1, kLoad, c3, flags}; }
Word Ld1(uint32_t c1, unsigned flags = 0) { return {kLoad, c1, kHold, 0, flags}; }
Word Ld3(uint32_t c3, unsigned flags = 0) { return {kHold, 0, kLoad, c3, flags}; }
Word Cnt(unsigned flags = 0) { return {kCount, 0, kCount, 0, flags}; }
Word Cnt3(unsigned flags = 0) { return {kHold, 0, kCount, 0, flags}; }
Word Ld1Cnt3(uint32_t c1, unsigned flags = 0) { return {kLoad, c1, kCount, 0, flags}; }

struct Row {
  // The origin does not enter the expected words. ExpectBlock compares it with the state that
  // holds the transition, which catches one filed under the wrong state.
  int from;
  Cond cond;
  int next;
  Word word;
};
struct StateRow {
  // kind and block are compared with what the generator reports, since the image does not carry
  // them; defaultNext goes into the state's default words.
  int number, kind, block, defaultNext;
};
struct Program {
  // S0 to S2 belong to the start part and are not listed; ExpectUpdate adds S2 itself.
  std::vector<StateRow> states;  // the program's own, from S3 on
  std::vector<Row> rows;         // from S2's entry on, in the order the states hold them
  unsigned common = 0;           // flags of every row
};

// Output words as the image holds them: bits 127-96 first.
using Words = std::array<uint32_t, 4>;
// Bit 0 is the lowest bit of the last word, so bit 70 is bit 6 of w[1].
void Set(Words& w, int bit) { w[3 - bit / 32] |= 1u << (bit % 32); }
void Put(Words& w, int low, uint32_t value) {
  // A preload field is 21 bits wide, enough for the 0x100000 used below. Higher bits of the value
  // are dropped, so they cannot spill into the next-state field that starts at bit 21.
  for (int i = 0; i < 21; ++i)
    if ((value >> i) & 1u) Set(w, low + i);
}

Words StateWords(int next) {
  Words w{};
  // This is the base of a transition without bit 61. For next state 1 the four words read 00000000
  // 00000600 c0000000 40200000.
  for (int bit : {30, 62, 63, 73, 74}) Set(w, bit);
  w[3] |= static_cast<uint32_t>(next) << 21;
  return w;
}

Words TransitionWords(const Word& word, int next) {
  const unsigned flags = word.flags;
  Words w{};
  // These three outputs are 1 at rest, so their flags clear a bit where the flags in the table
  // further down set one.
  if (!(flags & kErrInh0)) Set(w, 30);
  if (!(flags & kFifo0)) Set(w, 61);
  if (!(flags & kInstReset)) Set(w, 62);
  Set(w, 63);
  // Bits 74 to 72 hold 110 at rest and 001 with kSeedRun; the two settings replace each other and
  // are not merged.
  if (flags & kSeedRun) {
    Set(w, 72);
  } else {
    Set(w, 73);
    Set(w, 74);
  }
  const std::pair<Flag, int> bits[] = {{kStartStop, 31}, {kBadBurst, 70}, {kMux0, 64},
                                       {kTrigOut, 75},   {kValid, 28},    {kResetErr, 60},
                                       {kBurstCtr, 69},  {kBit71, 71}};
  for (const auto& [flag, bit] : bits)
    if (flags & flag) Set(w, bit);
  // Loading and counting both need the counter enabled, so bits 54 and 56 are set for either; bits
  // 76 and 78 tell a load apart.
  if (word.c1 != kHold) Set(w, 54);
  if (word.c1 == kLoad) {
    Set(w, 76);
    Put(w, 0, word.c1Value);
  }
  if (word.c3 != kHold) Set(w, 56);
  if (word.c3 == kLoad) {
    Set(w, 78);
    Put(w, 32, word.c3Value);
  }
  // The next state starts at bit 21, directly above the C1 preload. Bit 28 is HVALID, which leaves
  // seven bits, enough for the 127 used as S0's default.
  w[3] |= static_cast<uint32_t>(next) << 21;
  return w;
}

// ---- The program tables ----

uint32_t Length(uint32_t n) { return 0x100002 - n; }

// The braces fill Program in order: states, rows, common flags. S3 reloads C1 with s at each TC
// and leaves C3 alone, so no length appears in this table.
Program Gprbs(uint32_t s) {
  return {{{3, 2, 1, 0}},
          {{2, kTc, 3, Ld1(s)}, {3, kTc, 3, Ld1(s)}},
          kErrInh0 | kStartStop | kBadBurst | kMux0 | kTrigOut};
}

unsigned GeneratorCommon(int t) {
  // t switches TRIGGER_OUT on for the whole program. The flags are merged with OR, so with t = 1
  // the rows that set kTrigOut themselves no longer stand out; the t = 0 cases are what check
  // them.
  return kErrInh0 | kStartStop | kBadBurst | (t ? unsigned{kTrigOut} : 0u);
}

// The preload drops as the segment grows: 1000 words give 0x100002 - 1000 = 0xFFC1A, and 2 words
// give 0x100000. The TC row reloads position and length together, so the segment repeats without
// leaving S3.
Program Gmem(uint32_t n, uint32_t seg, int t) {
  return {{{3, 2, 1, 0}},
          {{2, kTc, 3, Ld(seg, Length(n))},
           {3, kNotTc, 3, Cnt()},
           {3, kTc, 3, Ld(seg, Length(n))}},
          GeneratorCommon(t)};
}

// A single word leaves nothing to count, so C3 is not loaded and the one row of S3 reloads C1. The
// generator has to switch to this table by itself when the length is 1.
Program Gmem1(uint32_t seg, int t) {
  return {{{3, 2, 1, 0}}, {{2, kTc, 3, Ld1(seg)}, {3, kTc, 3, Ld1(seg)}}, GeneratorCommon(t)};
}

// The TC row of one state already loads the segment of the other, so the change falls on the
// segment boundary. The trigger is set on the row into S4 and while S4 counts, which marks segment
// b when t is 0.
Program Gab(int t, uint32_t n, uint32_t a, uint32_t b) {
  const uint32_t l = Length(n);
  return {{{3, 2, 1, 0}, {4, 2, 2, 0}},
          {{2, kTc, 3, Ld(a, l)},
           {3, kNotTc, 3, Cnt()},
           {3, kTc, 4, Ld(b, l, kTrigOut)},
           {4, kNotTc, 4, Cnt(kTrigOut)},
           {4, kTc, 3, Ld(a, l)}},
          GeneratorCommon(t)};
}

// An "on" in the middle of segment 2 moves to S4, which finishes the segment before S5 plays
// segment 3 once. S6 then plays segment 2 for as long as "on" lasts, so a held level gives one
// insertion, and another needs "off" first. The two conditions must be opposites, because S3 and
// S6 split their rows between them.
Program Gsw(int t, uint32_t n, Cond on, Cond off) {
  const uint32_t l = Length(n);
  return {{{3, 2, 1, 0}, {4, 2, 1, 0}, {5, 3, 2, 0}, {6, 2, 2, 0}},
          {{2, kTc, 3, Ld(2, l)},
           {3, off & kNotTc, 3, Cnt()},
           {3, off & kTc, 3, Ld(2, l)},
           {3, on & kNotTc, 4, Cnt()},
           {3, on & kTc, 5, Ld(3, l, kInstReset | kTrigOut)},
           {4, kNotTc, 4, Cnt()},
           {4, kTc, 5, Ld(3, l, kInstReset | kTrigOut)},
           {5, kNotTc, 5, Cnt(kTrigOut)},
           {5, off & kTc, 3, Ld(2, l)},
           {5, on & kTc, 6, Ld(2, l)},
           {6, on & kTc, 6, Ld(2, l)},
           {6, on & kNotTc, 6, Cnt()},
           {6, off & kNotTc, 3, Cnt()},
           {6, off & kTc, 3, Ld(2, l)}},
          GeneratorCommon(t)};
}

// With one word there is no segment to finish, so the waiting state of Gsw drops out and S3 goes
// straight to the inserted word. S4 leaves on its first transition whichever way the input stands.
Program Gsw1(int t, Cond on, Cond off) {
  return {{{3, 2, 1, 0}, {4, 3, 2, 0}, {5, 2, 2, 0}},
          {{2, kTc, 3, Ld1(2)},
           {3, off, 3, Ld1(2)},
           {3, on, 4, Ld1(3, kInstReset | kTrigOut)},
           {4, off, 3, Ld1(2)},
           {4, on, 5, Ld1(2)},
           {5, on, 5, Ld1(2)},
           {5, off, 3, Ld1(2)}},
          GeneratorCommon(t)};
}

// Unlike Gsw, segment 3 repeats for as long as AUX is high. AUX is tested together with TC alone,
// so a change within a segment takes effect at its end.
Program Glev(int t, uint32_t n) {
  const uint32_t l = Length(n);
  return {{{3, 2, 1, 0}, {4, 3, 2, 0}},
          {{2, kTc, 3, Ld(2, l)},
           {3, kNotTc, 3, Cnt()},
           {3, kNotAux & kTc, 3, Ld(2, l)},
           {3, kAux & kTc, 4, Ld(3, l, kTrigOut)},
           {4, kNotTc, 4, Cnt(kTrigOut)},
           {4, kAux & kTc, 4, Ld(3, l, kTrigOut)},
           {4, kNotAux & kTc, 3, Ld(2, l)}},
          GeneratorCommon(t)};
}

// C1 is loaded just when the level changes; the rows that stay in a state hold both counters.
Program Glev1(int t) {
  return {{{3, 2, 1, 0}, {4, 3, 2, 0}},
          {{2, kTc, 3, Ld1(2)},
           {3, kNotAux, 3, W()},
           {3, kAux, 4, Ld1(3, kTrigOut)},
           {4, kNotAux, 3, Ld1(2)},
           {4, kAux, 4, W()}},
          GeneratorCommon(t)};
}

// Command bit 0 starts the run from S3, and clearing it in S5 brings the program back. S4 lasts
// one transition and gives the instrument reset between the seed setting and the running state.
Program Aprbs() {
  return {{{3, 2, 1, 0}, {4, 4, 2, 0}, {5, 4, 2, 0}},
          {{2, kTc, 3, Ld1(3)},
           {3, CmdBit0(0), 3, W()},
           {3, CmdBit0(1), 4, Ld1(0, kSeedRun)},
           {4, kAlways, 5, W(kInstReset)},
           {5, CmdBit0(1), 5, Ld1(3)},
           {5, CmdBit0(0), 3, Ld1(3)}},
          kStartStop | kMux0 | kTrigOut};
}

// AUX high holds S3 and resets the error counters; AUX low starts a burst through S4 into S5. When
// AUX rises again, two counted waits follow before S3 is reached: S6 from 0xFFFFE, which equals
// Length(4), and S7 from 0x100000, which equals Length(2).
Program Aprbsb() {
  return {{{3, 10, 1, 3}, {4, 11, 1, 4}, {5, 12, 1, 5}, {6, 12, 1, 6}, {7, 13, 1, 7}},
          {{2, kTc, 3, Ld1(0)},
           {3, kAux, 3, W(kResetErr)},
           {3, kNotAux, 4, W(kResetErr | kSeedRun)},
           {4, kAlways, 5, Ld1(3, kStartStop | kBurstCtr)},
           {5, kNotAux, 5, W(kStartStop | kBurstCtr)},
           {5, kAux, 6, Ld3(0xFFFFE, kBurstCtr)},
           {6, kNotTc, 6, Cnt3(kBurstCtr)},
           {6, kTc, 7, Ld(0, 0x100000)},
           {7, kNotTc, 7, Cnt3()},
           {7, kTc, 3, W()}},
          kMux0};
}

// A one-word segment loads C3 as a two-word one and reloads C1 where the table counts it.
Program Amem(uint32_t n) {
  const uint32_t l = Length(n == 1 ? 2 : n);
  // This is Length(n) less 0x400, so the count runs 1024 steps longer than the segment: for n =
  // 100 it is 0xFFB9E.
  const uint32_t window = 0xFFC02 - (n == 1 ? 2 : n);
  // This is the step of a segment that has not reached TC. With one word it must also put C1 back
  // to 2, which a plain count would move on.
  auto st = [n](unsigned flags = 0) { return n == 1 ? Ld1Cnt3(2, flags) : Cnt(flags); };
  const unsigned ss = kStartStop;
  // Many transitions come as a pair, one reloading at TC and one stepping, so the segment keeps
  // running while a command changes the state. Command 1 leads from S3 through the detect search
  // in S4 to S7 and into S8. Command 2 leads to S9, command 0 then to S10, and FINISHED on through
  // S11 and S12 to S13. S10 and S13 accept command 1 to return to S3 or command 2 to go to S14.
  return {{{3, 2, 1, 0},
           {4, 4, 1, 0},
           {5, 4, 1, 0},
           {6, 4, 1, 0},
           {7, 4, 1, 0},
           {8, 4, 1, 0},
           {9, 5, 1, 9},
           {10, 6, 1, 10},
           {11, 7, 1, 11},
           {12, 7, 1, 12},
           {13, 8, 1, 13},
           {14, 9, 1, 14}},
          {{2, kTc, 3, Ld(2, l, ss)},
           {3, Cmd(0) & kTc, 3, Ld(2, l, ss)},
           {3, Cmd(0) & kNotTc, 3, st(ss)},
           {3, Cmd(1), 4, Ld(0, 0xFFFF2, ss | kFifo0)},
           {3, Cmd(2) & kTc, 9, Ld(2, l, ss | kInstReset)},
           {3, Cmd(2) & kNotTc, 9, st(ss | kInstReset)},
           {4, kNotTc, 4, Cnt3(ss | kFifo0)},
           {4, kTc, 5, W(kValid | kFifo0)},
           {5, kDet, 5, W(kFifo0)},
           {5, kNotDet, 6, Ld3(window, kFifo0)},
           {6, kNotDet & kNotTc, 6, Cnt3(kFifo0)},
           {6, kNotDet & kTc, 7, Ld3(0xFFFFE, kFifo0)},
           {6, kDet, 7, Ld3(0xFFFFE, kFifo0)},
           {7, kNotTc, 7, Cnt3(kFifo0)},
           {7, kTc, 8, Ld(2, l, ss | kInstReset)},
           {8, CmdBit0(1) & kTc, 8, Ld(2, l, ss)},
           {8, CmdBit0(1) & kNotTc, 8, st(ss)},
           {8, CmdBit0(0) & kTc, 3, Ld(2, l, ss)},
           {8, CmdBit0(0) & kNotTc, 3, st(ss)},
           {9, CmdBit1(1) & kTc, 9, Ld(2, l, ss)},
           {9, CmdBit1(1) & kNotTc, 9, st(ss)},
           {9, Cmd(0) & kTc, 10, Ld(2, l, kErrInh0 | ss)},
           {9, Cmd(0) & kNotTc, 10, st(kErrInh0 | ss)},
           {10, Cmd(0) & kNotFin & kTc, 10, Ld(2, l, kErrInh0 | ss)},
           {10, Cmd(0) & kNotFin & kNotTc, 10, st(kErrInh0 | ss)},
           {10, Cmd(1) & kTc, 3, Ld(2, l, ss)},
           {10, Cmd(1) & kNotTc, 3, st(ss)},
           {10, Cmd(0) & kFin & kTc, 11, Ld(2, l, ss)},
           {10, Cmd(0) & kFin & kNotTc, 11, st(ss)},
           {10, Cmd(2) & kTc, 14, Ld(2, l, ss | kInstReset)},
           {10, Cmd(2) & kNotTc, 14, st(ss | kInstReset)},
           {11, kNotTc, 11, st(ss)},
           {11, kTc, 12, Ld(2, l, ss)},
           {12, kNotTc, 12, st(ss)},
           {12, kTc, 13, Ld(2, l)},
           {13, Cmd(0) & kTc, 13, Ld(2, l)},
           {13, Cmd(0) & kNotTc, 13, st()},
           {13, Cmd(1) & kTc, 3, Ld(2, l, ss)},
           {13, Cmd(1) & kNotTc, 3, st(ss)},
           {13, Cmd(2) & kTc, 14, Ld(2, l, ss | kInstReset)},
           {13, Cmd(2) & kNotTc, 14, st(ss | kInstReset)},
           {14, Cmd(2) & kTc, 14, Ld(2, l, ss)},
           {14, Cmd(2) & kNotTc, 14, st(ss)},
           {14, Cmd(0) & kTc, 3, Ld(2, l, ss)},
           {14, Cmd(0) & kNotTc, 3, st(ss)}},
          kTrigOut};
}

// AUX low leaves S3 with one HVALID pulse; DETECT must then go low and high again before S6 counts
// and S7 compares. AUX rising in S5 or S6 goes straight to S9 with bit 71 set, while AUX rising in
// S7 takes the extra wait in S8. FIFO START returns to 1 just in the rows that enter or stay in
// S7.
Program Amemb(uint32_t n) {
  const uint32_t l = Length(n == 1 ? 2 : n);
  const Word st = n == 1 ? Ld1Cnt3(2, kStartStop | kBurstCtr) : Cnt(kStartStop | kBurstCtr);
  const unsigned f0 = kFifo0;
  return {{{3, 14, 1, 3}, {4, 15, 1, 4}, {5, 15, 1, 5}, {6, 15, 1, 6}, {7, 16, 1, 7},
           {8, 16, 1, 8}, {9, 17, 1, 9}},
          {{2, kTc, 3, Ld1(0, f0)},
           {3, kAux, 3, W(kResetErr | f0)},
           {3, kNotAux, 4, Ld1(0, kValid | f0)},
           {4, kDet, 4, W(f0)},
           {4, kNotDet, 5, W(f0)},
           {5, kNotAux & kNotDet, 5, W(f0)},
           {5, kNotAux & kDet, 6, Ld3(0xFFFFE, f0)},
           {5, kAux, 9, Ld(0, 0x100000, f0 | kBit71)},
           {6, kNotAux & kNotTc, 6, Cnt3(f0)},
           {6, kNotAux & kTc, 7, Ld(2, l, kStartStop | kResetErr | kBurstCtr)},
           {6, kAux, 9, Ld(0, 0x100000, f0 | kBit71)},
           {7, kNotAux & kTc, 7, Ld(2, l, kStartStop | kBurstCtr)},
           {7, kNotAux & kNotTc, 7, st},
           {7, kAux, 8, Ld3(0xFFFFE, f0 | kBurstCtr)},
           {8, kNotTc, 8, Cnt3(f0 | kBurstCtr)},
           {8, kTc, 9, Ld(0, 0x100000, f0)},
           {9, kNotTc, 9, Cnt3(f0)},
           {9, kTc, 3, W(f0)}},
          kTrigOut};
}

// ---- Reading a program image back ----

struct ImageTransition {
  uint32_t care = 0, value = 0;
  Words words{};
};
struct ImageState {
  // The number is read from the image and not derived from the position, so a state stored out of
  // order is noticed.
  int number = 0;
  Words defaults{};
  std::vector<ImageTransition> transitions;
};
struct ImageBlock {
  std::string name;
  std::vector<ImageState> states;
};
struct Image {
  std::string header;
  std::vector<ImageBlock> blocks;
  bool complete = false;  // every byte read, none missing
};

class Reader {
public:
  // The length is passed along because the image is binary: its words hold zero bytes, which would
  // end a plain C string early.
  explicit Reader(const Dstring& d) : bytes_(d.c_str(), d.length()) {}
  bool Word(uint32_t& v) {
    // pos_ does not pass the size, so the unsigned subtraction cannot wrap. A short rest makes the
    // read fail without moving the position.
    if (bytes_.size() - pos_ < 4) return false;
    v = 0;
    // Bytes come most significant first, so 00 00 00 03 reads as 3. The cast keeps a byte of 0x80
    // or more from being sign-extended into the higher bits.
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes_[pos_++]);
    return true;
  }
  // Names fill eight raw characters without a terminator, which "87654322", "SEQUENCE" and
  // "INSTFEED" do exactly.
  bool Name(std::string& name) {
    if (bytes_.size() - pos_ < 8) return false;
    name = bytes_.substr(pos_, 8);
    pos_ += 8;
    return true;
  }
  // The calls run from left to right and stop at the first failure, so w[0] receives the word that
  // comes first in the image, bits 127 to 96.
  bool Words4(Words& w) { return Word(w[0]) && Word(w[1]) && Word(w[2]) && Word(w[3]); }
  bool AtEnd() const { return pos_ == bytes_.size(); }

private:
  std::string bytes_;
  size_t pos_ = 0;
};

// The image is a header and a block count, then per block a name and its states. A state takes 24
// bytes plus 24 for each transition, so the update for Gmem, with S2 and S3 holding two
// transitions apiece, is 12 + 12 + 2 * 72 = 168 bytes. A return on a short read leaves complete at
// false.
Image ReadImage(const Dstring& program) {
  Image image;
  Reader r(program);
  uint32_t blockCount = 0;
  if (!r.Name(image.header) || !r.Word(blockCount)) return image;
  for (uint32_t b = 0; b < blockCount; ++b) {
    ImageBlock block;
    uint32_t stateCount = 0;
    if (!r.Name(block.name) || !r.Word(stateCount)) return image;
    for (uint32_t s = 0; s < stateCount; ++s) {
      ImageState state;
      uint32_t number = 0, count = 0;
      if (!r.Word(number) || !r.Words4(state.defaults) || !r.Word(count)) return image;
      state.number = static_cast<int>(number);
      for (uint32_t t = 0; t < count; ++t) {
        ImageTransition tr;
        if (!r.Word(tr.care) || !r.Word(tr.value) || !r.Words4(tr.words)) return image;
        state.transitions.push_back(tr);
      }
      block.states.push_back(state);
    }
    image.blocks.push_back(block);
  }
  // Bytes left over after the last block also count as incomplete, so an appended second program
  // would be noticed.
  image.complete = r.AtEnd();
  return image;
}

// ---- Comparing ----

std::string Hex(const Words& w) {
  // Four groups of eight digits, three spaces and the terminator need 36 characters.
  char text[48];
  std::snprintf(text, sizeof text, "%08x %08x %08x %08x", w[0], w[1], w[2], w[3]);
  return text;
}

// Compares one image block with the expected states and, in order, their transitions.
void ExpectBlock(const LumiSequenceCodeGen& gen, const ImageBlock& block,
                 const std::vector<StateRow>& expectedStates, const std::vector<Row>& rows) {
  EXPECT_EQ(block.name, "SEQUENCE");
  // A fatal check returns from this function alone, which is needed here because the loop indexes
  // expectedStates with the same i.
  ASSERT_EQ(block.states.size(), expectedStates.size());
  // The index runs on across the states, since the expected rows form one flat list in storage
  // order.
  size_t nextRow = 0;
  for (size_t i = 0; i < block.states.size(); ++i) {
    const StateRow& e = expectedStates[i];
    const ImageState& state = block.states[i];
    SCOPED_TRACE("state S" + std::to_string(e.number));
    EXPECT_EQ(state.number, e.number);
    EXPECT_EQ(Hex(state.defaults), Hex(StateWords(e.defaultNext)));
    // Kind and block come from the live generator, so gen must still hold the program that
    // produced the image.
    EXPECT_EQ(gen.StateKind(e.number), e.kind);
    EXPECT_EQ(gen.State(e.number).block, e.block);
    for (size_t k = 0; k < state.transitions.size(); ++k, ++nextRow) {
      SCOPED_TRACE("transition " + std::to_string(k));
      ASSERT_LT(nextRow, rows.size());
      const Row& row = rows[nextRow];
      EXPECT_EQ(row.from, e.number);
      const ImageTransition& t = state.transitions[k];
      EXPECT_EQ(t.care, row.cond.care);
      EXPECT_EQ(t.value, row.cond.value);
      EXPECT_EQ(Hex(t.words), Hex(TransitionWords(row.word, row.next)));
    }
  }
  // Rows left over mean that the image holds fewer transitions than the table.
  EXPECT_EQ(nextRow, rows.size());
}

// The update holds S2 (its own counting transition, then the entry) and the program's states.
void ExpectUpdate(const LumiSequenceCodeGen& gen, const Dstring& output, const Program& p) {
  const Image image = ReadImage(output);
  // The block is used below, so a damaged image has to end the check here.
  ASSERT_TRUE(image.complete);
  EXPECT_EQ(image.header, "87654322");
  ASSERT_EQ(image.blocks.size(), 1u);
  // The 3 stands for S0, S1 and S2: the generator still counts the whole start part although the
  // update sends S2 alone.
  EXPECT_EQ(gen.StateCount(), static_cast<int>(p.states.size()) + 3);
  std::vector<StateRow> states = {{2, 1, 0, 0}};
  states.insert(states.end(), p.states.begin(), p.states.end());
  std::vector<Row> rows = {{2, kNotTc, 2, Cnt3()}};
  // The row is copied so that the common flags can be merged in without touching the table. S2's
  // own counting row is added before the loop and therefore stays free of them.
  for (Row row : p.rows) {
    row.word.flags |= p.common;
    rows.push_back(row);
  }
  ExpectBlock(gen, image.blocks[0], states, rows);
}

struct ProgramCase {
  const char* name;
  // The generator call is stored as a function because the programs take different argument lists;
  // expected is the table built from the same arguments.
  std::function<void(LumiSequenceCodeGen&, Dstring&)> build;
  Program expected;
};

TEST(LumiSequenceCodeGen, EveryProgramTableAsStatesAndWords) {
  using G = LumiSequenceCodeGen;
  // Switching by command looks at bit 0 alone, so commands 1 and 3 both count as on.
  const Cond cmdOn = CmdBit0(1), cmdOff = CmdBit0(0);
  const ProgramCase cases[] = {
      {"GPRBS", [](G& g, Dstring& o) { g.GenPrbsProgram(o, 0); }, Gprbs(0)},
      {"GPRBS s=1", [](G& g, Dstring& o) { g.GenPrbsProgram(o, 1); }, Gprbs(1)},
      {"GMEM", [](G& g, Dstring& o) { g.GenMemoryProgram(o, 1000, 2, 1); }, Gmem(1000, 2, 1)},
      {"GMEM n=2 t=0", [](G& g, Dstring& o) { g.GenMemoryProgram(o, 2, 2, 0); }, Gmem(2, 2, 0)},
      {"GMEM position 3", [](G& g, Dstring& o) { g.GenMemoryProgram(o, 77, 3, 1); },
       Gmem(77, 3, 1)},
      {"GMEM1", [](G& g, Dstring& o) { g.GenMemoryProgram(o, 1, 2, 0); }, Gmem1(2, 0)},
      {"GMEM1 t=1", [](G& g, Dstring& o) { g.GenMemoryProgram(o, 1, 2, 1); }, Gmem1(2, 1)},
      {"GAB", [](G& g, Dstring& o) { g.GenAlternateProgram(o, 0, 64, 2, 3); }, Gab(0, 64, 2, 3)},
      {"GAB t=1", [](G& g, Dstring& o) { g.GenAlternateProgram(o, 1, 5, 2, 3); },
       Gab(1, 5, 2, 3)},
      {"GSW command", [](G& g, Dstring& o) { g.GenSwitchedByCommandProgram(o, 1, 16, 2, 3); },
       Gsw(1, 16, cmdOn, cmdOff)},
      {"GSW aux", [](G& g, Dstring& o) { g.GenSwitchedByAuxProgram(o, 0, 16, 2, 3); },
       Gsw(0, 16, kAux, kNotAux)},
      {"GSW1 command", [](G& g, Dstring& o) { g.GenSwitchedByCommandProgram(o, 0, 1, 2, 3); },
       Gsw1(0, cmdOn, cmdOff)},
      {"GSW1 aux", [](G& g, Dstring& o) { g.GenSwitchedByAuxProgram(o, 1, 1, 2, 3); },
       Gsw1(1, kAux, kNotAux)},
      {"GLEV", [](G& g, Dstring& o) { g.GenAuxLevelProgram(o, 0, 8, 2, 3); }, Glev(0, 8)},
      {"GLEV t=1", [](G& g, Dstring& o) { g.GenAuxLevelProgram(o, 1, 300, 2, 3); },
       Glev(1, 300)},
      {"GLEV1", [](G& g, Dstring& o) { g.GenAuxLevelProgram(o, 1, 1, 2, 3); }, Glev1(1)},
      {"APRBS", [](G& g, Dstring& o) { g.AnaPrbsProgram(o, 3, 0); }, Aprbs()},
      {"APRBSB", [](G& g, Dstring& o) { g.AnaPrbsBurstProgram(o, 3, 0); }, Aprbsb()},
      {"AMEM", [](G& g, Dstring& o) { g.AnaMemoryProgram(o, 100, 2, 0); }, Amem(100)},
      {"AMEM n=2", [](G& g, Dstring& o) { g.AnaMemoryProgram(o, 2, 2, 0); }, Amem(2)},
      {"AMEM n=1", [](G& g, Dstring& o) { g.AnaMemoryProgram(o, 1, 2, 0); }, Amem(1)},
      {"AMEMB", [](G& g, Dstring& o) { g.AnaMemoryBurstProgram(o, 100, 2, 0); }, Amemb(100)},
      {"AMEMB n=1", [](G& g, Dstring& o) { g.AnaMemoryBurstProgram(o, 1, 2, 0); }, Amemb(1)},
  };
  for (const ProgramCase& c : cases) {
    SCOPED_TRACE(c.name);
    LumiSequenceCodeGen gen;
    Dstring output;
    // The start part must exist before the program is added. Output still holds the full image
    // when build runs, and ExpectUpdate accepts a single block, so the call has to replace the old
    // contents.
    gen.BuildInitialProgram(output, 0);
    c.build(gen, output);
    ExpectUpdate(gen, output, c.expected);
  }
}

TEST(LumiSequenceCodeGen, FullProgramHoldsTheStartPartAndTheInstFeedTable) {
  // Two values show that s reaches the C1 preload of S0; with 0 alone a missing value would look
  // the same.
  for (uint32_t s : {0u, 4u}) {
    SCOPED_TRACE("s = " + std::to_string(s));
    LumiSequenceCodeGen gen;
    Dstring output;
    const Image image = ReadImage(gen.BuildInitialProgram(output, static_cast<int>(s)));
    ASSERT_TRUE(image.complete);
    EXPECT_EQ(image.header, "87654322");
    ASSERT_EQ(image.blocks.size(), 2u);
    // S0 and S1 each pass on after one transition, and S2 counts C3 from 0xFFFFD, which is
    // Length(5). Its way out at TC is absent until a program is added.
    ExpectBlock(gen, image.blocks[0], {{0, 1, 0, 127}, {1, 1, 0, 1}, {2, 1, 0, 0}},
                {{0, kAlways, 1, Ld1(s, kInstReset)},
                 {1, kAlways, 2, Ld3(0xFFFFD)},
                 {2, kNotTc, 2, Cnt3()}});

    const ImageBlock& feed = image.blocks[1];
    EXPECT_EQ(feed.name, "INSTFEED");
    ASSERT_EQ(feed.states.size(), 1u);
    EXPECT_EQ(feed.states[0].number, 0);
    EXPECT_EQ(Hex(feed.states[0].defaults), Hex(Words{}));
    const std::vector<ImageTransition>& t = feed.states[0].transitions;
    ASSERT_EQ(t.size(), 32u);
    // Order: HFINISHED, then HDETECT, then the command, then AUX-IN, each counting up.
    for (uint32_t i = 0; i < 32; ++i) {
      // The transition number is split into its fields: 15 is binary 01111, so finished is 0,
      // detect 1, command 3 and AUX 1.
      const uint32_t finished = i >> 4, detect = (i >> 3) & 1, command = (i >> 1) & 3,
                     aux = i & 1;
      SCOPED_TRACE("feed transition " + std::to_string(i));
      // The mask covers bits 5, 10, 11, 13 and 14, the five inputs that feed the table.
      EXPECT_EQ(t[i].care, 0x6c20u);
      EXPECT_EQ(t[i].value, (finished << 11) | (detect << 10) | (command << 13) | (aux << 5));
      // The output repacks the inputs into bits 0 to 4, the same positions that the Cond constants
      // test in the sequencer.
      EXPECT_EQ(Hex(t[i].words), Hex(Words{0, 0, 0, command | aux << 2 | detect << 3 |
                                                         finished << 4}));
    }
    // Command 3, HDETECT 1, HFINISHED 0, AUX-IN 1: instruction 0b01111.
    EXPECT_EQ(t[15].value, 0x6420u);
    EXPECT_EQ(t[15].words[3], 0x0fu);
  }
}

TEST(LumiSequenceCodeGen, UpdatesReplaceThePreviousBlockAndKeepTheStartPart) {
  LumiSequenceCodeGen gen;
  Dstring initial, first, again, afterAnalyzer, rebuilt;
  gen.BuildInitialProgram(initial, 0);
  // The first update is kept as a string, with its length given because of the zero bytes, and
  // serves as the reference for the two later ones.
  const std::string gmem = [&] {
    Dstring d;
    gen.GenMemoryProgram(d, 40, 2, 1);
    return std::string(d.c_str(), d.length());
  }();
  gen.GenMemoryProgram(again, 40, 2, 1);
  EXPECT_EQ(std::string(again.c_str(), again.length()), gmem) << "identical repeated updates";

  gen.AnaMemoryProgram(afterAnalyzer, 40, 2, 0);
  // 15 is the start part's 3 states plus the analyzer's 12. After the generator program it must be
  // back to 4, with the kinds of the higher numbers cleared to 0.
  EXPECT_EQ(gen.StateCount(), 15);
  EXPECT_EQ(gen.StateKind(14), 9);
  gen.GenMemoryProgram(first, 40, 2, 1);
  EXPECT_EQ(std::string(first.c_str(), first.length()), gmem) << "the larger block is gone";
  EXPECT_EQ(gen.StateCount(), 4);
  for (int number : {4, 9, 14}) EXPECT_EQ(gen.StateKind(number), 0) << number;

  // A new initial program drops the block and builds the INSTFEED table once, not twice.
  gen.BuildInitialProgram(rebuilt, 0);
  EXPECT_EQ(std::string(rebuilt.c_str(), rebuilt.length()),
            std::string(initial.c_str(), initial.length()));
  // Building the start part again has to clear the old table first; appending to it would give 64
  // transitions.
  EXPECT_EQ(gen.FeedState().transitions.size(), 32u);
}

TEST(LumiSequenceCodeGen, StateKindsOfTheMemoryPattern) {
  LumiSequenceCodeGen gen;
  Dstring output;
  gen.BuildInitialProgram(output, 0);
  gen.AnaMemoryProgram(output, 64, 2, 0);
  // The list is indexed by state number and agrees with the Amem table; the last entry is state
  // 15, which does not exist and gives 0.
  const int kinds[] = {1, 1, 1, 2, 4, 4, 4, 4, 4, 5, 6, 7, 7, 8, 9, 0};
  for (int number = 0; number < 16; ++number)
    EXPECT_EQ(gen.StateKind(number), kinds[number]) << number;
  // Numbers below 0 or far beyond the states must be answered with 0 and not used as an index.
  for (int outside : {-1, 255, 256, 100000}) EXPECT_EQ(gen.StateKind(outside), 0) << outside;
}

// The sequencer always builds the initial program first; a program asked for before it still
// gets the start part it enters from.
TEST(LumiSequenceCodeGen, ProgramBeforeTheInitialOneGetsTheStartPart) {
  LumiSequenceCodeGen fresh, initialised;
  Dstring early, normal;
  fresh.GenMemoryProgram(early, 9, 2, 1);
  initialised.BuildInitialProgram(normal, 0);
  // This replaces the initial image in normal, so both strings hold an update when they are
  // compared.
  initialised.GenMemoryProgram(normal, 9, 2, 1);
  EXPECT_EQ(std::string(early.c_str(), early.length()),
            std::string(normal.c_str(), normal.length()));
  ExpectUpdate(fresh, early, Gmem(9, 2, 1));
}

TEST(LumiSequenceCodeGen, DumpsNameTheRamsAndTheInstFeedState) {
  LumiSequenceCodeGen gen;
  Dstring full;
  gen.BuildInitialProgram(full, 0);
  std::string dump;
  gen.DumpProgram(dump, full);
  // Searching backwards from position 0 can match just at the start, so this checks that the dump
  // begins with the text.
  EXPECT_EQ(dump.rfind("# Instruction Decode and Feedback RAM input definitions:\n"
                       "# 0 - 4 Instruction from VXI Bus (not used)\n",
                       0),
            0u);
  // Several pieces run across the end of one section into the next, which checks the order of the
  // sections and the blank lines between them.
  const char* const parts[] = {
      "# 13-14 uP interrupt (1:0) (cleared via Sequencer)\n"
      "#    15 uP inputs for Lumivane (not automatically cleared)\n\n"
      "# Instruction Decode and Feedback RAM output definitions:\n",
      "#  6- 9 VXI Feedback Lines\n# 10-11 ECL Trigger Lines \n\n# R231xa Sequencer RAM input",
      "#  9-15 States, so marked not used here...\n\n# R231xa Sequencer RAM output definitions\n"
      "# 20..00: SEQPRLOAD(20:0)\n",
      "#     70: Increment Bad Burst Counter \n#     71: \n# 74..72: SEQHSEEDLRUN(2:0)\n"
      "#     75: TRIGGER_OUT (was SEQHSEEDLRUN(3))\n# 79..76: SEQHLOAD(3:0) (4:1)\n\n# Ctr Usage:\n",
      "is GP CNT 3 loadable together with Loop 1 Counter\n\n\n# header: 87654322\n",
      "\n\t# block 0 SEQUENCE\n",
      "\n\t# block 1 INSTFEED\n",
  };
  for (const char* part : parts) EXPECT_NE(dump.find(part), std::string::npos) << part;
  EXPECT_NE(dump.find(" # goto 1\n"), std::string::npos);

  Dstring update;
  gen.GenMemoryProgram(update, 12, 2, 1);
  std::string conditions;
  gen.DumpInputConditions(conditions);
  EXPECT_NE(conditions.find("State 3, Block 1:\n"), std::string::npos);
  // The count starts at this heading, so GOTO lines of the sequencer states before it are left
  // out. Finding 32 after an update shows that the update kept the INSTFEED table.
  const size_t feed = conditions.find("INSTFEED\nState 0, Block 0:\n");
  ASSERT_NE(feed, std::string::npos);
  int gotos = 0;
  for (size_t at = conditions.find("GOTO 0,", feed); at != std::string::npos;
       at = conditions.find("GOTO 0,", at + 1))
    ++gotos;
  EXPECT_EQ(gotos, 32);
}

TEST(LumiSequenceCodeGen, DumpFileNamesCountFromOne) {
  // The process number keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("lumiseqdump_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  LumiSequenceCodeGen gen;
  Dstring initial, pattern;
  gen.BuildInitialProgram(initial, 0);
  gen.GenMemoryProgram(pattern, 12, 2, 1);
  struct Case {
    int program, module;
    const Dstring* image;
    const char* file;
  };
  const Case cases[] = {
      {0, 0, &initial, "seq_1_1_1.txt"},
      {1, 0, &pattern, "seq_2_1_1.txt"},
      {0, 1, &initial, "seq_1_1_2.txt"},
      {1, 1, &pattern, "seq_2_1_2.txt"},
  };
  // A value inherited from the environment would make the first call write a file, so the variable
  // is removed before that check.
  unsetenv("VYRKESSSEQFILE");
  gen.DumpToFile(0, 0, 0, initial);
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no setting, no file";
  // The setting is a path prefix and not a folder: "seq" becomes the front of the file names. The
  // numbers passed count from 0 and appear one higher, so program 1 and module 0 give
  // seq_2_1_1.txt.
  setenv("VYRKESSSEQFILE", (folder / "seq").c_str(), 1);
  for (const Case& c : cases) gen.DumpToFile(c.program, 0, c.module, *c.image);
  // The variable is cleared before the checks, because a fatal one leaves the test early and would
  // hand the setting on to later tests.
  unsetenv("VYRKESSSEQFILE");
  for (const Case& c : cases) {
    std::ifstream file(folder / c.file);
    ASSERT_TRUE(file) << c.file;
    std::stringstream text;
    text << file.rdbuf();
    std::string expected;
    // The expected text comes from DumpProgram on the same image, so this test covers naming and
    // writing, while the content is checked in the dump test above.
    gen.DumpProgram(expected, *c.image);
    EXPECT_EQ(text.str(), expected) << c.file;
  }
  // Counting the entries catches a file written under an unexpected name, which the loop above
  // would not see.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            4);
  std::filesystem::remove_all(folder);
}

}  // namespace lumicodegen_test
