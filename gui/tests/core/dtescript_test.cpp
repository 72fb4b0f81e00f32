// dtescript_test.cpp - the transfer engine and parameter sources with exact answers of a scripted peer
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "containers/rwcollectablestring.h"
#include "containers/rwset.h"
#include "containers/rwsetiterator.h"
#include "journalview.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/errormgr.h"
#include "panelcore/vyrparamds.h"
#include "scriptedgui.h"

namespace {

class DteScriptTest : public ScriptedGuiTest {
protected:
  // The commands sent since the last ClearCommands, without the block and unblock commands.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent = Commands();
    sent.erase(std::remove_if(sent.begin(), sent.end(),
                              [](const std::string& c) { return c.find(":SYST:CLI:") != std::string::npos; }),
               sent.end());
    return sent;
  }
  // Makes a write of header refused as a conflict with the range-coupled headers given.
  void ScriptConflict(const std::string& message, const std::string& rangeCoupled) {
    Script(message, {{1, ""}});
    Script(":_GUI:SYST:ERR?", {{0, "-300,\"Device-specific error;38302 in conflict\""}, {0, "0,\"No error\""}});
    Script(":RC" + message.substr(0, message.find_first_of(" ?;")), {{0, rangeCoupled}});
  }
};

TEST_F(DteScriptTest, ClashMarkers) {
  struct Case {
    const char* text;
    unsigned clashing;
  } cases[] = {{"9.91E+37", 1}, {"9999", 1}, {"9999.5", 1}, {"\a", 1}, {"CLAS", 1}, {"CLASH", 0}, {"9.9E37", 0}, {"1.5", 0}};
  VyrParamDs* source = Dte::AllocDsByName(":_GUI:A", 0);
  ConditionList conditions;
  for (const Case& c : cases) {
    Script(":_GUI:A?", {{0, c.text}});
    Dstring value;
    ASSERT_EQ(0, source->QueryStrValue(value, conditions));
    EXPECT_EQ(c.clashing, source->IsClashing()) << c.text;
  }
  Dte::FreeDs(source);
}

TEST_F(DteScriptTest, HeadersAndMatch) {
  VyrParamDs* source = Dte::AllocDsByName("_GUI:TRIG:MODE", 0);
  EXPECT_EQ(":_GUI:TRIG:MODE", source->GetProgramHeader());
  EXPECT_EQ(1, source->Match(":TRIG:MODE"));
  EXPECT_EQ(0, source->Match(":TRIG:MOD"));
  source->SetProgramHeader(":_SYS1:OUTP");
  EXPECT_EQ(":_SYS1:OUTP", source->GetProgramHeader());
  source->SetProgramHeader("");
  EXPECT_EQ(":", source->GetProgramHeader());
  EXPECT_EQ(source, Dte::AllocDsByName(":", 0));
  Dte::FreeDs(source);
  Dte::FreeDs(source);
  EXPECT_EQ(nullptr, Dte::GetDsByName(":"));
}

TEST_F(DteScriptTest, SubCommandForm) {
  VyrParamDs* source = Dte::AllocDsByName(":_GUI:CONF:SET", 1);
  ConditionList conditions;
  Script(":_GUI:CONF:SET?", {{0, "\"W V\""}});
  Dstring value, word;
  EXPECT_EQ(0, source->QueryStrValue(value, conditions));
  EXPECT_EQ("V", value);
  EXPECT_EQ(0, source->QuerySubCmd(word, conditions));
  EXPECT_EQ("W", word);
  ClearCommands();
  EXPECT_EQ(0, source->SetStrValue("X", conditions));
  EXPECT_EQ("\"W X\"", source->GetValueText());
  EXPECT_EQ(":_GUI:CONF:SET:W X", Sent().at(0));
  ClearCommands();
  source->SetSubCmd("W", conditions, "");
  source->SetSubCmd("W", conditions, "V");
  EXPECT_EQ(":_GUI:CONF:SET:W", Sent().at(0));
  EXPECT_EQ(":_GUI:CONF:SET:W V", Sent().at(2));  // after the value-coupled query of the first

  Script(":_GUI:CONF:SET?", {{0, "\"W\""}});
  value = "unchanged";
  EXPECT_EQ(0, source->QueryStrValue(value, conditions));
  EXPECT_EQ("", value);
  Script(":_GUI:CONF:SET?", {{0, "\"open"}});
  EXPECT_NE(0, source->QueryStrValue(value, conditions));  // no closing quote: the parse fails
  ClearCommands();
  EXPECT_NE(0, source->SetStrValue("Y", conditions));
  EXPECT_TRUE(Sent().empty());
  Dte::FreeDs(source);
}

TEST_F(DteScriptTest, CoupledAnswerElementsGetTheHandleUnlessTheyCarryOne) {
  Script(":VC:_GUI:X", {{0, "\":A;:_OTH:B;:A\""}});
  RWSet headers;
  ConditionList conditions;
  ASSERT_EQ(0, Dte::QueryValueCoupled(":_GUI:X", headers, conditions));
  std::vector<std::string> names;
  RWSetIterator it(headers);
  while (RWCollectable* item = it()) names.push_back(static_cast<RWCollectableString*>(item)->data());
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string>{":_GUI:A", ":_GUI:X", ":_OTH:B"}), names);
  headers.clearAndDestroy();
}

