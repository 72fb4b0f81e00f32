// sheet_fixture.cpp - the configuration sheet on its GUI thread for the tests
#include "sheet_fixture.h"

#include "winlite/controls.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"

#include <chrono>
#include <cstdlib>

namespace startsetup_test {

namespace {

// Runs the sheet modally on a GUI thread of its own while the test drives it from the test thread.
// Open starts that thread and waits for the window; the helpers then look up and read controls
// through driver.OnGui. Two flags steer the end: ended_ tells the test that the modal loop has
// returned, and finished_ tells the GUI thread that it may stop serving calls. The destructor
// cancels a sheet that is still open, goes through both flags and joins the thread.
std::string Saved(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

// An empty saved value stands for a variable that was not set, so one that was set but empty ends
// up unset.
void Restore(const char* variable, const std::string& value) {
  if (value.empty())
    unsetenv(variable);
  else
    setenv(variable, value.c_str(), 1);
}

}  // namespace

// The launcher's folders are set, as an installation sets them.
SheetTest::SheetTest() : savedBaseDir_(Saved("VYRKESSBASEDIR")), savedBinDir_(Saved("VYRKESSBINDIR")) {
  // The old values were already saved by the member initialisers, which run before this body.
  setenv("VYRKESSBASEDIR", base_.c_str(), 1);
  setenv("VYRKESSBINDIR", "bin", 1);
  winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
    // Boxes are raised on the GUI thread and read on the test thread, hence the lock shared with
    // Boxes().
    std::lock_guard<std::mutex> hold(boxLock_);
    boxes_.push_back(request);
    return winlite::IDOK;
  });
}

SheetTest::~SheetTest() {
  // A test that never called Open has no thread to end.
  if (gui_.joinable()) {
    if (!ended_) driver.OnGui([this] { winlite::PostMessage(sheetWindow, winlite::WM_COMMAND, winlite::IDCANCEL, 0); });
    EXPECT_TRUE(WaitForEnd());
    // Must come before join: the GUI thread serves calls until this flag is set.
    finished_ = true;
    gui_.join();
  }
  winlite::SetMessageBoxHandler(nullptr);
  Restore("VYRKESSBASEDIR", savedBaseDir_);
  Restore("VYRKESSBINDIR", savedBinDir_);
}

void SheetTest::Open() {
  gui_ = std::thread([this] {
    winlite::Startup(backend);
    winlite::RegisterRadioButton();
    {
      startsetup::CConfigSheet shown(log);
      // The sheet lives on this thread's stack, so the pointer is valid only while DoModal runs
      // and is cleared before the object goes.
      sheet = &shown;
      result = shown.DoModal();
      sheet = nullptr;
    }
    ended_ = true;
    // Keeps answering OnGui calls after the sheet has closed, until the destructor is done.
    driver.ServeUntil([this] { return finished_.load(); });
    winlite::Shutdown();
  });
  while (winlite::GuiThread() != gui_.get_id()) std::this_thread::yield();
  sheetWindow = driver.WaitForWindow("Velmora 38605 Configuration Tool");
  ASSERT_NE(sheetWindow, nullptr);
}

bool SheetTest::WaitForEnd() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ended_) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void SheetTest::Click(winlite::HWND window, int id) {
  winlite::HWND control = nullptr;
  driver.OnGui([&] { control = winlite::GetDlgItem(window, id); });
  ASSERT_NE(control, nullptr) << id;
  driver.Click(control);
  driver.WaitIdle();
}

void SheetTest::TypeInto(winlite::HWND window, int id, const std::string& text) {
  winlite::HWND field = nullptr;
  driver.OnGui([&] {
    field = winlite::GetDlgItem(window, id);
    // Cleared first, so the typed text replaces the old content instead of adding to it.
    winlite::SetWindowText(field, "");
    winlite::SetFocus(field);
  });
  ASSERT_NE(field, nullptr) << id;
  driver.Type(field, text);
  driver.WaitIdle();
}

std::string SheetTest::Text(winlite::HWND window, int id) {
  std::string text;
  driver.OnGui([&] { text = winlite::GetWindowText(winlite::GetDlgItem(window, id)); });
  return text;
}

bool SheetTest::Checked(winlite::HWND window, int id) {
  bool checked = false;
  driver.OnGui([&] {
    checked = winlite::SendMessage(winlite::GetDlgItem(window, id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED;
  });
  return checked;
}

bool SheetTest::Enabled(winlite::HWND window, int id) {
  bool enabled = false;
  driver.OnGui([&] { enabled = winlite::IsWindowEnabled(winlite::GetDlgItem(window, id)); });
  return enabled;
}

winlite::HWND SheetTest::Page(int index) {
  winlite::HWND page = nullptr;
  // Needs an open sheet, as the pointer is null once the modal loop has ended.
  driver.OnGui([&] { page = sheet->GetPage(index)->m_hWnd; });
  return page;
}

int SheetTest::ActivePage() {
  int active = -1;
  driver.OnGui([&] { active = sheet->GetActiveIndex(); });
  return active;
}

std::vector<winlite::MessageBoxRequest> SheetTest::Boxes() {
  std::lock_guard<std::mutex> hold(boxLock_);
  // Returns a copy, so callers can go through it without holding the lock.
  return boxes_;
}

std::string SheetTest::RegistryText(const char* key, const char* name) {
  registry::Key opened;
  std::string text;
  if (registry::Key::Open(registry::Hive::LocalMachine, key, opened) != registry::Status::Ok ||
      opened.ReadText(name, text) != registry::Status::Ok)
    return "<missing>";
  return text;
}

std::uint32_t SheetTest::RegistryNumber(const char* key, const char* name) {
  registry::Key opened;
  // This value is what a caller gets when the key cannot be opened.
  std::uint32_t number = 0xFFFFFFFF;
  if (registry::Key::Open(registry::Hive::LocalMachine, key, opened) == registry::Status::Ok)
    opened.ReadNumber(name, number);
  return number;
}

}  // namespace startsetup_test
