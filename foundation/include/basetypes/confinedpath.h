// confinedpath.h - client file names written for the drive "C:"
#pragma once

#include <string>

// A client's name written for the drive "C:" as the name relative to the directory that stands
// for that drive: "C:\\logs\\a.txt" gives "logs/a.txt". Backslashes separate folders in any
// name; another drive letter is no drive here and stays part of the name ("D:/a.txt").
std::string DriveCRelativeName(const std::string& name);