TEST_F(DteScriptTest, TransactionSendsOneMessageWithPendingCommandsInFront) {
  ConditionList conditions;
  VyrParamDs* a = Dte::AllocDsByName(":_GUI:A", 0);
  VyrParamDs* b = Dte::AllocDsByName(":_GUI:B", 0);
  ClearCommands();
  EXPECT_EQ(0, Dte::Write(nullptr, conditions));  // nothing pending, nothing collected
  EXPECT_TRUE(Sent().empty());
  Dte::StartTransaction();
  EXPECT_EQ(0, Dte::SendCmd(":_GUI:GO", conditions));
  EXPECT_EQ(0, b->SetStrValue("2", conditions));
  EXPECT_EQ(0, a->SetStrValue("1", conditions));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(0, Dte::EndTransaction(conditions));
  ASSERT_FALSE(Sent().empty());
  EXPECT_EQ(":_GUI:GO;:_GUI:A 1;:_GUI:B 2", Sent()[0]);
  EXPECT_EQ(":VC:_GUI:GO", Sent()[1]);
  EXPECT_EQ(0u, a->IsInTransaction());
  Dte::FreeDs(a);
  Dte::FreeDs(b);
}

TEST_F(DteScriptTest, RefusalShowsTheBoxAndRereadsTheWrittenAndRangeCoupledSources) {
  ConditionList conditions;
  std::vector<std::string> journal;
  JournalView view("b", journal);
  VyrParamDs* a = Dte::AllocDsByName(":_GUI:A", 0);
  VyrParamDs* c = Dte::AllocDsByName(":_GUI:C", 0);
  ASSERT_EQ(0, Dte::RegisterView(":_GUI:B", &view, conditions, 0));
  VyrParamDs* b = Dte::GetDsByName(":_GUI:B");
  ScriptConflict(":_GUI:A 5", "\":A;:B\"");
  Script(":_GUI:A?", {{0, "4"}});
  Script(":_GUI:B?", {{0, "7"}});
  journal.clear();
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR 38302\n\nin conflict", 4);
  EXPECT_EQ(0, a->SetStrValue("5", conditions));
  EXPECT_EQ(0u, conditions.length());
  // Nobody keeps the refused value: the written source and its range-coupled partner show
  // what the instrument holds, and nothing is left to be sent again.
  EXPECT_EQ("4", a->GetValueText());
  EXPECT_EQ("7", b->GetValueText());
  EXPECT_EQ((std::vector<std::string>{"b"}), journal);
  EXPECT_EQ(0u, Dte::IsFailed());
  EXPECT_EQ(0u, CoreSources::mErrorMgr->list().length());
  EXPECT_EQ("", c->GetValueText());  // not coupled: not asked
  EXPECT_EQ(0, Dte::UnregisterView(":_GUI:B", &view, conditions));
  Dte::FreeDs(a);
  Dte::FreeDs(c);
}

TEST_F(DteScriptTest, FailedValuesAreResentBetweenContinuousOffAndOn) {
  ConditionList conditions;
  VyrParamDs* a = Dte::AllocDsByName(":_GUI:A", 0);
  VyrParamDs* b = Dte::AllocDsByName(":_GUI:B", 0);
  VyrParamDs* c = Dte::AllocDsByName(":_GUI:C", 0);
  // Sources whose refresh failed after an accepted write stay failed with their texts.
  Script(":_GUI:A?", {{0, "5"}});
  Script(":_GUI:B?", {{0, "7"}});
  Dstring value;
  a->QueryStrValue(value, conditions);
  b->QueryStrValue(value, conditions);
  a->SetFailed(1);
  b->SetFailed(1);
  EXPECT_EQ(1u, Dte::IsFailed());

  for (const char* continuous : {"ON", "OFF"}) {
    conditions.remove();
    Script(":_GUI:SGEN:GLOB:INIT:CONT?", {{0, continuous}});
    ClearCommands();
    EXPECT_EQ(0, c->SetStrValue("3", conditions));
    std::vector<std::string> expected = {":_GUI:SGEN:GLOB:INIT:CONT?", ":_GUI:SGEN:GLOB:INIT:CONT OFF",
                                         ":_GUI:C 3;:_GUI:A 5;:_GUI:B 7"};
    if (std::string(continuous) == "OFF") expected.erase(expected.begin() + 1);
    const std::vector<std::string> sent = Sent();
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(expected, std::vector<std::string>(sent.begin(), sent.begin() + expected.size()));
    EXPECT_EQ(std::string(continuous) == "ON", sent.back() == ":_GUI:SGEN:GLOB:INIT:CONT ON");
    // Accepted: the re-sent sources are refreshed and no longer failed.
    EXPECT_EQ(0u, Dte::IsFailed());
    a->SetFailed(1);
    b->SetFailed(1);
  }
  a->SetFailed(0);
  b->SetFailed(0);
  for (VyrParamDs* s : {a, b, c}) Dte::FreeDs(s);
}

