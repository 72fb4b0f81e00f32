// process_info_test.cpp - process registry: program table, single instance across processes
#include "procwatch/process_info.h"

#include "probe_process.h"

#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr char kProcWatchKey[] = "Software\\Velmora\\Velmora 38655\\ProcWatch";

TEST(ProgramTable, AnswersLimitsFlagsAndDescriptions) {
  struct Case {
    int id;
    int maxInstances;
    int exclusive;
    const char* description;
  };
  const Case cases[] = {
      {1, 1, 1, "Resource Manager Starter/Synchronizer"},
      {3, 0, 0, "User Interface"},
      {4, 1, 1, "Firmware Server"},
      {6, 1, 0, "GPIB Platform Gateway"},
      {8, 0, 0, "Program Launcher"},
      {9, 1, 0, "Diagnostics Tool"},
      {0, -1, 0, nullptr},
      {10, -1, 0, nullptr},
  };
  for (const Case& c : cases) {
    const auto id = static_cast<VyrProcessID>(c.id);
    EXPECT_EQ(ProcessInfo::GetMaxInstances(id), c.maxInstances) << c.id;
    EXPECT_EQ(ProcessInfo::IsExclusiveVXIAccessRequired(id), c.exclusive) << c.id;
    if (c.description)
      EXPECT_STREQ(ProcessInfo::GetDescription(id), c.description);
    else
      EXPECT_EQ(ProcessInfo::GetDescription(id), nullptr);
  }
  registry::ScopedRegistryRoot root;
  EXPECT_EQ(ProcessInfo::GetNumInstances(static_cast<VyrProcessID>(12)), -1);
  EXPECT_EQ(ProcessInfo::GetNumInstances(VyrProcRigdaemon), 0);  // no key at all
}

TEST(ProcessInfoText, ErrorTextsOfTheDefinedCodesOnly) {
  EXPECT_STREQ(ProcessInfo::GetErrorStr(0), "SUCCESS\n\nNo Error.");
  EXPECT_STREQ(ProcessInfo::GetErrorStr(2),
               "INTERNAL ERROR\n\nCannot get the filename of this program.");
  EXPECT_STREQ(ProcessInfo::GetErrorStr(5), "");
  EXPECT_STREQ(ProcessInfo::GetErrorStr(-1), "");
}

class ProcessRegistry : public ::testing::Test {
protected:
  std::unique_ptr<ProbeProcess> Start(const std::string& name, bool hold = true) {
    return std::make_unique<ProbeProcess>(root.Directory(), name, hold);
  }
  std::vector<std::string> RegisteredValues() {
    std::vector<std::string> names;
    registry::Key key;
    std::vector<registry::ValueInfo> values;
    if (registry::Key::Open(registry::Hive::CurrentUser, kProcWatchKey, key) ==
            registry::Status::Ok &&
        key.ListValues(values) == registry::Status::Ok)
      for (const auto& value : values)
        names.push_back(value.name);
    return names;
  }
  void WriteValue(int pid, const std::string& path) {
    registry::Key key;
    ASSERT_EQ(registry::Key::Create(registry::Hive::CurrentUser, kProcWatchKey, key,
                                    registry::Persistence::Volatile),
              registry::Status::Ok);
    ASSERT_EQ(key.WriteText(std::to_string(pid), path), registry::Status::Ok);
  }

  registry::ScopedRegistryRoot root;
};

TEST_F(ProcessRegistry, SecondFirmwareServerIsRefusedUntilTheFirstEnds) {
  auto first = Start("rigdaemon");
  ASSERT_EQ(first->Result(), 0) << first->Text();
  EXPECT_EQ(ProcessInfo::GetNumInstances(VyrProcRigdaemon), 1);
  auto second = Start("rigdaemon");
  EXPECT_EQ(second->Result(), 1);
  EXPECT_EQ(
      second->Text(),
      "ERROR\n\nThe maximum number of instances\nallowed for rigdaemon.exe is already running.");
  first->Finish();
  EXPECT_EQ(ProcessInfo::GetNumInstances(VyrProcRigdaemon), 0);
  EXPECT_TRUE(RegisteredValues().empty());  // the first unregistered at its exit
  auto third = Start("RigDaemon.exe");      // case and extension do not matter
  EXPECT_EQ(third->Result(), 0);
}

