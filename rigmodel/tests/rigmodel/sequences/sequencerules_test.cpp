// sequencerules_test.cpp - block, small-segment and rewiring rules of the sequence parser
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "../scriptedanswers.h"
#include "sequencefixture.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/seqblockcheck.h"
#include "rigmodel/sequences/seqemission.h"
#include "segments/editor/patternlayout.h"
#include "recordinginfo.h"
#include "sequencerules.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

using Strings = std::vector<std::string>;
using Handler = KessAdmTransActionHdlg;
using Units = std::vector<unsigned>;

// An analyzer that takes part in every synchronisation and keeps what it was handed.
class ParticipatingAnalyzer : public RecordingInfo {
public:
  ParticipatingAnalyzer() : RecordingInfo(kKindR2318a, "0103001", 0, 2) {}
  // Marking the first takesPart entry is what lets a synchronised block pass. With no module doing
  // so, the block rule answers SEQ_SYNC_NO_PARTICIPATING_ANALYZER, as the last row of the block
  // length table shows.
  ExState CheckBlock(SeqBlockCheck& check, ConditionList&) override {
    check.takesPart[0] = 1;
    return 0;
  }
  // Stores a copy, so a test can look at the emission after the parser has gone on to the next
  // block.
  ExState EmitBlock(const SeqBlockEmission& block, ConditionList&) override {
    checked.push_back(block);
    return 0;
  }
  std::vector<SeqBlockEmission> checked;
};

// A module that keeps what the download hands it; its program download answers `program`.
class DownloadRecorder : public RecordingInfo {
public:
  DownloadRecorder() : RecordingInfo(kKindR2318a, "0103001", 0, 2) {}
  ExState PrepareDownload(SeqFirmware, ConditionList&) override {
    log.push_back("prepare");
    return 0;
  }
  // The log entry holds the mode and then 1 if the error rate lies within a tenth of 1e-6, else 0.
  // The window avoids an exact comparison of floats: mode 3 at the default rate is logged as
  // "program 3 1".
  ExState DownloadProgram(int, unsigned, unsigned mode, float ber, float, SeqFirmware,
                          ConditionList&) override {
    log.push_back("program " + std::to_string(mode) + " " +
                  std::to_string(ber > 0.9e-6f && ber < 1.1e-6f));
    return program;
  }
  // Looks up the two pseudo segments while the download runs, since they are gone from the
  // database once it has ended. A nonzero answer of the lookup counts as found. Each segment found
  // is logged first and then passed back.
  ExState DownloadData(const Dstring& setting, SeqFirmware, ConditionList&) override {
    KESS_DBInterface* database = KessAdmTransActionHdlg::GetDbInterface();
    STSegment* empty = nullptr;
    STSegment* clear = nullptr;
    if (database->LookForObject("__NULL__", setting, empty) != 0) {
      log.push_back("null " + std::to_string(empty->GetWidth()) + " " +
                    std::to_string(empty->GetLength()) + " " + empty->GetCoding().c_str());
      // Passing back comes after the last use of the pointer, because the values logged above are
      // read from the segment itself.
      database->PassBack(empty);
    }
    if (database->LookForObject("__PCLR__", setting, clear) != 0) {
      STCString polynom;
      clear->GetParameter(SegPolynomS, polynom);
      log.push_back("clear " + std::to_string(SegGetType(clear)) + " " + polynom.c_str());
      database->PassBack(clear);
    }
    return 0;
  }
  ExState SetMeasurementParameters(const DataParcel& values, SeqFirmware, ConditionList&) override {
    log.push_back("parameters " + std::to_string(values.length()));
    return 0;
  }
  // A test sets this to 2 to make the program download fail.
  ExState program = 0;
  Strings log;
};

class SequenceRulesTest : public SequenceFixture {
protected:
  void SetUp() override {
    SequenceFixture::SetUp();
    // With factor 4 a unit is four vectors, so lengths given in units show up times four in the
    // messages. The block number 7 is the one that those messages name.
    parser->SetMuxFactor(4);
    parser->SetBlockNumber(7);
  }

  // Checks on each call that state and conditions agree: 2 if something was reported, 0 if not.
  // The tables then need to list just the tokens.
  Strings BlockRule(const SequenceParser::BlockRuleInput& block) {
    ConditionList conditions;
    const ExState state = parser->ApplyBlockRule(block, conditions);
    EXPECT_EQ(state, conditions.length() == 0 ? 0 : 2);
    return Tokens(conditions);
  }
};

// The length is in units, not vectors. Index 0 of the loop counts is level 1 and index 4 is level
// 5, which is endless here as in the default sequences. A count of 0 means there is no loop at
// that level.
SequenceParser::BlockRuleInput LoopBlock(unsigned length, unsigned level1 = 0) {
  SequenceParser::BlockRuleInput block;
  block.length = length;
  block.loopCounts[0] = level1;
  block.loopCounts[4] = kInfiniteCount;
  return block;
}

