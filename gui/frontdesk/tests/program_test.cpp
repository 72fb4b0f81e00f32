// program_test.cpp - the GUI program: the library entries in process, its start and end in
// process on the headless kit, and frontdesk run as a child process against the real firmware
// server on Qt's offscreen platform
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "frontdesk/frontdesk.h"
#include "guiserver.h"
#include "mainwin/measmode.h"
#include "mainwin/startupconfig.h"
#include "mainwin/startup.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"
#include "panelcore/neighbours.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/registration.h"
#include "panelcore/smallrecords.h"
#include "registry/registry.h"
#include "testsupport/daemonprocess.h"
#include "vyrbuildtree.h"

namespace {

// The settings of every start: this suite's server, its log folder, start-up set 1.
class ProgramTest : public GuiServerTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(server_->Listening()) << server_->Output();
    setenv("VYRKESSSERVER", "127.0.0.1", 1);
    setenv("VYRKESSPORT", std::to_string(server_->Port()).c_str(), 1);
    setenv("VYRKESSLOGDIR", server_->Directory().c_str(), 1);
    setenv("VYRKESSSPS", "1", 1);
    ConditionList ignored;
    VYRRegistryProfile::DeleteKey(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\Velmora 38655\\Gui", ignored);
  }
  void TearDown() override {
    panelcore::GetNeighbours() = panelcore::Neighbours();
    mainwin::SetStartUpDialogProc(nullptr);
    NDEvent::SetErrReportProc(nullptr);
  }
  // A complete start-up set 1 on this server: the demonstration system, the setting in force.
  void StoreCompleteSet() {
    ConditionList conditions;
    const Dstring key = StartUpSetKey(1);
    const auto hive = registry::Hive::LocalMachine;
    const std::string port = std::to_string(server_->Port());
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, std::string>>{{"OnStartupShowDialog", "0"}, {"Server", "127.0.0.1"},
                                                          {"Port", port}, {"System", "DEMO"},
                                                          {"SettingOption", "use"}})
      ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, key, name, Dstring(value.c_str()), conditions)) << name;
  }
};

std::unique_ptr<display::Backend> Headless(int&, char**, std::string&) {
  return std::make_unique<display::HeadlessBackend>();
}

std::unique_ptr<display::Backend> NoDisplay(int&, char**, std::string& error) {
  error = "no display: set DISPLAY, or QT_QPA_PLATFORM=offscreen";
  return nullptr;
}

// The program's module path comes first, as the program's own start gives it: the resource files
// are found beside it.
int RunMain(std::vector<std::string> args, frontdesk::BackendStart start = Headless) {
  args.insert(args.begin(), VyrBuildTreePath("bin/frontdesk"));
  std::vector<char*> table;
  for (std::string& arg : args) table.push_back(arg.data());
  table.push_back(nullptr);
  return frontdesk::Main(static_cast<int>(args.size()), table.data(), start);
}

TEST_F(ProgramTest, ABadSwitchShowsTheErrorDialogAndEndsWithoutContactingTheServer) {
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "", 1);
  Mark();
  EXPECT_EQ(0, RunMain({"-Bogus"}));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ("", LogSinceMark());
}

TEST_F(ProgramTest, WithoutAConnectionNoWindowOpensAndTheLibrariesEnd) {
  // No set is stored: the start-up dialog asks, and the user cancels it.
  mainwin::SetStartUpDialogProc([](StartUpConfig*) -> StartUpConfig* { return nullptr; });
  EXPECT_EQ(0, RunMain({}));
  EXPECT_EQ(nullptr, NDTools::GetMainWindow());
  EXPECT_EQ(nullptr, CoreSources::mErrorMgr);  // the GUI library has ended
  EXPECT_EQ(0u, NDTools::Registered());
}

TEST_F(ProgramTest, NoDisplayEndsWithTheReason) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, RunMain({}, NoDisplay));
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("QT_QPA_PLATFORM=offscreen"));
}

TEST_F(ProgramTest, EveryToolWindowRowGetsItsLoadProcedure) {
  display::HeadlessBackend backend;
  CORE_SetNDApp("frontdesk_tests", &backend);
  RES_LibInstall();
  frontdesk::RegisterToolWindows();
  registration::Init();
  for (const char* row : {"paramedit.ParamEd", "dataedit.SegmentEditWin", "bconnect.ConnectWin", "wavewin.WaveWin",
                          "errstate.ErrStateWin", "seqedit.SeqEdWin", "LoopGridEdit.Win", "ber.BerWin",
                          "error.ErrorWin", "dtecmd.CmdWin", "measconf.MeasMode", "deskew.DeskewWin"}) {
    const WinInfo* info = NDTools::GetWinInfoByName(row);
    ASSERT_NE(nullptr, info) << row;
    EXPECT_NE(nullptr, info->GetLoadProc()) << row << " cannot be opened";
  }
  // The GUI library's start made the sequence model with the ports; the start-up initialises
  // its loop levels and the segment commands synchronise its segments.
  EXPECT_NE(nullptr, CPortInfo::GetSequence());
  EXPECT_NE(nullptr, panelcore::GetNeighbours().initNumLoopLevels);
  EXPECT_NE(nullptr, panelcore::GetNeighbours().syncSegments);
  FrontdeskInst::SetAppHandle("GUI");
  registration::End();
  RES_LibExit();
}

