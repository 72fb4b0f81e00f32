// exportedname.h - the table of the exported name constants, by family, and lookup by text
#pragma once

#include <cstddef>

// The families of exported name constants (see hwengine/exportednames.h for the constants).
enum class NameFamily : int { GroupClass, ModuleType, FrontEnd, PropertyPointer, Param, Property };

// One exported constant: its identifier, its text (the constant itself) and its family.
struct ExportedName {
  const char* identifier;
  const char* text;
  NameFamily family;
};

// Every constant, in the order of the data file they are generated from.
extern const ExportedName kExportedNames[];
extern const std::size_t kExportedNameCount;

// The first constant of the family whose text equals text, else null; the empty text is found
// like any other (the module type `emptya`, the parameter value `paramCdrReset`).
//   if (FindExportedNameByText(NameFamily::ModuleType, type) == nullptr) ... unknown type
const ExportedName* FindExportedNameByText(NameFamily family, const char* text);
