// settingmgr_test.cpp - *SAV, *RCL and *RST: slots, names, archives, recall, reset, participants
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../fixture.h"
#include "../../linkswapper.h"
#include "../../plantedlinks.h"
#include "arcvault/arcvault.h"
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "registry/registry.h"
#include "serialtester/alignment/eyealign.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/fetch/measurement.h"
#include "serialtester/modules/module.h"
#include "serialtester/sequencer/sequencer.h"
#include "serialtester/settings/settingmgr.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsetting.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A participant that logs its calls ("first store") and refuses the one it is told to.
class LoggingParticipant : public LumiTransActionAware {
public:
  // The log is kept by reference and shared between participants, so it has to outlive them. The
  // interleaving of their entries is what shows the call order.
  LoggingParticipant(LumiApplication* application, std::string name, Strings& log)
      : LumiTransActionAware(application), name_(std::move(name)), log_(log) {}
  // Query, Check and Execute pass without logging, so the log holds store, recall and reset calls
  // and nothing else.
  ExState Query(LumiTransActionItem&, DataParcel&, ConditionList&) override { return 0; }
  ExState Check(LumiTransActionItem&, ConditionList&) override { return 0; }
  ExState Execute(LumiTransActionItem&, ConditionList&) override { return 0; }
  ExState Store(STSetting*, ConditionList& conditions) override { return Log("store", conditions); }
  ExState Recall(STSetting*, ConditionList& conditions) override { return Log("recall", conditions); }
  ExState Reset(ConditionList& conditions) override { return Log("reset", conditions); }

  // The step to fail, compared as a whole word: "store" makes a save fail while recall and reset
  // still pass.
  std::string refused;

private:
  // The call is recorded before the refusal is decided, so a refused step still appears in the
  // log. The test of a failing participant relies on this to tell "called and failed" from "not
  // called".
  ExState Log(const std::string& what, ConditionList& conditions) {
    log_.push_back(name_ + " " + what);
    if (what != refused) return 0;
    return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  }

  std::string name_;
  Strings& log_;
};

class LumiSettingTest : public LumiFixture {
protected:
  // The registry path and the log directory are set before Start, so the application comes up with
  // both in place. Registration has to follow Start because it goes through lumi, and its order,
  // first then second, is the order the tests expect in the log.
  void SetUp() override {
    // The trailing slash matters: Slot() and the tests append file names directly to this string.
    settingFolder = directory + "/settings/";
    registry::Key key;
    registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
    key.WriteText("UserSettingPath", settingFolder);
    // A recalled accumulation log name is checked in the log directory.
    savedLogs = VYREnvironment::GetEnv(VYRKESSLOGDIR);
    VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
    // A fatal assertion, because the next lines dereference lumi.
    ASSERT_TRUE(Start());
    lumi->Settings().RegisterParticipant(&first);
    lumi->Settings().RegisterParticipant(&second);
  }
  void TearDown() override {
    // The application goes first, while the participants registered with it still exist; they are
    // fixture members and are destroyed after TearDown.
    lumi.reset();
    VYREnvironment::SetEnv(VYRKESSLOGDIR, savedLogs);
  }

  // Runs a command that must pass.
  void Run(const std::string& command) {
    // The streamed part is evaluated only when the expectation fails, so a passing command leaves
    // the error queue undrained.
    EXPECT_EQ(Call(kA, ":_A:" + command), 0) << command << " " << ::testing::PrintToString(TakeErrors(kA));
  }
  std::string Amplitude() {
    // The reply is left in answer and compared as text, so 0.5 has to read exactly "5.0E-1".
    EXPECT_EQ(Call(kA, ":_A:SOUR:VOLT?"), 0);
    return answer;
  }
  // The participants' calls since the last look.
  Strings TakeCalls() {
    Strings calls;
    // Swapping with an empty list reads and clears the log in one step. Tests also call this just
    // to drop entries made by their preparation.
    calls.swap(participantLog);
    return calls;
  }
  // Files in the user setting directory (which is made on first use).
  std::size_t SettingFiles() const {
    std::error_code error;
    auto files = fs::directory_iterator(settingFolder, error);
    // A missing directory sets the error code instead of throwing and counts as zero files, so 0
    // means either no directory or an empty one.
    return error ? 0 : static_cast<std::size_t>(std::distance(files, fs::directory_iterator()));
  }
  std::string Slot(int n) const { return settingFolder + "SettingSlot" + std::to_string(n) + ".sett"; }

