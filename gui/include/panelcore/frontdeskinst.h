// frontdeskinst.h - the GUI's one connection to the firmware server, its handle and error box
#pragma once

#include <cstdio>

#include "basetypes/dstring.h"

class ConditionList;
class DstringList;
struct Condition;
namespace riglink {
class VyrInstrument;
}

// Every instrument command of the GUI goes through Call. Results: 0 success, -19 another client
// controls the instrument (never shown), -18 the server died (the program ends inside Call), any
// other value an error whose conditions are in the caller's list, read from the handle's error
// queue on the server or taken from the client library.
//   Dstring answer;
//   int result = FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":TRIG:MODE?", answer, list);
class FrontdeskInst {
public:
  static void Init();  // opens the log file; no connection, empty handle
  static void End();   // deletes the connection, closes the log file
  static int IsConnectedToServer();
  static int ListServerHostsAtPort(DstringList& hosts, unsigned short port, unsigned long timeoutMs);
  static Dstring GetAppHandle();
  static void SetAppHandle(const Dstring& handle);

  static int Call(const Dstring& command, Dstring& answer, ConditionList& conditions);
  static int Call(riglink::VyrInstrument* instrument, const Dstring& command, Dstring& answer,
                  ConditionList& conditions);
  // Asks a query whose failure is an expected answer (a path or object not there yet): the
  // result as Call gives it, but a failure only empties the handle's error queue, unlogged and
  // without conditions.
  static int Probe(const Dstring& command, Dstring& answer);
  // The handle a command is addressed to; prefix nodes L, VC, RC and SR are skipped.
  static Dstring GetHandleFromCommand(const Dstring& command);
  // Appends the conditions of a failed call; a lock met on the way makes the code -19.
  static void GetErrors(riglink::VyrInstrument* instrument, const Dstring& handle, int& code,
                        ConditionList& conditions);
  // Splits an error text "<number>,\"<text>;<id> <message>\""; 0, or -1 when it does not split.
  static int ParseErrorMsg(const Dstring& text, long& number, long& id, Dstring& message);
  static int ParseErrorMsg(const Dstring& text, Condition& condition);
  static int ClearErrorQueue(riglink::VyrInstrument* instrument, const Dstring& handle);
  static int DisconnectFromServer(ConditionList& conditions);
  // Shows the conditions in the critical error box; 0 when nothing is shown (a -19 anywhere).
  static int ShowErrorDlg(ConditionList& conditions, int code);
  // Wraps a message in place at blanks so that lines stay near width characters.
  static void FormatErrorStr(Dstring& text, int width);

  static riglink::VyrInstrument* mInstrument;  // owned; null until handed over
  static Dstring mAppHandle;
  static std::FILE* errorlog;

private:
  static void Log(const char* line);
  [[noreturn]] static void EndOnServerDeath();
  static void AppendUnsplitText(const Dstring& text, ConditionList& conditions);
};
