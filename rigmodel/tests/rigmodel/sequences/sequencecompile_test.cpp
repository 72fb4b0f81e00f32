// sequencecompile_test.cpp - FORCe compiles the sequence on the demo system: texts, blocks, segments
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "rigmodel/sequenceparser.h"
#include "recordinginfo.h"
#include "rigmodel/sequences/seqblockcheck.h"
#include "sequencefixture.h"
#include "rigmodel/sequences/portinfo.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

using Strings = std::vector<std::string>;

// A data module that counts the blocks the compile registers and synchronises in every
// synchronised one.
class CountingInfo : public RecordingInfo {
public:
  explicit CountingInfo(int& blocks) : RecordingInfo(kKindR2318a, "0199001", 0, 98), blocks_(blocks) {}
  ExState CheckBlock(SeqBlockCheck& check, ConditionList&) override {
    check.takesPart[0] = check.mode != 0;
    ++blocks_;
    return 0;
  }

private:
  int& blocks_;
};

std::string BlockText(const std::string& options, const std::string& entries, int length = 80) {
  return "(BLOCK,0," + std::to_string(length) + ",0,'00'," + options + entries + ")";
}

class SequenceCompileTest : public SequenceFixture {
protected:
  void SetUp() override {
    SequenceFixture::SetUp();
    parser->AppendModuleSet().Append(std::make_unique<CountingInfo>(blocks));
  }
  // Sets the sequence text and compiles it with FORCe HARD: the refusal's tokens, none when
  // it compiled.
  Strings Compile(const std::string& text) {
    if (Run((":_GEN:SGEN:GLOB:SEQ " + text).c_str()) != 0) return ErrorTokens("_GEN");
    if (Run(":_GEN:SGEN:GLOB:SEQ:FORC HARD") == 0) return {};
    return ErrorTokens("_GEN");
  }
  int blocks = 0;
};

