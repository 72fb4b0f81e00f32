// qzMainFrameBars.h - the main frame's menu (128) and its toolbars with their image pairs
#pragma once

#include <string>

#include "otlite/secmenubar.h"

namespace otlite {
class SECToolBarManager;
}

namespace mainframe {

// Command ids of the frame's menu and toolbars.
enum Command : unsigned {
  kNewWorkspace = 32808,
  kNewMeasurement = 32786,
  // The recent measurements, one id each from here (at most 16).
  kFirstRecentMeasurement = 30000,
  kRecentMeasurements = 16,
  // The recent workspaces on the File menu, one id each from here.
  kFirstRecentWorkspace = 57616,
  kOpenWorkspace = 32807,
  kOpenMeasurement = 32776,
  kSaveMeasurement = 32777,
  kSaveMeasurementAs = 32778,
  // The active measurement exported as a web page and opened in the browser.
  kViewFromBrowser = 32835,
  kCloseMeasurement = 32816,
  kSaveWorkspace = 32771,
  kCut = 57635,
  kCopy = 57634,
  kPaste = 57637,
  kPrint = 57607,
  // Print without the print dialog, as a print start of the program asks.
  kPrintDirect = 57608,
  kPrintPreview = 57609,
  kPageSetup = 57605,
  kDelete = 32782,
  kExportResultData = 32787,
  // The active measurement's properties (Alt+Enter).
  kProperties = 32784,
  kRun = 32790,
  kPrepare = 32791,
  kStop = 32792,
  kServerConnection = 32793,
  kPreferences = 32785,
  kToggleWorkspace = 32795,
  kToggleStatusBar = 59393,
  kUseTabs = 32805,
  kToolBars = 32797,
  kWindowList = 32798,
  kExit = 57665,
  kHelp = 57671,
  kAbout = 57664,
};

// Toolbar window ids.
constexpr unsigned kFileToolBar = 0xE800;
constexpr unsigned kControlToolBar = 0xE806;
constexpr unsigned kViewToolBar = 0xE807;

// Menu 128, shown while no measurement is active.
const otlite::MenuDef& MainMenu();
// Menu 129, shown while a measurement is active: menu 128 with the measurement's file and print
// items and its run, properties and export items.
const otlite::MenuDef& MeasurementMenu();
// The text of the command's item in menu 128; empty when the menu has none.
std::string MainMenuText(unsigned id);
// The image pairs (128/144, 137/143, 141/142, 294/295) and the File, Control and View toolbars.
void DefineToolBars(otlite::SECToolBarManager& manager);

}  // namespace mainframe
