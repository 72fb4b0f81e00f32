// commandline.h - one command-line text split into the program's argument vector
#pragma once

#include <string>
#include <vector>

namespace frontdesk {

// The module path first, then the arguments of the text: blanks (spaces only) separate them; an
// argument that begins with a double quote runs to the next one (or the end of the line), keeps
// its blanks and loses the quotes, and what follows the closing quote up to the next blank is
// dropped; inside other arguments a double quote is an ordinary character. No argument is cut
// and there is no limit on their number.
std::vector<std::string> SplitCommandLine(const std::string& line, const std::string& modulePath);

// The table of pointers that a main routine takes: one per argument and a closing null; it
// points into args, which must outlive it.
std::vector<char*> ArgumentTable(std::vector<std::string>& args);

}  // namespace frontdesk
