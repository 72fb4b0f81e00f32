// sheet_fixture.h - the configuration sheet on a headless GUI thread of its own
#pragma once

#include "startsetup_test_support.h"

#include "startsetup/config_sheet.h"

#include "display/headless.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace startsetup_test {

class SheetTest : public BuilderTest {
protected:
  SheetTest();
  ~SheetTest() override;

  // Shows the sheet modally on the GUI thread and waits for its window.
  void Open();
  // True when the sheet's loop ended (OK or Cancel) within the time-out.
  bool WaitForEnd();
  void Click(winlite::HWND window, int id);
  // Replaces the field's text by typing, as the user would (one change per character).
  void TypeInto(winlite::HWND window, int id, const std::string& text);
  std::string Text(winlite::HWND window, int id);
  bool Checked(winlite::HWND window, int id);
  bool Enabled(winlite::HWND window, int id);
  // The page window of the sheet at the index.
  winlite::HWND Page(int index);
  int ActivePage();
  std::vector<winlite::MessageBoxRequest> Boxes();
  std::string RegistryText(const char* key, const char* name);
  std::uint32_t RegistryNumber(const char* key, const char* name);

  display::HeadlessBackend backend;
  winlite::TestDriver driver{backend};
  winlite::HWND sheetWindow = nullptr;
  startsetup::CConfigSheet* sheet = nullptr;  // GUI thread only
  std::atomic<std::intptr_t> result{-99};

private:
  std::string savedBaseDir_;
  std::string savedBinDir_;
  std::thread gui_;
  std::atomic<bool> ended_{false};
  std::atomic<bool> finished_{false};
  std::mutex boxLock_;
  std::vector<winlite::MessageBoxRequest> boxes_;
};

inline constexpr char kConfigKey[] = "Software\\Velmora\\Velmora 38655\\VyrConfig";
inline constexpr char kInterfacesKey[] = "Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces";
inline constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

}  // namespace startsetup_test
