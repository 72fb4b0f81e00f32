// opcodegroups.h - which transaction handler serves each op code of the instrument application
#pragma once

#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/vyrinstkess.h"

class ConditionList;

// The group whose handler takes the set commands, or the queries, of an op code; false for an
// op code without one (the application answers 31, 37 and 40 itself; 34 has no set commands).
bool SetGroupOf(int opcode, KessHandlerGroup& group);
bool QueryGroupOf(int opcode, KessHandlerGroup& group);

// Where a value-change, range-change or suffix-range request of an op code goes.
enum class RequestTarget { Handler, Nothing, Unknown };
RequestTarget RequestGroupOf(RequestMode mode, int opcode, KessHandlerGroup& group);

// Appends KESS_FUNCTION_NOT_AVAILABLE naming what is missing; gives 1, the result of a
// command whose handler failed.
int RefuseUnavailable(const char* missing, int opcode, int subcode, ConditionList& conditions);
const char* HandlerName(KessHandlerGroup group);
