// dialoganswers.h - modal dialogs answered from a script that the environment names, so that a
// test can answer the dialogs of a program it runs as a separate process
#pragma once

namespace winlite {

// The environment variable that names the script file. Each line holds a button id, a space
// and a dialog title ("1 Important Warning"): the first modal dialog (or message box) with
// that title, opened after Startup, gets a click on that button as soon as it shows. A line
// answers one dialog; lines are used in file order. Empty and malformed lines are skipped.
inline constexpr char kDialogAnswersVariable[] = "VYRKESSDIALOGANSWERS";

}  // namespace winlite
