// sequenceexchange_test.cpp - the sequence model written to the firmware server, read back and
// analysed: the kind of every edit, the commands it costs, dirty flags and port changes
#include <gtest/gtest.h>

#include <functional>

#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/neighbours.h"
#include "panelcore/portinfo.h"
#include "riglink/vyrinstrument.h"
#include "sequenceserver.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/sequenceevents.h"

namespace {

using Edit = std::function<int(CSequence&, ConditionList&)>;

const std::string kThreeBlocks = "(SEQ," + Block() + ",''," + Block() + ",''," + Block() + ")";
const std::string kThree = Sequence(kThreeBlocks);
// Without the outermost loop, which a new or deleted block changes too.
const std::string kUnlooped = "(3.0,''," + kThreeBlocks + ")";
const std::string kBranched = Sequence("(SEQ," + Block() + ",''," + Block(80, "(('IF','GO',0,'00'))") + ")");
// Blocks 2 and 3 in a loop of level 1.
const std::string kLooped =
    Sequence("(SEQ," + Block() + ",''," + "(LOOP1,0,4,'00',(SEQ," + Block() + ",''," + Block() + ")))");

}  // namespace

class SequenceExchangeTest : public SequenceServerTest {};

// Every edit sends one sequence text (and the events, the demonstration system having a central
// clock module), reads the answer back into an equal model and tells the views its kind once.
TEST_F(SequenceExchangeTest, EditsAreWrittenReadBackAndAnalysed) {
  const struct {
    const char* what;
    std::string start;
    Edit edit;
    VyrSequenceDsModificationEnum kind;
    SequenceNfyData::Tag tag;
    std::vector<unsigned long> data;
  } cases[] = {
      {"length of block 2", kThree, [](CSequence& s, ConditionList& c) { return s.SetBlockLength(2, 160, c); },
       SeqModBlockLength, SequenceNfyData::Block, {2}},
      {"a block appended", kUnlooped, [](CSequence& s, ConditionList& c) { return s.AddBlockAfter(3, c); },
       SeqModBlockInserted, SequenceNfyData::Block, {4}},
      {"the last block deleted", kUnlooped, [](CSequence& s, ConditionList& c) { return s.DeleteBlock(3, c); },
       SeqModBlockDeleted, SequenceNfyData::Block, {3}},
      {"port 3 of block 1", kThree,
       [](CSequence& s, ConditionList& c) { return s.SetSegment(1, 3, "", c, SeqSegPause1); }, SeqModSegment,
       SequenceNfyData::Segment, {1, 3}},
      {"label of block 3", kThree, [](CSequence& s, ConditionList& c) { return s.SetLabel(3, "Here", c); },
       SeqModBlockLabel, SequenceNfyData::Block, {3}},
      {"trigger of block 1", kThree, [](CSequence& s, ConditionList& c) { return s.SetBlockTrigger(1, 1, c); },
       SeqModBlockTrigger, SequenceNfyData::Block, {1}},
      {"measurement start of block 2", kThree,
       [](CSequence& s, ConditionList& c) { return s.SetBlockMeasurementStart(2, 1, c); }, SeqModBlockMeasStart,
       SequenceNfyData::Block, {2}},
      {"length of a block with a branch", kBranched,
       [](CSequence& s, ConditionList& c) { return s.SetBlockLength(2, 160, c); }, SeqModEverything,
       SequenceNfyData::None, {}},
      {"a second branch", kBranched, [](CSequence& s, ConditionList& c) { return s.NewReact(2, c); }, SeqModNothing,
       SequenceNfyData::None, {}},
      {"the only branch deleted", kBranched, [](CSequence& s, ConditionList& c) { return s.DeleteReact(2, 0, c); },
       SeqModNoBranch, SequenceNfyData::Block, {2}},
      {"a first branch", kThree, [](CSequence& s, ConditionList& c) { return s.NewReact(1, c); }, SeqModOneBranch,
       SequenceNfyData::Block, {1}},
      {"a block before a loop", kLooped, [](CSequence& s, ConditionList& c) { return s.AddBlockBefore(2, c); },
       SeqModEverything, SequenceNfyData::None, {}},
      {"iterations of a loop", kLooped,
       [](CSequence& s, ConditionList& c) { return s.SetNumIterations(3, 1, 6, c); }, SeqModLoopIterations,
       SequenceNfyData::Loop, {2, 2, 3, 1}},
      {"trigger of a loop", kLooped, [](CSequence& s, ConditionList& c) { return s.SetLoopTrigger(2, 1, 1, c); },
       SeqModLoopTrigger, SequenceNfyData::Loop, {2, 2, 3, 1}},
      {"sync flag of block 1", kThree, [](CSequence& s, ConditionList& c) { return s.SetBlockSync(1, 1, c); },
       SeqModBlockSync, SequenceNfyData::Block, {1}},
      {"VXI trigger of block 2", kThree,
       [](CSequence& s, ConditionList& c) { return s.SetBlockVXITrigger(2, "01", c); }, SeqModBlockVxi,
       SequenceNfyData::Block, {2}},
      {"VXI trigger of a loop", kLooped,
       [](CSequence& s, ConditionList& c) { return s.SetLoopVXITrigger(3, 1, "01", c); }, SeqModLoopVxi,
       SequenceNfyData::Loop, {2, 2, 3, 1}},
      {"iterations and trigger of a loop", kLooped,
       [](CSequence& s, ConditionList& c) {
         s.DisableUpdate();
         s.SetNumIterations(2, 1, 9, c);
         s.SetLoopTrigger(2, 1, 1, c);
         s.EnableUpdate();
         return s.WriteSequence(c);
       },
       SeqModLoopOther, SequenceNfyData::Loop, {2, 2, 3, 1}},
      {"a loop deleted", kLooped, [](CSequence& s, ConditionList& c) { return s.DeleteLoop(2, 1, c); },
       SeqModLoopDeleted, SequenceNfyData::Loop, {2, 2, 3, 1}},
      {"a loop made", kThree,
       [](CSequence& s, ConditionList& c) { return s.SetLoop(1, 1, c, 2, 3, 0, "00"); }, SeqModLoopInserted,
       SequenceNfyData::Loop, {1, 1, 2, 1}},
      {"two ports of block 1", kThree,
       [](CSequence& s, ConditionList& c) {
         s.DisableUpdate();
         s.SetSegment(1, 1, "", c, SeqSegPause1);
         s.SetSegment(1, 3, "", c, SeqSegPause1);
         s.EnableUpdate();
         return s.WriteSequence(c);
       },
       SeqModEverything, SequenceNfyData::None, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.start);
    ConditionList conditions;
    Mark();
    ASSERT_EQ(0, c.edit(*sequence_, conditions)) << Messages(conditions);
    EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
    EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ:EVEN (")) << LogSinceMark();
    ASSERT_EQ(1u, view_.kinds.size());
    EXPECT_EQ(c.kind, view_.kinds[0]);
    const SequenceNfyData& data = view_.data[0];
    EXPECT_EQ(c.tag, data.tag);
    std::vector<unsigned long> told;
    if (c.tag == SequenceNfyData::Block) told = {data.block};
    if (c.tag == SequenceNfyData::Segment) told.assign(data.segment, data.segment + 2);
    if (c.tag == SequenceNfyData::Loop) told.assign(data.loop, data.loop + 4);
    EXPECT_EQ(c.data, told);
    // The model holds what the instrument answered.
    const std::string written = Text();
    CSequence* again = new CSequence;
    ASSERT_EQ(0, again->fromExpression(Answer(":SGEN:GLOB:SEQ?").c_str(), conditions)) << Messages(conditions);
    Dstring reread;
    EXPECT_EQ(0, again->asExpression(reread, conditions));
    EXPECT_EQ(written, reread.c_str());
    again->Release();
  }
}

// A new block gets the default length (multiplexer factor times loop levels) and a default
// segment by port type: "PAUSE0" on the input port, "PAUSE" elsewhere without a capture
// configuration.
TEST_F(SequenceExchangeTest, NewBlocksGetDefaultSegmentsByPortType) {
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->SetSegment(2, 2, "", conditions, SeqSegDontCare)) << Messages(conditions);
  ASSERT_EQ(0, sequence_->AddBlockAfter(0, conditions)) << Messages(conditions);
  EXPECT_EQ(80u, sequence_->GetBlockLength(1));
  EXPECT_STREQ("PAUSE", sequence_->GetSegment(1, 1).c_str());
  EXPECT_STREQ("PAUSE0", sequence_->GetSegment(1, 2).c_str());
  EXPECT_STREQ("PAUSE", sequence_->GetSegment(1, 3).c_str());
  EXPECT_EQ(SeqSegDontCare, sequence_->GetType(3, 2));
  ASSERT_EQ(0, sequence_->SetDefaultSegment(3, 2, conditions)) << Messages(conditions);
  EXPECT_EQ(SeqSegPause0, sequence_->GetType(3, 2));
  // A capture configuration gives the output ports "ACQUIRE"; another one beginning with a C
  // does not.
  const struct {
    const char* configuration;
    SeqSegType output;
  } configurations[] = {{":SGEN:GLOB:CONF:CAPT", SeqSegAcquire}, {":SGEN:GLOB:CONF:CCAP ONES", SeqSegPause}};
  for (const auto& c : configurations) {
    Send(c.configuration);
    ASSERT_EQ(0, sequence_->AddBlockAfter(0, conditions)) << Messages(conditions);
    EXPECT_EQ(c.output, sequence_->GetType(1, 1)) << c.configuration;
    EXPECT_EQ(SeqSegPause0, sequence_->GetType(1, 2)) << c.configuration;
    EXPECT_EQ(c.output, sequence_->GetType(1, 3)) << c.configuration;
  }
  Send(":SGEN:GLOB:CONF:ECO ZER");
}