TEST_F(SequenceRulesTest, BlockLengthsFitTheSynchronisationUnits) {
  // Adds levels 2 and 3 at indexes 1 and 2. Level 1 stays without a loop, so the counted loops of
  // the block are exactly those passed with a nonzero count.
  auto counted = [](unsigned length, unsigned level2, unsigned level3) {
    SequenceParser::BlockRuleInput block = LoopBlock(length);
    block.loopCounts[1] = level2;
    block.loopCounts[2] = level3;
    return block;
  };
  // Mode code 3 makes the block a synchronised one. No analyzer has joined the module sets in this
  // test, so a block that meets the length rules still ends with the missing participant.
  auto synchronised = [](unsigned length, bool memory, unsigned period) {
    SequenceParser::BlockRuleInput block = LoopBlock(length);
    block.modeCode = 3;
    block.memory = memory;
    block.memoryPrbsPeriod = period;
    return block;
  };
  // The first two rows sit on either side of the counter's limit: 1024 x 1024 is 1048576 units and
  // passes, 1024 x 1025 is 1049600 and overflows. The loop rows do the same around 4 units for two
  // counted loops and 2 units for one. A period of 7 is refused for 64 units because 64 leaves a
  // remainder of 1.
  const struct {
    const char* what;
    SequenceParser::BlockRuleInput block;
    Strings tokens;
  } cases[] = {
      {"1024 units in 1025 passes", LoopBlock(1024, 1025), {"SEQ_SU_CTR_OVERFLOW"}},
      {"1024 units in 1024 passes", LoopBlock(1024, 1024), {}},
      {"two counted loops need 4", counted(3, 2, 2), {"SEQ_LOOP_SU_LENGTH"}},
      {"two counted loops, 4 units", counted(4, 2, 2), {}},
      {"one counted loop needs 2", counted(1, 2, 0), {"SEQ_LOOP_SU_LENGTH"}},
      {"one counted loop, 2 units", counted(2, 2, 0), {}},
      {"31 units with a memory segment", synchronised(31, true, 0), {"SEQ_SYNC_MIN_BLOCK_LENGTH"}},
      {"two PRBS periods", synchronised(64, false, 1), {"SEQ_SYNC_MEMPRBS_MEMPRBS_CONFLICT"}},
      {"memory with a PRBS that does not divide", synchronised(64, true, 7),
       {"SEQ_SYNC_MEM_MEMPRBS_CONFLICT", "SEQ_SYNC_MEM_PRBS_BLOCKLENGTH"}},
      {"no analyzer takes part", synchronised(64, true, 0), {"SEQ_SYNC_NO_PARTICIPATING_ANALYZER"}},
  };
  for (const auto& c : cases) EXPECT_EQ(BlockRule(c.block), c.tokens) << c.what;

  ConditionList conditions;
  // The rule counts in units but the message speaks in vectors: 3 units x 4 are the 12 it has, 4
  // units x 4 the 16 it needs. In the same way, 31 and 32 units become 124 and 128 below.
  parser->ApplyBlockRule(counted(3, 2, 2), conditions);
  EXPECT_STREQ(conditions[0].message.c_str(), "Block 7: the block has 12 vectors; its loops need at least 16");
  // Emptied so that index 0 is the message of the next call and not the one just compared.
  conditions.length(0);
  parser->ApplyBlockRule(synchronised(31, true, 0), conditions);
  EXPECT_STREQ(conditions[0].message.c_str(),
               "Block 7: a synchronised block of 124 vectors with a memory segment needs at least 128 vectors");
}

TEST_F(SequenceRulesTest, ModulesReceiveTheBlockWithItsTriggersAndUnit) {
  auto analyzer = std::make_unique<ParticipatingAnalyzer>();
  // The reference is taken before ownership moves into the module set. The object itself stays
  // where it is, so the reference remains good while the set holds it.
  ParticipatingAnalyzer& seen = *analyzer;
  parser->AppendModuleSet().Append(std::move(analyzer));

  SequenceParser::BlockRuleInput block = LoopBlock(64, 3);
  block.firstBlock = true;
  block.modeCode = 3;
  block.trigger = true;
  block.vxi[1] = 1;
  block.loopCounts[1] = 2;
  EXPECT_EQ(BlockRule(block), Strings{}) << "an analyzer takes part";
  block.firstBlock = false;
  block.trigger = false;
  block.vxi[1] = 0;
  EXPECT_EQ(BlockRule(block), Strings{});

  ASSERT_EQ(seen.checked.size(), 2u);
  // A reference into the recorder's vector, valid because no further block is emitted from here
  // on.
  const SeqBlockEmission& first = seen.checked[0];
  EXPECT_EQ(first.unit, 1u) << "the first block of a level-1 loop begins a unit";
  EXPECT_EQ(first.firstLoopCount, 3u);
  EXPECT_EQ(first.totalLength, 192u);
  EXPECT_TRUE(first.triggered);
  // These indexes start at 0, so 0, 1 and 4 are levels 1, 2 and 5, the three that have a loop in
  // this block. Each of them begins with the triggered block and carries its trigger.
  for (int level : {0, 1, 4}) EXPECT_EQ(first.loopTriggers[level], 1) << level;
  EXPECT_EQ(first.loopTriggers[2], 0) << "no loop at level 3";
  EXPECT_EQ(first.vxi[1], 1);
  EXPECT_EQ(first.loopVxi[1][1], 1);
  EXPECT_EQ(first.clock.instruction, 1);
  EXPECT_EQ(first.clock.length, 192u) << "the clock counts the whole LOOP1";
  // The clock and data parts are indexed by the level itself: LOOP2 is entry 2 here, but entry 1
  // in loopTriggers and in the input's loopCounts.
  EXPECT_EQ(first.clock.loopCount[2], 2u) << "the LOOP2 begins with the block";
  EXPECT_EQ(first.clock.trigger[1], 1);
  EXPECT_EQ(first.clock.trigger[2], 1);
  // The data part keeps the length of one pass, 64, where the clock part above has 3 x 64 = 192.
  EXPECT_EQ(first.data.length, 64u);
  EXPECT_EQ(first.data.loopStart[2], 1);
  EXPECT_TRUE(first.clockMark) << "the block begins the endless LOOP5";
  EXPECT_EQ(first.takesPart[0], 1);
  const SeqBlockEmission& second = seen.checked[1];
  EXPECT_EQ(second.unit, 0u) << "it belongs to the unit of the loop's first block";
  EXPECT_EQ(second.firstLoopCount, 0u);
  EXPECT_FALSE(second.triggered);
}

