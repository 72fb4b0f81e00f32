// worker_windows.cpp - the progress window of an update run and the stand-by window of a self test
#include "worker_windows.h"

#include "flashtool/self_test.h"
#include "flashtool/update_windows.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/flashwindow.h"
#include "winlite/messages.h"
#include "winlite/controls/progressbar.h"
#include "winlite/window.h"

namespace flashtool {

namespace {

using namespace winlite;

unsigned progressEndPause = 1000;
// Wakes the window thread when a worker has ended.
constexpr UINT kWorkerEnded = WM_APP + 99;
// The progress window's timers: one steps the bar within the phase, one flashes the window.
constexpr std::uintptr_t kStepTimer = 1;
constexpr std::uintptr_t kFlashTimer = 2;

// Finds the window by its title (looking again every 10 ms) and posts or sends it the
// application messages.
class WindowSink : public ProgressSink {
public:
  WindowSink(const char* title, bool send) : title_(title), send_(send) {}
  void Post(unsigned message, long first, long second) override {
    while (!window_) {
      window_ = FindWindow(title_);
      if (!window_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (send_)
      SendMessage(window_, WM_APP + message, WPARAM(first), LPARAM(second));
    else
      PostMessage(window_, WM_APP + message, WPARAM(first), LPARAM(second));
  }

private:
  const char* title_;
  bool send_;
  HWND window_ = nullptr;
};

struct ProgressState {
  long total = 0;
  long phaseStart = 0;
  long phaseWidth = 0;
};

LRESULT Bar(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessage(GetDlgItem(hwnd, kProgressBar), message, wParam, lParam);
}

void ShowMarks(HWND hwnd, long phase) {
  const int texts[] = {kEraseText, kDownloadText, kBootText};
  const int marks[] = {kEraseMark, kDownloadMark, kBootMark};
  if (phase >= 1 && phase <= 3) ShowWindow(GetDlgItem(hwnd, texts[phase - 1]), SW_SHOW);
  if (phase >= 2 && phase <= 4) ShowWindow(GetDlgItem(hwnd, marks[phase - 2]), SW_SHOW);
}

std::intptr_t ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = static_cast<ProgressState*>(GetWindowData(hwnd));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowData(hwnd, reinterpret_cast<void*>(lParam));
      Bar(hwnd, PBM_SETSTEP, 1);
      return 1;
    case WM_APP + kProgressStart:
      state->total = static_cast<long>(wParam);
      Bar(hwnd, PBM_SETRANGE32, 0, LPARAM(state->total));
      Bar(hwnd, PBM_SETPOS, 0);
      state->phaseStart = state->phaseWidth = 0;
      return 1;
    case WM_APP + kProgressPhase:
      if (lParam == 1) {
        SetTimer(hwnd, kStepTimer, 1000);
        SetTimer(hwnd, kFlashTimer, 500);
      }
      ShowMarks(hwnd, static_cast<long>(lParam));
      state->phaseStart += state->phaseWidth;
      Bar(hwnd, PBM_SETPOS, WPARAM(state->phaseStart));
      state->phaseWidth = std::min(static_cast<long>(wParam), state->total - state->phaseStart);
      return 1;
    case WM_APP + kProgressEnd:
      if (IsWindowVisible(GetDlgItem(hwnd, kBootText))) ShowMarks(hwnd, 4);
      KillTimer(hwnd, kStepTimer);
      KillTimer(hwnd, kFlashTimer);
      FlashWindow(hwnd, false);
      if (Bar(hwnd, PBM_GETPOS) != state->total) {
        Bar(hwnd, PBM_SETPOS, WPARAM(state->total));
        UpdateWindow(hwnd);
        std::this_thread::sleep_for(std::chrono::milliseconds(progressEndPause));
      }
      EndDialog(hwnd, IDOK);
      return 1;
    case WM_TIMER:
      if (wParam == kFlashTimer) FlashWindow(hwnd, true);
      if (wParam == kStepTimer && Bar(hwnd, PBM_GETPOS) < state->phaseStart + state->phaseWidth - 1)
        Bar(hwnd, PBM_STEPIT);
      return 1;
    case WM_COMMAND:
      return 1;  // the run cannot be cancelled: Cancel and Escape do nothing
  }
  return 0;
}

std::intptr_t StandbyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* cancel = static_cast<AbortFlag*>(GetWindowData(hwnd));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowData(hwnd, reinterpret_cast<void*>(lParam));
      Bar(hwnd, PBM_SETSTEP, 1);
      return 1;
    case WM_APP + kStandbyStep:
      Bar(hwnd, PBM_STEPIT);
      return 1;
    case WM_APP + kStandbyRange:
      Bar(hwnd, PBM_SETRANGE32, 0, lParam);
      return 1;
    case WM_APP + kStandbyEnd:
      EndDialog(hwnd, IDOK);
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) *cancel = true;  // the worker closes the window
      return 1;
  }
  return 0;
}

