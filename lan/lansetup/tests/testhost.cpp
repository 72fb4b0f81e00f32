// testhost.cpp - the configuration utility as the plug-in's tests play it
#include "testhost.h"

#include <dlfcn.h>

#include <chrono>

#include "registry/registry.h"
#include "vyrbuildtree.h"
#include "wexl/wexlconfig.h"
#include "winlite/messages.h"
#include "winlite/window.h"

std::vector<std::string> LansetupTest::lines_;

void LansetupTest::SetUp() {
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\PortKit\\CurrentVersion", key),
            registry::Status::Ok);
  ASSERT_EQ(key.WriteText("BaseDir", VyrBuildTreePath(".")), registry::Status::Ok);
  // The utility's library, the same one the plug-in loads.
  void* library = ::dlopen(VyrBuildTreePath("intfcfg/libioknit32.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << ::dlerror();
  reinterpret_cast<void (*)()>(::dlsym(library, "ioknit_start"))();
  reinterpret_cast<void (*)(IoknitServices*)>(::dlsym(library, "get_ioknit_entry_pts"))(&services_);
  lines_.clear();
  static const LansetupCallbacks callbacks{
      [](const char* line, IoknitEntry*) { lines_.push_back(std::string("+") + line); },
      [](const char* line) { lines_.push_back(std::string("-") + line); }};
  register_ioconfig_callbacks(&callbacks);
  winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
    std::lock_guard<std::mutex> hold(boxLock_);
    boxes_.push_back(request);
    return winlite::IDOK;
  });
}

void LansetupTest::TearDown() {
  if (gui_.joinable()) {
    if (!returned_) driver_.Close(dialog_);
    EXPECT_GE(WaitForResult(), 0);
    finished_ = true;
    gui_.join();
  }
  winlite::SetMessageBoxHandler(nullptr);
}

winlite::HWND LansetupTest::RunOnGui(std::function<int()> call) {
  gui_ = std::thread([this, call] {
    winlite::Startup(backend_);
    result_ = call();
    returned_ = true;
    driver_.ServeUntil([this] { return finished_.load(); });
    winlite::Shutdown();
  });
  while (winlite::GuiThread() != gui_.get_id()) std::this_thread::yield();
  dialog_ = driver_.WaitForWindow(kTitle);
  return dialog_;
}

int LansetupTest::WaitForResult() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!returned_) {
    if (std::chrono::steady_clock::now() > until) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return result_;
}

IoknitEntry LansetupTest::AddEntry(const std::string& name, const std::string& visaName, long unit, int busAddress) {
  IoknitEntry entry{};
  EXPECT_NE(services_.createEntry(&entry), 0);
  services_.writeText(&entry, "Name", name.c_str());
  services_.writeText(&entry, "VISAName", visaName.c_str());
  services_.writeText(&entry, "VISAIntfType", "GPIB");
  services_.writeText(&entry, "LU", std::to_string(unit).c_str());
  services_.writeText(&entry, "BusAddr", std::to_string(busAddress).c_str());
  services_.markEntry(&entry, "qxinst", 1);
  services_.claimName(name.c_str());
  services_.claimVisaName(visaName.c_str());
  services_.claimUnit(unit);
  return entry;
}

std::string LansetupTest::Value(const std::string& keyName, const std::string& value) {
  std::string text;
  return wexl::ReadEntryText(keyName, value, text) ? text : "<missing>";
}

std::string LansetupTest::Field(int id) {
  std::string text;
  driver_.OnGui([&] { text = winlite::GetDlgItemText(dialog_, id); });
  return text;
}

void LansetupTest::SetField(int id, const std::string& text) {
  driver_.OnGui([&] { winlite::SetDlgItemText(dialog_, id, text); });
}

void LansetupTest::TypeInto(int id, const std::string& text) {
  const winlite::HWND field = winlite::GetDlgItem(dialog_, id);
  driver_.Click(field);
  driver_.Type(field, std::string(Field(id).size(), '\b') + text);
  driver_.WaitIdle();
}

bool LansetupTest::Visible(int id) {
  bool visible = false;
  driver_.OnGui([&] { visible = winlite::IsWindowVisible(winlite::GetDlgItem(dialog_, id)); });
  return visible;
}

bool LansetupTest::Enabled(int id) {
  bool enabled = false;
  driver_.OnGui([&] { enabled = winlite::IsWindowEnabled(winlite::GetDlgItem(dialog_, id)); });
  return enabled;
}

void LansetupTest::Arrow(int id, bool up) {
  const winlite::HWND arrows = winlite::GetDlgItem(dialog_, id);
  const winlite::RECT box = winlite::GetClientRect(arrows);
  driver_.ClickAt(arrows, {box.Width() / 2, up ? box.Height() / 4 : box.Height() * 3 / 4});
  driver_.WaitIdle();
}

void LansetupTest::Press(int id) {
  driver_.Click(winlite::GetDlgItem(dialog_, id));
  driver_.WaitIdle();
}

std::vector<winlite::MessageBoxRequest> LansetupTest::Boxes() {
  std::lock_guard<std::mutex> hold(boxLock_);
  return boxes_;
}
