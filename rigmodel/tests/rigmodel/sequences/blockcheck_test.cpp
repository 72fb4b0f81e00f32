// blockcheck_test.cpp - the per-module block checks: what each port group plays and how its analyzers synchronise
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "rigmodel/sequences/seqblockcheck.h"
#include "rigmodel/sequences/seqeventtable.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

using Strings = std::vector<std::string>;

// A module of two connectors, one per front end, at factor 4 (maximum 8), with the receive
// modes given; R2396A port groups split as asked.
template <class Base>
class CheckedModule : public Base {
public:
  template <class... Args>
  explicit CheckedModule(Args... args) : Base(args...) {
    for (auto& connector : this->connectors_) {
      connector.mux = 4;
      connector.maxMux = 8;
      connector.frontEndSize = 1;
      connector.delaySweep = 1;
    }
  }
  void Receive(unsigned c, const char* mode) {
    this->connectors_[c].receiveMode = mode;
    this->connectors_[c].type = R23x8aInfo::kReceivingType;
  }
  void Use(unsigned c) { this->connectors_[c].used = 1; }
  void NoSweep(unsigned c) { this->connectors_[c].delaySweep = 0; }
  void Degraded(unsigned c) { this->connectors_[c].maxMux = 4, this->connectors_[c].maxMuxDegraded = 2; }
};

using Pair = CheckedModule<R2396aInfo>;  // one port group of two connectors

std::shared_ptr<STSegment> Memory(bool rotating, const char* coding = SegCoding01, unsigned length = 32,
                                  int semantic = 1) {
  auto s = std::make_shared<STSegment>();
  SegSetType(s.get(), SegTypeMemory);
  s->SetSemantic(semantic);
  s->SetCoding(STCString(coding));
  s->SetLength(length);
  s->SetWidth(1);
  if (rotating) s->SetParameter(SegRotatingS, "()");
  return s;
}

std::shared_ptr<STSegment> Prbs(int type, unsigned degree, const char* kind, int semantic = 2) {
  auto s = std::make_shared<STSegment>();
  SegSetType(s.get(), type);
  s->SetSemantic(semantic);
  s->SetParameter(SegPolynomS, ("('2^" + std::to_string(degree) + "-1')").c_str());
  s->SetParameter(SegPRxSTypeS, kind);
  return s;
}

// One block case: the module, what it plays, the context, and the expected token.
struct BlockCase {
  const char* what;
  std::function<void(Pair&, std::vector<std::shared_ptr<STSegment>>&)> play;
  unsigned mode;
  const char* token;  // null: accepted
};

void Play(R23x8aInfo& module, unsigned c, const std::shared_ptr<STSegment>& s, const char* name,
          const char* state = "", int width = 1, int port = 1) {
  module.SetConnectorEntry(c, port, 0, width, 0, 0, name, s.get(), state);
}

SeqBlockCheck Context(unsigned mode, SeqEventTable* events = nullptr) {
  SeqBlockCheck block;
  block.block = 3;
  block.systemMux = 4;
  block.words = 8;
  block.syncFlag = 1;
  block.mode = mode;
  block.events = events;
  block.countBits = [](unsigned bits, int, const SeqConnectorEntry& entry) {
    return entry.state == "DONTCARE" || entry.state == "PAUSE" ? 0u : bits;
  };
  block.makeDetectWord = [](unsigned, unsigned wordBits, int, const SeqConnectorEntry&,
                            DataParcel& words, unsigned& bits, ConditionList&) {
    words.append(DataItem(1ul));
    bits = wordBits;
    return ExState(0);
  };
  return block;
}

