// scriptedresponder.h - a program's windows driven by a script, for tests that run it as a process
#pragma once

#include <memory>
#include <string>
#include <thread>

namespace display {
class HeadlessBackend;
}

namespace winlite {

// The environment setting that names the script; the program then runs on the headless backend.
inline constexpr char kResponderScriptVariable[] = "VYRKESSGUISCRIPT";

// Runs the script's lines one after the other on a thread of its own while the program's GUI
// thread runs its windows; what it reads is written to the script's path with ".out" added.
// Lines, their words separated by "|":
//   answer|<id>            the next message box is answered with IDOK (1), IDCANCEL (2) ...;
//                          answers are taken in order, IDOK when none is left
//   wait|<title>           waits (up to 20 s) for the top-level window
//   click|<title>|<id>     clicks the control with the id anywhere in the window's tree and
//                          waits until the click was handled
//   press|<title>|<id>     clicks it without waiting (for a button that opens a modal window)
//   list|<title>|<id>      writes "list|<id>|<row>,<row>,..." of a list box
//   row|<title>|<id>|<n>   clicks row n (from 0) of a list box
//   type|<title>|<id>|<t>  empties the field and types the text into it
//   text|<title>|<id>      writes "text|<id>|<its text>"
//   key|<title>|<kit key>  a key (display/keycodes.h) to the window with the focus
//   close|<title>          the window's close box
// Every message box is written as "box|<caption>|<text>" (line ends as "\n"), a line that
// cannot be done as "failed|<line>" (the script then stops).
class ScriptedResponder {
public:
  // Null when the environment names no script.
  static std::unique_ptr<ScriptedResponder> FromEnvironment(display::HeadlessBackend& backend);
  ScriptedResponder(display::HeadlessBackend& backend, const std::string& script);
  // On the GUI thread once the program's windows are gone: serves the GUI thread's messages
  // until the script has ended.
  void Finish();
  ~ScriptedResponder();  // waits for the script's end
  ScriptedResponder(const ScriptedResponder&) = delete;
  ScriptedResponder& operator=(const ScriptedResponder&) = delete;

  struct State;

private:
  display::HeadlessBackend& backend_;
  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace winlite
