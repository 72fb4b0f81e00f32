// main_dialog.cpp - the module list, the update and self-test buttons, and the program's run
#include "flashtool/update_windows.h"

#include "flashtool/module_scan.h"
#include "flashtool/module_types.h"
#include "flashtool/self_test.h"
#include "flashtool/update_engine.h"
#include "flashtool/update_run.h"
#include "window_prompter.h"
#include "worker_windows.h"

#include "portlayer/io_config.h"

#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/resizerule.h"
#include "winlite/window.h"

namespace flashtool {

namespace {

using namespace winlite;

constexpr UINT kAutorunMessage = WM_APP + 20;

const char kDeclineText[] =
    "You have decided not to update the necessary module(s) at this stage.\n\n"
    "However, before the User Software can start an update will need to be performed.";

struct MainDialog {
  MainDialog(const Options& o, UpdateEngine& e, WindowPrompter& p)
      : options(o), engine(e), prompter(p) {}
  const Options& options;
  UpdateEngine& engine;
  WindowPrompter& prompter;
  ModuleList modules;
  int exitCode = 0;
  AbortFlag abort{false};
  AbortFlag cancel{false};
  ResizeRule resize;
  HWND hwnd = nullptr;
};

void FillList(MainDialog& main) {
  HWND list = GetDlgItem(main.hwnd, kModuleList);
  SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
  int row = 0;
  for (const ModuleRecord& record : main.modules) {
    const std::string texts[] = {record.address,  record.slot,        record.frame,
                                 record.name,     record.coreBios,    record.specialBios,
                                 record.needsUpdateText};
    LVITEM item{row, 0, texts[0]};
    SendMessage(list, LVM_INSERTITEM, 0, LPARAM(&item));
    for (int column = 1; column < 7; ++column) {
      LVITEM cell{row, column, texts[column]};
      SendMessage(list, LVM_SETITEMTEXT, WPARAM(row), LPARAM(&cell));
    }
    ++row;
  }
}

void Refresh(MainDialog& main) {
  SendMessage(GetDlgItem(main.hwnd, kModuleList), LVM_DELETEALLITEMS, 0, 0);
  main.engine.CloseAllModules(main.modules);
  main.modules.clear();
  RefreshModuleList(main.engine, main.options.silent, main.modules);
  FillList(main);
}

bool WarningAccepted(HWND owner) {
  DialogTemplate dialog;
  dialog.caption = kWarningTitle;
  dialog.cx = 260;
  dialog.cy = 130;
  dialog.items = {
      {WC_STATIC,
       "ATTENTION!\n\nThe module update program is about to update the operating system "
       "controlling your Velmora hardware. After having done this, a module-internal reboot is "
       "performed. While rebooting, the internal configuration will be updated.  ",
       -1, 40, 7, 213, 56},
      {WC_STATIC,
       "THIS REBOOT PHASE CAN TAKE UP TO 15 MINUTES.\n\nNEVER POWER DOWN THE FRAME(S) DURING "
       "THIS PROCESS!",
       -1, 7, 66, 246, 34, SS_CENTER},
      {WC_STATIC, "!", -1, 10, 10, 20, 20, SS_CENTER},
      {WC_BUTTON, "OK", IDOK, 75, 108, 50, 14, WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 135, 108, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return DialogBoxIndirect(dialog, owner,
                           [](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::intptr_t {
                             if (message == WM_INITDIALOG) return 1;
                             if (message == WM_COMMAND &&
                                 (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
                               EndDialog(hwnd, LOWORD(wParam));
                               return 1;
                             }
                             return 0;
                           },
                           0) == IDOK;
}

void Decline(MainDialog& main) {
  MessageBox(main.hwnd, kDeclineText, kApplicationName, MB_OK);
}

void RunUpdate(MainDialog& main, UpdateChoice choice) {
  main.abort = false;
  RunWithProgressWindow(main.hwnd, [&](ProgressSink& sink) {
    UpdateModules(main.engine, main.modules, choice, main.abort, sink);
  });
}

void UpdateEssential(MainDialog& main) {
  bool any = false;
  for (const ModuleRecord& record : main.modules) any = any || record.needsUpdate;
  if (!any) {
    if (main.options.autorun) EndDialog(main.hwnd, IDOK);
    return;
  }
  if (WarningAccepted(main.hwnd)) {
    RunUpdate(main, UpdateChoice::Essential);
    if (main.options.autorun)
      EndDialog(main.hwnd, IDOK);
    else
      Refresh(main);
    return;
  }
  Decline(main);
  main.abort = true;
  main.exitCode = 0;
}

// The records of the selected rows, with every record's selected flag cleared.
std::vector<ModuleRecord*> SelectedRecords(MainDialog& main) {
  std::vector<ModuleRecord*> records;
  for (ModuleRecord& record : main.modules) record.selected = false;
  HWND list = GetDlgItem(main.hwnd, kModuleList);
  for (LRESULT row = SendMessage(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED);
       row >= 0 && row < static_cast<LRESULT>(main.modules.size());
       row = SendMessage(list, LVM_GETNEXTITEM, WPARAM(row), LVNI_SELECTED))
    records.push_back(&main.modules[static_cast<std::size_t>(row)]);
  return records;
}

void UpdateChosen(MainDialog& main, UpdateChoice choice) {
  bool needed = false;
  if (choice == UpdateChoice::Selected) {
    int counted = 0;
    for (ModuleRecord* record : SelectedRecords(main)) {
      if (!record->recognised) continue;
      record->selected = true;
      ++counted;
      needed = needed || record->needsUpdate;
    }
    if (counted == 0) {
      MessageBox(main.hwnd, "No recognised module(s) selected.", kApplicationName, MB_OK);
      return;
    }
  } else {
    for (const ModuleRecord& record : main.modules) needed = needed || record.needsUpdate;
  }
  if (WarningAccepted(main.hwnd)) {
    RunUpdate(main, choice);
    Refresh(main);
    return;
  }
  if (needed) Decline(main);
  main.abort = true;
}

void SelfTest(MainDialog& main, SelfTestChoice choice) {
  if (choice == SelfTestChoice::Selected) {
    std::vector<ModuleRecord*> rows = SelectedRecords(main);
    if (rows.empty()) {
      MessageBox(main.hwnd, "No module(s) selected.", kApplicationName, MB_OK);
      return;
    }
    for (ModuleRecord* record : rows) record->selected = record->recognised;
  }
  main.cancel = false;
  RunWithStandbyWindow(main.hwnd, main.cancel, [&](ProgressSink& sink) {
    RunSelfTest(main.engine, main.modules, choice, main.cancel, sink);
  });
}

void InitDialog(MainDialog& main) {
  SetWindowText(main.hwnd, kApplicationName);
  HWND list = GetDlgItem(main.hwnd, kModuleList);
  const LVCOLUMN columns[] = {{LVCFMT_LEFT, 30, "LA"},           {LVCFMT_LEFT, 30, "Slot"},
                              {LVCFMT_LEFT, 45, "Frame"},        {LVCFMT_LEFT, 80, "Module Name"},
                              {LVCFMT_LEFT, 60, "Core Bios"},    {LVCFMT_LEFT, 90, "Special Bios"},
                              {LVCFMT_LEFT, 85, "Needs Update"}};
  int index = 0;
  for (const LVCOLUMN& column : columns)
    SendMessage(list, LVM_INSERTCOLUMN, WPARAM(index++), LPARAM(&column));
  main.resize.Note(main.hwnd);
  FillList(main);
  if (main.options.autorun) PostMessage(main.hwnd, kAutorunMessage, 0, 0);
}

std::intptr_t MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* main = static_cast<MainDialog*>(GetWindowData(hwnd));
  if (message == WM_INITDIALOG) {
    main = reinterpret_cast<MainDialog*>(lParam);
    main->hwnd = hwnd;
    main->prompter.owner = hwnd;
    SetWindowData(hwnd, main);
    InitDialog(*main);
    return 1;
  }
  if (!main) return 0;
  switch (message) {
    case kAutorunMessage:
      UpdateEssential(*main);
      EndDialog(hwnd, IDOK);
      return 1;
    case WM_SIZE:
      main->resize.Apply(hwnd, LOWORD(static_cast<std::uintptr_t>(lParam)),
                         HIWORD(static_cast<std::uintptr_t>(lParam)));
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kClose:
        case IDCANCEL:
          EndDialog(hwnd, IDOK);
          return 1;
        case kUpdateEssential:
          UpdateEssential(*main);
          return 1;
        case kUpdateSelected:
          UpdateChosen(*main, UpdateChoice::Selected);
          return 1;
        case kUpdateAll:
          UpdateChosen(*main, UpdateChoice::All);
          return 1;
        case kSelftestSelected:
          SelfTest(*main, SelfTestChoice::Selected);
          return 1;
        case kSelftestAll:
          SelfTest(*main, SelfTestChoice::All);
          return 1;
      }
      return 0;
  }
  return 0;
}

DialogTemplate MainTemplate() {
  DialogTemplate dialog;
  dialog.caption = kApplicationName;
  dialog.cx = 378;
  dialog.cy = 170;
  dialog.items = {
      {WC_LISTVIEW, "", kModuleList, 7, 7, 364, 132, LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP},
      {WC_BUTTON, "Close", kClose, 7, 148, 58, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Update Essential", kUpdateEssential, 68, 148, 58, 14, WS_TABSTOP},
      {WC_BUTTON, "Update Selected", kUpdateSelected, 129, 148, 58, 14, WS_TABSTOP},
      {WC_BUTTON, "Update All", kUpdateAll, 190, 148, 58, 14, WS_TABSTOP},
      {WC_BUTTON, "Selftest Selected", kSelftestSelected, 251, 148, 58, 14, WS_TABSTOP},
      {WC_BUTTON, "Selftest All", kSelftestAll, 312, 148, 58, 14, WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

int RunUpdateProgram(const Options& options, UpdateLog& log,
                     const std::function<void(UpdateEngine&)>& prepare) {
  WindowPrompter prompter;
  UpdateEngine engine(log, prompter);
  if (prepare) prepare(engine);
  if (engine.config().Interfaces_RegistryShortInfo() == 0) {
    if (!options.silent)
      MessageBox(nullptr,
                 "There are no VISA Interfaces configured for use with Velmora Software. Please "
                 "Run the Config Tool!",
                 "Configuration Error (Severe)", MB_OK | MB_ICONERROR);
    return 0;
  }
  MainDialog main(options, engine, prompter);
  main.exitCode = RefreshModuleList(engine, options.silent, main.modules);
  if (main.exitCode >= 0 && (!options.silent || options.autorun))
    DialogBoxIndirect(MainTemplate(), nullptr, MainProc, LPARAM(&main));
  engine.CloseAllModules(main.modules);
  return main.exitCode;
}

}  // namespace flashtool
