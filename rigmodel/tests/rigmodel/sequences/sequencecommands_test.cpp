// sequencecommands_test.cpp - the sequence, synchronisation and measurement commands on the demo system
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "../demomodelfixture.h"
#include "sequencefixture.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/unrolledsequence.h"
#include "sequencerules.h"

namespace {

using Strings = std::vector<std::string>;
using Handler = KessAdmTransActionHdlg;

const char* const kDefaultSequence = "(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))";

std::string SequenceSet(const std::string& text) { return ":_GEN:SGEN:GLOB:SEQ " + text; }

class SequenceCommandsTest : public SequenceFixture {
protected:
  void AppendDataPorts(int count) {
    for (int i = 0; i < count; ++i) Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2");
  }

  // The firmware's error check, switched in a transaction of the handle's session.
  static void SetErrorCheck(int flag) {
    FirmwareInterface* firmware = Handler::GetFirmwareInterface();
    const unsigned short session = Handler::GetSessionId();
    ASSERT_EQ(firmware->BeginTransaction(session), 0);
    EXPECT_EQ(firmware->SetErrorCheckFlag(flag, session), 0);
    ASSERT_EQ(firmware->EndTransaction(VcRcKeepRecord, session), 0);
  }
};

TEST_F(SequenceCommandsTest, StartUpWritesTheDefaultTextsForTheCentralClockModule) {
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), kDefaultSequence);
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:LLEV?"), "5");
  const std::string events = Answer(":_GEN:SGEN:GLOB:SEQ:EVEN?");
  EXPECT_EQ(events.rfind("(3.0,(,0,(('x','xxxxxxxx','xx',IGNORE)))", 0), 0u) << events;
  std::size_t ignored = 0;
  for (std::size_t at = events.find("IGNORE"); at != std::string::npos;
       at = events.find("IGNORE", at + 1))
    ++ignored;
  EXPECT_EQ(ignored, 10u);
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:AVA?"), "TRUE") << "the analyzer has a receive mode";
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:USED?"), "FALS");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:ALIS?"), "(@)");
  EXPECT_EQ(parser->SyncAnalyzerPin(), "0103001");
  EXPECT_TRUE(parser->CentralClock());
}

TEST_F(SequenceCommandsTest, TextsAreSetAndAnUnchangedTextMarksNothing) {
  const std::string text = "(3.0,'Main',(LOOP5,0,INF,'00',(BLOCK,0,160,0,'00',())))";
  Answer(SequenceSet(text));
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), text);
  const std::string events = "(3.0,(A,1,(('1','xxxxxxxx','xx',IGNORE))))";
  Answer(":_GEN:SGEN:GLOB:SEQ:EVEN " + events);
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:EVEN?"), events);

  // While the model runs the system, a command that changes the sequence is refused; setting
  // the text it already holds is not.
  Handler::Current()->running = 1;
  Answer(SequenceSet(text));
  EXPECT_EQ(FirstRefusal(SequenceSet(kDefaultSequence)), "KESS_ADM_INVALID_COMMAND_IN_RUN_STATE");
  Handler::Current()->running = 0;
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), text);
}

TEST_F(SequenceCommandsTest, TheTextIsCheckedWhenSet) {
  const struct {
    const char* text;
    const char* token;  // null: accepted
  } cases[] = {
      {"(3.0,'')", "SEQ_SYNTAX_ERROR"},
      {"(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())),4)", "SEQ_SYNTAX_ERROR"},
      {"(3.0,(1),(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))", "SEQ_SYNTAX_ERROR"},
      {"(4.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))", "SEQ_VERSION_ERROR"},
      {"(Three,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))", "SEQ_VERSION_ERROR"},
      {"(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',(),A,0,0)))", "SEQ_SEGMENTS_PORTS"},
      {"(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80)))", "SEQ_SEGMENTS_PORTS"},
      {"(1.0,'',(LOOP5,0,INF,(BLOCK,0,80)))", nullptr},
      {"(2.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))", nullptr},
      {"(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',SYNC)))", nullptr},
  };
  for (const auto& c : cases) {
    if (c.token == nullptr) {
      Answer(SequenceSet(c.text));
      EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), c.text);
    } else {
      EXPECT_EQ(FirstRefusal(SequenceSet(c.text)), c.token) << c.text;
    }
  }
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:USED?"), "TRUE") << "the last text synchronises";
  // A refused text leaves the stored one.
  FirstRefusal(SequenceSet("(4.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))"));
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), cases[9].text);
}

