// modulememory.h - the module memories, access widths and chunked memory transfers
#pragma once

#include <string>

#include "basetypes/exstate.h"

class ConditionList;
class Instrument;
class ModuleIo;

// One transfer of a module memory: which memory and access width (indexes of the two
// tables), the memory parameter handed to the module, the byte count and the start position.
struct MemoryRequest {
  unsigned long memory = 0;
  unsigned long width = 0;
  unsigned long parameter = 0;
  unsigned long length = 0;
  unsigned long start = 0;
};

inline constexpr unsigned long kMemoryCount = 15;
inline constexpr unsigned long kWidthCount = 6;

// The texts of the memory files; null beyond the tables.
const char* MemoryName(unsigned long memory);
const char* WidthName(unsigned long width);
// The index of a name, compared without regard to case; false when it is none.
bool FindMemory(const char* name, unsigned long& memory);
bool FindWidth(const char* name, unsigned long& width);

// Reads the memory in chunks of at most 61400 bytes, each asked for with a 32-byte header,
// then ends the access (2 into the memory's command register). `bytes` gets what arrived;
// `complete` tells whether every chunk did. The request's indexes must be inside the tables.
ExState ReadModuleMemory(ModuleIo& io, Instrument& instrument, const MemoryRequest& request,
                         std::string& bytes, bool& complete, ConditionList& conditions);
// Writes the request's length of bytes (`bytes` holds at least as many) in chunks of at
// most 61408 bytes, each behind its 32-byte header, then ends the access.
ExState LoadModuleMemory(ModuleIo& io, Instrument& instrument, const MemoryRequest& request,
                         const std::string& bytes, ConditionList& conditions);
