// options_log_test.cpp - the command line, modupd.log and the start's waits and refusals
#include "flashtool_test_support.h"

#include "flashtool/update_program.h"
#include "flashtool/update_windows.h"

#include <chrono>
#include <utility>
#include <vector>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "procwatch/process_info.h"
#include "vyrbuildtree.h"
#include "winlite/scriptedresponder.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace flashtool_test {
namespace {

TEST(OptionsTest, ReadsOptionsWithoutCaseAndStopsAtAnUnknownOne) {
  flashtool::Options options = flashtool::ParseOptions({"/PROC=1234", "-AutoRun", "plain", "/vxi"});
  EXPECT_EQ(options.callerProcess, 1234u);
  EXPECT_TRUE(options.autorun);
  EXPECT_FALSE(options.silent);
  EXPECT_FALSE(options.optionError);

  options = flashtool::ParseOptions({"/proc=", "/Silent"});
  EXPECT_EQ(options.callerProcess, 0u);
  EXPECT_TRUE(options.silent);

  options = flashtool::ParseOptions({"/silent", "/verbose", "/autorun"});
  EXPECT_TRUE(options.optionError);
  EXPECT_EQ(options.errorText, "Unknown command line option \"verbose\" !");
}

TEST_F(FlashtoolTest, TheLogLiesInTheLogFolderBelowTheBaseAndEndsLinesWithCrLf) {
  setenv("VYRKESSLOGDIR", "logs", 1);
  std::filesystem::create_directories(base_ / "logs");
  flashtool::UpdateLog logs;
  ASSERT_TRUE(logs.OpenUpdateLog());
  EXPECT_TRUE(logs.WriteLogLine("first"));
  logs.CloseUpdateLog();
  EXPECT_TRUE(logs.WriteLogLine("reopened"));  // opens again on demand
  logs.CloseUpdateLog();
  unsetenv("VYRKESSLOGDIR");
  std::string text = ReadFile(base_ / "logs" / "modupd.log");
  EXPECT_EQ(text.rfind("\r\n***************   Date:  ", 0), 0u) << text;
  EXPECT_NE(text.find("  ***************\r\nfirst\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nreopened\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(base_ / "modupd.log"));
}

TEST_F(FlashtoolTest, ALogThatCannotBeOpenedOrWrittenIsShownEachTime) {
  setenv("VYRKESSLOGDIR", "missing", 1);
  EXPECT_FALSE(engine->Log("lost"));
  std::filesystem::create_directories(base_ / "full");
  std::filesystem::create_symlink("/dev/full", base_ / "full" / "modupd.log");
  setenv("VYRKESSLOGDIR", "full", 1);
  EXPECT_FALSE(engine->Log("lost too"));
  EXPECT_FALSE(engine->Log("and this"));
  unsetenv("VYRKESSLOGDIR");
  EXPECT_EQ(prompter.boxes, (std::vector<std::string>{"Can't open log file.",
                                                      "Can't write to log file.",
                                                      "Can't write to log file."}));
}

TEST(CallerWaitTest, WaitsForARunningChildAndNotForAnEndedOne) {
  int release[2];
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char byte;
    close(release[1]);
    _exit(read(release[0], &byte, 1) < 0 ? 1 : 0);
  }
  close(release[0]);
  // Still running: the wait runs out.
  EXPECT_FALSE(flashtool::WaitForProcessEnd(static_cast<unsigned long>(child), 50));
  close(release[1]);
  EXPECT_TRUE(flashtool::WaitForProcessEnd(static_cast<unsigned long>(child), 30000));
  int status = 0;
  waitpid(child, &status, 0);
  // Reaped: there is nothing to wait for.
  EXPECT_FALSE(flashtool::WaitForProcessEnd(static_cast<unsigned long>(child), 30000));
}

// Runs the program with the arguments in the test's registry and base folder; its exit code.
int RunProgram(const std::string& settings, const std::string& arguments) {
  std::string command = "QT_QPA_PLATFORM=offscreen " + settings + " " +
                        VyrBuildTreePath("bin/flashtool") + " " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FlashtoolTest, TheProgramAloneSilentWithoutInterfacesEndsAtOnceWithZero) {
  EXPECT_EQ(RunProgram("", "/silent"), 0);
  EXPECT_NE(LogText().find("***************   Date:  "), std::string::npos);
}

// A BIOS file of version 1.30 and a scenario file of R2318B modules on VXI0 at the addresses,
// with their special BIOS versions; the setting that names the scenario.
std::string Scenario(const std::filesystem::path& base,
                     const std::vector<std::pair<int, std::string>>& modules) {
  WriteFile(base / "lib" / "bios" / "r2318b_P1.xs", VersionLine("0130") + "\n" + PackedRecord(20) + "\n");
  std::string scenario;
  for (const auto& [address, special] : modules) {
    std::string module = "VXI0 " + std::to_string(address);
    scenario += "module " + module + " 4095 708 0 " + std::to_string(address) + "\n" +
                "register16 " + module + " 1 708\n" + "on " + module + " 400 8 read 272=1\n" +
                "on " + module + " 400 13 read 272=0\n" + "texts " + module +
                " \"Bios= 4.10\" \"UrBios= 2.01,SpBios= " + special + "\"\n";
  }
  const std::filesystem::path file = base / "scenario.txt";
  WriteFile(file, scenario);
  return "VYRKESSBUSSCENARIO=" + file.string();
}

TEST_F(FlashtoolTest, TheProgramAloneScansTheScenarioAndEndsWithTheNumberToUpdate) {
  ConfigureInterfaces({0});
  // Two modules of version 1.23 and one of 1.30 against the file's 1.30.
  EXPECT_EQ(RunProgram(Scenario(base_, {{10, "1.23"}, {11, "1.23"}, {12, "1.30"}}), "/silent"), 2);
  EXPECT_TRUE(Logged("  R2318B  LA: 11  Slot: 11  Frame: 1  UrBios: 2.01  SpBios: 1.23  Update: yes"));
  EXPECT_TRUE(Logged("  R2318B  LA: 12  Slot: 12  Frame: 1  UrBios: 2.01  SpBios: 1.30  Update: no"));
}

TEST_F(FlashtoolTest, TheProgramAloneWithAutorunUpdatesOnceItsWarningIsAnsweredOk) {
  ConfigureInterfaces({0});
  const std::filesystem::path script = base_ / "answers.txt";
  const std::string warning = flashtool::kWarningTitle;
  WriteFile(script, "wait|" + warning + "\nclick|" + warning + "|1\n");
  const std::string settings = Scenario(base_, {{10, "1.23"}, {12, "1.30"}}) + " " +
                               winlite::kResponderScriptVariable + "=" + script.string();
  EXPECT_EQ(RunProgram(settings, "/autorun"), 1);
  EXPECT_TRUE(Logged("Now programming essential modules:"));
  EXPECT_TRUE(Logged("\tErasing EEPROM of R2318B (LA: 10, Slot: 10, Frame: 1)"));
  EXPECT_FALSE(Logged("\tErasing EEPROM of R2318B (LA: 12, Slot: 12, Frame: 1)"));
  EXPECT_TRUE(Logged("\t...All successful"));
  EXPECT_TRUE(Logged("\t...Successful"));
  EXPECT_FALSE(Logged("\t<Programming canceled>"));
}

TEST_F(FlashtoolTest, ASecondInstanceEndsAtOnceAndLeavesTheFirstRunning) {
  // The first instance stays in its box about the missing configuration.
  pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string program = VyrBuildTreePath("bin/flashtool");
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ProcessInfo::GetNumInstances(VyrProcFlashtool) < 1 &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ProcessInfo::GetNumInstances(VyrProcFlashtool), 1);
  EXPECT_EQ(RunProgram("", "/silent"), 0);
  EXPECT_EQ(RunProgram("", ""), 0);
  EXPECT_EQ(ProcessInfo::GetNumInstances(VyrProcFlashtool), 1);
  kill(first, SIGTERM);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_FALSE(Logged("Getting version info from modules:"));
}

TEST_F(FlashtoolTest, AnUnknownOptionIsShownAndLoggedAndEndsBeforeAnyWindow) {
  ConfigureInterfaces({0});
  std::vector<winlite::MessageBoxRequest> boxes;
  winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& request) {
    boxes.push_back(request);
    return winlite::IDOK;
  });
  EXPECT_EQ(flashtool::StartUpdateProgram({"/silent", "/verbose"}), 0);
  winlite::SetMessageBoxHandler(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unknown command line option \"verbose\" !");
  EXPECT_EQ(boxes[0].type, winlite::MB_OK | winlite::MB_ICONERROR);
  EXPECT_TRUE(Logged("<Error> Unknown command line option \"verbose\" !"));
  EXPECT_FALSE(Logged("Getting version info from modules:"));
  EXPECT_TRUE(winlite::TopLevelWindows().empty());
}

}  // namespace
}  // namespace flashtool_test
