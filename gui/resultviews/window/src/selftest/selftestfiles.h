// selftestfiles.h - where the self test's pages lie: a private folder of this process in the
// temporary directory, files written there without following links, readable by the user only
#pragma once

#include <string>

namespace selftest {

// The folder, made with mkdtemp the first time (and again when it has gone); empty when it
// cannot be made.
std::string ReportFolder();
// Writes the whole text into the file (created or truncated, mode 0600, O_NOFOLLOW); false
// when it cannot be opened or written.
bool WritePrivateFile(const std::string& path, const std::string& text);

}  // namespace selftest
