// qzRenameFile.h - a measurement file moved to a new name in its folder, replacing a file there
// only when the user agrees
#pragma once

#include <string>

// The path with its file name (before the extension) replaced by the name: "/a/x.mcp" and
// "y z" give "/a/y z.mcp".
std::string RenamedPath(const std::string& path, const std::string& name);
// True when no file is at the target, or the user answered Yes to replacing it.
bool ConfirmReplace(const std::string& target);
// Deletes a file at the target and moves the file there; a refused move throws a CqzException
// whose code is the system's error and whose text is the system's.
void MoveReplacing(const std::string& from, const std::string& to, const char* source);