DialogTemplate ProgressTemplate() {
  DialogTemplate dialog;
  dialog.caption = kProgressTitle;
  dialog.cx = 200;
  dialog.cy = 80;
  dialog.items = {
      {WC_STATIC, ">", kEraseMark, 10, 8, 8, 8},
      {WC_STATIC, "Erasing EEPROMs", kEraseText, 22, 8, 150, 8},
      {WC_STATIC, ">", kDownloadMark, 10, 22, 8, 8},
      {WC_STATIC, "Downloading new EEPROMs", kDownloadText, 22, 22, 150, 8},
      {WC_STATIC, ">", kBootMark, 10, 36, 8, 8},
      {WC_STATIC, "Booting new EEPROMs", kBootText, 22, 36, 150, 8},
      {PROGRESS_CLASS, "", kProgressBar, 10, 56, 180, 12},
  };
  return dialog;
}

void HideAll(HWND dialog) {
  for (int id : {kEraseMark, kEraseText, kDownloadMark, kDownloadText, kBootMark, kBootText})
    ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
}

std::intptr_t ProgressEntry(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) HideAll(hwnd);
  return ProgressProc(hwnd, message, wParam, lParam);
}

// Runs the window while the worker works; afterwards serves the worker's last boxes (shown
// by this thread) until it has ended.
template <typename Run>
void WithWorker(HWND owner, const char* title, bool send,
                const std::function<void(ProgressSink&)>& work, Run runWindow) {
  WindowSink sink(title, send);
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work(sink);
    done = true;
    PostMessage(owner, kWorkerEnded, 0, 0);
  });
  runWindow();
  MSG msg;
  while (!done && GetMessage(msg)) DispatchMessage(msg);
  worker.join();
}

}  // namespace

void SetProgressEndPause(unsigned milliseconds) {
  progressEndPause = milliseconds;
}

void RunWithProgressWindow(HWND owner, const std::function<void(ProgressSink&)>& work) {
  RegisterProgressBar();
  ProgressState state;
  WithWorker(owner, kProgressTitle, false, work, [&] {
    DialogBoxIndirect(ProgressTemplate(), owner, ProgressEntry, LPARAM(&state));
  });
}

void RunWithStandbyWindow(HWND owner, AbortFlag& cancel,
                          const std::function<void(ProgressSink&)>& work) {
  RegisterProgressBar();
  DialogTemplate dialog;
  dialog.caption = kStandbyTitle;
  dialog.cx = 160;
  dialog.cy = 70;
  dialog.items = {
      {WC_STATIC, "Please stand by !", -1, 10, 8, 140, 8, SS_CENTER},
      {PROGRESS_CLASS, "", kProgressBar, 10, 24, 140, 12},
      {WC_BUTTON, "Cancel", IDCANCEL, 55, 46, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  WithWorker(owner, kStandbyTitle, true, work, [&] {
    DialogBoxIndirect(dialog, owner, StandbyProc, LPARAM(&cancel));
  });
}

}  // namespace flashtool
