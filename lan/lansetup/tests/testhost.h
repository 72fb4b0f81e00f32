// testhost.h - a test host standing for the configuration utility: the registry with the
// library's base folder, the utility's library and services, the plug-in's callbacks recorded,
// message boxes answered, and the plug-in's dialog run on a GUI thread of its own
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "display/headless.h"
#include "lansetup/lansetup.h"
#include "registry/scopedregistryroot.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"

class LansetupTest : public ::testing::Test {
 public:
  static constexpr char kTitle[] = "Internal Instrument Configuration";

 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the plug-in call on the GUI thread; the dialog it opens, null when none came.
  winlite::HWND RunOnGui(std::function<int()> call);
  // Waits until the call has returned; its result.
  int WaitForResult();
  bool Returned() const { return returned_; }

  // A valid entry of the driver made as the utility keeps it, its names and unit claimed.
  IoknitEntry AddEntry(const std::string& name, const std::string& visaName, long unit, int busAddress);
  std::string Value(const std::string& keyName, const std::string& value);

  // What a field of the dialog shows.
  std::string Field(int id);
  void SetField(int id, const std::string& text);
  // Types the text into the field in place of what it held, as a user does.
  void TypeInto(int id, const std::string& text);
  bool Visible(int id);
  bool Enabled(int id);
  // A press of an arrow of an up-down control.
  void Arrow(int id, bool up);
  void Press(int id);

  std::vector<winlite::MessageBoxRequest> Boxes();
  // Lines the plug-in showed ("+" and the line) and took away ("-" and the line), in order.
  static std::vector<std::string> lines_;

  IoknitServices services_{};
  registry::ScopedRegistryRoot registryRoot_;
  display::HeadlessBackend backend_;
  winlite::TestDriver driver_{backend_};
  winlite::HWND dialog_ = nullptr;

 private:
  std::thread gui_;
  std::atomic<bool> returned_{false};
  std::atomic<bool> finished_{false};
  int result_ = -1;
  std::mutex boxLock_;
  std::vector<winlite::MessageBoxRequest> boxes_;
};