TEST_F(SequenceCommandsTest, EightPortsAndSixtyOneBlocksUseTooManySegments) {
  AppendDataPorts(8);
  auto sequence = [](int blocks) {
    std::string items;
    for (int b = 0; b < blocks; ++b) {
      items += b == 0 ? "(BLOCK,0,80,0,'00',()" : ",'',(BLOCK,0,80,0,'00',()";
      for (int p = 0; p < 8; ++p) items += ",PAUSE,0,0";
      items += ")";
    }
    return "(3.0,'',(LOOP5,0,INF,'00',(SEQ," + items + ")))";
  };
  Answer(SequenceSet(sequence(60)));
  const Strings tokens = Refused(SequenceSet(sequence(61)));
  ASSERT_EQ(tokens, Strings{"SEQ_TOO_MANY_SEGMENTS_USED"});
  Run(SequenceSet(sequence(61)).c_str());
  EXPECT_NE(NextError("_GEN").find("488"), std::string::npos);
}

// The generator-only system SYS1 of the default description has nothing that synchronises.
class GeneratorOnlyTest : public ModelFixture {};

TEST_F(GeneratorOnlyTest, SyncWithoutAnAnalyzerThatSynchronisesIsRefused) {
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  EXPECT_EQ(Run(":_GEN:SGEN:GLOB:SYNC:AVA?"), 0);
  EXPECT_EQ(answer, "FALS");
  EXPECT_EQ(Run(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',SYNC)))"), 1);
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{"SEQ_SYNC_NOT_AVAILABLE"});
}

// The rules of the walk that the compile runs over the stored text.
TEST_F(SequenceCommandsTest, LabelsSeqItemsAndLoopsFollowTheirRules) {
  const struct {
    const char* text;
    const char* token;  // null: accepted
  } cases[] = {
      {"(3.0,'Main',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',()),'A9',"
       "(BLOCK,0,80,0,'00',()),'_9',(BLOCK,0,80,0,'00',()))))", nullptr},
      {"(3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',()),'END',(BLOCK,0,80,0,'00',()))))",
       "SEQ_RESERVED_LABEL"},
      {"(3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',()),'9A',(BLOCK,0,80,0,'00',()))))",
       "SEQ_LABEL_CHARACTERS"},
      {"(3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',()),'A-B',(BLOCK,0,80,0,'00',()))))",
       "SEQ_LABEL_CHARACTERS"},
      {"(3.0,'Main',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',()),'Main',"
       "(BLOCK,0,80,0,'00',()))))", "SEQ_DUPLICATE_LABEL"},
      {"(3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',()),(1),(BLOCK,0,80,0,'00',()))))",
       "SEQ_SYNTAX_ERROR"},
      {"(3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',()),'A')))", "SEQ_SYNTAX_ERROR"},
      {"(1.0,'9-9',(LOOP5,0,INF,(SEQ,(BLOCK,0,80),'END',(BLOCK,0,80))))", nullptr},
      {"(3.0,'',(LOOP5,0,INF,'00',(LOOP4,0,2,'00',(LOOP4,0,2,'00',(BLOCK,0,80,0,'00',())))))",
       "SEQ_LOOP_NESTING"},
      {"(3.0,'',(LOOP5,0,INF,'00',(LOOP4,0,2,'00',(LOOP3,0,2,'00',(BLOCK,0,80,0,'00',())))))",
       nullptr},
      {"(3.0,'',(LOOP5,0,INF,'00',(LOOP4,0,1048577,'00',(BLOCK,0,80,0,'00',()))))",
       "SEQ_LOOP_ITERATIONS"},
      {"(3.0,'',(LOOP5,0,INF,'00',(LOOP4,0,0,'00',(BLOCK,0,80,0,'00',()))))",
       "SEQ_LOOP_ITERATIONS"},
      {"(3.0,'',(LOOP5,0,10,'00',(BLOCK,0,80,0,'00',())))", "SEQ_LOOP_LEVEL_NOT_INF"},
      {"(3.0,'',(LOOP5,0,INF,'00',(LOOP4,0,INF,'00',(BLOCK,0,80,0,'00',()))))",
       "SEQ_LOOP_LEVEL_INF"},
      {"(3.0,'',(LOOP5,2,INF,'00',(BLOCK,0,80,0,'00',())))", "SEQ_TRIGGER"},
      {"(3.0,'',(LOOP5,0,INF,'00',(LOOP1,1,2,'00',(BLOCK,0,80,0,'00',()))))",
       "SEQ_TRIGGER_LOOP_1"},
      {"(3.0,'',(LOOP5,0,INF,'02',(BLOCK,0,80,0,'00',())))", "SEQ_VXI_TRIGGERS"},
      {"(3.0,'',(LOOP5,0,INF,'00',(LOOP1,0,2,'01',(BLOCK,0,80,0,'00',()))))",
       "SEQ_VXI_TRIGGER_LOOP_1"},
      {"(3.0,'',(LOOP5,0,INF,'11',(LOOP1,0,1,'01',(BLOCK,0,80,0,'00',()))))", nullptr},
      {"(3.0,'',(LOOP5,0,INF,'00',(JUMP,(BLOCK,0,80,0,'00',()))))", "SEQ_UNEXPECTED_TOKEN"},
  };
  for (const auto& c : cases) {
    Answer(SequenceSet(c.text));
    ConditionList conditions;
    SequenceParser::WalkState walk;
    const ExState state = parser->WalkSequence(walk, conditions);
    if (c.token == nullptr) {
      EXPECT_EQ(state, 0) << c.text << ": " << testing::PrintToString(Tokens(conditions));
    } else {
      EXPECT_EQ(state, 2) << c.text;
      EXPECT_EQ(Tokens(conditions), Strings{c.token}) << c.text;
    }
  }
}

TEST_F(SequenceCommandsTest, TheSegmentsOfSyncBlocksAreCollected) {
  AppendDataPorts(2);
  Answer(SequenceSet("(3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',SYNC,A1,0,0,A2,0,0),'',"
                     "(LOOP4,0,2,'00',(BLOCK,0,96,0,'00',SYNC,B1,0,0,B2,0,0)),'',"
                     "(BLOCK,0,64,0,'00',(),C1,0,0,C2,0,0))))"));
  ConditionList conditions;
  SequenceParser::WalkState walk;
  ASSERT_EQ(parser->WalkSequence(walk, conditions), 0);
  LispList parsed;
  Dstring text = Answer(":_GEN:SGEN:GLOB:SEQ?").c_str();
  ParserExpression reader(text, conditions);
  ASSERT_EQ(reader.Parse(parsed), 0);
  DstringList names;
  unsigned length = 0;
  EXPECT_EQ(parser->CollectSyncSegments(*parsed[2].getList(), names, length), 0);
  ASSERT_EQ(names.length(), 4u);
  EXPECT_EQ(names[0], "A1");
  EXPECT_EQ(names[3], "B2");
  EXPECT_EQ(length, 96u) << "the last SYNC block's length";
  LispList other;
  other.append(DataItem(Dstring("JUMP")));
  EXPECT_EQ(parser->CollectSyncSegments(other, names, length), 2);
}

// A parser whose module set-up found no clock group unrolls nothing for a port of the
// scheme; the range and the port are still checked.
TEST_F(SequenceCommandsTest, WithoutAClockGroupTheUnrolledReaderPlaysNothing) {
  AppendDataPorts(1);
  SequenceParser unset;
  ASSERT_EQ(unset.ModuleSetCount(), 0u);
  const struct {
    unsigned long port;
    double first;
    double last;
    ExState state;
    Strings tokens;
  } cases[] = {
      {0, 0, 9, 0, {}},
      {1, 0, 9, 2, {"SEQ_PARAMETERS"}},
      {0, 10, 5, 2, {"SEQ_PARAMETERS"}},
  };
  for (const auto& c : cases) {
    ConditionList conditions;
    LispList pieces;
    double total = 7;
    EXPECT_EQ(unset.UnrollPortSequence(c.port, UnrolledDataKind::Generated, c.first, c.last, total,
                                       pieces, conditions),
              c.state)
        << c.port << " " << c.first;
    EXPECT_EQ(Tokens(conditions), c.tokens) << c.port << " " << c.first;
    EXPECT_EQ(pieces.length(), 0u);
    EXPECT_EQ(total, 0);
  }
  ConditionList conditions;
  double total = 7;
  EXPECT_EQ(unset.GetPortSequenceLength(0, total, conditions), 0);
  EXPECT_EQ(total, 0);
  // The instrument's own parser has its clock groups and reads its stored text.
  Answer(SequenceSet("(2.0,'',(LOOP1,0,3,'00',(BLOCK,0,80,0,'00',(),PAUSE,0,0)))"));
  EXPECT_EQ(parser->GetPortSequenceLength(0, total, conditions), 0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(total, 240);
}

TEST_F(SequenceCommandsTest, TheAnalyzerListNamesTheParticipatingConnectors) {
  parser->AnalyzerSyncList().push_back({1, 3, 1, 1, 1, 1, 0});
  parser->AnalyzerSyncList().push_back({1, 3, 2, 1, 2, 0, 0});
  parser->AnalyzerSyncList().push_back({1, 3, 4, 2, 1, 1, 0});
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:ALIS?"), "(@0103001,0103004)");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC?"), "FALS") << "no delay sweep on the demo analyzer";
}