TEST_F(DteScriptTest, RejectionShowsTheBoxRereadsAndReturnsZero) {
  ConditionList conditions;
  VyrParamDs* a = Dte::AllocDsByName(":_GUI:A", 0);
  Script(":_GUI:A 9", {{1, ""}});
  Script(":_GUI:SYST:ERR?", {{0, "-300,\"Device-specific error;42524 not allowed\""}, {0, "0,\"No error\""}});
  Script(":_GUI:A?", {{0, "4"}});
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR 42524\n\nnot allowed", 4);
  EXPECT_EQ(0, a->SetStrValue("9", conditions));
  EXPECT_EQ(0u, conditions.length());
  EXPECT_EQ(0u, a->IsFailed());
  EXPECT_EQ("4", a->GetValueText());
  Dte::FreeDs(a);
}

TEST_F(DteScriptTest, FailedSourceStaysReleasePendingUntilReleaseAllFailed) {
  ConditionList conditions;
  std::vector<std::string> journal;
  JournalView first("first", journal), second("second", journal);
  ASSERT_EQ(0, Dte::RegisterView(":_GUI:A", &first, conditions, 0));
  VyrParamDs* a = Dte::GetDsByName(":_GUI:A");
  a->SetFailed(1);
  ConditionList refused;
  refused.append(Condition{38302, ERROR, Dstring("in conflict")});
  CoreSources::mErrorMgr->add(refused);
  ASSERT_EQ(1u, a->IsFailed());
  EXPECT_EQ(0, Dte::UnregisterView(":_GUI:A", &first, conditions));
  ASSERT_EQ(a, Dte::GetDsByName(":_GUI:A"));
  EXPECT_EQ(1u, a->GetReleasePending());
  EXPECT_EQ(1u, CoreSources::mErrorMgr->list().length());  // still failed: kept

  // A new user takes it again before the release: it stays alive for that user.
  ASSERT_EQ(0, Dte::RegisterView(":_GUI:A", &second, conditions, 0));
  Dte::ReleaseAllFailed();
  ASSERT_EQ(a, Dte::GetDsByName(":_GUI:A"));
  EXPECT_EQ(0u, a->IsFailed());
  EXPECT_EQ(0u, a->GetReleasePending());
  EXPECT_EQ(1u, a->NumRefs());
  EXPECT_EQ(0, Dte::UnregisterView(":_GUI:A", &second, conditions));
  EXPECT_EQ(nullptr, Dte::GetDsByName(":_GUI:A"));

  // Without a new user the release destroys it.
  ASSERT_EQ(0, Dte::RegisterView(":_GUI:A", &first, conditions, 0));
  Dte::GetDsByName(":_GUI:A")->SetFailed(1);
  Dte::UnregisterView(":_GUI:A", &first, conditions);
  ASSERT_NE(nullptr, Dte::GetDsByName(":_GUI:A"));
  Dte::ReleaseAllFailed();
  EXPECT_EQ(nullptr, Dte::GetDsByName(":_GUI:A"));
}

TEST_F(DteScriptTest, UnregisteringWithoutSourceOrViewFailsCleanly) {
  ConditionList conditions;
  std::vector<std::string> journal;
  JournalView view("view", journal), stranger("stranger", journal);
  EXPECT_EQ(1, Dte::UnregisterView(":_GUI:NONE", &view, conditions));
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(61000, conditions[0].tokenId);
  ASSERT_EQ(0, Dte::RegisterView(":_GUI:A", &view, conditions, 0));
  EXPECT_EQ(1, Dte::UnregisterView(":_GUI:A", &stranger, conditions));
  ASSERT_NE(nullptr, Dte::GetDsByName(":_GUI:A"));  // the stranger held no use of it
  EXPECT_EQ(0, Dte::UnregisterView(":_GUI:A", &view, conditions));
  EXPECT_EQ(nullptr, Dte::GetDsByName(":_GUI:A"));
  Dte::UnregisterProc(":_GUI:NONE", nullptr, nullptr);  // nothing there: nothing happens
}

TEST_F(DteScriptTest, ResetEngineRefreshesEverySourceAndDropsPendingCommands) {
  ConditionList conditions;
  std::vector<std::string> journal;
  JournalView view("view", journal);
  Dte::RegisterView(":_GUI:A", &view, conditions, 0);
  Dte::GetDsByName(":_GUI:A")->SetFailed(1);
  Dte::StartTransaction();
  Dte::SendCmd(":_GUI:GO", conditions);
  EXPECT_EQ(0, Dte::ResetEngine(conditions));
  EXPECT_EQ(0u, Dte::IsFailed());
  EXPECT_EQ((std::vector<std::string>{"view"}), journal);
  ClearCommands();
  EXPECT_EQ(0, Dte::EndTransaction(conditions));
  EXPECT_TRUE(Sent().empty());
  Dte::UnregisterView(":_GUI:A", &view, conditions);
}

}  // namespace