TEST(BlockCheck, EveryRefusalOfWhatAGroupPlays) {
  using Segs = std::vector<std::shared_ptr<STSegment>>;
  auto sfi5 = [](unsigned degree, const char* framing) {
    auto s = Prbs(SegTypeSfi5, degree, "(PURE)");
    s->SetParameter(SegFramingBytesS, framing);
    s->SetParameter(SegExpHeaderS, "10101010101010101010101010101010");
    return s;
  };
  const char* const kBinary32 = "11110110111101100010100000101000";
  const BlockCase cases[] = {
      {"rotating memory", [](Pair& m, Segs& s) { s.push_back(Memory(true)); Play(m, 0, s[0], "M"); }, 0, nullptr},
      {"memory without data", [](Pair& m, Segs& s) { s.push_back(Memory(true, SegCoding01, 32, 2)); Play(m, 0, s[0], "M"); },
       0, "SEQ_MEMORY_NO_MEMORY"},
      {"a generator plays no three states", [](Pair& m, Segs& s) { s.push_back(Memory(true, SegCoding0_X1)); Play(m, 0, s[0], "M"); },
       0, "SEQ_MEMORY_CODING"},
      {"a capturing analyzer expects nothing", [](Pair& m, Segs& s) { m.Receive(0, "CAPT"); s.push_back(Memory(true)); Play(m, 0, s[0], "M"); },
       0, "SEQ_MEMORY_CODING"},
      {"three states at the degraded maximum", [](Pair& m, Segs& s) { m.Receive(0, "ECAP"); m.Degraded(0); s.push_back(Memory(true, SegCoding0_X1)); Play(m, 0, s[0], "M"); },
       0, "SEQ_MEMORY_CODING"},
      {"rotating and streamed memory", [](Pair& m, Segs& s) { s.push_back(Memory(true)); s.push_back(Memory(false)); Play(m, 0, s[0], "R"); Play(m, 1, s[1], "N"); },
       0, "SEQ_SEQ_CONFLICT"},
      {"non-rotating length no multiple", [](Pair& m, Segs& s) { s.push_back(Memory(false, SegCoding01, 30)); Play(m, 0, s[0], "N"); },
       0, "SEQ_ROTATING_LENGTH_MULTIPLE_MUX"},
      {"PRBS holding memory data", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrbs, 7, "(PURE)", 1)); Play(m, 0, s[0], "P"); },
       0, "SEQ_NO_MEMORY_MEMORY"},
      {"hardware PRBS degree 20", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrbs, 20, "(PURE)")); Play(m, 0, s[0], "P"); },
       0, "SEQ_HW_PRBS_POLYNOM_RANGE"},
      {"PRWS 7 over 127", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrws, 7, "(PURE)")); Play(m, 0, s[0], "W", "", 127); },
       0, "SEQ_HW_PWBS_POLYNOM_WIDTH_COMBINATION"},
      {"PRWS 7 over 126", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrws, 7, "(PURE)")); Play(m, 0, s[0], "W", "", 126); },
       0, nullptr},
      {"SFI-5 degree 9", [&](Pair& m, Segs& s) { s.push_back(sfi5(9, kBinary32)); Play(m, 0, s[0], "F"); },
       0, "SEQ_SFI5_UNSUPPORTED_POLYNOM"},
      {"SFI-5 over 4", [&](Pair& m, Segs& s) { s.push_back(sfi5(7, kBinary32)); Play(m, 0, s[0], "F", "", 4); },
       0, "SEQ_SFI5_UNSUPPORTED_PORT_WIDTH"},
      {"SFI-5 short framing", [&](Pair& m, Segs& s) { s.push_back(sfi5(7, "1111")); Play(m, 0, s[0], "F"); },
       0, "SEQ_SFI5_UNSUPPORTED_HEADER_WIDTH"},
      {"SFI-5 framing not binary", [&](Pair& m, Segs& s) { s.push_back(sfi5(7, "2111011011110110001010000010100X")); Play(m, 0, s[0], "F"); },
       0, "SEQ_SFI5_HEADER_INVALID_DATA"},
      {"SFI-5 fast bit sync", [&](Pair& m, Segs& s) { s.push_back(sfi5(7, kBinary32)); Play(m, 0, s[0], "F"); },
       4, "SEQ_SFI5_CANNOT_DO_FAST_BITSYNC"},
      {"SFI-5 held in memory", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypeSfi5, 7, "(ERRORED)")); Play(m, 0, s[0], "F"); },
       0, "SEQ_SFI5_MUST_USE_HARDWARE_PRWS"},
      {"memory PRBS degree 20", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrbs, 20, "(ERRORED)")); Play(m, 0, s[0], "P"); },
       0, "SEQ_PRBS_POLYNOM_RANGE"},
      {"PRBS of an unknown kind", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrbs, 7, "(ODD)")); Play(m, 0, s[0], "P"); },
       0, "SEQ_PRBS_TYPE_UNKNOWN"},
      {"more errors than room", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrbs, 7, "(ERRORED)")); s[0]->SetParameter(SegPRxSErrorsS, 80ul); Play(m, 0, s[0], "P"); },
       0, "SEQ_PRBS_NO_ERRORS"},
      {"errors that fit", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrbs, 7, "(ERRORED)")); s[0]->SetParameter(SegPRxSErrorsS, 79ul); Play(m, 0, s[0], "P"); },
       0, nullptr},
      {"a run too long", [](Pair& m, Segs& s) { s.push_back(Prbs(SegTypePrbs, 7, "(EXTENDED)")); s[0]->SetParameter(SegPRxSNumberS, 120ul); s[0]->SetParameter(SegPRxSWhichS, "(ZERO)"); Play(m, 0, s[0], "P"); },
       0, "SEQ_PRBS_ZEROS_OR_ONES"},
      {"a segment of no type", [](Pair& m, Segs& s) { s.push_back(std::make_shared<STSegment>()); Play(m, 0, s[0], "X"); },
       0, "SEQ_SEG_SEMANTIC_UNKNOWN"},
      {"expected and pause", [](Pair& m, Segs&) { m.Receive(0, "ECAP"); m.Receive(1, "ECAP"); Play(m, 0, nullptr, "", "EXPECTED0"); Play(m, 1, nullptr, "", "PAUSE"); },
       0, "SEQ_ANA_ACTIVE_PASSIVE"},
      {"fast bit sync without hardware PRBS", [](Pair& m, Segs& s) { m.Receive(0, "ECAP"); m.Use(0); s.push_back(Memory(true)); Play(m, 0, s[0], "M"); },
       4, "SEQ_FAST_BITSYNC_NOT_POSSIBLE"},
      {"fast bit sync in too short a block", [](Pair& m, Segs& s) { m.Receive(0, "ECAP"); m.Use(0); s.push_back(Prbs(SegTypePrbs, 7, "(PURE)")); Play(m, 0, s[0], "P"); },
       4, "SEQ_FAST_BITSYNC_NOT_POSSIBLE_NOT_ENOUGH_SEQ_CLKS"},
      {"synchronising on don't care", [](Pair& m, Segs&) { m.Receive(0, "ECAP"); m.Use(0); Play(m, 0, nullptr, "", "DONTCARE"); },
       1, "SEQ_SYNC_NO_BITS"},
      {"synchronising receivers of two ports", [](Pair& m, Segs& s) { m.Receive(0, "ECAP"); m.Receive(1, "ECAP"); m.Use(0); m.Use(1); s.push_back(Memory(true)); Play(m, 0, s[0], "M", "", 1, 1); Play(m, 1, s[0], "M", "", 1, 2); },
       1, "SEQ_SYNC_CONNECTORS_NOT_IN_SAME_PORT"},
      {"no delay sweep", [](Pair& m, Segs& s) { m.Receive(0, "ECAP"); m.Use(0); m.NoSweep(0); s.push_back(Memory(true)); Play(m, 0, s[0], "M"); },
       2, "SEQ_SYNC_PORT_CURRENTLY_UNAVAILABLE"},
  };
  for (const BlockCase& c : cases) {
    Pair module("0102001", 0, 1, 2, 2);
    std::vector<std::shared_ptr<STSegment>> segments;
    module.BeginBlock(8);
    c.play(module, segments);
    SeqBlockCheck block = Context(c.mode);
    ConditionList conditions;
    const ExState state = module.CheckBlock(block, conditions);
    if (c.token == nullptr) {
      EXPECT_EQ(state, 0) << c.what << testing::PrintToString(Tokens(conditions));
    } else {
      EXPECT_EQ(state, 2) << c.what;
      EXPECT_EQ(Tokens(conditions), Strings{c.token}) << c.what;
    }
  }
}

