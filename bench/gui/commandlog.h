// commandlog.h - the firmware server's command log (LorvoDebug=scpilogall) read by the GUI
// benchmarks that count the messages, so the round trips, and the commands of what they time
#pragma once

#include <fstream>
#include <string>

// The messages the server has logged so far into the log at path (one line each).
inline long LoggedCommands(const std::string& path) {
  std::ifstream in(path);
  long lines = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find(" --> ") != std::string::npos) ++lines;
  return lines;
}

// The commands inside the messages logged so far: those of one message are joined with ";"
// outside quoted texts. A line reads "<caller> <seconds>s <message> --> <status>, [<answer>]".
inline long LoggedCommandsInMessages(const std::string& path) {
  std::ifstream in(path);
  long commands = 0;
  for (std::string line; std::getline(in, line);) {
    const std::size_t end = line.find(" --> ");
    const std::size_t seconds = line.find_first_of("0123456789");
    const std::size_t start = seconds == std::string::npos ? seconds : line.find("s ", seconds);
    if (end == std::string::npos || start >= end) continue;
    bool quoted = false;
    ++commands;
    for (std::size_t i = start + 2; i < end; ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == ';' && !quoted) ++commands;
    }
  }
  return commands;
}
