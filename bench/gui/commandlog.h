// commandlog.h - the firmware server's command log (LorvoDebug=scpilogall) read by the GUI
// benchmarks that count the commands, so the round trips, of what they time
#pragma once

#include <fstream>
#include <string>

// The commands the server has logged so far into the log at path (one line each).
inline long LoggedCommands(const std::string& path) {
  std::ifstream in(path);
  long lines = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find(" --> ") != std::string::npos) ++lines;
  return lines;
}
