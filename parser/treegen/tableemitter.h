// tableemitter.h - turns a command language into the ten replay arrays and C++ source.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace treegen {

struct CommandLanguage;

// The replay arrays in the order the table builder reads them.
struct Tables {
  std::vector<int> operations;
  std::vector<std::optional<std::string>> names;
  std::vector<int> nodeFlags;
  std::vector<int> functionTypes;
  std::vector<int> opCodes;
  std::vector<int> masks;
  std::vector<int> parameterTypes;
  std::vector<int> inputFormats;
  std::vector<int> outputFormats;
  std::vector<int> dataTypes;

  int nodes = 0;
  int bindings = 0;
  int steps() const { return static_cast<int>(operations.size()); }
};

// Every node is added, made the reference node by its short form, given its bindings with
// their formats, followed by its children, and left with "..".
Tables EmitTables(const CommandLanguage& language);

// C++ source defining `const CommandTreeTables <symbol>`.
std::string TablesSource(const Tables& tables, const std::string& symbol,
                         const std::string& sourceName);

// "steps N nodes N bindings N inputs N outputs N"
std::string TotalsLine(const Tables& tables);

}  // namespace treegen