TEST_F(ProcessRegistry, UserInterfacesHaveNoInstanceLimit) {
  auto first = Start("frontdesk");
  auto second = Start("frontdesk");
  EXPECT_EQ(first->Result(), 0);
  EXPECT_EQ(second->Result(), 0);
  EXPECT_EQ(ProcessInfo::GetNumInstances(VyrProcFrontdesk), 2);
  EXPECT_EQ(ProcessInfo::IsRunning(VyrProcFrontdesk), 1);
}

TEST_F(ProcessRegistry, DiagnosticsToolBlocksEveryProgramButItselfAndTheModuleUpdate) {
  auto diagnostics = Start("rigcheck");
  ASSERT_EQ(diagnostics->Result(), 0);
  struct Case {
    const char* program;
    int result;
  };
  const Case cases[] = {{"frontdesk", 4}, {"busgateway", 4}, {"flashtool", 0}, {"rigcheck", 1}};
  for (const Case& c : cases) {
    auto probe = Start(c.program, false);
    EXPECT_EQ(probe->Result(), c.result) << c.program;
  }
  auto gui = Start("frontdesk", false);
  EXPECT_EQ(gui->Text(),
            "ERROR\n\nCannot start frontdesk.exe while the\nVelmora 38655 Platform "
            "Diagnostics Tool\nis running.");
}

TEST_F(ProcessRegistry, ExclusiveAccessIsRefusedAtOnceWithoutTheHardwareInitialization) {
  auto update = Start("flashtool");
  ASSERT_EQ(update->Result(), 0);
  EXPECT_EQ(ProcessInfo::IsExclusiveVXIAccessPossible(), 0);
  auto server = Start("rigdaemon");
  EXPECT_EQ(server->Result(), 3);
  EXPECT_EQ(server->Text(),
            "ERROR\n\nCannot get exclusive VXI access because\nflashtool.exe is already running");
  auto gateway = Start("busgateway");  // needs no exclusive access
  EXPECT_EQ(gateway->Result(), 0);
}