  std::string settingFolder;
  Dstring savedLogs;
  // Declared ahead of the two participants, which hold a reference to it: members are destroyed in
  // reverse order, so the log goes after them.
  Strings participantLog;
  // Built without an application, since these participants just log and report conditions.
  LoggingParticipant first{nullptr, "first", participantLog};
  LoggingParticipant second{nullptr, "second", participantLog};
};

TEST_F(LumiSettingTest, SlotNumbersOutsideTheirRangeAreRefusedBeforeAnythingChanges) {
  struct Case {
    const char* command;
    const char* range;
  };
  for (const Case& c : {Case{"*SAV 0", "1..9"}, Case{"*SAV 10", "1..9"}, Case{"*RCL 10", "0..9"}}) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(Call(kA, std::string(":_A:") + c.command), 1);
    EXPECT_EQ(Call(kA, ":_A:SYST:ERR?"), 0);
    EXPECT_NE(answer.find("57404"), std::string::npos) << answer;
    EXPECT_NE(answer.find(c.range), std::string::npos) << answer;
    EXPECT_EQ(TakeCalls(), Strings{});
  }
  EXPECT_EQ(SettingFiles(), 0u);
}

TEST_F(LumiSettingTest, ASlotOrANamedFileRestoresAChangedStoredProperty) {
  struct Case {
    const char* save;
    const char* recall;
    std::string file;
  };
  const Case cases[] = {
      {"*SAV 3", "*RCL 3", Slot(3)},
      {"*SAV 9", "*RCL 9", Slot(9)},
      {"*SAV \"mine.sett\"", "*RCL \"mine.sett\"", settingFolder + "mine.sett"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    // The sequence is 0.5 saved, 0.8 set and read back, then 0.5 after the recall. The read in the
    // middle proves the value had really changed, so a recall that does nothing cannot pass.
    Run("SOUR:VOLT 0.5");
    Run(c.save);
    EXPECT_TRUE(fs::is_regular_file(c.file));
    // An exact match: one store for each participant, in registration order, and no recall or
    // reset mixed in.
    EXPECT_EQ(TakeCalls(), (Strings{"first store", "second store"}));
    Run("SOUR:VOLT 0.8");
    EXPECT_EQ(Amplitude(), "8.0E-1");
    Run(c.recall);
    EXPECT_EQ(Amplitude(), "5.0E-1");
    EXPECT_EQ(TakeCalls(), (Strings{"first recall", "second recall"}));
  }
  // The slot file holds the record's two parts and nothing else.
  int error = 0;
  // A handle of 0 means the archive did not open, hence the fatal check before it is used.
  const int archive = arcvault::OpenArchive(arcvault::kTest, Slot(3).c_str(), &error);
  ASSERT_NE(archive, 0);
  // Two steps must find a member and the third must not. The error code then has to be kNoMember,
  // which tells a normal end of the archive from a read failure.
  for (int i = 0; i < 2; ++i) EXPECT_NE(arcvault::TestNextFile(archive, &error), 0);
  EXPECT_EQ(arcvault::TestNextFile(archive, &error), 0);
  EXPECT_EQ(error, arcvault::kNoMember);
  EXPECT_NE(arcvault::SetArchivePointer(archive, "Data", &error), 0);
  EXPECT_NE(arcvault::SetArchivePointer(archive, "Prop", &error), 0);
  arcvault::CloseArchive(archive, &error);
}

TEST_F(LumiSettingTest, NamesThatLeadOutOfTheSettingDirectoryAreRefused) {
  const std::string outside = directory + "/outside";
  fs::create_directories(outside);
  // The file really exists outside, so the "does not exist" answer to a recall of x.sett comes
  // from where the name leads and not from a missing file.
  std::ofstream(outside + "/x.sett") << "not a slot";
  fs::create_directories(settingFolder);
  // Through this link "link/x.sett" looks like a path inside the setting folder, so a check of the
  // text alone would accept it.
  fs::create_directory_symlink(outside, settingFolder + "link");
  struct Case {
    std::string command;
    const char* token;
  };
  // Saves and recalls are refused with different tokens. The last two recalls cover a plain
  // missing name and "." which names the folder itself, not a regular file.
  const Case cases[] = {
      {"*SAV \"" + outside + "/y.sett\"", "LUMI_APP_WORKER_SEQ__SETTING_FILE"},
      {"*SAV \"../outside/y.sett\"", "LUMI_APP_WORKER_SEQ__SETTING_FILE"},
      {"*SAV \"link/y.sett\"", "LUMI_APP_WORKER_SEQ__SETTING_FILE"},
      {"*RCL \"" + outside + "/x.sett\"", "LUMI_APP_FRAME_SETTING__FILE_DOES_NOT_EXIST"},
      {"*RCL \"../outside/x.sett\"", "LUMI_APP_FRAME_SETTING__FILE_DOES_NOT_EXIST"},
      {"*RCL \"link/x.sett\"", "LUMI_APP_FRAME_SETTING__FILE_DOES_NOT_EXIST"},
      {"*RCL \"absent.sett\"", "LUMI_APP_FRAME_SETTING__FILE_DOES_NOT_EXIST"},
      {"*RCL \".\"", "LUMI_APP_FRAME_SETTING__FILE_DOES_NOT_EXIST"},
  };
  Run("SOUR:VOLT 0.5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(Call(kA, ":_A:" + c.command), 1);
    EXPECT_EQ(TakeErrors(kA), Strings{c.token});
    EXPECT_EQ(TakeCalls(), Strings{}) << "refused in the check, before the setting is touched";
  }
  // The one entry is the x.sett placed there above, so no refused save left a y.sett behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
  EXPECT_EQ(Amplitude(), "5.0E-1");
}

TEST_F(LumiSettingTest, LinksPlantedInTheSettingDirectoryLeadNoSaveOut) {
  // Creates the planted names in the setting folder; Names() then supplies each one as a save
  // target.
  const PlantedLinks links(settingFolder, ".sett");
  for (const std::string& name : links.Names()) {
    EXPECT_EQ(Call(kA, ":_A:*SAV \"" + name + "\""), 1) << name;
    EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_WORKER_SEQ__SETTING_FILE"}) << name;
  }
  EXPECT_TRUE(links.OutsideUntouched());
}

// A second thread keeps swapping the slot file's name, and the folder it lies in, with links
// out of the setting directory while the saves and recalls run: each save is written inside or
// refused, and no recall takes the outside setting.
TEST_F(LumiSettingTest, SavesAndRecallsRacingLinksSwappedInStayInside) {
  // Reads a whole file in binary mode; the {} is the end-of-stream iterator. A name that cannot be
  // opened gives an empty string.
  const auto bytes = [&](const char* name) {
    std::ifstream in(settingFolder + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Both settings are written by real saves, so either one could be recalled successfully. They
  // differ in amplitude, 0.7 outside and 0.5 inside, and that value is how the loop tells which
  // file a recall took.
  Run("SOUR:VOLT 0.7");
  Run("*SAV \"outside.sett\"");
  Run("SOUR:VOLT 0.5");
  Run("*SAV \"inside.sett\"");
  LinkSwapper swapper(settingFolder, "race.sett", "sub", bytes("inside.sett"), bytes("outside.sett"));
  bool outsideRecalled = false;
  for (int i = 0; i < 1000 && swapper.Running(); ++i) {
    // Even rounds use the bare file name and odd rounds go through the folder, so both swapped
    // links are exercised.
    const std::string name = i % 2 == 0 ? "race.sett" : "sub/race.sett";
    // The results of the save and the recall are ignored on purpose: under the race either may
    // pass or be refused, and just the amplitude afterwards counts.
    Call(kA, ":_A:*SAV \"" + name + "\"");
    Call(kA, ":_A:*RCL \"" + name + "\"");
    // Sticky: once the outside value has been seen, the flag stays true and the query is skipped.
    outsideRecalled = outsideRecalled || Amplitude() == "7.0E-1";
    // Refusals are expected here, so errors and logged calls are dropped each round instead of
    // piling up.
    TakeErrors(kA);
    TakeCalls();
  }
  // The swapping thread is stopped before the final checks, so the files no longer change
  // underneath them.
  swapper.Stop();
  EXPECT_FALSE(outsideRecalled);
  EXPECT_TRUE(swapper.OutsideUntouched());
  EXPECT_EQ(Call(kA, ":_A:*RCL \"outside.sett\""), 0);
  EXPECT_EQ(Amplitude(), "7.0E-1") << "the outside setting shows when it is recalled";
}

TEST_F(LumiSettingTest, ASlotThatIsNotACompleteArchiveChangesNothingAndTheModulesRunOn) {
  const std::string source = directory + "/members";
  fs::create_directories(source);
  // The two members carry the names of a real record but plain text as content, for the case where
  // the names fit and the content does not.
  std::ofstream(source + "/Data") << "data";
  std::ofstream(source + "/Prop") << "prop";
  // Writes slot 5 as an archive of the named members of the source folder.
  const auto archive = [&](const Strings& members) {
    int error = 0;
    const int handle = arcvault::OpenArchive(arcvault::kCreate, Slot(5).c_str(), &error);
    for (const std::string& name : members) arcvault::AddFile(handle, source.c_str(), name.c_str(), 0, 0, 1024, &error);
    arcvault::CloseArchive(handle, &error);
  };
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // The cases come step by step closer to a valid slot: nothing, a foreign file, a missing member,
  // a wrong name, wrong content, and finally a real save that lacks its last byte.
  const Case cases[] = {
      {"no file", [&] { fs::remove(Slot(5)); }},
      {"foreign file", [&] { std::ofstream(Slot(5)) << "PK\3\4 some other archive"; }},
      {"one member", [&] { archive({"Data"}); }},
      {"other member names", [&] { archive({"Data", "Other"}); }},
      {"members that are no record", [&] { archive({"Data", "Prop"}); }},
      {"a slot cut short",
       [&] {
         Run("*SAV 5");
         fs::resize_file(Slot(5), fs::file_size(Slot(5)) - 1);
       }},
  };
  // Slot 1 holds 0.5 while the running value becomes 0.8, so the closing recall of slot 1 has a
  // visible effect.
  Run("SOUR:VOLT 0.5");
  Run("*SAV 1");
  Run("SOUR:VOLT 0.8");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    // Must come after make(), because the cut-short case runs *SAV 5, which logs two store calls
    // of its own.
    TakeCalls();
    EXPECT_EQ(Call(kA, ":_A:*RCL 5"), 1);
    EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_WORKER_SEQ__SETTING_FILE"});
    EXPECT_EQ(TakeCalls(), Strings{});
    EXPECT_EQ(Amplitude(), "8.0E-1");
    // Restarted after the failed recall, with their run requested.
    for (int kind : {LumiFirmwareAccess::kGenerator, LumiFirmwareAccess::kAnalyzer}) {
      EXPECT_EQ(lumi->FirmwareAccess().RunState(kind), LumiFirmwareAccess::kRunning);
      // Depth 0 means that each stop was matched by a start; a leftover stop would keep the module
      // from running after later commands.
      EXPECT_EQ(lumi->FirmwareAccess().StopDepth(kind), 0);
    }
  }
  // The stored record was never replaced: slot 1 still recalls its setting.
  Run("*RCL 1");
  EXPECT_EQ(Amplitude(), "5.0E-1");
}

// Writes the faulty record straight into the database and recalls the current setting, so no slot
// file or archive check is involved.
TEST_F(LumiSettingTest, ARecordThatIsNotACompleteSettingIsNotApplied) {
  struct Case {
    const char* name;
    std::function<void(STSetting&, ConditionList&)> common;
  };
  // Each function fills a record that has just been cleared: with no Common entry, with the number
  // 2, and with a text instead of a number. Presence, value and type are covered separately.
  const Case cases[] = {
      {"no Common", [](STSetting&, ConditionList&) {}},
      {"Common 2", [](STSetting& s, ConditionList& c) { DataParcel p; p.append(DataItem(2ul)); s.AddListItem("Common", p, c); }},
      {"Common as text", [](STSetting& s, ConditionList& c) { DataParcel p; p.append(DataItem(Dstring("1"))); s.AddListItem("Common", p, c); }},
  };
  Run("SOUR:VOLT 0.8");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConditionList conditions;
    STSetting* setting = nullptr;
    // Mind the opposite conventions: GetObject reports success with a nonzero value, SaveObject
    // with 0.
    ASSERT_NE(lumi->Database().GetObject("S275XA", setting, 1), 0);
    setting->Clear();
    c.common(*setting, conditions);
    ASSERT_EQ(lumi->Database().SaveObject(setting, conditions, 1), 0);
    // Handed back after the save and before the recall; the pointer is not used again in this
    // round.
    lumi->Database().PassBack(setting);
    TakeCalls();
    EXPECT_EQ(lumi->Settings().RecallCurrentSetting(conditions), 2);
    EXPECT_EQ(Tokens(conditions), Strings{"LUMI_APP_WORKER_SEQ__SETTING_FILE"});
    // The participants are not called, so the record is judged before anybody applies a part of
    // it.
    EXPECT_EQ(TakeCalls(), Strings{});
    EXPECT_EQ(Amplitude(), "8.0E-1");
  }
}

TEST_F(LumiSettingTest, ResetsReturnToTheDefaultsAndCallEveryParticipantInOrder) {
  Run("SOUR:VOLT?");
  // The default is read from the freshly started application instead of being written down here,
  // so the test survives a changed default.
  const std::string initial = answer;
  struct Case {
    const char* command;
  };
  for (const Case& c : {Case{"*RST"}, Case{"*RCL 0"}}) {
    SCOPED_TRACE(c.command);
    Run("SOUR:VOLT 0.5");
    // Drops whatever the log holds, so the list compared below comes from the reset command alone.
    TakeCalls();
    Run(c.command);
    EXPECT_EQ(Amplitude(), initial);
    EXPECT_EQ(TakeCalls(), (Strings{"first reset", "second reset"}));
    EXPECT_EQ(lumi->FirmwareAccess().StopDepth(LumiFirmwareAccess::kGenerator), 0);
    EXPECT_EQ(lumi->FirmwareAccess().StopDepth(LumiFirmwareAccess::kAnalyzer), 0);
  }
  EXPECT_EQ(SettingFiles(), 0u) << "*RCL 0 reads no file";
}

// *RST, *RCL 0 and *RCL of a slot reach the eye alignment, which takes the threshold that the
// reset or recalled setting holds (no EYE command in between reads it).
TEST_F(LumiSettingTest, ResetAndRecallReachTheEyeAlignment) {
  // Asks the firmware directly, beside the copy kept by the alignment object. A state below 2 is
  // accepted, so a result of 1 does not count as a failure here.
  const auto firmwareThreshold = [&] {
    ConditionList conditions;
    float threshold = 0;
    EXPECT_LT(lumi->FirmwareAccess().GetPropertyFloat(prNameLUMI_EYE_THRESHOLD, "ED Data In",
                                                      threshold, conditions), 2);
    return threshold;
  };
  const float initial = firmwareThreshold();
  Run("SENS:EYE:THR 1E-7");
  Run("*SAV 3");
  const struct {
    const char* command;
    // Expected value after the command. The slot is saved with 1E-7, so *RCL 3 must give that,
    // while both resets give the threshold read at the start.
    float threshold;
  } cases[] = {{"*RST", initial}, {"*RCL 3", 1e-7f}, {"*RCL 0", initial}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Run("SENS:EYE:THR 1E-5");
    Run("SENS:EYE:LOGG OFF");  // a command of the worker reads the threshold before it runs
    // Fixes the starting point: the object holds 1E-5, which differs from the recalled 1E-7, so a
    // match after *RCL 3 must come from the recall.
    ASSERT_FLOAT_EQ(lumi->Analyzer().EyeAlign()->EyeThreshold(), 1e-5f);
    Run(c.command);
    EXPECT_FLOAT_EQ(firmwareThreshold(), c.threshold);
    EXPECT_FLOAT_EQ(lumi->Analyzer().EyeAlign()->EyeThreshold(), c.threshold);
  }
}

// What *RST, *RCL 0 and *RCL of the current setting carry out makes both sequencers play their
// pattern again; the recall finds the entries their store added.
TEST_F(LumiSettingTest, ResetAndRecallMakeBothSequencersRegenerate) {
  LumiSettingMgr& settings = lumi->Settings();
  ConditionList conditions;
  // Has to come first: the recall case needs a stored current setting to read.
  ASSERT_EQ(settings.SaveCurrentSetting(conditions), 0) << ::testing::PrintToString(Tokens(conditions));
  const struct {
    const char* name;
    // The three runs share one condition list, so the check for no tokens below covers everything
    // reported since the save.
    std::function<ExState()> run;
  } cases[] = {
      {"reset", [&] { return settings.ResetSetting(conditions); }},
      {"factory reset", [&] { return settings.FactoryReset(conditions); }},
      {"recall", [&] { return settings.RecallCurrentSetting(conditions); }},
  };
  LumiSequencer* sequencers[] = {lumi->Generator().Sequencer(), lumi->Analyzer().Sequencer()};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (LumiSequencer* sequencer : sequencers) {
      ASSERT_NE(sequencer, nullptr);
      // Clears the flag before each run; otherwise a flag left by the previous case would satisfy
      // the check.
      sequencer->ClearRegenerate();
    }
    EXPECT_LT(c.run(), 2);
    EXPECT_EQ(Tokens(conditions), Strings{});
    for (LumiSequencer* sequencer : sequencers) EXPECT_TRUE(sequencer->Regenerating());
  }
}