TEST_F(SequenceCompileTest, SoftCompilesOnlyAChangedSequenceAndHardAlways) {
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
  EXPECT_EQ(blocks, 1) << "the default sequence has one block";
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC SOFT");
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC");
  EXPECT_EQ(blocks, 1) << "nothing changed: nothing compiled";
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
  EXPECT_EQ(blocks, 2);
  Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'A',(SEQ," + BlockText("()", "") + ",'B',(LOOP5,0,INF,'00'," +
         BlockText("()", "") + ")))");
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC SOFT");
  EXPECT_EQ(blocks, 4) << "a changed text compiles on SOFT";
}

// Ten unused events behind the version, event 6 used under the name E6.
std::string EventsWithE6(const std::string& version = "3.0") {
  std::string text = "(" + version;
  for (int i = 1; i <= 10; ++i)
    text += i == 6 ? ",('E6',1,(('x','xxxxxxxx','xx',IGNORE)))" : ",(,0,(('x','xxxxxxxx','xx',IGNORE)))";
  return text + ")";
}

std::string InLoop5(const std::string& item) {
  return "(3.0,'',(LOOP5,0,INF,'00'," + item + "))";
}

TEST_F(SequenceCompileTest, TextRulesOfTheCompileAsTable) {
  ASSERT_EQ(Run((":_GEN:SGEN:GLOB:SEQ:EVEN " + EventsWithE6()).c_str()), 0);
  const struct {
    std::string text;
    Strings tokens;
  } cases[] = {
      {InLoop5(BlockText("()", "")), {}},
      {"(3,'',(LOOP5,0,INF,'00'," + BlockText("()", "") + "))", {"SEQ_VERSION_ERROR"}},
      {InLoop5(BlockText("()", "", 0)), {"SEQ_LOOP_VECTORS"}},
      {InLoop5("(BLOCK,0,80.0,0,'00',())"), {"SEQ_LOOP_VECTORS"}},
      {InLoop5("(BLOCK,2,80,0,'00',())"), {"SEQ_TRIGGER"}},
      {InLoop5("(BLOCK,0,80,2,'00',())"), {"SEQ_WAVE_TRIGGER"}},
      {InLoop5("(BLOCK,0,80,0,'12',())"), {"SEQ_VXI_TRIGGERS"}},
      {InLoop5("(LOOP1,0,3,'00',(BLOCK,1,80,0,'00',()))"), {"SEQ_TRIGGER_LOOP_1"}},
      {InLoop5("(LOOP1,0,3,'00',(BLOCK,0,80,0,'01',()))"), {"SEQ_VXI_TRIGGER_LOOP_1"}},
      {InLoop5("(BLOCK,0,80,0,'00','SYNC')"), {"SEQ_REACT_EXPRESSIONS"}},
      {"(2.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',SYNC)))", {"SEQ_REACT_EXPRESSIONS"}},
      {InLoop5("(BLOCK,0,80,0,'00',SYNC)"), {}},
      {InLoop5("(LOOP2,0,3,'00',(BLOCK,0,80,0,'00',SYNC))"),
       {"SEQ_SYNC_COUNTED_LOOP_START_OR_WITHIN_LOOP1"}},
      {InLoop5("(LOOP1,0,3,'00',(BLOCK,0,80,0,'00',(('E6','',0,'00'))))"), {}},
      {InLoop5("(LOOP1,0,3,'00',(BLOCK,0,80,0,'00',(('DEFAULT','',0,'00'))))"),
       {"SEQ_DEFERRED_LOOP1_CONFLICT"}},
      {InLoop5("(BLOCK,0,80,0,'00',(('NONE','',0,'00')))"), {"SEQ_REACT_EVENT"}},
      {InLoop5("(BLOCK,0,80,0,'00',(('E6','END',0,'00')))"), {}},
      {InLoop5("(SEQ,(BLOCK,0,80,0,'00',(('E6','END',0,'00'))),'',"
               "(BLOCK,0,80,0,'00',(('E6','X',0,'00'))))"),
       {"SEQ_UNRESOLVED_LABELS"}},
      {InLoop5("(SEQ,(BLOCK,0,80,0,'00',(('E6','LATER',0,'00'))),'LATER',"
               "(BLOCK,0,80,0,'00',()))"),
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Compile(c.text), c.tokens) << c.text;
}

TEST_F(SequenceCompileTest, UnresolvedTargetsAreNamedInTheOrderOfTheirFirstUse) {
  ASSERT_EQ(Run((":_GEN:SGEN:GLOB:SEQ:EVEN " + EventsWithE6()).c_str()), 0);
  ASSERT_EQ(Run((":_GEN:SGEN:GLOB:SEQ " +
                 InLoop5("(SEQ,(BLOCK,0,80,0,'00',(('E6','END',0,'00'))),'',"
                         "(BLOCK,0,80,0,'00',(('E6','X',0,'00'))))")).c_str()), 0);
  EXPECT_EQ(Run(":_GEN:SGEN:GLOB:SEQ:FORC"), 1);
  EXPECT_NE(NextError("_GEN").find("labels it does not define: END, X\""), std::string::npos);
}

TEST_F(SequenceCompileTest, FastBitSynchronisationOnlyWatchesLoop1) {
  Answer(":_GEN:SGEN:GLOB:SYNC:SMOD FBSY");
  EXPECT_EQ(Compile(InLoop5("(LOOP2,0,3,'00',(BLOCK,0,80,0,'00',SYNC))")), Strings{});
  EXPECT_EQ(Compile(InLoop5("(LOOP1,0,3,'00',(BLOCK,0,80,0,'00',SYNC))")),
            Strings{"SEQ_FAST_BITSYNC_COUNTED_LOOP_WITHIN_LOOP1"});
}

TEST_F(SequenceCompileTest, EventsTextRulesAsTable) {
  const struct {
    std::string events;
    Strings tokens;
  } cases[] = {
      {EventsWithE6(), {}},
      {EventsWithE6("2.0"), {}},
      {EventsWithE6("3"), {"SEQ_EVENTS_VERSION_ERROR"}},
      {EventsWithE6("1.0"), {"SEQ_EVENTS_VERSION_ERROR"}},
      {"(3.0,(,0,(('x','xxxxxxxx','xx',IGNORE))))", {"SEQ_EVENTS_SYNTAX_ERROR"}},
      {"()", {"SEQ_EVENTS_SYNTAX_ERROR"}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Run((":_GEN:SGEN:GLOB:SEQ:EVEN " + c.events).c_str()), 0) << c.events;
    EXPECT_EQ(Run(":_GEN:SGEN:GLOB:SEQ:FORC"), c.tokens.empty() ? 0 : 1) << c.events;
    EXPECT_EQ(ErrorTokens("_GEN"), c.tokens) << c.events;
  }
}

TEST_F(SequenceCompileTest, SixtyBlocksFitButNotInsideALoop1) {
  std::string blocks = "(SEQ";
  for (int i = 0; i < 60; ++i) blocks += std::string(i == 0 ? "," : ",'',") + BlockText("()", "");
  blocks += ")";
  EXPECT_EQ(Compile(InLoop5(blocks)), Strings{});
  EXPECT_EQ(Compile(InLoop5("(LOOP1,0,2,'00'," + blocks + ")")), Strings{"SEQ_LOOPS_BLOCKS_1"});
  ASSERT_EQ(Run(":_GEN:SGEN:GLOB:SEQ:FORC HARD"), 1);
  EXPECT_EQ(NextError("_GEN"),
            "-300,\"Device-specific error;53817 Blocks and LOOP1 loops number 61, more than 60\"");
}

TEST_F(SequenceCompileTest, AFailedCompileKeepsTheTextAndTheChangedMark) {
  const std::string text = InLoop5(BlockText("()", "", 0));
  EXPECT_EQ(Compile(text), Strings{"SEQ_LOOP_VECTORS"});
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), text);
  EXPECT_TRUE(parser->AnalyzerSyncList().empty());
  EXPECT_EQ(Refused(":_GEN:SGEN:GLOB:SEQ:FORC SOFT"), Strings{"SEQ_LOOP_VECTORS"})
      << "still marked changed: SOFT compiles again";
  const int before = blocks;
  EXPECT_EQ(Compile(InLoop5(BlockText("()", ""))), Strings{});
  EXPECT_EQ(blocks, before + 1);
}

}  // namespace

