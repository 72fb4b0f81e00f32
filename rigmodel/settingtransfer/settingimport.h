// settingimport.h - a SCPI script run against an instrument handle
#pragma once

#include <cstdio>
#include <string>

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;
class ParserApplication;
class ParserClass;

// One import: every command, prefixed with the handle, runs as a nested call for the client.
// Results 0 or 2; lastState is the state of the last command run.
class SettingImport {
public:
  SettingImport(int client, ParserClass& parser, ParserApplication& application, const std::string& handle,
                ConditionList& conditions);

  // A command file open for reading (nullptr: one that could not be opened): comment, blank
  // and one-character lines are passed over, lines ending in ";" are joined with the next one.
  ExState ImportCommandFile(std::FILE* file, int& lastState);
  // The items of a list of command strings, each one program message.
  ExState ImportCommandList(const Dstring& expression, int& lastState);

private:
  int RunOne(const std::string& pending);

  int client_;
  ParserClass& parser_;
  ParserApplication& application_;
  std::string handle_;
  ConditionList& conditions_;
};

// A line that does not start (after blanks) with a colon becomes ":" + line + "\n".
std::string PrefixLine(const std::string& text);
// Drops one carriage return at the end and roots every command after ";:" outside quoted
// strings at the handle, also with blanks between the ";" and the colon (a joined line).
std::string RootEachCommand(const std::string& command, const std::string& handle);