// Before a run every segment of the sequence writes the pending changes of its pooled data
// source; pseudo segments name none.
TEST_F(SequenceExchangeTest, SegmentsOfTheSequenceWriteTheirPendingChanges) {
  VyrSegmentDs* ds = OpenNew("SEQSYNC", "01", 1, 8);
  ASSERT_NE(nullptr, ds);
  ConditionList conditions;
  SegmentBuffer* buffer = nullptr;
  ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions));
  ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, 8, conditions));
  ASSERT_EQ(0, ds->SetState(buffer, 2, 0, '1', conditions));
  sequence_->DisableUpdate();
  ASSERT_EQ(0, sequence_->SetSegment(2, 3, ds->GetSegmentName(), conditions, SeqSegNamed));
  sequence_->EnableUpdate();
  Mark();
  ASSERT_EQ(0, sequence_->SyncSegments(conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog("PATT:DATA ")) << LogSinceMark();
  Mark();
  ASSERT_EQ(0, sequence_->SyncSegments(conditions)) << Messages(conditions);
  EXPECT_EQ(0, CountInLog("PATT:DATA ")) << "nothing pending any more";
  EXPECT_EQ(0, ds->DestroyBuffer(buffer, conditions));
  VyrSegmentPool::FreeDs(ds);
}

// An answer that does not read leaves the sequence as it was, never half read (the instrument
// keeps an events text of nine events as it gets it).
TEST_F(SequenceExchangeTest, AFailedReadKeepsThePreviousModel) {
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->SetBlockLength(2, 160, conditions)) << Messages(conditions);
  view_.kinds.clear();
  Send(":SGEN:GLOB:SEQ:EVEN (3.0,(A,1,()),(,0,()),(,0,()),(,0,()),(,0,()),(,0,()),(,0,()),(,0,()),(,0,()))");
  Send(":SGEN:GLOB:SEQ " + Sequence(Block(320)));
  EXPECT_EQ(1, sequence_->ReadSequence(conditions, 1));
  EXPECT_EQ(std::vector<long>{61503}, TokenIds(conditions));
  EXPECT_STREQ("", sequence_->GetEventTable().GetName(0).c_str()) << "the events are emptied";
  EXPECT_EQ(3u, sequence_->GetNumBlocks());
  EXPECT_EQ(3u, sequence_->GetNumPorts());
  EXPECT_EQ(160u, sequence_->GetBlockLength(2));
  EXPECT_TRUE(view_.kinds.empty());
}

