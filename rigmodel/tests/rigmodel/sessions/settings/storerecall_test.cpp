// storerecall_test.cpp - saving, loading, new, delete and the setting name of an instrument application
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmstorcl.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/transactionitem.h"
#include "rigmodel/vyrinstkess.h"
#include "settingsdb/kessdbinterface.h"
#include "../../storerecallfixture.h"

namespace {

using Handler = KessAdmTransActionHdlg;

const char* const kPin = "0102001";          // first generator connector
const char* const kDelay = "DESKEW_CABLE";   // a delay property of the generator front end

const Strings kAllHandlers = {"configuration", "segments", "scheme",     "firmware",
                              "sequences",     "deskew",   "diagnostics"};

// The entries of the log that begin with what, in order: "store scheme" gives "scheme".
Strings Logged(const Strings& log, const std::string& what) {
  Strings names;
  for (const std::string& entry : log)
    if (entry.rfind(what + " ", 0) == 0) names.push_back(entry.substr(what.size() + 1));
  return names;
}

class StoreRecallTest : public StoreRecallFixture {
protected:
  void SetUp() override {
    ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
    log.clear();
  }

  // Commits the level and the delay, then saves them under name.
  void SaveLevels(const char* name, double level, double delay) {
    Commit(prName_HIL, kPin, Parcel(static_cast<float>(level)));
    Commit(kDelay, kPin, Parcel(static_cast<float>(delay)));
    ASSERT_EQ(Call(std::string(":_T:MMEM:SETT:SAVE \"") + name + "\""), 0) << name;
    ASSERT_EQ(ErrorTokens(), Strings{});
  }

