// programswitches.cpp - checking a command line against the program's switches, and listing them
#include "basetypes/programswitches.h"

#include <strings.h>

#include <cstring>

namespace programswitches {

namespace {

bool Same(const std::string& a, const std::string& b, bool ignoreCase) {
  return ignoreCase ? strcasecmp(a.c_str(), b.c_str()) == 0 : a == b;
}

bool IsHelp(const Program& program, const std::string& word) {
  return word == "--help" || word == "-h" || (program.slashSwitches && word == "/?");
}

// A word written as a switch; with slash switches a rooted path is an operand.
bool LooksLikeSwitch(const Program& program, const std::string& word) {
  if (word.size() < 2) return false;
  if (word[0] == '-') return true;
  return program.slashSwitches && word[0] == '/' && word.find('/', 1) == std::string::npos;
}

// The word without its prefix as the table writes it: slash programs take either prefix.
std::string Spelled(const Program& program, const std::string& word, const Switch& entry) {
  if (!program.slashSwitches || entry.name.empty()) return word;
  return entry.name[0] + word.substr(1);
}

// The switch the word is, or nullptr.
const Switch* Find(const Program& program, const std::string& word) {
  for (const Switch& entry : program.switches) {
    const std::string spelled = Spelled(program, word, entry);
    if (!entry.name.empty() && entry.name.back() == '=') {
      if (spelled.size() >= entry.name.size() &&
          Same(spelled.substr(0, entry.name.size()), entry.name, program.ignoreCase))
        return &entry;
    } else if (Same(spelled, entry.name, program.ignoreCase)) {
      return &entry;
    }
  }
  return nullptr;
}

std::string Written(const Switch& entry) {
  if (entry.value.empty()) return entry.name;
  return entry.name + (entry.name.back() == '=' ? "" : " ") + entry.value;
}

void PrintLine(std::FILE* out, const std::string& left, const std::string& meaning) {
  std::fprintf(out, "  %-24s %s\n", left.c_str(), meaning.c_str());
}

}  // namespace

void Print(const Program& program, std::FILE* out) {
  std::fprintf(out, "Usage: %s [SWITCH]...%s%s\n", program.name.c_str(), program.operands.empty() ? "" : " ",
               program.operands.c_str());
  for (const Switch& entry : program.switches) PrintLine(out, Written(entry), entry.meaning);
  PrintLine(out, program.slashSwitches ? "-h, --help, /?" : "-h, --help", "list these switches and end");
}

int Check(const Program& program, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (IsHelp(program, word)) {
      Print(program, stdout);
      return 0;
    }
    const Switch* entry = LooksLikeSwitch(program, word) ? Find(program, word) : nullptr;
    if (entry != nullptr) {
      if (!entry->value.empty() && entry->name.back() != '=') ++i;
      continue;
    }
    if (!LooksLikeSwitch(program, word) && !program.operands.empty()) continue;
    std::fprintf(stderr, "%s: Unknown command-line switch \"%s\"\n", program.name.c_str(), word.c_str());
    Print(program, stderr);
    return 1;
  }
  return kStart;
}

}  // namespace programswitches
