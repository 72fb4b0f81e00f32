// startdialog.h - the start utility's dialog on the headless backend, its boxes recorded and the
// delay between the starts taken on a fake clock
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/headless.h"
#include "sysstart/twosystemstartdlg.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

// Runs the start dialog without a screen, answers its message boxes with OK while recording them,
// and replaces the wait between the starts by a step of a fake clock. Set-up installs the backend
// and box handler that Open relies on; tests then send commands and read the records.
class StartDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    winlite::Startup(backend);
    previous_ = winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes.push_back(request);
      return winlite::IDOK;
    });
  }
  void TearDown() override {
    // The dialog goes first, while the backend and the box handler it may use are still in place.
    dialog.reset();
    winlite::SetMessageBoxHandler(previous_);
    winlite::Shutdown();
  }

  // Creates the dialog modeless: its initialisation connects both sessions.
  CTwoSystemStartDlg& Open() {
    dialog = std::make_unique<CTwoSystemStartDlg>([this](unsigned milliseconds) {
      waits.push_back(milliseconds);
      // Called before the clock advances, so the hook sees the state at the start of the wait.
      if (onWait) onWait();
      backend.Fake().Advance(milliseconds);
    });
    EXPECT_TRUE(dialog->Create());
    return *dialog;
  }
  void Command(int id, int code = winlite::BN_CLICKED) {
    // SendMessage returns after the handler has run, so results can be checked at once.
    winlite::SendMessage(dialog->m_hWnd, winlite::WM_COMMAND, winlite::MAKEWPARAM(id, code),
                         winlite::LPARAM(dialog->GetDlgItem(id)));
  }
  bool StartEnabled() { return winlite::IsWindowEnabled(dialog->GetDlgItem(twosystem::kStart)); }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& box : boxes) captions.push_back(box.caption);
    return captions;
  }

  // Declared before dialog and therefore destroyed after it.
  display::HeadlessBackend backend;
  std::unique_ptr<CTwoSystemStartDlg> dialog;
  std::vector<winlite::MessageBoxRequest> boxes;
  std::vector<unsigned> waits;
  std::function<void()> onWait;

private:
  winlite::MessageBoxHandler previous_;
};
