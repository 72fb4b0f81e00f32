// folders.h - the serial tester's folders: configured paths made usable, the data folder
#pragma once

#include <string>

// A configured directory ready to have file names appended: a drive path ("C:\...") goes
// through the installation's drive table, and the result ends with a separator.
std::string LumiFolder(const std::string& configured);
// The data folder below the firmware server directory: the factory pattern files and the saved
// current patterns. It stays where it is when the database directory moves.
std::string LumiDataFolder();