// Runs two downloads on one module, a complete one and one that fails. The recorder's log fixes
// the order of the steps: prepare, the data with its pseudo segments, the program, then the
// waiting measurement parameters.
TEST_F(SequenceRulesTest, TheDownloadHandsProgramsSegmentsAndSettingsToTheModules) {
  auto recorder = std::make_unique<DownloadRecorder>();
  DownloadRecorder& module = *recorder;
  parser->AppendModuleSet().Append(std::move(recorder));
  DataParcel parameters;
  parameters.append(DataItem(1ul));
  parameters.append(DataItem(2ul));
  ConditionList conditions;
  // The sequence changed since start-up: the parameters wait for the download.
  ASSERT_EQ(parser->ApplyMeasurementParameters(parameters, conditions), 0);
  // An empty log proves that the parameters were accepted but not yet passed to the module.
  EXPECT_EQ(module.log, Strings{});
  parser->SetSyncUsed(1);
  ASSERT_EQ(parser->Download(conditions), 0) << testing::PrintToString(Tokens(conditions));
  // The entries read: an empty segment of width 1, length 0 and coding 01, then a segment of type
  // 2 with its polynomial, then mode 3 with a rate near 1e-6. The data must come before the
  // program for this list to match.
  EXPECT_EQ(module.log, (Strings{"prepare", "null 1 0 01", "clear 2 ('2^5-1')", "program 3 1",
                                 "parameters 2"}));
  EXPECT_EQ(Handler::GetDbInterface()->ObjectExists("__NULL__", Handler::GetSettingName(), 1), 0)
      << "the pseudo segments are not stored";

  // The parameters went with the download; a failing program download goes no further.
  module.log.clear();
  // Since the log was cleared, its last entry now belongs to the failing download. Mode 0 in it
  // follows from synchronisation being switched off.
  module.program = 2;
  parser->SetSyncUsed(0);
  EXPECT_EQ(parser->Download(conditions), 2);
  EXPECT_EQ(module.log.back(), "program 0 1") << "no synchronisation, no parameters";
}

// A module that logs the loops it is told to close.
class LoopRecorder : public RecordingInfo {
public:
  LoopRecorder(int kind, Strings& log) : RecordingInfo(kind, "0101001", 1, 0), log(log) {}
  // Writes one entry per call, worded by module kind. Clock modules log level and number of
  // levels. Data modules shorten level 1 to "data 1" and an endless level 2 to "infinite"; an
  // endless level 5 still takes the last branch and gives "data 5 5".
  void EndLoop(unsigned level, unsigned count, unsigned levels) override {
    const std::string of = std::to_string(level) + " " + std::to_string(levels);
    if (IsClockKind(GetModuleKind())) log.push_back("clock " + of);
    else if (level == 1) log.push_back("data 1");
    else if (level == 2 && count == kInfiniteCount) log.push_back("infinite");
    else log.push_back("data " + of);
  }
  // Shared by the clock and the data recorder, so the entries of both stand in the order in which
  // the parser called them.
  Strings& log;
};

