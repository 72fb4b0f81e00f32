// sequencemodules_test.cpp - module sets, default texts, store and recall, and port edits of the sequence
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "sequencefixture.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "settingsdb/stsetting.h"

namespace {

using Strings = std::vector<std::string>;
using Handler = KessAdmTransActionHdlg;

// Serves as command argument, as part of recalled texts and as the expected reply to EVEN?, so it
// must keep the exact spelling that the parser hands back after a recall.
const char* const kEvents = "(3.0,(A,1,(('1','xxxxxxxx','xx',IGNORE))))";

// The demo's clock group seen with other module types in other places: signals, pins and
// connector counts stay those of the demo's clock group, so the firmware calls reach it.
class RearrangedConfiguration : public KessConfiguration {
public:
  // The demo is held by reference and must outlive this object. The groups are taken by value and
  // moved in, so the rows of a test table stay intact.
  RearrangedConfiguration(KessConfiguration& demo, std::vector<Strings> groups)
      : demo_(demo), groups_(std::move(groups)) {}
  unsigned GetEntryCount() const override { return static_cast<unsigned>(groups_.size()); }
  unsigned GetEntryData(unsigned group) const override {
    return static_cast<unsigned>(groups_[group].size());
  }
  // The group is ignored and places past the third are clamped: module 5 gets the connector count
  // of the demo's module 2. A rearranged group may thus be longer than the demo's.
  unsigned GetConnectorCount(unsigned, unsigned module) const override {
    return demo_.GetConnectorCount(0, module < 3 ? module : 2);
  }
  Dstring GetModuleTypeText(unsigned group, unsigned module) const override {
    return groups_[group][module].c_str();
  }
  // The group is ignored here as well, so the first entry of a second group is again the demo's
  // clock module. Two groups therefore share signals, which matters for the cases with a clock
  // module in the second group.
  Dstring& GetEntryString(unsigned, unsigned index) override {
    return demo_.GetEntryString(0, index);
  }

private:
  KessConfiguration& demo_;
  std::vector<Strings> groups_;
};

class SequenceModulesTest : public SequenceFixture {
protected:
  // The tokens of a rebuild of the module sets over the rearranged clock groups.
  Strings Rebuild(std::vector<Strings> groups) {
    // The configuration is swapped in the shared context for the length of one build. The
    // rearranged one is a local, so the demo's pointer must be back before this function returns,
    // or later commands would follow a dangling pointer.
    KessConfiguration* demo = Handler::Current()->configuration;
    RearrangedConfiguration rearranged(*demo, std::move(groups));
    Handler::Current()->configuration = &rearranged;
    ConditionList conditions;
    // The state is not looked at: a build with order faults is expected here, and the collected
    // tokens are what the caller compares.
    parser->BuildModuleSets(conditions);
    Handler::Current()->configuration = demo;
    return Tokens(conditions);
  }

