// secondstart_test.cpp - the gateway program as a process: a second start while the first runs
// brings the first forward and ends at once
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "logdirectory.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"

// Starts the built gateway program twice as real processes and checks that the second ends with
// code 0 while the first's log stays in place. The test learns about the processes only from their
// exit status and the log file, both polled with a time limit. Server, registry, log directory and
// environment have to be ready before the first start, because a child gets its copy of the
// environment when it is spawned.
extern char** environ;

namespace {

// Returns -1 when the spawn fails; posix_spawn reports an error by its result, not by errno.
pid_t StartGateway() {
  const std::string program = VyrBuildTreePath("bin/busgateway");
  char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environ) == 0 ? pid : -1;
}

// The exit code once the process has ended within the time-out; -1 when it has not.
int WaitForExit(pid_t pid, int seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    // A process ended by a signal has no exit code and is reported as 128, so it cannot pass for a
    // clean end with 0.
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

// Reads the whole log anew every 10 ms; a log not yet created reads as empty text and the wait
// goes on.
bool WaitForLog(const LogDirectory& directory, const std::string& line) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (directory.Log().find(line) == std::string::npos) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(GatewayProcessTest, ASecondStartEndsAtOnceAndTheFirstServesOn) {
  DemoServer server;
  ASSERT_TRUE(server.Listening()) << server.Output();
  registry::ScopedRegistryRoot registryRoot;
  LogDirectory logDirectory;
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, "Software\\Velmora\\PortKit\\CurrentVersion\\INTF0",
                                  key),
            registry::Status::Ok);
  key.WriteText("Name", "qxib7");
  key.WriteText("Interface", "gpibsim");
  key.WriteText("SysCtl", "0");
  key.WriteNumber("BusAddr", 14);
  ::setenv("VYRKESSGPIBSIM", ("gatewayprocess" + std::to_string(::getpid())).c_str(), 1);
  ::setenv("VYRKESSPORT", std::to_string(server.Port()).c_str(), 1);
  ::setenv("VYRKESSNI488LIB", "/nonexistent/libgpib-32.so", 1);
  const pid_t first = StartGateway();
  ASSERT_GT(first, 0);
  // The second start has to meet a first one that is fully up, and this line in the log is the
  // sign of it.
  ASSERT_TRUE(WaitForLog(logDirectory, "Thread started")) << logDirectory.Log();
  const pid_t second = StartGateway();
  ASSERT_GT(second, 0);
  EXPECT_EQ(WaitForExit(second, 30), 0);
  EXPECT_EQ(WaitForExit(first, 0), -1);  // still running
  // The second ended before its main dialog made the log anew.
  EXPECT_NE(logDirectory.Log().find("Thread started"), std::string::npos);
  ::kill(first, SIGKILL);
  // Collects the killed process, so that it does not stay behind as a zombie.
  WaitForExit(first, 30);
  ::unsetenv("VYRKESSNI488LIB");
}

}  // namespace
