// confinedfile.h - client file names confined to one directory
#pragma once

#include <string>

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;

// The path of a client's file name inside the directory. Absolute names, names with a ".."
// part and names that lead out of the directory through a link give
// FW_FILE_OUTSIDE_DIRECTORY (name, directory), 2, before anything is written.
ExState ConfineMemoryFile(const Dstring& directory, const Dstring& name, std::string& path,
                          ConditionList& conditions);