TEST_F(SequenceCommandsTest, RefusalsOfTheWalkNameTheirValues) {
  Answer(SequenceSet("(3.0,'',(LOOP5,0,INF,'00',(LOOP4,0,1048577,'00',(BLOCK,0,80,0,'00',()))))"));
  ConditionList conditions;
  SequenceParser::WalkState walk;
  ASSERT_EQ(parser->WalkSequence(walk, conditions), 2);
  EXPECT_STREQ(conditions[0].message.c_str(),
               "Block 0: the loop count 1048577 lies outside 1 to 1048576");
  Answer(SequenceSet("(3.0,'',(LOOP5,0,INF,'00',(LOOP4,0,INF,'00',(BLOCK,0,80,0,'00',()))))"));
  conditions.length(0);
  ASSERT_EQ(parser->WalkSequence(walk, conditions), 2);
  EXPECT_STREQ(conditions[0].message.c_str(),
               "Block 0: LOOP4 cannot run infinitely; only LOOP5 can");
}

TEST_F(SequenceCommandsTest, SynchronisationParametersKeepTheirRanges) {
  // The analyzer's connectors are analyzer inputs: its R2318A cannot select the polarity.
  FitDemoPins();
  ConditionList rebuilt;
  ASSERT_EQ(parser->BuildModuleSets(rebuilt), 0);
  SetErrorCheck(0);
  Answer(":_GEN:SGEN:GLOB:SYNC:BERT 0.001");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:BERT?"), "1.0E-3") << "only the lower limit holds";
  SetErrorCheck(1);
  const struct {
    const char* message;
    const char* token;
    const char* text;  // the message text, when checked
  } cases[] = {
      {":_GEN:SGEN:GLOB:SYNC:BERT 0.001", "KESS_SYNC_BERT_RANGE",
       "The BER threshold 0.001 lies outside 1E-09 to 0.0001"},
      {":_GEN:SGEN:GLOB:SYNC:BERT 1E-10", "KESS_SYNC_BERT_RANGE", nullptr},
      {":_GEN:SGEN:GLOB:SYNC:PACC 0.25", "KESS_SYNC_PACC_RANGE",
       "The phase accuracy 0.25 lies outside 0.01 to 0.2"},
      {":_GEN:SGEN:GLOB:SYNC:PACC 0.005", "KESS_SYNC_PACC_RANGE", nullptr},
      {":_GEN:SGEN:GLOB:SYNC:APS TRUE", "SEQ_AUTO_POLARITY_SELECT_NOT_SUPPORTED_BY_ALL_ANALYZERS",
       nullptr},
      {":_GEN:SGEN:PDAT1:DMUX:STAG 8", "REWIRING_DEMUX_STAGE_OUT_OF_RANGE",
       "Demultiplexer stage 8 lies outside 1 to 7"},
      {":_GEN:SGEN:PDAT1:DMUX:STAG 0", "REWIRING_DEMUX_STAGE_OUT_OF_RANGE", nullptr},
      {":_GEN:SGEN:PDAT1:DMUX:STAG2:OUT 4", "REWIRING_DEMUX_STAGE_NOT_DEFINED",
       "Demultiplexer stage 2 is not defined; there are 1 stages"},
      {":_GEN:SGEN:PDAT1:DMUX:STAG0:OUT 4", "REWIRING_DEMUX_STAGE_OUT_OF_RANGE", nullptr},
      {":_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 129", "REWIRING_DEMUX_OUTPUTS_OUT_OF_RANGE",
       "Demultiplexer stage 1: 129 outputs lie outside 2 to 128"},
      {":_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 1", "REWIRING_DEMUX_OUTPUTS_OUT_OF_RANGE", nullptr},
      {":_GEN:SGEN:PDAT1:DMUX:STAG3:OUT?", "REWIRING_DEMUX_STAGE_NOT_DEFINED", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.message), 1) << c.message;
    if (c.text != nullptr) {
      const std::string error = NextError("_GEN");
      EXPECT_NE(error.find(c.text), std::string::npos) << c.message << ": " << error;
    }
    EXPECT_EQ(ErrorTokens("_GEN").size(), c.text != nullptr ? 0u : 1u) << c.message;
  }
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:BERT?"), "1.0E-3");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:PACC?"), "2.0E-1");

  Answer(":_GEN:SGEN:PDAT1:DMUX:STAG 3;:_GEN:SGEN:PDAT1:DMUX:STAG2:OUT 4;"
         ":_GEN:SGEN:PDAT1:DMUX:STAG3:OUT 2;:_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 2");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:DMUX:STAG?"), "3");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT7:DMUX:STAG2:OUT?"), "4") << "one tree serves every port";
  Answer(":_GEN:SGEN:PDAT1:DMUX:STAG 2");
  EXPECT_EQ(FirstRefusal(":_GEN:SGEN:PDAT1:DMUX:STAG3:OUT?"), "REWIRING_DEMUX_STAGE_NOT_DEFINED");
}

