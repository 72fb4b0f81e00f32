// confinedpath.h - the check of client file names that must stay inside a directory
#pragma once

#include <string>

// Sets path to the file that the client's relative name gives inside directory and answers
// true; answers false, leaving path alone, for an empty or absolute name, a name with a ".."
// part, a name that leads out of the directory through a link, a name whose last part is a
// link (wherever it points, existing or not) and a name with a dangling link before its last
// part. A check only: the file is then opened by its path, so a link swapped in meanwhile is
// followed. Only the pattern files, which their library opens by path, still take it; every
// other client-named file is opened through confinedfile.h.
bool ConfinePath(const std::string& directory, const std::string& name, std::string& path);

// A client's name written for the drive "C:" as the name relative to the directory that stands
// for that drive: "C:\\logs\\a.txt" gives "logs/a.txt". Backslashes separate folders in any
// name; another drive letter is no drive here and stays part of the name ("D:/a.txt").
std::string DriveCRelativeName(const std::string& name);
