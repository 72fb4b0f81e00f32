// programswitches.h - a program's command-line switches: listed for --help, unknown ones refused
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace programswitches {

// One switch. A name ending in '=' takes its value joined to it ("/proc=4711"); a value text
// names the word that follows the switch ("-DBDir DIR"), empty when the switch stands alone.
struct Switch {
  std::string name;
  std::string value;
  std::string meaning;
};

// What a program takes on its command line. With slash switches "/x" and "-x" are the same
// switch and "/?" asks for the list too; a word starting with '/' that holds another '/' is a
// path then, not a switch.
struct Program {
  std::string name;
  std::string operands;  // the words besides switches ("[WORKSPACE]"), empty when none are taken
  std::vector<Switch> switches;
  bool slashSwitches = false;
  bool ignoreCase = false;
};

// The check result that lets the program start.
constexpr int kStart = -1;

// Checks the command line before the program starts: for --help, -h (and /? with slash
// switches) the switch list goes to standard output and the result is 0; for a word that is no
// switch of the program (nor an operand where it takes them) "<name>: Unknown command-line
// switch "<word>"" and the list go to standard error and the result is 1; else kStart. A
// switch's missing value is left to the program, which names it in its own words.
//   int main(int argc, char** argv) {
//     if (const int code = programswitches::Check(kSwitches, argc, argv); code != programswitches::kStart)
//       return code;
int Check(const Program& program, int argc, char** argv);

// The usage line and one line per switch, --help's own included.
void Print(const Program& program, std::FILE* out);

// The switches of the environment settings (-BaseDir DIR … -SPS VALUE), each naming the
// variable it stands for and its default.
std::vector<Switch> EnvironmentSwitches();

}  // namespace programswitches