  // The text travels inside a temporary setting, the way a stored one would. The caller's
  // conditions are appended to, so they need clearing between two recalls whose tokens are
  // compared.
  ExState Recall(const std::string& text, ConditionList& conditions) {
    STSetting setting;
    setting.SetSequence(text.c_str(), conditions);
    return parser->RecallFromSetting("_GEN", &setting, conditions);
  }
};

TEST_F(SequenceModulesTest, ModuleOrderFaultsAreAllReportedInOnePass) {
  const struct {
    std::vector<Strings> groups;
    Strings tokens;
    const char* level;  // the infinite-loop level: 5 with a central clock module
  } cases[] = {
      {{{"R2350B", "R2318A", "R2318A"}}, {}, "5"},
      {{{"R2313A", "R2350B", "R2318A"}}, {"SEQ_DATAMOD_0", "SEQ_CLKMOD_NOT_0"}, "0"},
      {{{"R2350B", "R2313A", "R2350B"}}, {"SEQ_CLKMOD_NOT_0"}, "5"},
      // The second group's clock module is the demo's own, which the firmware keeps master.
      {{{"R2313A"}, {"R2350B"}},
       {"SEQ_DATAMOD_0", "SEQ_CENTRAL_SLAVE_COMBO", "FW_ERR_MASTER_SLAVE_CHANGED"},
       "0"},
      {{{"R2350B", "R2318A"}, {"R2350B"}}, {}, "5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rebuild(c.groups), c.tokens) << testing::PrintToString(c.groups);
    // The default texts are written in any case.
    EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:LLEV?"), c.level);
    const std::string text = Answer(":_GEN:SGEN:GLOB:SEQ?");
    // Position 9 is where the loop name begins in a default text: "(3.0,'',(" fills positions 0 to
    // 8.
    EXPECT_EQ(text.find(std::string("LOOP") + c.level), 9u) << text;
  }
  // Going back to the demo's own arrangement shows that a build replaces the sets and leaves no
  // earlier fault behind: the last case had two groups, yet one set is counted now.
  EXPECT_EQ(Rebuild({{"R2350B", "R2318A", "R2318A"}}), Strings{});
  EXPECT_EQ(parser->ModuleSetCount(), 1u);
  EXPECT_EQ(parser->ModuleSet(0).At(2).GetModuleKind(), kKindR2318a);
  EXPECT_EQ(parser->ModuleSet(0).At(2).Name(), "0103001");
}

// The expected lengths are whole multiples of the factor: 80 is 5 x 16, 64 is 2 x 32 and 6 is 2 x
// 3. A factor of 0 has no multiple to offer and gets the same text as 16.
TEST_F(SequenceModulesTest, TheDefaultBlockFitsTheMultiplexerFactor) {
  const struct {
    unsigned factor;
    const char* text;
  } cases[] = {
      {16, "(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))"},
      {32, "(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,64,0,'00',())))"},
      {3, "(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,6,0,'00',())))"},
      {0, "(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(SequenceParser::DefaultSequence(5, c.factor).c_str(), c.text) << c.factor;

  // Through the clock module's factor.
  Commit(prNameR23XX_SYS_MUX, Handler::GetConfiguration()->GetEntryString(0, 0), 32);
  // The build has to follow the commit, so that the default text is written from the new factor of
  // 32 and shows a block of 64 instead of 80.
  ConditionList conditions;
  ASSERT_EQ(parser->BuildModuleSets(conditions), 0) << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), cases[1].text);
}

TEST_F(SequenceModulesTest, StoreAndRecallKeepTextsAndParameters) {
  const std::string text = "(3.0,'Kept',(LOOP5,0,INF,'00',(BLOCK,0,160,0,'00',())))";
  Answer(":_GEN:SGEN:GLOB:SEQ " + text + ";:_GEN:SGEN:GLOB:SEQ:EVEN " + kEvents);
  Answer(":_GEN:SGEN:GLOB:SYNC:BERT 1E-7;:_GEN:SGEN:GLOB:SYNC:APA FALS;"
         ":_GEN:SGEN:GLOB:SYNC:PACC 0.1;:_GEN:SGEN:GLOB:SYNC:SMOD BSYN");
  Answer(":_GEN:SGEN:GLOB:SYNC:REW ON;:_GEN:SGEN:GLOB:SYNC:RMOD TRO;:_GEN:SGEN:GLOB:SYNC:RCH ON");
  Answer(":_GEN:SGEN:PDAT1:DMUX:STAG 2;:_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 4;"
         ":_GEN:SGEN:PDAT1:DMUX:STAG2:OUT 8");
  Answer(":_GEN:MMEM:SETT:SAVE \"KEPT\"");
  ConditionList conditions;
  // Puts the parser back to its defaults between saving and loading. Without it the queries after
  // the load could be answered by values that had simply never changed.
  ASSERT_EQ(parser->RegisterScpiStrings("_GEN", conditions), 0)
      << testing::PrintToString(Tokens(conditions));
  // One chained message, asked once after the reset and once after the load, so both replies list
  // the same values in the same order, parted by semicolons.
  const char* const queries =
      ":_GEN:SGEN:GLOB:SEQ?;:_GEN:SGEN:GLOB:SYNC:BERT?;:_GEN:SGEN:GLOB:SYNC:APA?;"
      ":_GEN:SGEN:GLOB:SYNC:PACC?;:_GEN:SGEN:GLOB:SYNC:REW?;:_GEN:SGEN:GLOB:SYNC:RMOD?;"
      ":_GEN:SGEN:GLOB:SYNC:RCH?;:_GEN:SGEN:PDAT1:DMUX:STAG?;:_GEN:SGEN:PDAT1:DMUX:STAG1:OUT?";
  EXPECT_EQ(Answer(queries),
            "(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())));1.0E-6;TRUE;2.0E-1;OFF;TDET;"
            "OFF;1;16");
  EXPECT_EQ(parser->ModeCode(), 3u);
  Answer(":_GEN:MMEM:SETT:LOAD \"KEPT\"");
  EXPECT_EQ(Answer(queries), text + ";1.0E-7;FALS;1.0E-1;ON;TRO;ON;2;4");
  // Stage 2 is asked apart from the shared queries, because those also run after the reset, when
  // STAG? answers 1.
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:DMUX:STAG2:OUT?"), "8");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:EVEN?"), kEvents);
  EXPECT_EQ(parser->ModeCode(), 2u);
}

