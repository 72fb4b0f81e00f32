// logdirectory.cpp - a temporary log directory for the gateway's tests
#include "logdirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

// Gives each object a new directory for the gateway's log through the environment, and undoes this
// on destruction.
LogDirectory::LogDirectory() {
  static int made = 0;
  startDirectory_ = std::filesystem::current_path();
  directory_ = std::filesystem::temp_directory_path() /
               ("gatewaylog_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
  std::filesystem::create_directories(directory_);
  ::setenv("VYRKESSBASEDIR", directory_.c_str(), 1);
  ::unsetenv("VYRKESSLOGDIR");
}

LogDirectory::~LogDirectory() {
  // The process leaves the directory before it is deleted.
  std::filesystem::current_path(startDirectory_);
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(directory_, ignored);
  ::unsetenv("VYRKESSBASEDIR");
}

std::string LogDirectory::Log() const {
  std::ifstream file(directory_ / "qxibd.log", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
