// mainframebars.cpp - the main frame's menu and toolbars
#include "framework/qzMainFrameBars.h"

#include <vector>

#include "otlite/sectoolbar.h"

namespace mainframe {

const otlite::MenuDef& MainMenu() {
  static const otlite::MenuDef menu{
      {"&File",
       {{kNewWorkspace, "&New Workspace...\tCtrl+N"},
        {kOpenWorkspace, "&Open Workspace...\tCtrl+O"},
        {32775, "Close Wor&kspace"},
        {0, ""},
        {kSaveWorkspace, "Sa&ve Workspace\tCtrl+Shift+S"},
        {32773, "Save Workspace &As..."},
        {0, ""},
        {kFirstRecentWorkspace, "Recent File"},
        {0, ""},
        {kExit, "E&xit\tAlt+F4"}}},
      {"&Edit",
       {{kCut, "Cu&t\tCtrl+X"},
        {kCopy, "&Copy\tCtrl+C"},
        {kPaste, "&Paste\tCtrl+V"},
        {kDelete, "&Delete\tDel"},
        {32783, "&Rename\tF2"},
        {0, ""},
        {32785, "Pre&ferences..."}}},
      {"&Measurement",
       {{32786, "&New Measurement..."},
        {kOpenMeasurement, "Open &Measurement..."},
        {32836, "Measurement Connection..."},
        {0, ""},
        {30000, "Recent File"}}},
      {"&System", {{32793, "S&erver Connection..."}}},
      {"&Window",
       {{kToggleWorkspace, "&Workspace"},
        {kToggleStatusBar, "&Status Bar"},
        {kUseTabs, "&Use Tabs"},
        {0, ""},
        {kToolBars, "&Tool Bars..."},
        {0, ""},
        {kWindowList, "&Measurements..."}}},
      {"&Help", {{kHelp, "&Velmora 38605"}, {0, ""}, {kAbout, "A&bout Velmora 38605..."}}},
  };
  return menu;
}

namespace {

// Puts the items before the item of that id in the popup of that title.
void InsertBefore(otlite::MenuDef& menu, const char* title, unsigned id, std::vector<otlite::MenuItemDef> items) {
  for (otlite::PopupDef& popup : menu) {
    if (popup.title != title) continue;
    auto at = popup.items.begin();
    while (at != popup.items.end() && at->id != id) ++at;
    popup.items.insert(at, items.begin(), items.end());
  }
}

}  // namespace

const otlite::MenuDef& MeasurementMenu() {
  static const otlite::MenuDef menu = [] {
    otlite::MenuDef built = MainMenu();
    InsertBefore(built, "&File", kFirstRecentWorkspace,
                 {{kSaveMeasurement, "Save M&easurement\tCtrl+S"},
                  {kSaveMeasurementAs, "Save Measurement A&s..."},
                  {kViewFromBrowser, "&View from Browser..."},
                  {kCloseMeasurement, "Cl&ose Measurement\tCtrl+F4"},
                  {0, ""},
                  {kPrint, "&Print\tCtrl+P"},
                  {kPrintPreview, "P&rint Preview..."},
                  {kPageSetup, "Page Set&up..."},
                  {0, ""}});
    InsertBefore(built, "&Measurement", kFirstRecentMeasurement,
                 {{kRun, "&Run\tF5"},
                  {kPrepare, "&Prepare\tCtrl+F5"},
                  {kStop, "&Stop\tShift+F5"},
                  {0, ""},
                  {kProperties, "Properties...\tAlt+Enter"},
                  {kExportResultData, "&Export Result Data..."},
                  {0, ""}});
    return built;
  }();
  return menu;
}

std::string MainMenuText(unsigned id) {
  for (const otlite::PopupDef& popup : MainMenu())
    for (const otlite::MenuItemDef& item : popup.items)
      if (id != 0 && item.id == id) return item.text;
  return {};
}

void DefineToolBars(otlite::SECToolBarManager& manager) {
  manager.AddBitmapPair(128, 144);
  manager.AddBitmapPair(137, 143);
  manager.AddBitmapPair(141, 142);
  manager.AddBitmapPair(294, 295);
  // Each button's tip names its command.
  manager.DefineToolBar(kFileToolBar, "File",
                        {{kNewWorkspace, "New Workspace"}, {kOpenWorkspace, "Open Workspace"},
                         {kSaveMeasurement, "Save Measurement"}, {kSaveWorkspace, "Save Workspace"}, 0, {kCut, "Cut"},
                         {kCopy, "Copy"}, {kPaste, "Paste"}, 0, {kPrint, "Print"}, 0, {kDelete, "Delete"}},
                        128);
  manager.DefineToolBar(kControlToolBar, "Control", {{kRun, "Run"}, {kPrepare, "Prepare"}, {kStop, "Stop"}}, 137);
  manager.DefineToolBar(kViewToolBar, "View", {{kUseTabs, "Use Tabs"}}, 141);
}

}  // namespace mainframe