TEST_F(ProgramTest, InitRegistersAndLoadsWithoutAServerAndEndUnregistersTheWindowsFirst) {
  setenv("VYRKESSPORT", std::to_string(FreeServerPort()).c_str(), 1);
  display::HeadlessBackend backend;
  CORE_SetNDApp("frontdesk_tests", &backend);
  RES_LibInstall();
  NDRLib::AddSearchDir(VyrBuildTreePath("data"));
  MeasconfMeasMode::Register();
  registration::Init();
  EXPECT_EQ(0, FrontdeskInst::IsConnectedToServer());
  EXPECT_EQ(1, NDRLib::HasModule("lbundlg"));  // of panelcore.dat
  EXPECT_EQ(1, NDRLib::HasModule("ndhelp"));   // of guidebook.dat
  EXPECT_NE(nullptr, NDTools::GetWinInfoByName("measconf.MeasMode"));
  EXPECT_NE(nullptr, CoreSources::mErrorMgr);
  // What the GUI library's end finds still registered.
  static std::size_t registeredAtEnd = 99;
  panelcore::GetNeighbours().berSvrIsInitialized = [] { return 1u; };
  panelcore::GetNeighbours().berSvrEnd = [] { registeredAtEnd = NDTools::Registered(); };
  FrontdeskInst::SetAppHandle("GUI");
  registration::End();
  EXPECT_EQ(0u, registeredAtEnd);
  EXPECT_EQ(nullptr, CoreSources::mErrorMgr);
  RES_LibExit();
}

// The program file of the build tree, copied under another name into dir.
std::string CopyProgram(const std::filesystem::path& dir, const char* from, const char* to) {
  std::filesystem::create_directories(dir);
  const std::filesystem::path target = dir / to;
  std::filesystem::copy_file(from, target, std::filesystem::copy_options::overwrite_existing);
  return target.string();
}

TEST_F(ProgramTest, TheProgramShowsTheMainWindowOnTheServerAndEndsWithZeroOnSigterm) {
  StoreCompleteSet();
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  const std::string shot = VyrBuildTreePath("gui-shots/frontdesk_mainwindow.png");
  std::filesystem::remove(shot);
  Mark();
  DaemonProcess program({}, {"FRONTDESK_SHOT=" + shot}, "bin/frontdesk");
  ASSERT_TRUE(program.Started());
  // The picture is written once the window is shown; the poll of the dirty flags runs then.
  bool shown = false;
  for (int i = 0; i < 600 && !shown; ++i) {
    shown = std::filesystem::exists(shot) && CountInLog("DFL?") > 0;
    if (!shown) usleep(50 * 1000);
  }
  EXPECT_TRUE(shown) << program.Output() << LogSinceMark();
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:NAME?") >= 1 ? 1 : 0) << LogSinceMark();
  program.Signal(SIGTERM);
  EXPECT_EQ(0, program.Wait(30)) << program.Output();
}

TEST_F(ProgramTest, ARefusalOfTheProcessRegistryIsReportedBeforeTheKitStarts) {
  // The diagnostics tool runs: no GUI may start beside it.
  // A folder of this run's own: runs of the two builds at once must not share the tool's file.
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("frontdesk-refusal-" + std::to_string(getpid()));
  const std::string tool = CopyProgram(dir, "/bin/sleep", "rigcheck");
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(tool.c_str(), "rigcheck", "60", static_cast<char*>(nullptr));
    _exit(127);
  }
  registry::Key key;
  ASSERT_EQ(registry::Status::Ok, registry::Key::Create(registry::Hive::CurrentUser,
                                                        "Software\\Velmora\\Velmora 38655\\ProcWatch", key,
                                                        registry::Persistence::Volatile));
  // The child runs the tool once its file is the process's program.
  std::string running;
  for (int i = 0; i < 200 && running != tool; ++i) {
    std::error_code failed;
    running = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", failed).string();
    if (running != tool) usleep(10 * 1000);
  }
  ASSERT_EQ(registry::Status::Ok, key.WriteText(std::to_string(pid), tool));
  Mark();
  DaemonProcess program({}, {"QT_QPA_PLATFORM=none"}, "bin/frontdesk");
  EXPECT_EQ(0, program.Wait(30)) << program.Output();
  EXPECT_NE(std::string::npos, program.Output().find("frontdesk.exe: ERROR")) << program.Output();
  EXPECT_NE(std::string::npos, program.Output().find("Diagnostics Tool")) << program.Output();
  EXPECT_EQ("", LogSinceMark());
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  key.DeleteValue(std::to_string(pid));
  std::filesystem::remove_all(dir);
}

}  // namespace
