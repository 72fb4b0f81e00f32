// system_test.cpp - the serial tester's SYSTem worker: beeper, errors, GPIB, headers
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/osthread.h"
#include "conditiontokens.h"
#include "registry/registry.h"
#include "serialtester/frame/system.h"
#include "soundhost/csoundhost.h"

namespace {

using Strings = std::vector<std::string>;

// The host program's side of codes 16 and 17: one GPIB address, and the requests seen.
unsigned long hostAddress = 11;
// Kept at file scope since TestHost is a plain function. SetUp empties this list but leaves
// hostAddress alone, so a test has to write an address before it relies on one.
std::vector<unsigned long> hostRequests;

// Request 16 hands the address out through the first item and 17 takes a new one in, GetValue
// writing it into hostAddress. Every request is recorded and answered with 0.
ExState TestHost(unsigned long request, DataParcel& data, ConditionList&) {
  hostRequests.push_back(request);
  if (request == 16) data[0] = DataItem(hostAddress);
  if (request == 17) data[0].GetValue(hostAddress);
  return 0;
}

// Starts the application for each test and gives access to its audio server, whose recorded modes,
// beeps and ratios show what would have been heard.
class LumiSystemTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    hostRequests.clear();
  }
  // Returns a reference to the running application's server, so a later call shows the effect of
  // the commands in between. It is valid only while lumi exists.
  const CSoundhost& Sound() { return lumi->System().AudioServer(); }
};

TEST_F(LumiSystemTest, TheAudioServerStartsOnTheSoundFolderOfTheServerDirectory) {
  EXPECT_TRUE(std::filesystem::is_directory(SoundFolder()));
  EXPECT_EQ(Sound().Directory(), SoundFolder());
}

TEST_F(LumiSystemTest, TheVolumeLivesInTheAudioServerWithinItsLimits) {
  // 49 is the highest volume accepted. The refused 50 and -1 leave it untouched, as the query at
  // the end confirms.
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL 49"), 0);
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL?"), 0);
  EXPECT_EQ(answer, "49");
  for (const char* refused : {":_A:SYST:BEEP:VOL 50", ":_A:SYST:BEEP:VOL -1"}) {
    EXPECT_EQ(Call(kA, refused), 1) << refused;
    EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_AUDIO_SERVER_BEEPER_VOLUME_OF_LIMIT"});
  }
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL?"), 0);
  EXPECT_EQ(answer, "49");
}

TEST_F(LumiSystemTest, TheBeeperSoundsItsModeOnlyWhileItIsOn) {
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:STAT OFF"), 0);
  EXPECT_EQ(Sound().AudioMode(), 2);
  // The mode is stored while the beeper is off and takes effect at STAT ON. The server's modes
  // read 2 for silent, 1 for tones and 0 for the error ratio alarm.
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:MODE TON"), 0);
  EXPECT_EQ(Sound().AudioMode(), 2) << "off: no sound";
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:STAT OFF"), 0);
  EXPECT_EQ(Sound().AudioMode(), 2);
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:STAT ON"), 0);
  EXPECT_EQ(Sound().AudioMode(), 1) << "tones";
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:MODE BER"), 0);
  EXPECT_EQ(Sound().AudioMode(), 0) << "the bit-error-ratio alarm";
  // Two queries in one line give one answer, the parts joined by a semicolon in the order asked.
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:MODE?;:_A:SYST:BEEP:STAT?"), 0);
  EXPECT_EQ(answer, "BER;1");

  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:THR 1E-6"), 0);
  // Compared as float, because 1E-6 need not keep the precision of a double on its way to the
  // audio server.
  EXPECT_FLOAT_EQ(static_cast<float>(Sound().Threshold()), 1e-6f);
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:THR?"), 0);
  EXPECT_FLOAT_EQ(std::stof(answer), 1e-6f);
}