TEST_F(ProcessRegistry, ExclusiveAccessWaitsWhileTheHardwareInitializationRuns) {
  auto initialization = Start("hwprime");
  ASSERT_EQ(initialization->Result(), 0);
  const auto start = std::chrono::steady_clock::now();
  auto waiting = std::async(std::launch::async, [this] { return Start("flashtool"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  initialization->Finish();
  auto update = waiting.get();
  EXPECT_EQ(update->Result(), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST_F(ProcessRegistry, ProgramsWithoutARowRegisterWithoutChecks) {
  auto diagnostics = Start("rigcheck");
  auto other = Start("someprogram");
  EXPECT_EQ(other->Result(), 0);
  bool listed = false;
  for (const std::string& name : RegisteredValues())
    listed |= name == std::to_string(other->Pid());
  EXPECT_TRUE(listed);
}

TEST_F(ProcessRegistry, StaleAndForeignValuesAreNotCounted) {
  // A live process (this test) that runs another program than the value claims, and a
  // process id that no longer exists.
  WriteValue(getpid(), root.Directory() + "/rigdaemon");
  auto gone = Start("rigdaemon", false);
  const int deadPid = gone->Pid();
  gone->Finish();
  WriteValue(deadPid, gone->Path());
  EXPECT_EQ(ProcessInfo::GetNumInstances(VyrProcRigdaemon), 0);
  EXPECT_EQ(ProcessInfo::IsExclusiveVXIAccessPossible(), 1);
  auto server = Start("rigdaemon");
  EXPECT_EQ(server->Result(), 0);
}

TEST_F(ProcessRegistry, EnumerationListsLiveProgramsUntilTheCallbackStops) {
  auto server = Start("rigdaemon");
  auto gui = Start("frontdesk");
  struct Seen {
    std::vector<int> ids;
    std::vector<std::string> descriptions;
    int stopAfter;
  };
  auto collect = [](VyrProcessID id, int, char*, char* description, void* user) {
    auto* seen = static_cast<Seen*>(user);
    seen->ids.push_back(id);
    seen->descriptions.push_back(description);
    return static_cast<int>(seen->ids.size()) < seen->stopAfter ? 1 : 0;
  };
  Seen all{{}, {}, 10};
  ProcessInfo::EnumVyrProcesses(collect, &all);
  EXPECT_EQ(all.ids, (std::vector<int>{VyrProcRigdaemon, VyrProcFrontdesk}));
  EXPECT_EQ(all.descriptions, (std::vector<std::string>{"Firmware Server", "User Interface"}));
  Seen first{{}, {}, 1};
  ProcessInfo::EnumVyrProcesses(collect, &first);
  EXPECT_EQ(first.ids.size(), 1u);
}

// Window programs of the recording backend that listen for requests to come to the front, in a
// namespace of named objects of the test's own.
class BringToTop : public ProcessRegistry {
protected:
  void SetUp() override {
    space_ = "procwatch" + std::to_string(getpid());
    setenv("VYRKESSNAMEDSYNC", space_.c_str(), 1);
  }
  void TearDown() override { unsetenv("VYRKESSNAMEDSYNC"); }
  // A registered window program with top-level windows of these titles, the first focused.
  std::unique_ptr<ProbeProcess> StartWindows(const std::string& name, const std::vector<std::string>& titles) {
    return std::make_unique<ProbeProcess>(root.Directory() + "/windows", name, "procwatch_window_probe", titles);
  }
  // A second start that, refused for the instance limit, brings the running instance forward.
  std::unique_ptr<ProbeProcess> StartSecond(const std::string& name) {
    return std::make_unique<ProbeProcess>(root.Directory() + "/second", name, "procwatch_probe",
                                          std::vector<std::string>{"bring"});
  }
  // The report a window program prints once it has handled a request; a generous limit.
  static std::string RaisedReport(ProbeProcess& probe) {
    std::string line;
    return probe.ReadLine(line, 60000) ? line : "(no report)";
  }
  // The named objects of the test's namespace now.
  std::vector<std::string> NamedObjects() const {
    const std::string prefix = "vyr-" + std::to_string(getuid()) + "-" + space_ + "-";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm")) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name.substr(prefix.size()));
    }
    return names;
  }

  std::string space_;
};

TEST_F(BringToTop, ARefusedSecondStartRaisesTheRunningInstancesWindowsTheFocusedOneLast) {
  auto running = StartWindows("startsetup", {"Configuration", "Help"});
  ASSERT_EQ(running->Result(), 0) << running->Text();
  auto second = StartSecond("startsetup");
  EXPECT_EQ(second->Result(), 1);
  EXPECT_EQ(RaisedReport(*running), "raised Help Configuration");
}

TEST_F(BringToTop, EveryLiveInstanceOfTheProgramIsAsked) {
  auto first = StartWindows("frontdesk", {"First"});
  auto second = StartWindows("frontdesk", {"Second"});
  ASSERT_EQ(first->Result(), 0);
  ASSERT_EQ(second->Result(), 0);
  ProcessInfo::BringWindowsToTop(VyrProcFrontdesk);
  EXPECT_EQ(RaisedReport(*first), "raised First");
  EXPECT_EQ(RaisedReport(*second), "raised Second");
}

TEST_F(BringToTop, NothingIsAskedWithoutARowOrAnInstanceOfTheProgram) {
  auto gateway = StartWindows("busgateway", {"Gateway"});
  ASSERT_EQ(gateway->Result(), 0);
  const std::vector<std::string> listening = NamedObjects();  // the gateway's request event
  ASSERT_EQ(listening.size(), 1u);
  ProcessInfo::BringWindowsToTop();  // the test program has no row
  ProcessInfo::BringWindowsToTop(VyrProcStartsetup);
  ProcessInfo::BringWindowsToTop(static_cast<VyrProcessID>(12));
  EXPECT_EQ(NamedObjects(), listening);  // no event was made for anybody else
  // The gateway was not asked: the one request it gets raises its window once.
  ProcessInfo::BringWindowsToTop(VyrProcBusgateway);
  EXPECT_EQ(RaisedReport(*gateway), "raised Gateway");
  gateway->Finish();
  EXPECT_TRUE(NamedObjects().empty());  // the watcher let go of its event at exit
}

TEST_F(ProcessRegistry, TheTestProgramRegistersAndUnregistersItself) {
  EXPECT_EQ(ProcessInfo::Register(), 0);
  EXPECT_EQ(RegisteredValues(), (std::vector<std::string>{std::to_string(getpid())}));
  ProcessInfo::Unregister();
  EXPECT_TRUE(RegisteredValues().empty());
}

}  // namespace
