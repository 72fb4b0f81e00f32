// dialogentries.cpp - the plug-in's entry points that open the configuration dialog
#include "configdialog.h"
#include "lansetup/lansetup.h"
#include "pluginstart.h"
#include "winlite/types.h"

namespace {

int RunDialog(void* parentWindow, IoknitEntry* entry) {
  lansetup::Services();
  lansetup::ConfigDialog dialog(entry, mfclite::CWnd::FromHandlePermanent(static_cast<winlite::HWND>(parentWindow)));
  return dialog.DoModal() == winlite::IDOK ? 1 : 0;
}

}  // namespace

extern "C" {

int dialog_add_interface_entry(void* parentWindow, void*) { return RunDialog(parentWindow, nullptr); }

int dialog_update_interface_entry(void* parentWindow, void*, IoknitEntry* entry) {
  return entry == nullptr ? 0 : RunDialog(parentWindow, entry);
}

}  // extern "C"