TEST_F(SequenceRulesTest, TheModulesCloseTheLoopsThatEnd) {
  Strings log;
  ClockGroupInfo& set = parser->AppendModuleSet();
  set.Append(std::make_unique<LoopRecorder>(kKindR2350b, log));
  set.Append(std::make_unique<LoopRecorder>(kKindR2318a, log));
  // Two branches inside the endless loop: LOOP4 with three passes around LOOP1 with two, and a
  // LOOP3 with a single pass. Inner loops end before outer ones, so level 1 is logged before level
  // 4, and level 5 comes last.
  Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ,(LOOP4,0,3,'00',(LOOP1,0,2,'00',"
         "(BLOCK,0,80,0,'00',()))),'',(LOOP3,0,1,'00',(BLOCK,0,80,0,'00',())))))");
  SequenceParser::WalkState walk;
  ConditionList conditions;
  // The walk state has no block callback, so this run is about the loop ends alone.
  ASSERT_EQ(parser->WalkSequence(walk, conditions), 0) << testing::PrintToString(Tokens(conditions));
  // Level 1 (2 passes), level 4 (3 passes), level 3 (once: nothing), level 5 (infinite).
  EXPECT_EQ(log, (Strings{"clock 1 5", "data 1", "clock 4 5", "data 4 5", "clock 5 5", "data 5 5"}));
}

TEST_F(SequenceRulesTest, HintsCollectedOnTheWalkFailTheBlockThatNeedsExpansion) {
  parser->SetSmallSegments(true);
  Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ,(LOOP4,0,2,'00',"
         "(BLOCK,0,80,0,'00',())),'',(BLOCK,0,100,0,'00',()))))");
  SequenceParser::WalkState walk;
  // Counts the blocks and publishes the collected hints at the second one. The count has to begin
  // anew with the walk: from the 7 that SetUp left, the number 2 would never come up. A nonzero
  // state from here also becomes the result of the walk.
  walk.block = [&](const LispList&, SequenceParser::WalkState&, ConditionList& conditions) {
    parser->SetBlockNumber(parser->BlockNumber() + 1);
    return parser->BlockNumber() == 2 ? parser->PublishHints(conditions) : ExState(0);
  };
  ConditionList conditions;
  EXPECT_EQ(parser->WalkSequence(walk, conditions), 2);
  EXPECT_EQ(Tokens(conditions),
            (Strings{"SMALL_SEGMENTS__NO_EXPANSION_ON_LOOPS_EXCEEDING_ONE_BLOCK",
                     "SMALL_SEGMENTS__ERROR_RESOLVING_HINT",
                     "SMALL_SEGMENTS__NO_EXPANSION_ON_NESTED_LOOPS",
                     "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}));
  // Index 2 because each cause is followed by a general ERROR_RESOLVING_HINT entry: causes stand
  // at 0 and 2, their followers at 1 and 3.
  EXPECT_STREQ(conditions[2].message.c_str(), "Block <2>: a block in nested loops cannot be expanded");
  // Publishing empties the collected list, so the hints of one block are not reported again for a
  // later one.
  EXPECT_EQ(parser->HintConditions().length(), 0u);

  // Without the switch the walk collects nothing.
  parser->SetSmallSegments(false);
  // The callback still publishes at the second block, but with the switch off there is nothing to
  // publish and the walk succeeds.
  conditions.length(0);
  EXPECT_EQ(parser->WalkSequence(walk, conditions), 0);
}

TEST_F(SequenceRulesTest, ExpansionNeedsTheInfiniteLoopOrSynchronisation) {
  parser->SetSmallSegments(true);
  ConditionList conditions;
  // Without synchronisation the endless loop passes and a counted one does not. Once
  // synchronisation is in use, further down, even a block outside any loop passes.
  EXPECT_EQ(parser->CheckExpansionCondition(kInfiniteLoop, conditions), 0);
  EXPECT_EQ(parser->CheckExpansionCondition(kCountedLoop, conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"SMALL_SEGMENTS__EXPANSION_CONDITION_NOT_MET",
                                         "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}));
  parser->SetSyncUsed(1);
  EXPECT_EQ(parser->CheckExpansionCondition(kNoLoop, conditions), 0);
}

TEST(SmallSegmentArithmetic, RealLeastCommonMultipleUsesTheRemainderOfDoubles) {
  // 7.5 is 5 x 1.5 and 3 x 2.5. These operands have exact binary forms, so the remainders come out
  // exact as well. A negative operand counts by its size, and a zero operand gives 0.
  const struct {
    double a, b, multiple;
  } cases[] = {
      {4.0, 6.0, 12.0}, {1.5, 2.5, 7.5}, {0.25, 0.5, 0.5}, {-4.0, 6.0, 12.0},
      {0.0, 5.0, 0.0},  {5.0, 0.0, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(SequenceParser::LeastCommonMultipleReal(c.a, c.b), c.multiple)
        << c.a << "," << c.b;
}

TEST(SmallSegmentArithmetic, LeastCommonMultipleDividesFirstAndRefusesOverflow) {
  const struct {
    unsigned long long a, b;
    bool fits;
    unsigned long long multiple;
  } cases[] = {
      {4, 6, true, 12},
      {16, 100, true, 400},
      {1ull << 40, 1ull << 40, true, 1ull << 40},
      {(1ull << 62) + 1, 7, false, 0},
      {0, 5, false, 0},
      {5, 0, false, 0},
  };
  for (const auto& c : cases) {
    unsigned long long multiple = 0;
    EXPECT_EQ(SequenceParser::LeastCommonMultiple(c.a, c.b, multiple), c.fits) << c.a << "," << c.b;
    // The result is compared just where the function reports a fit, so a refused pair makes no
    // promise about the output value.
    if (c.fits) {
      EXPECT_EQ(multiple, c.multiple) << c.a << "," << c.b;
    }
  }
}

TEST_F(SequenceRulesTest, TheExpandedBlockMustFitTheSequencerCounter) {
  parser->SetMuxFactor(16);
  // Lengths are in vectors, 16 to a unit. 1048576 units is the last count accepted and one more is
  // refused. The huge length guards against narrowing: 2^63 / 16 is 2^59, whose low 32 bits are
  // zero, so a count cut to 32 bits would look as if it fitted.
  const struct {
    unsigned long long length;
    Strings tokens;
  } cases[] = {
      {1048576ull * 16, {}},
      {1048577ull * 16, {"SMALL_SEGMENTS__SEQUENCER_COUNTER_EXPIRED", "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}},
      {(1ull << 63) + 1, {"SMALL_SEGMENTS__SEQUENCER_COUNTER_EXPIRED", "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}},
  };
  for (const auto& c : cases) {
    ConditionList conditions;
    parser->CheckSequencerCounter(c.length, conditions);
    EXPECT_EQ(Tokens(conditions), c.tokens) << c.length;
  }
}

// A data module whose connectors run at the factor given and that keeps its expansions.
class ExpandingModule : public RecordingInfo {
public:
  explicit ExpandingModule(unsigned factor) : RecordingInfo(kKindR2318a, "0103001", 0, 2), factor(factor) {}
  // Answers the same factor for any connector, so a test picks the ratio to the system's factor
  // through the constructor.
  unsigned GetConnectorMux(unsigned) const override { return factor; }
  // Joins the arguments in the order of the call: "3 5 1 25 4" is connector 3, fill 5, flag 1, 25
  // used vectors and 4 repeats.
  void MarkSmallSegment(unsigned connector, int fill, int flag, unsigned long used,
                        unsigned long repeats) override {
    recorded.push_back(std::to_string(connector) + " " + std::to_string(fill) + " " +
                       std::to_string(flag) + " " + std::to_string(used) + " " +
                       std::to_string(repeats));
  }
  unsigned factor;
  Strings recorded;
};

TEST_F(SequenceRulesTest, UsedVectorsAreWholeAndEnoughForSynchronisation) {
  parser->SetMuxFactor(16);
  parser->SetSmallSegments(true);
  // Used vectors are the block length times the connector's factor over the system's 16. A block
  // of 25 at factor 8 gives 12.5, and 26 is the next length with a whole result, 13.
  // Synchronisation needs 25 used vectors: 80 x 4 / 16 is 20, too few, and 100 x 4 / 16 reaches
  // 25.
  const struct {
    const char* what;
    unsigned connectorFactor;
    unsigned long long block;
    unsigned modeCode;
    int syncUsed;
    const char* message;  // null: accepted and recorded
  } cases[] = {
      {"half the factor", 8, 25, 0, 0,
       "Block 7, port 2: 12.5 used vectors are not whole; a block of 26 vectors would be"},
      {"the system's factor", 16, 25, 0, 0, nullptr},
      {"few vectors in a synchronised block", 16, 20, 3, 1,
       "Block 7, port 2: 20 used vectors are too few for synchronisation; the block needs 25"},
      {"few vectors, a quarter factor", 4, 80, 2, 1,
       "Block 7, port 2: 20 used vectors are too few for synchronisation; the block needs 100"},
      {"few vectors without synchronisation", 16, 20, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    // Set anew for each row, because the parser is shared by the whole table and would otherwise
    // keep the previous row's setting.
    parser->SetSyncUsed(c.syncUsed);
    ExpandingModule module(c.connectorFactor);
    SequenceParser::UsedVectors used{};
    ConditionList conditions;
    // The total passed is four times the block, which is why four repeats are expected whatever
    // the factor. This step succeeds even for the 12.5 vectors: the refusal is left to the check
    // that follows.
    ASSERT_EQ(parser->ComputeUsedVectors(module, 3, c.block * 4, c.block, used, conditions), 0);
    EXPECT_EQ(used.repeats, 4u) << c.what;
    const ExState state = parser->CheckUsedVectors(2, c.modeCode, true, used, module, 3, conditions);
    if (c.message == nullptr) {
      EXPECT_EQ(state, 0) << c.what;
      EXPECT_EQ(module.recorded, Strings{"3 5 1 " + std::to_string(c.block) + " 4"}) << c.what;
    } else {
      // Two conditions, the cause and the general hint entry behind it. The module must not have
      // been marked when the check refuses.
      ASSERT_EQ(conditions.length(), 2u) << c.what;
      EXPECT_STREQ(conditions[0].message.c_str(), c.message) << c.what;
      EXPECT_EQ(module.recorded, Strings{}) << c.what;
    }
  }
  // A ratio of 0 would search for ever.
  ExpandingModule unknown(0);
  SequenceParser::UsedVectors used{};
  ConditionList conditions;
  EXPECT_EQ(parser->ComputeUsedVectors(unknown, 1, 100, 25, used, conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"SMALL_SEGMENTS__MULTIPLEXING_RATIO_ZERO",
                                         "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}));
}

TEST_F(SequenceRulesTest, TheBlockAfterAnExpandedSyncBlockKeepsItsSegmentsAndLength) {
  parser->SetSmallSegments(true);
  parser->SetSyncUsed(1);
  // Builds one port's entry of a block. Expansion is tied to the mode: a nonzero mode code stands
  // for the synchronised block, and 0 for the block after it.
  auto triple = [](unsigned port, const char* name, int loopKind, unsigned length, bool output,
                   unsigned mode, bool last) {
    SequenceParser::SegmentTriple t;
    t.portIndex = port;
    t.name = name;
    t.loopKind = loopKind;
    t.blockLength = length;
    t.outputPort = output;
    t.modeCode = mode;
    t.needsExpansion = mode != 0;
    t.lastTriple = last;
    return t;
  };
  // The second entry describes the input port of the following block. Its loop kind and length are
  // used for that block's output port as well, since both belong to the block and not to a port.
  const struct {
    const char* what;
    SequenceParser::SegmentTriple second;
    const char* token;  // null: accepted
  } cases[] = {
      {"same segments and length", triple(1, "In2", kInfiniteLoop, 100, false, 0, true), nullptr},
      {"an input port may change its segment", triple(1, "Other", kInfiniteLoop, 100, false, 0, true),
       nullptr},
      {"another length", triple(1, "In2", kInfiniteLoop, 200, false, 0, true),
       "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_IDENTICAL_BLOCK_LENGTH_REQUIRED"},
      {"a counted loop", triple(1, "In2", kCountedLoop, 100, false, 0, true),
       "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_NO_COUNTED_LOOP_PERMITTED"},
      {"no loop", triple(1, "In2", kNoLoop, 100, false, 0, true),
       "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_INFINITE_LOOP_REQUIRED"},
  };
  for (const auto& c : cases) {
    // This flag carries the state between the calls. It becomes true with the last entry of the
    // synchronised block and false again with the last entry of the block after it, so the entries
    // have to be passed in port order.
    bool afterSync = false;
    ConditionList conditions;
    // The synchronised block: an output port then an input port.
    ASSERT_EQ(parser->CheckAfterSyncBlock(triple(0, "Out1", kNoLoop, 100, true, 3, false), afterSync,
                                          conditions), 0);
    ASSERT_EQ(parser->CheckAfterSyncBlock(triple(1, "In2", kNoLoop, 100, false, 3, true), afterSync,
                                          conditions), 0);
    ASSERT_TRUE(afterSync);
    // A wrong length or loop kind is already refused at the first port of the following block. The
    // second port is therefore passed only for the accepted rows.
    ASSERT_EQ(parser->CheckAfterSyncBlock(triple(0, "Out1", c.second.loopKind, c.second.blockLength,
                                                 true, 0, false),
                                          afterSync, conditions),
              c.token == nullptr ? 0 : 2);
    if (c.token == nullptr) {
      EXPECT_EQ(parser->CheckAfterSyncBlock(c.second, afterSync, conditions), 0) << c.what;
      EXPECT_FALSE(afterSync) << c.what;
    } else {
      EXPECT_EQ(Tokens(conditions).front(), c.token) << c.what;
    }
  }
  bool afterSync = false;
  ConditionList conditions;
  parser->CheckAfterSyncBlock(triple(0, "Out1", kNoLoop, 100, true, 3, true), afterSync, conditions);
  // An output port has to keep its segment, whereas an input port may change it. The message
  // counts ports from 1, so port index 0 is called port 1.
  EXPECT_EQ(parser->CheckAfterSyncBlock(triple(0, "Changed", kInfiniteLoop, 100, true, 0, true),
                                        afterSync, conditions), 2);
  EXPECT_STREQ(conditions[0].message.c_str(), "Block 7: port 1 must use the segment Out1 of the synchronised block before it");
}

TEST(DemultiplexerTree, TheOdometerPassesEveryCombinationOnce) {
  const struct {
    Units outputs;
    unsigned terminals;
    unsigned units;
    unsigned long states;
  } cases[] = {
      {{16}, 16, 1, 16},
      {{2, 4}, 8, 3, 2 * 4 * 4},
      {{2, 4, 2}, 16, 11, 2ul * 4 * 4 * 256},
  };
  for (const auto& c : cases) {
    SequenceParser::Selection selection;
    ConditionList conditions;
    ASSERT_EQ(SequenceParser::InitSelection(c.outputs.data(), static_cast<unsigned>(c.outputs.size()),
                                            c.terminals, selection, conditions), 0);
    // Entry 0 of the sizes is the number of units in the whole tree, which is also the length of
    // the selection.
    EXPECT_EQ(selection.sizes[0], c.units);
    std::set<Units> seen;
    while (SequenceParser::AdvanceSelection(selection)) seen.insert(selection.selected);
    EXPECT_EQ(seen.size(), c.states) << c.outputs.size() << " stages";
    EXPECT_EQ(selection.selected, Units(c.units, 1)) << "all back to 1 after the last carry";
  }
  // The lowest digit is the first last-stage unit.
  SequenceParser::Selection selection;
  ConditionList conditions;
  const unsigned outputs[] = {2, 4};
  SequenceParser::InitSelection(outputs, 2, 8, selection, conditions);
  // Index 0 is the unit of the first stage, indexes 1 and 2 are those of the last. Index 1 counts
  // from 1 to 4, returns to 1 and carries into index 2. The first advance delivers all ones, so a
  // selection is read after an advance and not straight after the initialisation.
  const std::vector<Units> first = {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 1, 2}};
  for (const Units& expected : first) {
    ASSERT_TRUE(SequenceParser::AdvanceSelection(selection));
    EXPECT_EQ(selection.selected, expected);
  }
}

TEST(DemultiplexerTree, TreesThatCannotRouteThePortAreRefused) {
  // From the third row on the product of the outputs equals the number of terminals, so those
  // trees are refused for another limit: 2^8 is 256 and 2 x 128 is 256, yet both fail.
  const struct {
    Units outputs;
    unsigned terminals;
  } cases[] = {
      {{2, 4}, 16},         // product 8
      {{}, 0},              // no stage
      {{2, 2, 2, 2, 2, 2, 2, 2}, 256},
      {{1, 8}, 8},          // a unit with one output
      {{129}, 129},
      {{2, 128}, 256},      // more than 128 terminals
  };
  for (const auto& c : cases) {
    SequenceParser::Selection selection;
    ConditionList conditions;
    EXPECT_EQ(SequenceParser::InitSelection(c.outputs.data(), static_cast<unsigned>(c.outputs.size()),
                                            c.terminals, selection, conditions), 2);
    EXPECT_EQ(Tokens(conditions), Strings{"REWIRING_TREE_INVALID"});
  }
}

TEST(DemultiplexerTree, TerminalsAreRoutedThroughTheSelectedOutputs) {
  // A position is (unit - 1) x 4 + output in the 2 x 4 tree. With {2, 1, 1} the first terminal
  // goes through output 2 of the root to unit 2, output 1, position 5. The root wraps to 1 for the
  // next terminal, which gets position 1, and the third reaches unit 2 again, output 2, position
  // 6.
  const struct {
    Units outputs;
    Units selected;
    Units positions;
  } cases[] = {
      {{8}, {1}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {{8}, {3}, {3, 4, 5, 6, 7, 8, 1, 2}},
      {{2, 4}, {1, 1, 1}, {1, 5, 2, 6, 3, 7, 4, 8}},
      {{2, 4}, {2, 1, 1}, {5, 1, 6, 2, 7, 3, 8, 4}},
      {{2, 4}, {1, 4, 1}, {4, 5, 1, 6, 2, 7, 3, 8}},
  };
  for (const auto& c : cases) {
    SequenceParser::Selection selection;
    ConditionList conditions;
    const unsigned terminals = static_cast<unsigned>(c.positions.size());
    ASSERT_EQ(SequenceParser::InitSelection(c.outputs.data(), static_cast<unsigned>(c.outputs.size()),
                                            terminals, selection, conditions), 0);
    // Replaces the starting selection by the row's own. It must come after the initialisation,
    // which lays out the tree and sets the selection itself.
    selection.selected = c.selected;
    Units positions;
    ASSERT_EQ(SequenceParser::RouteTerminals(selection, terminals, positions, conditions), 0);
    EXPECT_EQ(positions, c.positions) << testing::PrintToString(c.selected);
  }
  SequenceParser::Selection selection;
  ConditionList conditions;
  const unsigned outputs[] = {8};
  SequenceParser::InitSelection(outputs, 1, 8, selection, conditions);
  // Output 9 does not exist on a unit with eight outputs, so there is no position to route to and
  // the call is refused.
  selection.selected = {9};
  Units positions;
  EXPECT_EQ(SequenceParser::RouteTerminals(selection, 8, positions, conditions), 2);
  EXPECT_EQ(SequenceParser::RouteTerminals(selection, 16, positions, conditions), 2);
}

// One terminal lands on the selected output of the last-stage unit it reaches, and every unit
// on its way moves on: in the 2 x 4 tree from all ones the first three terminals go to unit 1
// output 1, unit 2 output 1 and unit 1 output 2.
TEST(DemultiplexerTree, OneTerminalFollowsAndAdvancesItsPath) {
  SequenceParser::Selection tree;
  ConditionList conditions;
  const unsigned outputs[] = {2, 4};
  ASSERT_EQ(SequenceParser::InitSelection(outputs, 2, 8, tree, conditions), 0);
  // The selection is kept apart from the tree and changed in place, so each step starts from what
  // the one before left. The root alternates between 1 and 2, and the last-stage unit reached
  // moves on by one.
  Units current{1, 1, 1};
  const struct {
    unsigned unit, output;
    Units after;
  } steps[] = {{1, 1, {2, 2, 1}}, {2, 1, {1, 2, 2}}, {1, 2, {2, 3, 2}}};
  for (const auto& step : steps) {
    unsigned unit = 0;
    unsigned output = 0;
    ASSERT_TRUE(SequenceParser::RouteOneTerminal(tree, current, unit, output));
    EXPECT_EQ(unit, step.unit);
    EXPECT_EQ(output, step.output);
    EXPECT_EQ(current, step.after);
  }
  // The root's value is valid and the 5 is found one stage later, beyond the four outputs of unit
  // 1. The root must not have moved on by then, or a refused call would leave a half-advanced
  // selection.
  current = {1, 5, 1};
  unsigned unit = 0;
  unsigned output = 0;
  EXPECT_FALSE(SequenceParser::RouteOneTerminal(tree, current, unit, output));
  EXPECT_EQ(current, (Units{1, 5, 1})) << "a refused route changes no selection";
}

// Makes the segment one of the given coding whose traces hold the given characters of it, one
// trace after the other in the settings database's layout.
void Fill(STSegment& segment, const char* coding, const Strings& traces) {
  // The coding is set first, because the number of bits per state is asked from the segment
  // afterwards and depends on it.
  segment.SetCoding(STCString(coding));
  segment.SetWidth(static_cast<unsigned>(traces.size()));
  // The first trace gives the length for the segment, so the traces of one call must be equally
  // long. With no traces the length is 0, which avoids reading a first element that does not
  // exist.
  const unsigned length = traces.empty() ? 0 : static_cast<unsigned>(traces[0].size());
  segment.SetLength(length);
  const unsigned bits = segment.GetCoding_bitsUsed();
  // Each trace begins on a byte boundary of its own, at t x rowBytes. The stored state is the
  // position of the character in the coding: in "01" the character 1 is state 1.
  const std::uint64_t rowBytes = PackedRowSize(length, bits);
  std::vector<unsigned char> bytes(traces.size() * rowBytes, 0);
  for (std::size_t t = 0; t < traces.size(); ++t)
    for (std::size_t v = 0; v < traces[t].size(); ++v)
      SetPackedState(bytes.data() + t * rowBytes, v, bits,
                     static_cast<unsigned>(std::string(coding).find(traces[t][v])));
  segment.GetByteStream().put(bytes.data(), bytes.size());
}

// The characters of a segment's traces.
Strings TracesOf(STSegment& segment) {
  const unsigned bits = segment.GetCoding_bitsUsed();
  const std::uint64_t rowBytes = PackedRowSize(segment.GetLength(), bits);
  std::vector<unsigned char> bytes(segment.GetWidth() * rowBytes, 0);
  // The stream is set back to its start before reading, so the result does not depend on where an
  // earlier access left off.
  segment.GetByteStream().setPointer(STByteStream::kRead, 0);
  segment.GetByteStream().get(bytes.data(), bytes.size());
  Strings traces;
  for (unsigned t = 0; t < segment.GetWidth(); ++t) {
    // Reverses Fill: the unpacked state indexes the coding string and gives the character back.
    std::string trace;
    for (unsigned v = 0; v < segment.GetLength(); ++v)
      trace += segment.GetCoding().c_str()[GetPackedState(bytes.data() + t * rowBytes, v, bits)];
    traces.push_back(trace);
  }
  return traces;
}

// A row is state r of every trace (the traces lie one after the other), repeated to 48 bits,
// with the care mask of the three-state coding.
TEST(SegmentRows, RowsRepeatToFortyEightBitsWithTheirCareMask) {
  const Strings twoState = {"101", "011", "110", "000"};   // rows 1010, 0110, 1100
  const Strings threeState = {"0X1", "1X0", "X01", "110"};  // rows 01X1, XX01, 1010
  // The first trace is the highest bit. An X reads as 0 in the bits and clears its place in the
  // mask: 01X1 gives 0101, that is 5, with mask 1101, that is D. Four traces go twice into a byte,
  // hence 0x55 and 0xDD. Row 4 of a segment of length 3 is row 1.
  const struct {
    const char* what;
    const char* coding;
    const Strings& traces;
    unsigned long row;
    std::vector<unsigned char> bits;  // the first six bytes
    std::vector<unsigned char> mask;
  } cases[] = {
      {"two-state row 1 of 3 (row 4)", SegCoding01, twoState, 4,
       {0x66, 0x66, 0x66, 0x66, 0x66, 0x66}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"two-state row 0", SegCoding01, twoState, 0, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"three-state row 0", SegCoding0_X1, threeState, 0, {0x55, 0x55, 0x55, 0x55, 0x55, 0x55},
       {0xDD, 0xDD, 0xDD, 0xDD, 0xDD, 0xDD}},
      {"three-state row 1", SegCoding0_X1, threeState, 1, {0x11, 0x11, 0x11, 0x11, 0x11, 0x11},
       {0x33, 0x33, 0x33, 0x33, 0x33, 0x33}},
      {"three-state row 2", SegCoding0_X1, threeState, 2, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"another coding reads nothing", "10", twoState, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    STSegment segment;
    Fill(segment, c.coding, c.traces);
    std::vector<unsigned char> bits, mask;
    ConditionList conditions;
    ASSERT_EQ(SequenceParser::ReadSegmentRow(segment, c.row, bits, mask, conditions), 0) << c.what;
    ASSERT_GE(bits.size(), 6u);
    ASSERT_GE(mask.size(), 6u);
    EXPECT_EQ(std::vector<unsigned char>(bits.begin(), bits.begin() + 6), c.bits) << c.what;
    EXPECT_EQ(std::vector<unsigned char>(mask.begin(), mask.begin() + 6), c.mask) << c.what;
  }
  // Rows are taken modulo the length: an empty segment has none.
  for (const Strings& traces : {Strings{}, Strings{"", ""}}) {
    STSegment empty;
    Fill(empty, SegCoding01, traces);
    // Fill leaves the length at 0 when there are no traces. Setting it to 3 makes this case differ
    // from the other: here rows exist but no trace, there two traces but no row.
    if (traces.empty()) empty.SetLength(3);
    std::vector<unsigned char> bits, mask;
    ConditionList conditions;
    EXPECT_EQ(SequenceParser::ReadSegmentRow(empty, 1, bits, mask, conditions), 2);
    EXPECT_EQ(Tokens(conditions), Strings{"SEQ_SEGMENT_ROW_EMPTY"});
  }
}

// Each trace's state of the source row goes to the target row, modulo both lengths; the
// target's other rows stay.
TEST(SegmentRows, ARowIsCopiedModuloBothLengths) {
  STSegment source, target, empty;
  Fill(source, SegCoding0_X1, {"01X0100011", "1X01000010", "X1100000X1"});
  Fill(target, SegCoding0_X1, {"00000", "11111", "00000"});
  ConditionList conditions;
  // Row 12 of a source of length 10 is row 2, which reads X, 0, 1 over the traces. Row 8 of a
  // target of length 5 is row 3, so the fourth character of each target trace changes and the
  // other four stay.
  ASSERT_EQ(SequenceParser::CopySegmentRow(source, 12, target, 8, conditions), 0);
  EXPECT_EQ(TracesOf(target), (Strings{"000X0", "11101", "00010"}));
  // A trace of length 0 has no row to take the index modulo, so the copy is refused with it as
  // target and as source.
  Fill(empty, SegCoding01, {""});
  EXPECT_EQ(SequenceParser::CopySegmentRow(source, 0, empty, 0, conditions), 2);
  EXPECT_EQ(SequenceParser::CopySegmentRow(empty, 0, target, 0, conditions), 2);
}

TEST(ErrorCounts, TheFirstTerminalWhoseFirstCountIsZero) {
  // The counts come in pairs, two per terminal, and terminals are numbered from 1. "5,0,0,0,3,1"
  // has first counts 5, 0 and 3, so terminal 2 is the answer; the 0 in second place of the first
  // pair does not count. 0 means that none was found. Values are compared as numbers, so 0.0E+0 is
  // zero.
  const struct {
    const char* counts;
    unsigned terminal;
  } cases[] = {
      {"5,0,0,0,3,1", 2}, {"1,2,3,4", 0}, {"0,1", 1}, {"", 0}, {"1.5E+0,0,0.0E+0,2", 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SequenceParser::FirstErrorFreeTerminal(c.counts), c.terminal) << c.counts;
}

TEST_F(SequenceRulesTest, TheWaitForSynchronisationEndsWhenTheRunStops) {
  std::vector<long> sleeps;
  // The replacement records the pauses instead of waiting, so the test takes no real time and can
  // compare the exact sequence.
  parser->SetSleeper([&](std::chrono::milliseconds pause) { sleeps.push_back(pause.count()); });
  parser->AnalyzerSyncList().push_back({1, 3, 1, 1, 1, 1, 0});
  ConditionList conditions;
  // The offline clock module reads stopped: one poll, the settling pause, the run cycled.
  EXPECT_LT(parser->WaitForSynchronisation("_GEN", conditions), 2)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(sleeps, (std::vector<long>{10, 200}));
}

// A parser whose clock module keeps running.
class RunningClockParser : public SequenceParser {
protected:
  // Reports state 1 on each call, so the wait cannot end through a stopped run. What remains is
  // synchronisation or the timeout, the two ends tested below.
  ExState ReadRunState(const Dstring&, double& state, ConditionList&) override {
    state = 1;
    return 0;
  }
};

// The analyzer inputs' synchronised flags answer what the test scripts: 0 unless scripted.
class SynchronisationWaitTest : public SequenceRulesTest {
protected:
  // Cleared before the base set-up, since that already sends commands which leftover answers could
  // influence, and again after the tear-down so that nothing reaches the next test.
  void SetUp() override {
    ClearScriptedAnswers();
    SequenceRulesTest::SetUp();
  }
  void TearDown() override {
    SequenceRulesTest::TearDown();
    ClearScriptedAnswers();
  }
  ScriptedFactory synchronised{"RdPropR231xSynchronized"};
};

// The analyzer never synchronises: the wait gives up after a minute of polls and stops the run.
TEST_F(SynchronisationWaitTest, TheWaitGivesUpAfterAMinute) {
  // A parser of its own instead of the fixture's, because the run state can be replaced only by
  // overriding it.
  RunningClockParser running;
  std::vector<long> sleeps;
  running.SetSleeper([&](std::chrono::milliseconds pause) { sleeps.push_back(pause.count()); });
  running.AnalyzerSyncList().push_back({1, 3, 1, 1, 1, 1, 0});
  running.AnalyzerSyncList().push_back({1, 3, 2, 1, 2, 0, 0});  // not taking part
  ConditionList conditions;
  EXPECT_EQ(running.WaitForSynchronisation("_GEN", conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_SYNCHRONISATION_TIMEOUT"});
  // 6000 polls of 10 ms are 60000 ms, one minute. The last pause is a poll as well: the settling
  // pause of 200 ms does not follow a timeout.
  EXPECT_EQ(sleeps.size(), 6000u);
  EXPECT_EQ(sleeps.back(), 10);

  // Once the analyzer reports synchronisation the wait settles and ends.
  DataParcel synchronised;
  synchronised.append(DataItem(1ul));
  // Scripts the flag for the analyzer that takes part. The second entry of the list stays
  // unscripted and answers 0, and the wait must end nevertheless.
  ScriptAnswer(prName_Synchronized, "0103001", synchronised);
  // Both lists still hold the timeout run and are emptied, so that the comparison sees one poll
  // and the settling pause of this wait alone.
  sleeps.clear();
  conditions.length(0);
  EXPECT_LT(running.WaitForSynchronisation("_GEN", conditions), 2)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(sleeps, (std::vector<long>{10, 200}));
}

}  // namespace
