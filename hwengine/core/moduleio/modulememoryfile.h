// modulememoryfile.h - module memory files: where they may lie, writing and reading them
#pragma once

#include <string>

#include "basetypes/confinedfile.h"
#include "basetypes/exstate.h"
#include "hwengine/moduleio/confinedfile.h"

class ConditionList;
class Dstring;
struct MemoryRequest;

// A memory file is text: the header line "<memory> <width> <parameter> <length> <start>",
// then the bytes as lines of eight groups of four hex digits (16 bytes a line).
//   DataRam Word 0 20 0
//   0102 0304 0506 0708 090a 0b0c 0d0e 0f10
//   1112 1314

// A memory dump under way: the file is made with its header line when the dump starts, the
// data follow when the transfer is over, and a dump that did not get every byte is removed.
//   MemoryDumpFile dump;
//   if (dump.Create(directory, name, request, conditions) >= 2) return 2;
//   ... read the memory ...
//   result = std::max(result, dump.Finish(bytes, complete, conditions));
class MemoryDumpFile {
public:
  MemoryDumpFile() = default;
  ~MemoryDumpFile();  // removes a file that was not finished
  MemoryDumpFile(const MemoryDumpFile&) = delete;
  MemoryDumpFile& operator=(const MemoryDumpFile&) = delete;

  // The client's file name beneath directory. FW_FILE_OUTSIDE_DIRECTORY, 2 for a name the
  // directory may not hold; FW_FILE_IO with the system's error text and 2 when the file cannot
  // be made.
  ExState Create(const Dstring& directory, const Dstring& name, const MemoryRequest& request,
                 ConditionList& conditions);
  // Writes the data lines and puts the file under its name; an incomplete dump is removed
  // instead. A file that cannot be written completely is removed too: FW_FILE_IO with the
  // system's error text, 2.
  ExState Finish(const std::string& bytes, bool complete, ConditionList& conditions);

private:
  ConfinedWrite file_;
};

// Reads the memory file of the client's name beneath directory into the request (memory,
// width, parameter, length, start) and its bytes. FW_FILE_OUTSIDE_DIRECTORY, 2 for a name the
// directory may not hold; FW_FILE_IO, 2 with the system's error text, "Header corrupt" or
// "Data corrupt!".
ExState ReadMemoryFile(const Dstring& directory, const Dstring& name, MemoryRequest& request,
                       std::string& bytes, ConditionList& conditions);
