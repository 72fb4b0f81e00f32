// startupfixture.h - the GUI library started on the headless kit against the firmware server,
// with an empty registry of start-up parameter sets and the start-up dialog answered by a test
#pragma once

#include <functional>

#include "display/headless.h"
#include "guiserver.h"

class StartUpConfig;

// The headless backend with one screen of a size that a test chooses.
class SizedScreenBackend : public display::HeadlessBackend {
public:
  void SetScreen(int width, int height) { screens_ = display::Screens({{0, 0, width, height}}); }
  const display::Screens& GetScreens() const override { return screens_; }

private:
  display::Screens screens_{{{0, 0, 1920, 1080}}};
};

class StartUpTest : public GuiServerTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // Answers the next start-up dialogs: null for Cancel, the set for OK.
  void AnswerDialog(std::function<StartUpConfig*(StartUpConfig*)> answer);
  int DialogsShown() const;
  // Runs the start-up (the data sources exist from SetUp).
  void StartUp();
  // Stores a complete set 1: this server, the demonstration system and option word.
  void StoreSet(const char* option, const char* setting = nullptr, const char* showDialog = "0");

  // A text value of the registry's machine hive; empty when it cannot be read.
  static Dstring ReadValue(const Dstring& key, const char* name);
  static Dstring ReadSetValue(const char* name);  // of start-up parameter set 1

  SizedScreenBackend backend_;
  bool ended_ = false;
};
