// defaultserver.h - the firmware server a new session reaches, and the local server program
#pragma once

#include <string>

namespace rigapi {

struct DefaultServer {
  std::string host;  // the server setting, else this PC
  std::string port;  // the port setting, else 2203
  // How long a call waits for its answer: VYRKESSAPITIMEOUT seconds (a whole number, 1 to 86400),
  // else 60 s.
  unsigned long timeoutMs = 60000;
};

DefaultServer ReadDefaultServer();

// The folder and file name of the firmware server program on this PC.
struct ServerProgram {
  std::string folder;
  std::string file;
};

ServerProgram LocalServerProgram();

}  // namespace rigapi
