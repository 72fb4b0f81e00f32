// nodenotfound.h - the condition for a command-tree path with a keyword that names no node
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;

// Appends PARSER_NODE_NOT_FOUND for path and its keyword that matched no node (empty when the
// path leads above the root); gives state 2.
ExState ReportNodeNotFound(ConditionList& conditions, const Dstring& path, const char* keyword);