// The start-up reaches the model through the port information and the neighbour table.
TEST_F(SequenceExchangeTest, TheStartUpFindsTheModelThroughItsEntries) {
  CSequence::RegisterNeighbours();
  CSequence::EndNumLoopLevels();
  const panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  ConditionList conditions;
  EXPECT_EQ(0u, neighbours.isNumLoopLevelsInitialized());
  ASSERT_EQ(0, neighbours.initNumLoopLevels(conditions)) << Messages(conditions);
  EXPECT_EQ(1u, neighbours.isNumLoopLevelsInitialized());
  EXPECT_EQ(5u, CSequence::GetNumLoopLevels());
  CPortInfo::Init();
  CSequence* model = CPortInfo::GetSequence();
  ASSERT_NE(nullptr, model);
  EXPECT_EQ(0, neighbours.syncSegments(conditions));
  CPortInfo::End();
  EXPECT_EQ(nullptr, CPortInfo::GetSequence());
  CPortInfo::SetSequenceEntryPoints({});
  panelcore::GetNeighbours() = panelcore::Neighbours();
}

// Deleting the only block leaves one default block; the instrument never gets an empty sequence.
TEST_F(SequenceExchangeTest, DeletingTheOnlyBlockLeavesADefaultBlock) {
  Start(Sequence(Block(160)));
  ConditionList conditions;
  Mark();
  ASSERT_EQ(0, sequence_->DeleteBlock(1, conditions)) << Messages(conditions);
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:SEQ (3.0,,)"));
  ASSERT_EQ(1u, sequence_->GetNumBlocks());
  EXPECT_EQ(80u, sequence_->GetBlockLength(1));
  EXPECT_EQ(Written("(3.0,''," + Block() + ")"), Text());
}

