// self_test_test.cpp - self tests started, awaited and read back on the simulated bus
#include "flashtool_test_support.h"

#include "flashtool/self_test.h"

namespace flashtool_test {
namespace {

class SelfTestTest : public FlashtoolTest {
protected:
  void SetUp() override {
    for (unsigned long address : {40ul, 41ul}) {
      sims.push_back(bus.AddModule({"VXI0", address, 4095, 708, 0, address}));
      flashtool::ModuleRecord record;
      record.name = "R2318B";
      record.address = std::to_string(address);
      record.recognised = true;
      ModeA24 mode = 1;
      std::string error;
      ASSERT_TRUE(engine->OpenModule("VXI0", address, mode, record.handle, error));
      modules.push_back(record);
    }
    bus.ClearLog();
  }
  ~SelfTestTest() override { engine->CloseAllModules(modules); }

  flashtool::ModuleList modules;
  std::vector<modulebus::SimModule> sims;
  flashtool::AbortFlag cancel{false};
  RecordingProgress standby;
};

TEST_F(SelfTestTest, StartsWaitsAndReadsEveryRecognisedModule) {
  EXPECT_TRUE(flashtool::RunSelfTest(*engine, modules, flashtool::SelfTestChoice::All, cancel,
                                     standby));
  for (const modulebus::SimModule& sim : sims)
    EXPECT_EQ(sim.Writes(), (std::vector<modulebus::RegisterWrite>{{32, 4}, {32, 0x10000}, {32, 9}}));
  ASSERT_EQ(standby.posted.size(), 52u);
  EXPECT_EQ(standby.posted.front(), (RecordingProgress::Message{11, 0, 50}));
  EXPECT_EQ(standby.posted.back(), (RecordingProgress::Message{12, 0, 0}));
  EXPECT_EQ(paused.size(), 51u);
  EXPECT_TRUE(Logged("Now testing all modules:"));
  EXPECT_TRUE(Logged("\t...selftest successfully started"));
  EXPECT_TRUE(Logged("\t...no error"));
  EXPECT_EQ(prompter.boxes, std::vector<std::string>{"Selftest successful !"});
}

TEST_F(SelfTestTest, SelectedWithNothingChosenStillWaitsAndSucceeds) {
  EXPECT_TRUE(flashtool::RunSelfTest(*engine, modules, flashtool::SelfTestChoice::Selected,
                                     cancel, standby));
  EXPECT_TRUE(sims[0].Writes().empty());
  EXPECT_EQ(paused.size(), 51u);
  EXPECT_TRUE(Logged("Now testing selected module(s):"));
  EXPECT_EQ(prompter.boxes, std::vector<std::string>{"Selftest successful !"});
}

TEST_F(SelfTestTest, CancelDuringTheWaitSkipsTheRest) {
  int pauses = 0;
  engine->pause = [&](unsigned) {
    if (++pauses == 3) cancel = true;
  };
  EXPECT_FALSE(flashtool::RunSelfTest(*engine, modules, flashtool::SelfTestChoice::All, cancel,
                                      standby));
  EXPECT_EQ(pauses, 4);  // three in the wait, one before the results
  EXPECT_EQ(sims[0].Writes(), (std::vector<modulebus::RegisterWrite>{{32, 4}, {32, 0x10000}}));
  EXPECT_TRUE(Logged("\t<Selftest canceled>"));
  EXPECT_EQ(standby.posted.back(), (RecordingProgress::Message{12, 0, 0}));
  EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SelfTestTest, AFailedStartAsksAndNoCancelsTheRest) {
  sims[0].ScriptRegisterStatus(32, {modulebus::kStatusOther, modulebus::kStatusOther});
  prompter.answers = {flashtool::BoxAnswer::No};
  EXPECT_FALSE(flashtool::RunSelfTest(*engine, modules, flashtool::SelfTestChoice::All, cancel,
                                      standby));
  ASSERT_EQ(prompter.boxes.size(), 1u);
  EXPECT_EQ(prompter.boxes[0].rfind("R2318B (LA: 40, Slot: , Frame: )\n<VISA / Module Error(s)> ", 0), 0u)
      << prompter.boxes[0];
  EXPECT_NE(prompter.boxes[0].find("\n\nContinue ?"), std::string::npos);
  EXPECT_TRUE(sims[1].Writes().empty());
  EXPECT_TRUE(Logged("\t<Selftest canceled>"));
}

}  // namespace
}  // namespace flashtool_test