TEST(BlockCheck, AMemoryPrbsOnAnR2318aCannotBitSynchronise) {
  CheckedModule<R231xModelInfo> module(kKindR2318a, "0102001", 0, 1, 1);
  module.BeginBlock(8);
  const auto prbs = Prbs(SegTypePrbs, 7, "(ERRORED)");
  Play(module, 0, prbs, "P");
  for (unsigned mode : {2u, 3u, 1u}) {
    SeqBlockCheck block = Context(mode);
    ConditionList conditions;
    EXPECT_EQ(module.CheckBlock(block, conditions), mode == 1 ? 0 : 2) << mode;
    if (mode != 1) {
      EXPECT_EQ(Tokens(conditions), Strings{"SEQ_BIT_SYNC_MEM_PRBS_NOT_POSSIBLE"});
    }
  }
}

TEST(BlockCheck, AConnectorKeepsOneStreamedPatternPerSequence) {
  Pair module("0102001", 0, 1, 2, 2);
  const auto degree7 = Prbs(SegTypePrbs, 7, "(ERRORED)");
  const auto degree9 = Prbs(SegTypePrbs, 9, "(ERRORED)");
  const auto hardware7 = Prbs(SegTypePrbs, 7, "(PURE)");
  SeqBlockCheck block = Context(0);
  ConditionList conditions;
  module.BeginBlock(8);
  Play(module, 0, degree7, "P7");
  Play(module, 1, hardware7, "H7");
  ASSERT_EQ(module.CheckBlock(block, conditions), 0);
  EXPECT_EQ(block.symbolKind[0], 2);
  EXPECT_EQ(module.CurrentSymbol(0).length, 127u);
  EXPECT_EQ(module.CurrentSymbol(0).streamed, 1);
  EXPECT_EQ(block.hardwarePrbs[1], 1);
  EXPECT_EQ(module.CurrentSymbol(0).entries[1].name, kNullSegmentName) << "the hardware plays it";
  module.BeginBlock(8);
  Play(module, 0, degree9, "P7");
  EXPECT_EQ(module.CheckBlock(block, conditions), 2);
  ASSERT_EQ(Tokens(conditions), Strings{"SEQ_PRBS_POLYNOM_MISMATCH_OR_ALGO_LENGTH"});
  EXPECT_STREQ(conditions[0].message.c_str(),
               "Block 3: \"P7\" repeats after 2044 vectors, the streamed pattern of clock group 1, "
               "module 2 after 508");
  for (const auto& [connector, segment, name, token] :
       {std::tuple{0u, degree7, "Q7", "SEQ_PRBS_OR_ALGO_CONFLICT"},
        std::tuple{1u, hardware7, "G7", "SEQ_HW_PRBS_CONFLICT"}}) {
    module.BeginBlock(8);
    Play(module, connector, segment, name);
    ConditionList refused;
    EXPECT_EQ(module.CheckBlock(block, refused), 2) << name;
    EXPECT_EQ(Tokens(refused), Strings{token}) << name;
  }
}

