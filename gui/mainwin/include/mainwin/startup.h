// startup.h - the start-up parameter set as the GUI library's start-up entries
#pragma once

class StartUpConfig;

namespace mainwin {

// The dialog that edits a set before the start; the set back after OK, null after Cancel.
using StartUpDialogProc = StartUpConfig* (*)(StartUpConfig* config);

// Fills the start-up entries of the GUI library's neighbour table.
void RegisterStartUp();
// The start-up dialog unless another takes its place (tests answer it); null puts it back.
void SetStartUpDialogProc(StartUpDialogProc proc);
// Runs the start-up dialog in force on the set.
StartUpConfig* RunStartUpDialog(StartUpConfig* config);

}  // namespace mainwin