// The accumulated error measurement takes part: *RST and a recall of a setting with the gate
// off make it reload its settings, so the next cycle runs no period.
TEST_F(LumiSettingTest, ResetAndRecallReachTheMeasurement) {
  // Stopped before the save, so slot 4 keeps a setting with the gate off.
  Run("FETC:MEAS:STOP");
  Run("*SAV 4");
  LumiMeasurement* measurement = lumi->Analyzer().Measurement();
  ASSERT_NE(measurement, nullptr);
  for (const char* command : {"*RST", "*RCL 4"}) {
    SCOPED_TRACE(command);
    Run("SENS:GATE ON");
    // The test drives the cycles itself. This one starts a period, and the assertion after it
    // makes sure there is something for the command to end.
    lumi->Fetch().RunCycle();
    ASSERT_TRUE(measurement->PeriodRunning());
    Run(command);
    lumi->Fetch().RunCycle();
    EXPECT_FALSE(measurement->PeriodRunning());
  }
}

TEST_F(LumiSettingTest, AParticipantThatFailsStopsTheOnesAfterIt) {
  // Saved while nobody refuses, so that the recall case has a valid slot 2 to read.
  Run("*SAV 2");
  struct Case {
    const char* command;
    const char* step;
  };
  for (const Case& c : {Case{"*SAV 2", "store"}, Case{"*RCL 2", "recall"}, Case{"*RST", "reset"}}) {
    SCOPED_TRACE(c.command);
    // Only the first participant refuses. The second would pass if asked, so its absence from the
    // log shows that the walk stopped.
    first.refused = c.step;
    TakeCalls();
    EXPECT_EQ(Call(kA, std::string(":_A:") + c.command), 1);
    // For *RCL 2 this also shows that slot 2 is still readable after the failed *SAV 2: the recall
    // gets as far as the participants.
    EXPECT_EQ(TakeCalls(), Strings{std::string("first ") + c.step});
    EXPECT_EQ(TakeErrors(kA), Strings{"KESS_CFG_INVALID_FUNCTION_SUBCODE"});
  }
}