// An edit costs the same commands whatever the length of the sequence (160 blocks of three
// segments are the instrument's 480 at most).
TEST_F(SequenceExchangeTest, AnEditOfALongSequenceSendsAsManyCommandsAsOfAShortOne) {
  auto commandsOfAnEdit = [this](unsigned long blocks) {
    std::string body = "(SEQ," + Block();
    for (unsigned long b = 1; b < blocks; ++b) body += ",''," + Block();
    Start(Sequence(body + ")"));
    ConditionList conditions;
    Mark();
    EXPECT_EQ(0, sequence_->SetBlockLength(1, 160, conditions)) << Messages(conditions);
    return CountInLog(Cmd(":").c_str());
  };
  const int one = commandsOfAnEdit(1);
  EXPECT_GT(one, 0);
  EXPECT_EQ(one, commandsOfAnEdit(160));
}

// Another client's change reaches the model through the dirty-flag poll, once; an unrelated
// header is not the model's, and with an unchanged answer nothing is parsed or told.
TEST_F(SequenceExchangeTest, AnotherClientsChangeArrivesThroughThePoll) {
  ConditionList conditions;
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions)) << Messages(conditions);
  view_.kinds.clear();
  Dstring handle;
  auto other = OtherClient(handle);
  Dstring answer;
  const std::string text = Sequence("(SEQ," + Block() + ",'Next'," + Block(160) + ")");
  ASSERT_EQ(0, other->Call(":" + handle + ":SGEN:GLOB:SEQ " + Dstring(text.c_str()), answer));
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions)) << Messages(conditions);
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->Update(conditions)) << Messages(conditions);
  ASSERT_EQ(1u, view_.kinds.size());
  EXPECT_EQ(SeqModEverything, view_.kinds[0]);
  EXPECT_EQ(2u, sequence_->GetNumBlocks());
  EXPECT_STREQ("Next", sequence_->GetLabel(2).c_str());
  ASSERT_EQ(0, sequence_->ReadSequence(conditions, 0));
  EXPECT_EQ(1u, view_.kinds.size()) << "an unchanged answer tells nothing";

  EXPECT_NE(0, sequence_->NfyMatchDirtyFlag("ALL"));
  EXPECT_NE(0, sequence_->NfyMatchDirtyFlag(Cmd(":SGEN:GLOB:SEQ")));
  EXPECT_NE(0, sequence_->NfyMatchDirtyFlag(Cmd(":SGEN:GLOB:SEQ:EVEN")));
  EXPECT_EQ(0, sequence_->NfyMatchDirtyFlag(Cmd(":SGEN:GLOB:SEQ:LLEV")));
  Mark();
  EXPECT_EQ(0, sequence_->NfyPortInfo(4, conditions));
  EXPECT_EQ(0, CountInLog("SEQ?")) << "a rename of a port does not read";
  EXPECT_EQ(0, sequence_->NfyPortInfo(1, conditions));
  EXPECT_EQ(1, CountInLog("SEQ?"));
}