TEST_F(SequenceCommandsTest, TheSynchronisationModeFollowsAutoPhaseAlignment) {
  const struct {
    const char* message;
    unsigned code;
    const char* mode;
  } steps[] = {
      {":_GEN:SGEN:GLOB:SYNC:APA FALS;:_GEN:SGEN:GLOB:SYNC:SMOD BSYN", 2, "BSYN"},
      {":_GEN:SGEN:GLOB:SYNC:APA TRUE", 3, "BSYN"},
      {":_GEN:SGEN:GLOB:SYNC:SMOD DAL", 1, "DAL"},
      {":_GEN:SGEN:GLOB:SYNC:APA FALS", 1, "DAL"},
      {":_GEN:SGEN:GLOB:SYNC:SMOD FBSY", 4, "FBSY"},
      {":_GEN:SGEN:GLOB:SYNC:SMOD BSYN", 2, "BSYN"},
  };
  for (const auto& step : steps) {
    Answer(step.message);
    EXPECT_EQ(parser->ModeCode(), step.code) << step.message;
    EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:SMOD?"), step.mode) << step.message;
  }
}

TEST_F(SequenceCommandsTest, ThePredefinedSetupLockFreezesRewiringAndSynchronisation) {
  Answer(":_GEN:SGEN:GLOB:SYNC:APA TRUE;:_GEN:SGEN:GLOB:SYNC:SMOD BSYN");
  parser->SetDemuxWord(SequenceParser::kSetupLock, 1);
  const struct {
    const char* message;
    const char* feature;  // null: accepted under the lock
  } cases[] = {
      {":_GEN:SGEN:GLOB:SYNC:SMOD DAL", "synchronization feature (synch mode)"},
      {":_GEN:SGEN:GLOB:SYNC:SMOD FBSY", nullptr},
      {":_GEN:SGEN:GLOB:SYNC:SMOD BSYN", nullptr},
      {":_GEN:SGEN:GLOB:SYNC:APA FALS", "synchronization feature (synch mode: auto phase align)"},
      {":_GEN:SGEN:GLOB:SYNC:APS TRUE", "synchronization feature (auto polarity select)"},
      {":_GEN:SGEN:GLOB:SYNC:APS FALS", nullptr},
      {":_GEN:SGEN:GLOB:SYNC:REW ON", "rewiring feature (usage state)"},
      {":_GEN:SGEN:GLOB:SYNC:REW OFF", nullptr},
      {":_GEN:SGEN:GLOB:SYNC:RMOD AUTO", nullptr},
      {":_GEN:SGEN:PDAT1:DMUX:STAG 2", "rewiring feature (stages count)"},
      {":_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 8", "rewiring feature (outputs per stages count)"},
      {":_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 16", nullptr},
  };
  for (const auto& c : cases) {
    if (c.feature == nullptr) {
      Answer(c.message);
      continue;
    }
    EXPECT_EQ(Run(c.message), 1) << c.message;
    const std::string error = NextError("_GEN");
    EXPECT_NE(error.find(c.feature), std::string::npos) << c.message << ": " << error;
  }
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:RMOD?"), "AUTO");
  parser->SetDemuxWord(SequenceParser::kSetupLock, 0);
  Answer(":_GEN:SGEN:GLOB:SYNC:REW ON;:_GEN:SGEN:GLOB:SYNC:RCH ON");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:REW?;:_GEN:SGEN:GLOB:SYNC:RCH?"), "ON;ON");
}

