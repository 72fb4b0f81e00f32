// update_windows.h - the update program's main dialog and its windows
#pragma once

#include "flashtool/update_log.h"

#include <functional>

namespace flashtool {

inline constexpr char kApplicationName[] = "Velmora 38655 Platform Module Update Tool";
inline constexpr char kProgressTitle[] = "Updating modules - Do not power down!";
inline constexpr char kStandbyTitle[] = "Running module(s) selftest";
inline constexpr char kWarningTitle[] = "Important Warning - Velmora Module Update Tool";

// Control ids of the main dialog.
enum MainDialogId {
  kModuleList = 100,
  kClose = 101,
  kUpdateEssential = 102,
  kUpdateSelected = 103,
  kUpdateAll = 104,
  kSelftestSelected = 105,
  kSelftestAll = 106,
};
// Control ids of the progress, stand-by and unknown-module windows.
enum SmallWindowId {
  kProgressBar = 200,
  kEraseText = 201,
  kDownloadText = 202,
  kBootText = 203,
  kEraseMark = 204,
  kDownloadMark = 205,
  kBootMark = 206,
  kNameList = 210,
};

// Scans the modules and, unless silent, shows the main dialog modally on the calling thread
// (the GUI thread of an initialised window layer); with autorun it updates the essential
// modules at once. Returns the exit code: the number of modules that needed an update at the
// first scan, 0 when none was configured or the update was declined.
// `prepare` may adjust the engine first (tests replace its pauses).
class UpdateEngine;
int RunUpdateProgram(const Options& options, UpdateLog& log,
                     const std::function<void(UpdateEngine&)>& prepare = {});

// Milliseconds the progress window shows its full bar before it closes; tests set 0.
void SetProgressEndPause(unsigned milliseconds);

}  // namespace flashtool
