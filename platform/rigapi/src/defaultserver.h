// defaultserver.h - the firmware server a new session reaches, and the local server program
#pragma once

#include <string>

namespace rigapi {

struct DefaultServer {
  std::string host;  // the server setting, else this PC
  std::string port;  // the port setting, else 2203
};

DefaultServer ReadDefaultServer();

// The folder and file name of the firmware server program on this PC.
struct ServerProgram {
  std::string folder;
  std::string file;
};

ServerProgram LocalServerProgram();

}  // namespace rigapi