  std::string Touched() {
    Call(":_T:MMEM:SETT:TOUC?");
    return response;
  }
};

struct NameCase {
  const char* given;
  int result;
  const char* checked;
};

TEST(StoreRecallNames, AcceptedAndRefusedNames) {
  const NameCase cases[] = {
      {"abc", 1, "ABC"},           {"ab_1", 1, "AB_1"},        {"Settings\\abc", 1, "ABC"},
      {"Settings/abc", 1, "ABC"},  {"My Settings\\x1", 1, "X1"}, {"x/abc", 2, "X/ABC"},
      {"x\\abc", 2, "X\\ABC"},     {"1abc", 2, "1ABC"},        {"a-b", 2, "A-B"},
      {"", 2, ""},                 {"_a", 2, "_A"},            {"Settings\\a/b", 2, "A/B"},
      {"a b", 2, "A B"},
  };
  for (const NameCase& c : cases) {
    DataParcel side;
    side.append(DataItem(Dstring(c.given)));
    TransActionItem item(7, 2, DataParcel(), side, nullptr);
    EXPECT_EQ(KessAdmStoRcl::NameCheck(&item), c.result) << c.given;
    EXPECT_STREQ(item.newName.c_str(), c.checked) << c.given;
  }
  DataParcel side;
  Dstring withNul;
  withNul.setbin("ab\0cd", 5);
  side.append(DataItem(withNul));
  TransActionItem item(7, 2, DataParcel(), side, nullptr);
  EXPECT_EQ(KessAdmStoRcl::NameCheck(&item), 2) << "a NUL byte inside the name";
}

struct Refusal {
  const char* message;
  Strings tokens;
};

// A refusal of the first pass runs no second pass for any item of the message: nothing is
// saved, loaded or deleted, and the name stays.
TEST_F(StoreRecallTest, FirstPassRefusalsChangeNothing) {
  SaveLevels("KEEP", 0.1, 1e-9);
  const Refusal cases[] = {
      {":_T:MMEM:SETT:SAVE \"x/abc\"", {"KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID"}},
      {":_T:MMEM:SETT:SAVE \"UNTITLED\"", {"KESS_INVALID_OR_RESERVED_SETTING_NAME"}},
      {":_T:MMEM:SETT:LOAD \"1A\"", {"KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID"}},
      {":_T:MMEM:SETT:LOAD \"untitled\"", {"KESS_INVALID_OR_RESERVED_SETTING_NAME"}},
      {":_T:MMEM:SETT:DEL \"KEEP\"", {"KESS_CAN_NOT_DELETE_CURRENT_SETTING"}},
      {":_T:MMEM:SETT:DEL \"NOSUCH\"", {"DB_SETTING_DOES_NOT_EXISTS"}},
      {":_T:MMEM:SETT:SAVE \"OTHER\";:_T:MMEM:SETT:DEL \"NOSUCH\"",
       {"DB_SETTING_DOES_NOT_EXISTS"}},
      {":_T:MMEM:SETT:LOAD \"KEEP\";:_T:MMEM:SETT:REN \"A\",\"B\"",
       {"KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"}},
      {":_T:MMEM:SETT:NEW;:_T:MMEM:SETT:REN \"A\",\"B\"",
       {"KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"}},
  };
  for (const Refusal& c : cases) {
    log.clear();
    EXPECT_EQ(Call(c.message), 1) << c.message;
    EXPECT_EQ(ErrorTokens(), c.tokens) << c.message;
    EXPECT_EQ(SettingName(), "\"KEEP\"") << c.message;
    EXPECT_EQ(log, Strings{}) << c.message;
  }
  EXPECT_EQ(Handler::GetDbInterface()->ObjectExists("OTHER"), 0);
  EXPECT_EQ(Handler::GetDbInterface()->ObjectExists("KEEP"), 1);
}

TEST_F(StoreRecallTest, SaveWithoutANameRightAfterStartUpIsRefused) {
  EXPECT_EQ(SettingName(), "\"UNTITLED\"");
  EXPECT_EQ(Call(":_T:MMEM:SETT:SAVE"), 1);
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_INVALID_OR_RESERVED_SETTING_NAME"});
}

// A save stores the firmware properties and every handler's part in registration order; a
// load sets them back and lets every handler recall its part; the touched mark follows.
TEST_F(StoreRecallTest, SaveAndLoadBringThePropertiesBack) {
  Call(":_T:MMEM:SETT:REN \"A\",\"B\"");  // a set command: accepted, changes nothing
  EXPECT_EQ(ErrorTokens(), Strings{});
  EXPECT_EQ(Touched(), "TRUE");
  SaveLevels("Settings\\first", 0.25, 2e-9);
  EXPECT_EQ(Logged(log, "store"), kAllHandlers);
  EXPECT_EQ(SettingName(), "\"FIRST\"");
  EXPECT_EQ(Touched(), "FALS");

  Commit(prName_HIL, kPin, Parcel(0.75f));
  log.clear();
  EXPECT_EQ(Call(":_T:MMEM:SETT:LOAD \"first\""), 0);
  EXPECT_EQ(ErrorTokens(), Strings{});
  EXPECT_FLOAT_EQ(Value(prName_HIL, kPin), 0.25f);
  EXPECT_EQ(Logged(log, "recall"), kAllHandlers);
  EXPECT_EQ(Logged(log, "reset"), Strings{});
  EXPECT_EQ(SettingName(), "\"FIRST\"");
}

struct MaskCase {
  const char* option;
  bool levelBack;
  bool delayBack;
  bool hooks;
};

// The load options recall all categories, all but the delays, or the delays alone; the
// delays alone call no handler and keep the current name.
TEST_F(StoreRecallTest, TheThreeRecallMasks) {
  SaveLevels("SAVED", 0.25, 2e-9);
  SaveLevels("CURRENT", 0.5, 3e-9);
  const MaskCase cases[] = {{"", true, true, true},
                            {",YDEL", true, true, true},
                            {",NDEL", true, false, true},
                            {",ODEL", false, true, false}};
  for (const MaskCase& c : cases) {
    ASSERT_EQ(Call(":_T:MMEM:SETT:LOAD \"CURRENT\""), 0);
    log.clear();
    EXPECT_EQ(Call(std::string(":_T:MMEM:SETT:LOAD \"SAVED\"") + c.option), 0) << c.option;
    EXPECT_EQ(ErrorTokens(), Strings{}) << c.option;
    EXPECT_FLOAT_EQ(Value(prName_HIL, kPin), c.levelBack ? 0.25f : 0.5f) << c.option;
    EXPECT_FLOAT_EQ(Value(kDelay, kPin), c.delayBack ? 2e-9f : 3e-9f) << c.option;
    EXPECT_EQ(Logged(log, "recall"), c.hooks ? kAllHandlers : Strings{}) << c.option;
    EXPECT_EQ(SettingName(), c.hooks ? "\"SAVED\"" : "\"CURRENT\"") << c.option;
  }
}

TEST_F(StoreRecallTest, LoadingAnUnknownNameChangesNothing) {
  SaveLevels("A", 0.25, 2e-9);
  const double connected = Value(prNameR23XX_CONNECT, "CLK:MCLK");
  Commit(prName_HIL, kPin, Parcel(0.5f));
  log.clear();
  EXPECT_EQ(Call(":_T:MMEM:SETT:LOAD \"NOSUCH\""), 1);
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_STO_RCL_UNKNOWN_SETTING_NAME"});
  EXPECT_FLOAT_EQ(Value(prName_HIL, kPin), 0.5f);
  EXPECT_EQ(Value(prNameR23XX_CONNECT, "CLK:MCLK"), connected);
  EXPECT_EQ(SettingName(), "\"A\"");
  EXPECT_EQ(log, Strings{});
}

// A handler that fails its recall makes the load fall back to a new setting: the system is
// reset, every handler resets, the name is untitled and "CONNECT" has its value back.
TEST_F(StoreRecallTest, AFailedRecallFallsBackToUntitled) {
  const double resetLevel = Value(prName_HIL, kPin);
  const double connected = Value(prNameR23XX_CONNECT, "CLK:MCLK");
  SaveLevels("A", 0.25, 2e-9);
  sequences.recallAnswer = 2;
  log.clear();
  EXPECT_EQ(Call(":_T:MMEM:SETT:LOAD \"A\""), 1);
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_ADM_SERIOUS_EXECUTE_ERROR"});
  EXPECT_EQ(Logged(log, "recall"),
            (Strings{"configuration", "segments", "scheme", "firmware", "sequences"}));
  EXPECT_EQ(Logged(log, "reset"), kAllHandlers);
  EXPECT_FLOAT_EQ(Value(prName_HIL, kPin), resetLevel);
  EXPECT_EQ(Value(prNameR23XX_CONNECT, "CLK:MCLK"), connected);
  EXPECT_EQ(SettingName(), "\"UNTITLED\"");
  EXPECT_EQ(Touched(), "TRUE");
}

TEST_F(StoreRecallTest, ANewSettingResetsEverythingAndEmptiesTheUntitledFolder) {
  const double resetLevel = Value(prName_HIL, kPin);
  SaveLevels("A", 0.25, 2e-9);
  StoreObject("LEFT", "UNTITLED");
  log.clear();
  EXPECT_EQ(Call(":_T:MMEM:SETT:NEW"), 0);
  EXPECT_EQ(ErrorTokens(), Strings{});
  EXPECT_EQ(Logged(log, "reset"), kAllHandlers);
  EXPECT_FLOAT_EQ(Value(prName_HIL, kPin), resetLevel);
  EXPECT_EQ(SettingName(), "\"UNTITLED\"");
  EXPECT_EQ(FolderObjects("UNTITLED"), Strings{});
  EXPECT_EQ(Value(prNameR23XX_CONNECT, "CLK:MCLK"), 1.0);
}

// Under a new name the target folder becomes a copy of the current setting's folder; under
// the current name nothing is copied.
TEST_F(StoreRecallTest, SavingUnderANewNameCopiesTheFolder) {
  SaveLevels("A", 0.25, 2e-9);
  StoreObject("SEG1", "A");
  StoreObject("STALE", "B");
  ASSERT_EQ(Call(":_T:MMEM:SETT:SAVE \"B\""), 0);
  EXPECT_EQ(FolderObjects("B"), Strings{"SEG1"});
  EXPECT_EQ(SettingName(), "\"B\"");
  StoreObject("SEG2", "A");
  StoreObject("SEG3", "B");
  ASSERT_EQ(Call(":_T:MMEM:SETT:SAVE"), 0);
  EXPECT_EQ(FolderObjects("B"), (Strings{"SEG1", "SEG3"}));
  EXPECT_EQ(ErrorTokens(), Strings{});
}

// A save that fails in the database leaves the target setting, its record and its folder,
// as they were, and the current name too.
TEST_F(StoreRecallTest, ADatabaseFailureMidSaveLeavesTheTargetAsItWas) {
  SaveLevels("B", 0.5, 3e-9);
  StoreObject("OLD", "B");
  SaveLevels("A", 0.25, 2e-9);
  StoreObject("SEG1", "A");
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw,
                         "CREATE TRIGGER fail_b BEFORE INSERT ON settings"
                         " WHEN NEW.name = CAST('B' AS BLOB)"
                         " BEGIN SELECT RAISE(ABORT, 'injected'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);

  EXPECT_EQ(Call(":_T:MMEM:SETT:SAVE \"B\""), 1);
  EXPECT_FALSE(ErrorTokens().empty());
  EXPECT_EQ(FolderObjects("B"), Strings{"OLD"});
  EXPECT_EQ(SettingName(), "\"A\"");
  ASSERT_EQ(Call(":_T:MMEM:SETT:LOAD \"B\""), 0);
  EXPECT_FLOAT_EQ(Value(prName_HIL, kPin), 0.5f);
}

TEST_F(StoreRecallTest, DeletingAnotherSettingRemovesIt) {
  SaveLevels("A", 0.25, 2e-9);
  SaveLevels("B", 0.5, 3e-9);
  StoreObject("SEG", "A");
  EXPECT_EQ(Call(":_T:MMEM:SETT:DEL \"A\""), 0);
  EXPECT_EQ(ErrorTokens(), Strings{});
  EXPECT_EQ(Handler::GetDbInterface()->ObjectExists("A"), 0);
  EXPECT_EQ(FolderObjects("A"), Strings{});
  EXPECT_EQ(SettingName(), "\"B\"");
}

TEST_F(StoreRecallTest, LoadAndNewAreRefusedWhileTheSystemRuns) {
  SaveLevels("A", 0.25, 2e-9);
  Commit(prName_HIL, kPin, Parcel(0.5f));
  for (const char* message : {":_T:MMEM:SETT:LOAD \"A\"", ":_T:MMEM:SETT:NEW"}) {
    Handler::Current()->running = 2;
    log.clear();
    EXPECT_EQ(Call(message), 1) << message;
    Handler::Current()->running = 0;
    EXPECT_EQ(ErrorTokens(), Strings{"KESS_ADM_INVALID_COMMAND_IN_RUN_STATE"}) << message;
    EXPECT_EQ(log, Strings{}) << message;
    EXPECT_FLOAT_EQ(Value(prName_HIL, kPin), 0.5f) << message;
  }
}

// When "CONNECT" cannot be read, load and new stop at once and leave no firmware
// transaction open behind them.
TEST_F(StoreRecallTest, AFailedConnectReadLeavesNoTransactionOpen) {
  SaveLevels("A", 0.25, 2e-9);
  configuration.clockSignal = "NOSUCH";
  Dstring& clock = configuration.GetEntryString(0, 0);
  clock = "NOSUCH";
  for (const char* message : {":_T:MMEM:SETT:LOAD \"A\"", ":_T:MMEM:SETT:NEW"}) {
    EXPECT_EQ(Call(message), 1) << message;
    EXPECT_FALSE(ErrorTokens().empty()) << message;
    ConditionList conditions;
    EXPECT_EQ(Handler::BeginTransaction(conditions), 0) << message;
    EXPECT_EQ(Handler::EndTransaction(VcRcKeepRecord, conditions), 0) << message;
  }
  clock = "CLK:MCLK";
}

TEST_F(StoreRecallTest, TheNameQueryAndUnknownSubCodes) {
  EXPECT_EQ(Call(":_T:MMEM:SETT:NAME?"), 0);
  EXPECT_EQ(response, "\"UNTITLED\"");
  KessAdmStoRcl& storeRecall = kess->StoreRecall();
  DataParcel input, side, output;
  input.append(DataItem(Dstring("_T")));
  ConditionList conditions;
  EXPECT_EQ(storeRecall.QueryCommand(7, 9, input, side, output, conditions), 2);
  TransActionItem item(7, 9, input, side, &storeRecall);
  EXPECT_EQ(storeRecall.ExecuteItem(&item, conditions), 2);
  EXPECT_EQ(storeRecall.CheckItem(&item, conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"KESS_INVALID_FUNTION_SUB_OP_CODE",
                                         "KESS_CFG_INVALID_FUNCTION_SUBCODE",
                                         "KESS_CFG_INVALID_FUNCTION_SUBCODE"}));
}

}  // namespace
