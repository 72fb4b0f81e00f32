// moduletables.h - string and message tables of a library, keyed on its module handle
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "com/comtypes.h"

struct StringTableEntry {
  UINT id;
  const char* text;
};

namespace com {

// A library registers its tables once, keyed on its own handle (ModuleHandleOf, com/server.h);
// the winlite layer keys its resources on the same handle. The entries must outlive the
// registration.
void RegisterStringTable(HMODULE module, const StringTableEntry* entries, std::size_t count);
void RegisterMessageTable(HMODULE module, const StringTableEntry* entries, std::size_t count);
void UnregisterModuleTables(HMODULE module);

// The message of the module's table, else the system text of the id taken as a result code;
// "%1" to "%99" take the inserts in order, "%0" ends the message, "%%" is a percent sign.
// False (and out emptied) when neither has the id.
bool FormatMessageText(HMODULE module, DWORD id, const std::vector<std::string>& inserts,
                       std::string& out);

}  // namespace com

// Copies the module's string (UTF-8) into the buffer, cut to size - 1 bytes and terminated;
// answers the bytes copied, 0 when the module has no such string.
int LoadString(HINSTANCE module, UINT id, char* buffer, int size);