TEST_F(SequenceModulesTest, RecallReadsOlderTextsAndRefusesBrokenOnes) {
  const std::string sequence = "(3.0,'Old',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))";
  // The second value is the bit error rate that BERT? returns. In the rewiring text below, the
  // stage count comes first and the outputs of the stages follow: (2,4,8) is two stages with 4 and
  // 8 outputs.
  const std::string five = "((3.0,1E-7,0,0.1,2))";
  const std::string rewiring = "((2,4,8))";
  ConditionList conditions;

  // Written before the rewiring parameters existed: their defaults.
  Answer(":_GEN:SGEN:GLOB:SYNC:REW ON;:_GEN:SGEN:PDAT1:DMUX:STAG 3");
  ASSERT_EQ(Recall(sequence + kEvents + five, conditions), 0);
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), sequence);
  // The rewiring switch and the three stages set just before are overwritten by OFF, 1 and 16: a
  // part absent from the text resets its values and does not leave the current ones.
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:BERT?;:_GEN:SGEN:GLOB:SYNC:REW?;"
                   ":_GEN:SGEN:PDAT1:DMUX:STAG?;:_GEN:SGEN:PDAT1:DMUX:STAG1:OUT?"),
            "1.0E-7;OFF;1;16");
  EXPECT_EQ(parser->ModeCode(), 2u);

  // Without events: the default events of a central clock module.
  ASSERT_EQ(Recall(sequence, conditions), 0);
  EXPECT_NE(Answer(":_GEN:SGEN:GLOB:SEQ:EVEN?").find("IGNORE"), std::string::npos);
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYNC:BERT?"), "1.0E-6");

  // Text left over after the last part, eight stages, an empty rewiring part and version 4.0. The
  // first three start with parts that are valid by themselves, so they also show that nothing is
  // stored before the whole text has been read.
  const struct {
    std::string text;
    const char* token;
  } refused[] = {
      {sequence + kEvents + five + rewiring + "x", "SEQ_IMPORT_ERROR"},
      {sequence + kEvents + five + "((8,2,2,2,2,2,2,2,2))", "SEQ_IMPORT_ERROR"},
      {sequence + kEvents + five + "()", "SEQ_IMPORT_ERROR"},
      {"(4.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',())))" + std::string(kEvents),
       "SEQ_VERSION_ERROR"},
  };
  const std::string kept = "(3.0,'Kept',(LOOP5,0,INF,'00',(BLOCK,0,160,0,'00',())))";
  Answer(":_GEN:SGEN:GLOB:SEQ " + kept + ";:_GEN:SGEN:GLOB:SYNC:BERT 1E-8");
  for (const auto& r : refused) {
    // Tokens reads the whole list, so conditions of the previous recall would be compared again if
    // they stayed.
    conditions.length(0);
    EXPECT_EQ(Recall(r.text, conditions), 2) << r.text;
    EXPECT_EQ(Tokens(conditions), Strings{r.token}) << r.text;
    EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?;:_GEN:SGEN:GLOB:SYNC:BERT?;:_GEN:SGEN:PDAT1:DMUX:STAG?"),
              kept + ";1.0E-8;1")
        << "nothing stored: " << r.text;
  }
  conditions.length(0);
  // The counterpart to the refusals: the same parts without the faulty tail are accepted, and
  // stage 2 then has 8 outputs.
  ASSERT_EQ(Recall(sequence + kEvents + five + rewiring, conditions), 0);
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:DMUX:STAG?;:_GEN:SGEN:PDAT1:DMUX:STAG2:OUT?"), "2;8");
}

TEST_F(SequenceModulesTest, TheTextFollowsDataPortAppendsAndDeletions) {
  // The demo has no generator that serves an input port: every port is an output port.
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2");
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2");
  // The edit writes the text anew, hence 3.0E+0 and double quotes in place of 3.0 and single ones,
  // and gives each of the two ports a PAUSE,0,0 entry.
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"),
            "(3.0E+0,\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,80,0,\"00\",(),PAUSE,0,0,PAUSE,0,0)))");
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2;:_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2");
  Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',(),"
         "P1,0,0,P2,0,0,P3,0,0,P4,0,0)))");
  Answer(":_GEN:SGEN:GLOB:SEQ:EVEN (3.0,(A,1,(('1','xxxxxxxx','xx',ERROR3),"
         "('1','xxxxxxxx','xx',ERROR2),('1','xxxxxxxx','xx',ERROR1),"
         "('1','xxxxxxxx','xx',NOERROR4),('1','xxxxxxxx','xx',ERROR))))");
  // Deleting port 2 removes its entry P2 and renumbers the events behind it: ERROR3 becomes ERROR2
  // and NOERROR4 becomes NOERROR3. ERROR2 named the deleted port and turns into IGNORE, while
  // ERROR1 and the unnumbered ERROR stay.
  Answer(":_GEN:SGEN:PDAT2:DEL");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"),
            "(3.0E+0,\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,80,0,\"00\",(),P1,0,0,P3,0,0,P4,0,0)))");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ:EVEN?"),
            "(3.0E+0,(A,1,((\"1\",\"xxxxxxxx\",\"xx\",ERROR2),(\"1\",\"xxxxxxxx\",\"xx\",IGNORE),"
            "(\"1\",\"xxxxxxxx\",\"xx\",ERROR1),(\"1\",\"xxxxxxxx\",\"xx\",NOERROR3),"
            "(\"1\",\"xxxxxxxx\",\"xx\",ERROR))))");
}

}  // namespace
