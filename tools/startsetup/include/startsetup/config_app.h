// config_app.h - the configuration program's application object
#pragma once

#include <functional>
#include <utility>

namespace startsetup {

// The program: removes its own logon entry, waits up to 60 s for the hardware initialization
// program, registers as the single instance and shows the sheet with the log open.
class CConfigApp {
public:
  // What the start waits with; tests hand in a pause that does not sleep.
  explicit CConfigApp(std::function<void(unsigned seconds)> pause = {}) : pause_(std::move(pause)) {}
  // Runs the program; the exit code: 0 after the sheet, 1 when the hardware initialization did
  // not run, 2 when another instance runs, 3 when the registration was refused.
  int InitInstance();

private:
  bool HardwareInitializationRan() const;
  std::function<void(unsigned seconds)> pause_;
};

}  // namespace startsetup
