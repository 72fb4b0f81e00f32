// gatewaywindow.cpp - the gateway's main dialog on its GUI thread for the tests
#include "gatewaywindow.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "basetypes/vyrenvironment.h"
#include "busgateway/gatewaydialog.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/gatewaysettings.h"
#include "registry/registry.h"
#include "winlite/messages.h"
#include "winlite/window.h"

// Runs the gateway's main dialog on a GUI thread while the test thread acts as the user. The tests
// of a suite share one server, but each has its own bus name and message box record. Interfaces,
// port and last used interface have to be set before Start, which returns once the window is up or
// the dialog has ended. The two threads meet in two flags: the GUI thread sets ended_ after the
// dialog, and TearDown sets finished_ to let that thread go.
DemoServer* GatewayWindowTest::server_ = nullptr;

void GatewayWindowTest::SetUpTestSuite() { server_ = new DemoServer(); }

void GatewayWindowTest::TearDownTestSuite() {
  delete server_;
  server_ = nullptr;
}

void GatewayWindowTest::SetUp() {
  ASSERT_TRUE(server_->Listening()) << server_->Output();
  // The process id and this counter make a new bus name for each test, so tests running side by
  // side do not share a bus.
  static int runs = 0;
  ::setenv("VYRKESSGPIBSIM", ("gatewaywindow" + std::to_string(::getpid()) + "_" + std::to_string(++runs)).c_str(), 1);
  UsePort(server_->Port());
  ::setenv("VYRKESSNI488LIB", "/nonexistent/libgpib-32.so", 1);
  // Each box is recorded and answered at once, so none blocks the dialog. Answers queued by
  // AnswerBoxes are used up in order, then IDOK serves: after one queued IDCANCEL, the second box
  // gets IDOK.
  winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
    std::lock_guard<std::mutex> hold(boxLock_);
    boxes_.push_back(request);
    if (answers_.empty()) return winlite::IDOK;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

void GatewayWindowTest::TearDown() {
  if (gui_.joinable()) {
    if (!ended_) driver_.Close(window_);
    EXPECT_TRUE(WaitForEnd());
    // This has to come before the join: the GUI thread serves the test's actions until it sees the
    // flag, and the join would wait for ever.
    finished_ = true;
    gui_.join();
  }
  // The handler holds this fixture's address and must not outlive it.
  winlite::SetMessageBoxHandler(nullptr);
  ::unsetenv("VYRKESSNI488LIB");
}

void GatewayWindowTest::UsePort(unsigned short port) {
  // The client library reads its settings once per process.
  VYREnvironment::SetEnv(VYRKESSPORT, std::to_string(port).c_str());
}

void GatewayWindowTest::AddInterface(int number, const std::string& name, const char* systemController,
                                     int address) {
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine,
                                  "Software\\Velmora\\PortKit\\CurrentVersion\\INTF" + std::to_string(number), key),
            registry::Status::Ok);
  key.WriteText("Name", name);
  key.WriteText("Interface", "gpibsim");
  key.WriteText("SysCtl", systemController);
  key.WriteNumber("BusAddr", std::uint32_t(address));
}

void GatewayWindowTest::SetLastInterface(const std::string& name) {
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, kGatewaySettingsKey, key), registry::Status::Ok);
  key.WriteText("Name", name);
}

bool GatewayWindowTest::Start() {
  gui_ = std::thread([this] {
    winlite::Startup(backend_);
    {
      CGatewayDlg gateway([this](int code) { exitCode_ = code; });
      gateway_ = &gateway;
      gateway.DoModal();
      // The dialog object lives on until finished_ is set, so a test may still read gateway_ after
      // the close.
      ended_ = true;
      // The user's last actions wait for this thread.
      driver_.ServeUntil([this] { return finished_.load(); });
      gateway_ = nullptr;
    }
    winlite::Shutdown();
  });
  while (winlite::GuiThread() != gui_.get_id()) std::this_thread::yield();
  // A start that fails closes the window before it may be seen.
  driver_.WaitUntil([this] { return ended_ || winlite::FindWindow(gateway::kWindowTitle) != nullptr; });
  window_ = winlite::FindWindow(gateway::kWindowTitle);
  // True also covers a dialog that ended without a lasting window, so a test that needs the window
  // has to check window_ itself.
  return window_ != nullptr || ended_;
}

bool GatewayWindowTest::WaitForEnd() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ended_) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::vector<winlite::MessageBoxRequest> GatewayWindowTest::Boxes() {
  std::lock_guard<std::mutex> hold(boxLock_);
  return boxes_;
}

void GatewayWindowTest::AnswerBoxes(std::initializer_list<int> answers) {
  std::lock_guard<std::mutex> hold(boxLock_);
  answers_.insert(answers_.end(), answers);
}

void GatewayWindowTest::Press(winlite::HWND dialog, int id) {
  driver_.Click(winlite::GetDlgItem(dialog, id));
  // When this returns the GUI thread has worked off the click, so the test can check its effects
  // directly.
  driver_.WaitIdle();
}
