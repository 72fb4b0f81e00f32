// overwritequestion.h - the warning box that asks before a file is overwritten, with OK and
// Cancel (the kit's plain warning offers only OK, so it could not be refused)
#pragma once

#include <string>

namespace resultwin {

// Whether the user lets the file be overwritten; the text is the whole question.
bool OverwriteAllowed(const std::string& question);

}  // namespace resultwin