TEST(BlockCheck, AGroupWithoutDataHasNoDataSymbolOfOneWord) {
  Pair module("0102001", 0, 1, 2, 2);
  module.Receive(0, "CAPT");
  module.BeginBlock(8);
  Play(module, 0, nullptr, "", "ACQUIRE");
  SeqBlockCheck block = Context(0);
  ConditionList conditions;
  ASSERT_EQ(module.CheckBlock(block, conditions), 0);
  EXPECT_EQ(block.symbolKind[0], 3);
  EXPECT_EQ(module.CurrentSymbol(0).length, 1u);
  EXPECT_EQ(block.activity[0], 1);
  EXPECT_EQ(module.CurrentSymbol(0).entries[0].name, kNullSegmentName);
}

TEST(BlockCheck, ASynchronisingBlockRegistersItsEventsAndDetectWords) {
  Pair module("0102001", 0, 1, 2, 2);
  module.Receive(0, "ECAP");
  module.Use(0);
  const auto memory = Memory(true);
  SeqEventTable events;
  SeqBlockCheck block = Context(2, &events);
  block.smallestRatio = 2;
  module.BeginBlock(8);
  Play(module, 0, memory, "M");
  ConditionList conditions;
  ASSERT_EQ(module.CheckBlock(block, conditions), 0) << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(block.takesPart[0], 1);
  EXPECT_EQ(block.analyzerSync, 1);
  EXPECT_DOUBLE_EQ(block.smallestRatio, 1.0);
  EXPECT_EQ(events.Count(), 3) << "events 5, 1 and 6";
  EXPECT_EQ(module.DetectWords(0).length(), 1u);
  EXPECT_EQ(module.AnalyzerInSync(0), 1);
  // The connector synchronised on M: a second synchronising segment is refused.
  module.BeginBlock(8);
  Play(module, 0, memory, "M");
  EXPECT_EQ(module.CheckBlock(block, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_SYNC_SEG_CONFLICTS_WITH_ALREADY_USED"});
}

TEST(BlockCheck, SynchronisingGroupsOfOneModulePlayOneKind) {
  Pair module("0102001", 0, 1, 2, 1);  // two port groups of one connector
  for (unsigned c : {0u, 1u}) {
    module.Receive(c, "ECAP");
    module.Use(c);
  }
  const auto memory = Memory(true);
  module.BeginBlock(8);
  Play(module, 0, memory, "M");
  Play(module, 1, nullptr, "", "EXPECTED0");
  SeqBlockCheck block = Context(1);
  ConditionList conditions;
  EXPECT_EQ(module.CheckBlock(block, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_SYNC_KIND_ON_MODULE_NOT_UNIQUE"});
}

}  // namespace