TEST_F(LumiSystemTest, BeepsAndAlarmTestsPlayTonesThenTheBeepersMode) {
  // The fetch cycles report their own error ratios to the alarm: only the test's count here.
  ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  ConditionList conditions;
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:MODE BER;:_A:SYST:BEEP:STAT ON"), 0);
  EXPECT_EQ(lumi->System().ManualBeep(440, 100, 2, conditions), 0);
  ASSERT_EQ(Sound().Beeps().size(), 1u);
  EXPECT_EQ(Sound().Beeps()[0].first, 440);
  std::vector<int> modes = Sound().AudioModes();
  // Guards the index size() - 2 in the next line.
  ASSERT_GE(modes.size(), 2u);
  EXPECT_EQ(modes[modes.size() - 2], 1) << "tones while the beep plays";
  EXPECT_EQ(modes.back(), 0);
  // The alarm test leaves the server in the beeper's mode, as the manual beep did: 0 here with BER
  // on, and 2 further down once the beeper is off.
  EXPECT_EQ(lumi->System().TestBerAlarm(1e-4, conditions), 0);
  EXPECT_EQ(Sound().AudioModes().back(), 0);
  lumi->System().UpdateBer(2e-9);
  // The ratios must match in number and order, 1e-4 from the alarm test and then 2e-9 from
  // UpdateBer. A running fetch loop would add its own in between.
  EXPECT_EQ(Sound().Ratios(), (std::vector<double>{1e-4, 2e-9}));

  // A beeper that is off stays silent once the tones have played.
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:STAT OFF"), 0);
  EXPECT_EQ(lumi->System().ManualBeep(880, 50, 1, conditions), 0);
  modes = Sound().AudioModes();
  EXPECT_EQ(modes[modes.size() - 2], 1);
  EXPECT_EQ(modes.back(), 2);
  EXPECT_EQ(lumi->System().TestBerAlarm(1e-3, conditions), 0);
  EXPECT_EQ(Sound().AudioModes().back(), 2);
  // The second beep is counted although the beeper is off, so the OFF state governs the mode left
  // behind and not whether a manual beep plays.
  EXPECT_EQ(Sound().Beeps().size(), 2u);
}

TEST_F(LumiSystemTest, TheErrorQueueGivesTheFirstConditionThenNoError) {
  // Two errors are raised in one call, yet only the first is ever answered: the first SYST:ERR?
  // discards the second along with it.
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL 50;:_A:SYST:BEEP:VOL 60"), 1);
  EXPECT_EQ(Call(kA, ":_A:SYST:ERR?"), 0);
  // rfind with position 0 tests for a prefix, so the text after 57008 is left open.
  EXPECT_EQ(answer.rfind("-300,\"Device-specific error;57008 ", 0), 0u) << answer;
  EXPECT_EQ(Call(kA, ":_A:SYST:ERR?"), 0);
  EXPECT_EQ(answer, "0,\"No error\"");
  EXPECT_EQ(Call(kB, ":_B:SYST:ERR?"), 0);
  EXPECT_EQ(answer, "0,\"No error\"") << "every client has its own list";
}

