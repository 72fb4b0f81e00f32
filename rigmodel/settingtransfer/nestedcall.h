// nestedcall.h - commands that the meta application runs on an instrument handle for a client
#pragma once

#include <string>

#include "basetypes/exstate.h"

class ConditionList;
class ParserApplication;
class ParserClass;

// The caller tag of the meta application's nested calls.
constexpr int kMetaCallerTag = 0x56595200;

// One command run as a nested call for the client on the parser of the handle's application,
// refusing at once where another client's block would make it wait. The conditions that the
// application queued for the client move into conditions; a negative state adds
// MEAS_ACCESS_ERROR with the client error code's text. The call's state: 0, 1 or negative.
int NestedCall(int client, const std::string& command, std::string& answer, ParserClass& parser,
               ParserApplication& application, ConditionList& conditions);
int RunCommand(int client, const std::string& command, ParserClass& parser, ParserApplication& application,
               ConditionList& conditions);