TEST_F(SequenceCommandsTest, SwitchesAndThePortControlReachTheirState) {
  Answer(":_GEN:SGEN:GLOB:SEQ:SSEG ON");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT3:SSEG?"), "ON") << "the switch is global";
  Answer(":_GEN:SGEN:PDAT2:SSEG OFF");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:SSEG?"), "OFF");
  Answer(":_GEN:MEAS:ENAB ON");
  EXPECT_EQ(Answer(":_GEN:MEAS:ENAB?"), "ON");
  Answer(":_GEN:SGEN:GLOB:SEQ:PCON 1");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:PCON?"), "1") << "written to the clock module's event";
}

TEST_F(SequenceCommandsTest, RequestsAnswerTheCommandsOwnText) {
  EXPECT_EQ(Answer(":VC:_GEN:SGEN:GLOB:SYNC:BERT"), "\":SGEN:GLOB:SYNC:BERT\"");
  EXPECT_EQ(Answer(":RC:_GEN:SGEN:PDAT2:DMUX:STAG3:OUT"), "\":SGEN:PDAT2:DMUX:STAG3:OUT\"");
}

TEST_F(SequenceCommandsTest, ForceMustBeAloneAndWaitsForTheCompile) {
  EXPECT_EQ(FirstRefusal(":_GEN:SGEN:GLOB:SEQ:SSEG ON;:_GEN:SGEN:GLOB:SEQ:FORC HARD"),
            "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:SSEG?"), "OFF") << "the message changed nothing";
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD"), "");
}

