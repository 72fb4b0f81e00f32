// description_build.h - one build run: scan, compose, keep backups, write both description files
#pragma once

#include <string>

namespace startsetup {

class CSystemBuilder;
class ConfigLog;

// Scans every interface the I/O configuration marks used, writes vyrits.txt and vyrsys.txt
// into `directory` (the previous files kept as .bak) and answers the build status
// (BuildStatus). The files always get their headers and the demo entries; a failed write or
// close of a file answers the status of that file not being opened.
int RunSystemBuild(CSystemBuilder& builder, ConfigLog& log, const std::string& directory);

// The text the I/O page shows for a build status.
const char* SummaryText(int status);

}  // namespace startsetup
