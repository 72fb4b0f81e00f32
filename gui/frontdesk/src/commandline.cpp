// commandline.cpp - one command-line text split into the program's argument vector
#include "frontdesk/commandline.h"

namespace frontdesk {

std::vector<std::string> SplitCommandLine(const std::string& line, const std::string& modulePath) {
  std::vector<std::string> args{modulePath};
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && line[at] == ' ') ++at;
    if (at >= line.size()) break;
    if (line[at] == '"') {
      const std::size_t close = line.find('"', at + 1);
      args.push_back(line.substr(at + 1, close == std::string::npos ? std::string::npos : close - at - 1));
      if (close == std::string::npos) break;
      at = line.find(' ', close);  // what follows the closing quote is dropped
      if (at == std::string::npos) break;
    } else {
      const std::size_t blank = line.find(' ', at);
      args.push_back(line.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
      if (blank == std::string::npos) break;
      at = blank;
    }
  }
  return args;
}

std::vector<char*> ArgumentTable(std::vector<std::string>& args) {
  std::vector<char*> table;
  table.reserve(args.size() + 1);
  for (std::string& arg : args) table.push_back(arg.data());
  table.push_back(nullptr);
  return table;
}

}  // namespace frontdesk