TEST_F(LumiSystemTest, TheGpibAddressGoesThroughTheHostProgram) {
  // No host callback is registered yet, so setting and querying the address both fail with the
  // same error.
  EXPECT_EQ(Call(kA, ":_A:SYST:GPIB 7"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_NO_STATUS_HANDLING_AVAILABLE"});
  EXPECT_EQ(Call(kA, ":_A:SYST:GPIB?"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_NO_STATUS_HANDLING_AVAILABLE"});

  lumi->RegisterCallBackFct(TestHost);
  EXPECT_EQ(Call(kA, ":_A:SYST:GPIB 7"), 0);
  EXPECT_EQ(hostAddress, 7u);
  EXPECT_EQ(Call(kA, ":_A:SYST:GPIB?"), 0);
  EXPECT_EQ(answer, "7");
  // 32 is the first address refused and 31, below, the last one accepted.
  EXPECT_EQ(Call(kA, ":_A:SYST:GPIB 32"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_GPIB_ADDR_RANGE_ERROR"});
  EXPECT_EQ(hostAddress, 7u) << "refused before the host hears of it";
  EXPECT_EQ(Call(kA, ":_A:SYST:GPIB 31"), 0);
}

// SYSTem:VERSion? and SYSTem:PTHRough are in the tree but have no operation of their own:
// they answer nothing and change nothing, without an error.
TEST_F(LumiSystemTest, VersionAndPassThroughAnswerNothing) {
  for (const char* command : {":_A:SYST:VERS?", ":_A:SYST:PTHR \"*IDN?\"", ":_A:SYST:PTHR?"}) {
    EXPECT_EQ(Call(kA, command), 0) << command;
    EXPECT_EQ(answer, "") << command;
    EXPECT_EQ(TakeErrors(kA), Strings{}) << command;
  }
}

TEST_F(LumiSystemTest, TheAnalyzerStopFlagIsTheFirmwareAccesss) {
  // The fetch cycles stop and start the analyzer themselves; they pause here.
  EXPECT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  // Gives a fetch cycle that is still under way time to end. It could otherwise change the stop
  // flag between the command and the check.
  PortableSleepMS(300);
  EXPECT_EQ(Call(kA, ":_A:SYST:MEAS:EDET:SFL ON"), 0);
  EXPECT_EQ(lumi->FirmwareAccess().AnalyzerStopFlag(), 1);
  EXPECT_EQ(Call(kA, ":_A:SYST:MEAS:EDET:SFL?"), 0);
  EXPECT_EQ(answer, "1");
  EXPECT_EQ(Call(kA, ":_A:SYST:MEAS:EDET:SFL 0"), 0);
  EXPECT_EQ(lumi->FirmwareAccess().AnalyzerStopFlag(), 0);
}

class LumiSoundFolderTest : public LumiFixture {};

TEST_F(LumiSoundFolderTest, ASoundFolderThatCannotBeMadeStopsTheStart) {
  // A plain file takes the name sound, so no folder can be made there. The temporary stream closes
  // at the end of the statement, which puts the file on disk before Start.
  std::ofstream(directory + "/sound") << "a file where the folder belongs";
  const ::testing::AssertionResult started = Start();
  EXPECT_FALSE(started);
  EXPECT_NE(std::string(started.message()).find("LUMI_APP_AUDIO_SERVER_INIT_ERROR"),
            std::string::npos)
      << started.message();
  Dstring text;
  EXPECT_EQ(parser.Call(kA, ":_S275XA:*IDN?", text), -1) << "no handle leads to it";
}

TEST_F(LumiSoundFolderTest, AWindowsServerDirectoryGoesThroughTheDriveTable) {
  std::filesystem::create_directories(directory + "/drive_c");
  // The drive table, the registry key and the copied data must all be in place before Start. C:
  // stands for drive_c, so C:\Server\Lumi becomes drive_c/Server/Lumi, and the sound folder is
  // made below it.
  setenv("VYRKESSDRIVES", ("C=" + directory + "/drive_c").c_str(), 1);
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
  key.WriteText("FirmwareServerPath", "C:\\Server\\Lumi");
  std::filesystem::create_directories(directory + "/drive_c/Server/Lumi");
  // Without options, copy takes the files directly inside data and leaves out the contents of
  // subfolders.
  std::filesystem::copy(directory + "/data", directory + "/drive_c/Server/Lumi/data");
  const ::testing::AssertionResult started = Start();
  // Unset before the assertion, which would leave the test on failure and hand the variable on to
  // later tests in the same process.
  unsetenv("VYRKESSDRIVES");
  ASSERT_TRUE(started);
  EXPECT_EQ(lumi->System().AudioServer().Directory(), directory + "/drive_c/Server/Lumi/sound");
  EXPECT_TRUE(std::filesystem::is_directory(directory + "/drive_c/Server/Lumi/sound"));
}

}  // namespace
