// update_run_test.cpp - erase, download and boot of scanned modules on the simulated bus
#include "flashtool_test_support.h"

#include "flashtool/module_scan.h"

#include <algorithm>

namespace flashtool_test {
namespace {

using modulebus::Op;
using Message = RecordingProgress::Message;

constexpr const char* kFile = "r2318b_P1.xs";

class UpdateRunTest : public FlashtoolTest {
protected:
  // Modules at the addresses, all needing an update from the file with these records.
  void Scan(const std::vector<unsigned long>& addresses, const std::string& records) {
    ConfigureInterfaces({0});
    WriteFile(BiosFolder() / kFile, VersionLine("0130") + "\n" + records);
    for (unsigned long address : addresses)
      sims.push_back(AddModule("VXI0", address, 708, address, "1.23"));
    ASSERT_EQ(flashtool::RefreshModuleList(*engine, false, modules),
              static_cast<int>(addresses.size()));
    bus.ClearLog();
  }
  void Run(flashtool::UpdateChoice choice = flashtool::UpdateChoice::Essential) {
    flashtool::UpdateModules(*engine, modules, choice, abort, progress);
  }
  std::vector<modulebus::Call> CallsOf(const modulebus::SimModule& module, Op op) const {
    std::vector<modulebus::Call> calls;
    for (const modulebus::Call& call : module.Calls())
      if (call.op == op) calls.push_back(call);
    return calls;
  }
  std::size_t Count(const modulebus::SimModule& module, modulebus::RegisterWrite write) const {
    std::vector<modulebus::RegisterWrite> writes = module.Writes();
    return static_cast<std::size_t>(std::count(writes.begin(), writes.end(), write));
  }
  ~UpdateRunTest() override { engine->CloseAllModules(modules); }

  flashtool::ModuleList modules;
  std::vector<modulebus::SimModule> sims;
  flashtool::AbortFlag abort{false};
  RecordingProgress progress;
};

// Descriptors of this process open on the file.
int OpenDescriptors(const std::filesystem::path& file) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::error_code unreadable;
    if (std::filesystem::read_symlink(entry.path(), unreadable) == file) ++count;
  }
  return count;
}

std::string ManyRecords(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += SRecord(3, static_cast<std::uint32_t>(i) * 250, std::vector<std::uint8_t>(250, 7)) + "\n";
  return text;
}

TEST_F(UpdateRunTest, ARunOfTwoBlocksGoesThroughAllThreePhases) {
  Scan({10}, ManyRecords(240));
  std::time_t times[] = {1000, 1000 + 3723};
  int reading = 0;
  engine->now = [&] { return times[std::min(reading++, 1)]; };
  Run();
  EXPECT_EQ(progress.posted, (std::vector<Message>{{0, 780, 0}, {1, 120, 1}, {1, 180, 2},
                                                   {1, 480, 3}, {2, 0, 0}}));
  std::vector<modulebus::Call> blocks = CallsOf(sims[0], Op::WriteComplex);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].word, 0u);
  EXPECT_EQ(blocks[1].word, 2u);
  std::vector<modulebus::RegisterWrite> writes = sims[0].Writes();
  std::vector<modulebus::RegisterWrite> erase = {
      {33, 0x20001}, {34, 0x40001}, {33, 0x20003}, {33, 0x20001}, {33, 0x20004}};
  EXPECT_TRUE(std::search(writes.begin(), writes.end(), erase.begin(), erase.end()) !=
              writes.end());
  EXPECT_EQ(Count(sims[0], {77, 2}), 1u);
  EXPECT_EQ(Count(sims[0], {33, 0x20005}), 1u);
  EXPECT_EQ(Count(sims[0], {32, 10}), 1u);
  EXPECT_FALSE(abort);
  EXPECT_TRUE(Logged("Now programming essential modules:"));
  EXPECT_TRUE(Logged("\t...All successful"));
  EXPECT_TRUE(Logged("\t...Successful"));
  EXPECT_TRUE(Logged("\tDuration: 01:02:03"));
  EXPECT_EQ(paused, (std::vector<unsigned>{1000, 5000}));
  EXPECT_TRUE(prompter.boxes.empty()) << prompter.boxes.front();
}

TEST_F(UpdateRunTest, EmptyAndOneBlockFilesSwitchToTheNewBiosWithoutTheEndWrite) {
  for (const std::string& records : {std::string(), PackedRecord(20) + "\n"}) {
    sims.clear();
    modules.clear();
    Scan({10}, records);
    // The version line is a record too: an empty file has none.
    if (records.empty()) WriteFile(BiosFolder() / kFile, "");
    Run();
    EXPECT_EQ(CallsOf(sims[0], Op::WriteComplex).size(), records.empty() ? 0u : 1u);
    EXPECT_EQ(Count(sims[0], {77, 2}), 0u);
    EXPECT_EQ(Count(sims[0], {33, 0x20005}), 1u);
    EXPECT_TRUE(Logged("\n\tBooting new Special-Bios in R2318B"));
    engine->CloseAllModules(modules);
  }
}

