// config_program_test.cpp - the program's start: hardware initialization, its logon entry, one instance
#include "startsetup_test_support.h"

#include "startsetup/config_app.h"

#include "procwatch/process_info.h"
#include "winlite/msgbox.h"

#include "vyrbuildtree.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace startsetup_test {
namespace {

constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

TEST_F(BuilderTest, WithoutTheHardwareInitializationTheProgramEndsAfterSixtyReads) {
  registry::Key run;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, kRunKey, run), registry::Status::Ok);
  run.WriteText("VELMORA38655CONFIG", "/opt/startsetup");
  std::vector<winlite::MessageBoxRequest> boxes;
  winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& request) {
    boxes.push_back(request);
    return winlite::IDOK;
  });
  unsigned paused = 0;
  ASSERT_EQ(IoConfig().HWPRIME_WriteStatusInformation(0), IoSuccess);  // still running
  const int exitCode = startsetup::CConfigApp([&](unsigned seconds) { paused += seconds; }).InitInstance();
  winlite::SetMessageBoxHandler(nullptr);
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(paused, 59u);  // sixty reads, a second apart
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Hardware initialization program (hwprime.exe) did not run. If it is removed from the startup "
            "folder please install again.");
  EXPECT_EQ(boxes[0].type & winlite::MB_ICONMASK, winlite::MB_ICONERROR);
  std::string value;
  EXPECT_NE(run.ReadText("VELMORA38655CONFIG", value), registry::Status::Ok);
}

// Runs the program with the test's registry; its exit code, -1 when it did not end in time.
int RunProgram() {
  const std::string command =
      "QT_QPA_PLATFORM=offscreen timeout 60 " + VyrBuildTreePath("bin/startsetup") + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(BuilderTest, ASecondInstanceEndsAtOnceAndLeavesTheFirstShowingItsSheet) {
  ASSERT_EQ(IoConfig().HWPRIME_WriteStatusInformation(1), IoSuccess);
  setenv("VYRKESSBASEDIR", base_.c_str(), 1);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string program = VyrBuildTreePath("bin/startsetup");
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ProcessInfo::GetNumInstances(VyrProcStartsetup) < 1 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ProcessInfo::GetNumInstances(VyrProcStartsetup), 1);
  EXPECT_EQ(RunProgram(), 2);
  int status = 0;
  EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first instance still shows its sheet";
  kill(first, SIGTERM);
  waitpid(first, &status, 0);
  unsetenv("VYRKESSBASEDIR");
  // The first instance made its log in the base folder.
  EXPECT_TRUE(std::filesystem::exists(base_ / "sysConfig.log"));
}

}  // namespace
}  // namespace startsetup_test