// A text the model cannot write (loops that do not nest) is not sent: the instrument's sequence
// is read again and the error reported.
TEST_F(SequenceExchangeTest, LoopsThatDoNotNestAreNotSent) {
  Start(Sequence("(SEQ," + Block() + ",''," + Block() + ",''," + Block() + ",''," + Block() + ")"));
  ConditionList conditions;
  sequence_->DisableUpdate();
  ASSERT_EQ(0, sequence_->SetLoop(2, 1, conditions, 2, 2, 0, "00"));
  ASSERT_EQ(0, sequence_->SetLoop(3, 2, conditions, 2, 2, 0, "00"));
  sequence_->EnableUpdate();
  Mark();
  EXPECT_EQ(1, sequence_->WriteSequence(conditions));
  EXPECT_EQ(std::vector<long>{61502}, TokenIds(conditions));
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:SEQ ("));
  EXPECT_EQ(0u, sequence_->GetLoopStatus(2, 1)) << "the instrument's sequence is back";
  EXPECT_EQ(4u, sequence_->GetNumBlocks());
}

// The module events are read with the sequence and written with it; quotes in names and
// qualifier texts stay within their fields.
TEST_F(SequenceExchangeTest, EventsTravelWithTheSequence) {
  CSequence::CEventTable& events = sequence_->GetEventTable();
  ASSERT_EQ(1u, events.GetNumQualifiers(0)) << "the instrument's default events";
  EXPECT_STREQ("IGNORE", events.GetQualifierBoards(0, 0).c_str());
  events.SetName(3, "Say \"hi\"");
  events.SetEnabled(3, 1);
  events.SetQualifierCommand(3, 0, "it's");
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->SetBlockLength(1, 160, conditions)) << Messages(conditions);
  EXPECT_STREQ("Say \"hi\"", events.GetName(3).c_str());
  EXPECT_STREQ("it's", events.GetQualifierCommand(3, 0).c_str());
  EXPECT_EQ(1u, events.IsEventEnabled("Say \"hi\""));
  const std::string answer = Answer(":SGEN:GLOB:SEQ:EVEN?");
  EXPECT_NE(std::string::npos, answer.find("'it''s'")) << answer;
}

// Labels with quotes are written doubled and read back as they were.
TEST_F(SequenceExchangeTest, LabelsKeepTheirQuotes) {
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->SetLabel(2, "A\"B';", conditions)) << Messages(conditions);
  EXPECT_STREQ("A\"B';", sequence_->GetLabel(2).c_str());
  EXPECT_EQ(3u, sequence_->GetNumBlocks());
}