TEST_F(LumiSettingTest, SettingCommandsStandAloneAndOtherSubCodesAreRefused) {
  // The reset shares its message with another command, and the whole message is refused; the empty
  // log shows that no reset took place.
  EXPECT_EQ(Call(kA, ":_A:SOUR:VOLT 0.5;:_A:*RST"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"});
  EXPECT_EQ(TakeCalls(), Strings{});
  LumiTransActionItem item;
  item.opCode = 11;
  ConditionList conditions;
  DataParcel answer;
  // Sub codes 4, 5 and 6 are accepted by Query; 7 is the first one past them.
  for (int subCode : {4, 5, 6}) {
    item.subCode = subCode;
    EXPECT_EQ(lumi->Settings().Query(item, answer, conditions), 0);
  }
  item.subCode = 7;
  EXPECT_EQ(lumi->Settings().Query(item, answer, conditions), 2);
  EXPECT_EQ(lumi->Settings().Check(item, conditions), 2);
  // The token appears twice because Query and Check each add their own condition to the same list.
  EXPECT_EQ(Tokens(conditions), (Strings{"KESS_CFG_INVALID_FUNCTION_SUBCODE", "KESS_CFG_INVALID_FUNCTION_SUBCODE"}));
}

TEST_F(LumiSettingTest, APowerOnRecallWithoutARecordStartsFromTheResetStateSilently) {
  Run("SOUR:VOLT?");
  const std::string initial = answer;
  Run("SOUR:VOLT 0.5");
  ConditionList conditions;
  // This saves the current setting in the database, not a slot, and that record is what the
  // power-on recall reads.
  ASSERT_EQ(lumi->Settings().SaveCurrentSetting(conditions), 0);
  Run("SOUR:VOLT 0.8");
  TakeCalls();
  // With the record present this is an ordinary recall: 0.8 goes back to the saved 0.5 and the
  // participants see recall, not reset.
  EXPECT_EQ(lumi->Settings().PowerOnRecall(conditions), 0);
  EXPECT_EQ(Amplitude(), "5.0E-1");
  EXPECT_EQ(TakeCalls(), (Strings{"first recall", "second recall"}));

  // Without the record the same call has to fall back to a reset, seen in the initial amplitude
  // and in the reset entries of the log.
  ASSERT_EQ(lumi->Database().RemoveObject("S275XA", conditions), 0);
  Call(kB, ":_B:SOUR:VOLT 99");  // an error queued for another client goes with the recall
  EXPECT_EQ(lumi->Settings().PowerOnRecall(conditions), 0);
  EXPECT_EQ(Tokens(conditions), Strings{});
  EXPECT_EQ(TakeErrors(kB), Strings{});
  EXPECT_EQ(Amplitude(), initial);
  EXPECT_EQ(TakeCalls(), (Strings{"first reset", "second reset"}));

  // A reset that fails too says why the start failed.
  second.refused = "reset";
  EXPECT_EQ(lumi->Settings().PowerOnRecall(conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"KESS_CFG_INVALID_FUNCTION_SUBCODE"});
}

TEST_F(LumiSettingTest, ASlotPathLongerThan260CharactersIsRefused) {
  // The directory alone takes more than 260 characters.
  const std::string deep = directory + "/" + std::string(240, 'd') + "/";
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
  // Written after Start, and the commands below still react to it, so the path is read again when
  // a command needs it.
  key.WriteText("UserSettingPath", deep);
  for (const char* command : {"*SAV 1", "*RCL 1"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(Call(kA, std::string(":_A:") + command), 1);
    // A slot number and a file name given by the user report different tokens for the same
    // overlong directory, which is why the named save is checked separately.
    EXPECT_EQ(TakeErrors(kA), Strings{"KESS_STO_RCL_UNKNOWN_SETTING_NAME"});
  }
  EXPECT_EQ(Call(kA, ":_A:*SAV \"short.sett\""), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_WORKER_SEQ__SETTING_FILE"});
  EXPECT_FALSE(fs::exists(deep + "short.sett"));
}

}  // namespace
