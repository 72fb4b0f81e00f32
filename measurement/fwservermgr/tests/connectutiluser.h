// connectutiluser.h - a user of the measurement connection utility on another thread: fills the
// server and port fields of the dialog the work shows and presses OK
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "display/headless.h"
#include "fwservermgr/qzTavConnectDlg.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

// Runs the work, which shows the utility's dialog modally, while the user fills its fields and
// presses the button (OK unless told); returns once the dialog has gone (or never came).
inline void RunWhileUserConfirmsConnection(display::HeadlessBackend& backend, const std::string& server,
                                           const std::string& port, const std::function<void()>& work,
                                           int button = winlite::IDOK) {
  winlite::TestDriver driver(backend);
  std::atomic<bool> done{false};
  std::thread user([&] {
    const winlite::HWND shown = driver.WaitForWindow("Measurement Connection Utility");
    if (shown != nullptr) {
      driver.OnGui([&] {
        winlite::SetWindowText(winlite::GetDlgItem(shown, CqzTavConnectDlg::kServerBox), server);
        winlite::SetWindowText(winlite::GetDlgItem(shown, CqzTavConnectDlg::kPortEdit), port);
      });
      driver.Click(winlite::GetDlgItem(shown, button));
      driver.WaitUntil([] { return winlite::FindWindow("Measurement Connection Utility") == nullptr; });
    }
    done = true;
  });
  work();
  driver.ServeUntil([&] { return done.load(); });
  user.join();
}