// The program file of :DIAGnosis...:SEQuence comes from the client: the suffixes are checked
// and the name must stay inside the log directory.
TEST_F(SequenceCommandsTest, DiagnosticProgramsComeFromTheLogDirectoryOnly) {
  const Dstring saved = VYREnvironment::GetEnv(VYRKESSLOGDIR);
  const std::filesystem::path logs = std::filesystem::path(directory) / "logs";
  std::filesystem::create_directories(logs);
  std::ofstream(logs / "program.seq") << "0\n";
  std::ofstream(std::filesystem::path(directory) / "outside.seq") << "0\n";
  VYREnvironment::SetEnv(VYRKESSLOGDIR, logs.string().c_str());
  const struct {
    const char* message;
    const char* token;  // null: accepted
  } cases[] = {
      {":_GEN:DIAG:CGR2:MOD1:CONN1:SEQ \"program.seq\"", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:DIAG:CGR1:MOD4:CONN1:SEQ \"program.seq\"", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      {":_GEN:DIAG:CGR1:MOD2:CONN99:SEQ \"program.seq\"", "KESS_CFG_INVALID_PIN_SUFFIX"},
      {":_GEN:DIAG:CGR1:MOD1:CONN99:SEQ \"program.seq\"", nullptr},
      {":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"../outside.seq\"", "FW_FILE_OUTSIDE_DIRECTORY"},
      {":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"/etc/passwd\"", "FW_FILE_OUTSIDE_DIRECTORY"},
      {":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"missing.seq\"", "SEQ_DIAG_FILE_OPEN_FAILED"},
      {":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"program.seq\"", nullptr},
  };
  for (const auto& c : cases) {
    if (c.token == nullptr) Answer(c.message);
    else EXPECT_EQ(FirstRefusal(c.message), c.token) << c.message;
  }
  VYREnvironment::SetEnv(VYRKESSLOGDIR, saved.c_str());
}

}  // namespace