namespace {

// Two analyzer ports of two terminals in receive mode ECO; terminal 1 of port 1 connected to
// analyzer connector 1 (the offline analyzer gets a front end for it).
class SequenceSegmentsTest : public SequenceCompileTest {
protected:
  void SetUp() override {
    SequenceCompileTest::SetUp();
    Answer(":_GEN:DIAG:PROP:STR \"PRODNO\",\"0103001\",\"R2319A\";"
           ":_GEN:DIAG:PROP:UNS \"CONNTYPE\",\"0103001\",1");
    Answer(std::string(":_GEN:DIAG:PROP:STR \"KESS_REC_MODE\",\"") +
           parser->SyncAnalyzerPin().c_str() + "\",\"ECO\"");
    Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2;:_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2");
    Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
    Answer(":_GEN:EDIT:SEGM:CRE? \"LocalSegments/S\",MEM");
    Answer(":_GEN:EDIT:SEGM1:PATT:COD \"01\";:_GEN:EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,2;"
           ":_GEN:EDIT:SEGM1:PATT:MOD:INS 0,VECT,BEF,80");
    Answer(":_GEN:EDIT:SEGM1:SAVE;:_GEN:EDIT:SEGM1:CLOS");
  }
  static std::string Text(const std::string& entries) {
    return InLoop5("(BLOCK,0,80,0,'00',()," + entries + ")");
  }
};

TEST_F(SequenceSegmentsTest, SegmentEntriesAsTable) {
  const struct {
    std::string entries;
    Strings tokens;
  } cases[] = {
      {"'S',0,0,PAUSE,0,0", {}},
      {"PAUSE,1,0,EXPECTED0,2,0", {}},
      {"'S',0,0,'MISSING',0,0", {"SEQ_SEGMENT_DOES_NOT_EXIST"}},
      {"'S',0,0,'PAUSE',0,0", {"SEQ_SEGMENT_DOES_NOT_EXIST"}},
      {"PAUSE,0,0,PAUSE0,0,0", {"SEQ_KEYWORD_NOT_KNOWN_OR_NOT_AVAILABLE"}},
      {"PAUSE,3,0,PAUSE,0,0", {"SEQ_INVALID_FILL_MODE"}},
      {"PAUSE,0.0,0,PAUSE,0,0", {"SEQ_SEGMENT"}},
      {"PAUSE,0,1,PAUSE,0,0", {"SEQ_INVALID_ATTACH_MODE"}},
      {"PAUSE,0,(0),PAUSE,0,0", {"SEQ_SYNTAX_ERROR"}},
      {"(S),0,0,PAUSE,0,0", {"SEQ_SYNTAX_ERROR"}},
      {"7,0,0,PAUSE,0,0", {"SEQ_SEGMENT"}},
      {"PAUSE,0,0", {"SEQ_SEGMENTS_PORTS"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Compile(Text(c.entries)), c.tokens) << c.entries;
}

TEST_F(SequenceSegmentsTest, EverySegmentHandedOutGoesBack) {
  EXPECT_EQ(Compile(Text("'S',0,0,'S',0,0")), Strings{});
  EXPECT_EQ(Compile(Text("'S',0,0,'MISSING',0,0")), Strings{"SEQ_SEGMENT_DOES_NOT_EXIST"});
  KESS_DBInterface* database = KessAdmTransActionHdlg::GetDbInterface();
  STSegment* segment = nullptr;
  ASSERT_EQ(database->LookForObject("S", KessAdmTransActionHdlg::GetSettingName(), segment), 1);
  EXPECT_NE(database->PassBack(reinterpret_cast<STItem*>(segment)), 0);
  EXPECT_EQ(database->PassBack(reinterpret_cast<STItem*>(segment)), 0)
      << "the compiles kept no hand-out of their own";
}

TEST_F(SequenceSegmentsTest, TheSyncListNamesTheConnectedAnalyzerTerminals) {
  EXPECT_EQ(Compile(Text("PAUSE,0,0,PAUSE,0,0")), Strings{});
  ASSERT_EQ(parser->AnalyzerSyncList().size(), 1u);
  const SequenceParser::AnalyzerSyncItem& item = parser->AnalyzerSyncList()[0];
  EXPECT_EQ((std::vector<unsigned>{item.group, item.module, item.connector, item.port,
                                   item.terminal}),
            (std::vector<unsigned>{1, 3, 1, 1, 1}));
  EXPECT_EQ(Compile(Text("PAUSE,0,0,PAUSE0,0,0")), Strings{"SEQ_KEYWORD_NOT_KNOWN_OR_NOT_AVAILABLE"});
  EXPECT_TRUE(parser->AnalyzerSyncList().empty()) << "a failed compile leaves the list empty";
}

}  // namespace

namespace {

TEST_F(SequenceSegmentsTest, KeywordsFollowTheReceiveMode) {
  const struct {
    const char* mode;
    const char* word;
    Strings tokens;
  } cases[] = {
      {"ECO", "EXPECTED1", {}},
      {"ECO", "DONTCARE", {"SEQ_KEYWORD_NOT_KNOWN_OR_NOT_AVAILABLE"}},
      {"ECAP", "DONTCARE", {}},
      {"CCAP", "DONTCARE", {}},
      {"CCAP", "ACQUIRE", {"SEQ_KEYWORD_NOT_KNOWN_OR_NOT_AVAILABLE"}},
      {"CAPT", "ACQUIRE", {}},
      {"CAPT", "EXPECTED0", {"SEQ_KEYWORD_NOT_KNOWN_OR_NOT_AVAILABLE"}},
      {"CAPT", "'S'", {"SEQ_SEGMENT_IN_ACQUISITION"}},
      {"ECAP", "'S'", {}},
  };
  for (const auto& c : cases) {
    Answer(std::string(":_GEN:DIAG:PROP:STR \"KESS_REC_MODE\",\"") +
           parser->SyncAnalyzerPin().c_str() + "\",\"" + c.mode + "\"");
    EXPECT_EQ(Compile(Text(std::string("PAUSE,0,0,") + c.word + ",0,0")), c.tokens)
        << c.mode << " " << c.word;
  }
}

}  // namespace

namespace {

// An analyzer port on both analyzer connectors in receive mode ECO and a segment of one trace,
// "N" (pattern data) or "W" (a PRWS), stored in the setting.
class NarrowSegmentTest : public SequenceCompileTest {
protected:
  void SetUp() override {
    SequenceCompileTest::SetUp();
    FitDemoPins();
    Answer(std::string(":_GEN:DIAG:PROP:STR \"KESS_REC_MODE\",\"") +
           parser->SyncAnalyzerPin().c_str() + "\",\"ECO\"");
    Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2");
    Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
    Answer(":_GEN:SGEN:CONN:PDAT1:TERM2 (@0103002)");
    Store("N", SegTypeMemory);
    Store("W", SegTypePrws);
  }
  static void Store(const char* name, int type, unsigned length = 80, bool rotating = false) {
    KESS_DBInterface* database = KessAdmTransActionHdlg::GetDbInterface();
    STSegment* segment = nullptr;
    ASSERT_NE(database->GetObject(name, KessAdmTransActionHdlg::GetSettingName(), segment, 1, 0), 0);
    segment->SetWidth(1);
    segment->SetLength(length);
    segment->SetCoding(STCString(SegCoding01));
    segment->SetSemantic(type == SegTypeMemory ? 1 : 2);
    SegSetType(segment, type);
    segment->SetParameter(SegPolynomS, STCString("2^7-1"));
    if (rotating) segment->SetParameter(SegRotatingS, STCString("ON"));
    else segment->RemParameter(SegRotatingS);
    const std::vector<unsigned char> trace((length + 7) / 8, 0x5A);
    segment->GetByteStream().put(trace.data(), trace.size());
    ConditionList conditions;
    ASSERT_EQ(database->SaveObject(segment, conditions), 0);
    database->PassBack(reinterpret_cast<STItem*>(segment));
  }
  static std::string Text(const std::string& entry) {
    return InLoop5("(BLOCK,0,80,0,'00',()," + entry + ")");
  }
};

TEST_F(NarrowSegmentTest, APatternSegmentCoversThePortUnlessAFillModePlaysTheRest) {
  // Two terminals of one trace each, one trace in the segment.
  ASSERT_EQ(Run((":_GEN:SGEN:GLOB:SEQ " + Text("'N',0,0")).c_str()), 0);
  EXPECT_NE(Run(":_GEN:SGEN:GLOB:SEQ:FORC HARD"), 0);
  const std::string error = NextError("_GEN");
  EXPECT_NE(error.find("segment \"\"N\"\" of setting \"\"UNTITLED\"\" has 1 traces, the port is 2 "
                       "wide"),
            std::string::npos)
      << error;
  ErrorTokens("_GEN");
  EXPECT_EQ(Compile(Text("'N',1,0")), Strings{}) << "a fill mode plays the missing traces";
  EXPECT_EQ(Compile(Text("'W',0,0")), Strings{}) << "PRWS data is no pattern data";
  Answer(":_GEN:SGEN:CONN:PDAT1:REM");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
  EXPECT_EQ(Compile(Text("'N',0,0")), Strings{})
      << "the width counts the terminals up to the last connected one";
}

// The compile reads the demo's multiplexer factor 16: a block of 80 vectors is 5 words, and a
// rotating segment without fill plays 16 of its vectors per word on the analyzer's connector,
// so it must hold 80 of them.
TEST_F(NarrowSegmentTest, ARotatingSegmentHoldsTheBlock) {
  Answer(":_GEN:SGEN:CONN:PDAT1:REM");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
  const struct {
    unsigned length;
    bool rotating;
    int fill;
    Strings tokens;
  } cases[] = {
      {79, true, 0, {"SEQ_SEGMENT_TOO_SHORT"}},
      {80, true, 0, {}},
      {4, true, 1, {}},
      {16, false, 0, {}},  // streamed: a whole number of words, shorter than the block
  };
  for (const auto& c : cases) {
    Store("R", SegTypeMemory, c.length, c.rotating);
    EXPECT_EQ(Compile(Text("'R'," + std::to_string(c.fill) + ",0")), c.tokens)
        << c.length << " " << c.rotating << " " << c.fill;
  }
  Store("R", SegTypeMemory, 79, true);
  ASSERT_EQ(Run((":_GEN:SGEN:GLOB:SEQ " + Text("'R',0,0")).c_str()), 0);
  EXPECT_NE(Run(":_GEN:SGEN:GLOB:SEQ:FORC HARD"), 0);
  const std::string error = NextError("_GEN");
  EXPECT_NE(error.find("has 79 vectors, the block needs 80"), std::string::npos) << error;
  ErrorTokens("_GEN");
}

TEST(ConnectorAssignment, EntriesPerTerminalTraceAsTable) {
  using Assignment = SequenceParser::ConnectorAssignment;
  struct Terminal {
    const char* pin;
    int traces;
  };
  const struct {
    const char* what;
    std::vector<Terminal> terminals;
    bool prws;
    unsigned groupSize;
    Strings tokens;
    std::vector<std::vector<unsigned>> entries;  // connector index, trace, width
  } cases[] = {
      {"one trace each, an open terminal between",
       {{"0102003", 1}, {"", 0}, {"0102005", 2}, {"", 0}}, false, 1, {},
       {{2, 0, 4}, {4, 2, 4}, {3, 3, 4}}},
      {"the second trace one connector group further down", {{"0102005", 2}}, false, 2, {},
       {{4, 0, 2}, {2, 1, 2}}},
      {"PRWS in passes over the terminals", {{"0102003", 2}, {"0102004", 2}}, true, 1, {},
       {{2, 0, 4}, {3, 1, 4}, {1, 2, 4}, {2, 3, 4}}},
      {"PRWS over an open terminal", {{"0102003", 1}, {"", 0}, {"0102006", 1}}, true, 1, {},
       {{2, 0, 3}, {5, 2, 3}}},
      {"PRWS on terminals of one and two traces", {{"0102003", 1}, {"0102004", 2}}, true, 1,
       {"SEQ_PRWS_CAC_CONFLICT"}, {}},
      {"traces before connector 1", {{"0102001", 2}}, false, 1,
       {"SEQ_CONNECTOR_INDEX_BEYOND_MODULE"}, {}},
      {"PRWS traces before connector 1", {{"0102002", 2}, {"0102001", 2}}, true, 1,
       {"SEQ_CONNECTOR_INDEX_BEYOND_MODULE"}, {}},
      {"no terminal connected", {{"", 0}}, false, 1, {}, {}},
  };
  for (const auto& c : cases) {
    PortInfo port(static_cast<unsigned>(c.terminals.size()), "INPUT_PORT");
    for (unsigned t = 0; t < c.terminals.size(); ++t) {
      port.SetTerminalPin(t, c.terminals[t].pin);
      port.SetTerminalWidth(t, c.terminals[t].traces);
    }
    std::vector<Assignment> entries;
    ConditionList conditions;
    const ExState state = SequenceParser::AssignConnectors(
        port, 3, c.prws, [&](unsigned, unsigned, unsigned) { return c.groupSize; }, 7, entries,
        conditions);
    EXPECT_EQ(state, c.tokens.empty() ? 0 : 2) << c.what;
    EXPECT_EQ(Tokens(conditions), c.tokens) << c.what;
    std::vector<std::vector<unsigned>> found;
    for (const Assignment& a : entries) {
      EXPECT_EQ(a.group, 1u);
      EXPECT_EQ(a.module, 2u);
      EXPECT_EQ(a.port, 3u);
      found.push_back({a.connector, a.trace, a.width});
    }
    if (c.tokens.empty()) {
      EXPECT_EQ(found, c.entries) << c.what;
    }
  }
}

}  // namespace

namespace {

// In small-segments mode a synchronised block of 100 vectors is expanded and owes a further
// block that repeats it; a text that ends after it is refused.
TEST_F(SequenceCompileTest, AnExpandedSyncBlockNeedsABlockAfterIt) {
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1");
  Answer(":_GEN:SGEN:GLOB:SEQ:SSEG ON");
  const struct {
    const char* text;
    Strings tokens;
  } cases[] = {
      {"(3.0,'A',(SEQ,(BLOCK,0,100,0,'00',SYNC,PAUSE,0,0),'',"
       "(LOOP5,0,INF,'00',(BLOCK,0,100,0,'00',(),PAUSE,0,0))))",
       {}},
      {"(3.0,'A',(SEQ,(BLOCK,0,100,0,'00',SYNC,PAUSE,0,0)))",
       {"SMALL_SEGMENTS__AFTER_SYNC_BLOCK_ANOTHER_BLOCK_REQUIRED",
        "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Compile(c.text), c.tokens) << c.text;
  Answer(":_GEN:SGEN:GLOB:SEQ:SSEG OFF");
  EXPECT_EQ(Compile(cases[1].text), Strings{"SEQ_VECTORS_MUX"}) << "outside the mode no expansion";
}

}  // namespace
