// cmdsession.h - the texts of the command window: full commands, the handle and client-lock
// checks, command session (*.dcs) lines and the session written from the output pane
#pragma once

#include <string>

// ":" + handle + ":" + command, with ":" + prefix before the handle when there is one.
std::string FullCommand(const std::string& prefix, const std::string& handle, const std::string& command);
// Only "VYR", "MEAS" and the window's own handle are sent, exactly so.
bool IsHandleAllowed(const std::string& handle, const std::string& own);
// SYST:CLI:BLOC, BLOCK, LOCK, UNL or UNLOCK in any case and long or short form: the window's
// commands must not take or give the client lock of its connection.
bool IsClientLockCommand(const std::string& command);
// The command line's text up to its first line feed or carriage return.
std::string FirstLine(const std::string& text);

struct SessionLine {
  std::string prefix;
  std::string handle;
  std::string command;
};
// One line of a session file: false for a comment ("#" first). The prefix ("L", "VC", "RC",
// "SR") and the handle are upper-cased, a handle "*" is the window's own.
bool ParseSessionLine(const std::string& line, const std::string& own, SessionLine& parsed);
// The session file of an output pane: its "> " lines without the mark, one a line.
std::string SessionText(const std::string& pane);
// A path without any dot gets ".dcs".
std::string SessionPath(const std::string& path);
