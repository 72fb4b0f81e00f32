// commandtreewalk.h - test helper: the bindings of a generated command tree and their headers
#pragma once

#include <string>
#include <vector>

struct CommandTreeTables;

struct TreeNode {
  std::string definition;  // "SYSTem": upper case marks the short form
  bool optional;
  bool suffix;
};

struct TreeFormat {
  int parameterType;  // 0 or 2 opens a parameter, 1 or 3 is an alternative of it
  int format;
  int dataType;       // input formats only
  std::string words;  // character data
};

struct TreeBinding {
  std::vector<TreeNode> path;
  bool query;
  int opCode;
  int subCode;
  int mask;
  std::vector<TreeFormat> inputs;
  std::vector<TreeFormat> outputs;
};

// Replays the tables' steps as the parser does and collects every binding with its node path.
std::vector<TreeBinding> ReadTree(const CommandTreeTables& tables);

// ":HANDLE:NODE...[?] PARAMETERS": every node of the path in its short or long form, numeric
// suffixes written as suffix, and a sample value for each parameter that may not be left out.
std::string CommandText(const TreeBinding& binding, const std::string& handle, bool longForm,
                        int suffix);