TEST_F(UpdateRunTest, AMissingBiosFileFailsEveryErasureAndCancels) {
  Scan({10}, PackedRecord(20) + "\n");
  std::filesystem::remove(BiosFolder() / kFile);
  Run();
  EXPECT_TRUE(Logged("<Error> Can't open file r2318b_P1.xs ()\nModule R2318B (LA: 10, Slot: 10, "
                     "Frame: 1) will be skipped"));
  EXPECT_TRUE(Logged("\t... ALL FAILED"));
  EXPECT_TRUE(Logged("\t<Programming canceled>"));
  EXPECT_TRUE(abort);
  EXPECT_EQ(progress.posted, (std::vector<Message>{{0, 780, 0}, {1, 120, 1}, {2, 0, 0}}));
  EXPECT_EQ(prompter.boxes, std::vector<std::string>{"EEPROM erasure of all modules failed"});
  EXPECT_TRUE(CallsOf(sims[0], Op::WriteComplex).empty());
}

TEST_F(UpdateRunTest, FilesOfModulesThatFailedBeforeTheirDownloadAreClosed) {
  Scan({10}, PackedRecord(20) + "\n" + PackedRecord(20) + "\n");
  sims[0].ScriptRegisterStatus(34, {modulebus::kStatusOther});  // the erase fails
  Run();
  EXPECT_TRUE(Logged("\t... ALL FAILED"));
  EXPECT_EQ(OpenDescriptors(BiosFolder() / kFile), 0);
}

TEST_F(UpdateRunTest, AModuleBusyPastTheEraseTimeIsRetriedOnce) {
  Scan({10}, PackedRecord(20) + "\n");
  ClockStep() = 1000000;  // every reading passes the 3900 s of the erase wait
  // Ready for the check before the erase, then busy for good; the erase writes go through.
  sims[0].ScriptStatus({modulebus::kStatusDone, modulebus::kStatusDone});
  sims[0].ScriptRegisterStatus(33, std::vector<unsigned long>(6, modulebus::kStatusDone));
  sims[0].ScriptRegisterStatus(34, {modulebus::kStatusDone});
  sims[0].SetIdleStatus(modulebus::kStatusBusy);
  Run();
  EXPECT_EQ(Count(sims[0], {33, 0x20004}), 2u);
  EXPECT_TRUE(Logged("\tRetry: "));
  EXPECT_NE(LogText().find("<ERROR> R2318B (LA: 10, Slot: 10, Frame: 1) - Unexpected Module "
                           "Error: <Check Module> module still in busy state"),
            std::string::npos);
  EXPECT_TRUE(Logged("\t... ALL FAILED"));
}

TEST_F(UpdateRunTest, AFailingFinalCheckFailsTheDownloadPhase) {
  Scan({10}, PackedRecord(20) + "\n");
  ClockStep() = 100000;
  modulebus::Reaction busy;
  busy.statuses.assign(12, modulebus::kStatusBusy);
  sims[0].OnCommand(77, 1, busy);
  Run();
  EXPECT_TRUE(Logged("\t\t<Error> Error in CheckModule! R2318B"));
  EXPECT_TRUE(Logged("\t\t<Error> Can't program EEPROM ! R2318B"));
  EXPECT_TRUE(Logged("\t...FAILED"));
  EXPECT_EQ(Count(sims[0], {33, 0x20005}), 0u);
  EXPECT_NE(std::find(prompter.boxes.begin(), prompter.boxes.end(),
                      "EEPROM programming of some modules failed.\n"),
            prompter.boxes.end());
}

TEST_F(UpdateRunTest, TheBootPhaseVisitsEveryEntryAlsoFailedOnes) {
  Scan({10, 11}, PackedRecord(20) + "\n");
  modules[0].biosFile = "missing.xs";
  Run();
  EXPECT_TRUE(Logged("\t... SOME FAILED"));
  EXPECT_TRUE(Logged("\tR2318B (LA: 10, Slot: 10, Frame: 1)\n"));
  EXPECT_TRUE(Logged("\tR2318B (LA: 11, Slot: 11, Frame: 1)\n"));
  EXPECT_EQ(Count(sims[0], {32, 10}), 1u);
  EXPECT_EQ(Count(sims[1], {32, 10}), 1u);
  EXPECT_TRUE(CallsOf(sims[0], Op::WriteComplex).empty());
  EXPECT_EQ(CallsOf(sims[1], Op::WriteComplex).size(), 1u);
  EXPECT_FALSE(abort);
  // The one-block file of the second module is closed when the run ends.
  EXPECT_EQ(OpenDescriptors(BiosFolder() / kFile), 0);
}

TEST_F(UpdateRunTest, AFirstBlockThatCannotBeSentFailsTheDownloadPhase) {
  Scan({10}, PackedRecord(20) + "\n");
  bus.FailNext(Op::WriteComplex, "no room for the block");
  Run();
  EXPECT_TRUE(Logged("\t...FAILED"));
  EXPECT_EQ(Count(sims[0], {33, 0x20005}), 0u);
  EXPECT_EQ(OpenDescriptors(BiosFolder() / kFile), 0);
}

TEST_F(UpdateRunTest, NothingChosenStillEndsTheProgressWindow) {
  Scan({10}, PackedRecord(20) + "\n");
  Run(flashtool::UpdateChoice::Selected);
  EXPECT_EQ(progress.posted, (std::vector<Message>{{2, 0, 0}}));
  EXPECT_TRUE(CallsOf(sims[0], Op::WriteRegister).empty());
}

}  // namespace
}  // namespace flashtool_test
