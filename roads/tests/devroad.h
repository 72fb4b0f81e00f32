// devroad.h - one ./dev command run as the README tells, against a demonstration server of its own
#pragma once

#include <memory>
#include <string>
#include <vector>

class DemoServer;

// A temporary folder with the registry stores ./dev is pointed at, and a demonstration server on a
// free loopback port that ./dev finds listening (VYRKESSPORT), so that no server of ./dev run is
// needed. ./dev starts the programs of this build tree without building them (DEV_BUILD).
//   DevRoad road;
//   const DevRoad::Outcome done = road.Run({"tool", "framegen"}, {"wait|10G Ethernet Tool"});
class DevRoad {
public:
  DevRoad();
  ~DevRoad();
  DevRoad(const DevRoad&) = delete;
  DevRoad& operator=(const DevRoad&) = delete;

  struct Outcome {
    int code;                             // -1 when the command did not end within the time-out
    std::string output;                   // its standard output and error
    std::vector<std::string> transcript;  // what the responder script wrote
  };
  // Runs ./dev with the words; the window program it starts is driven by the script's lines
  // (headless), or runs on Qt's offscreen platform when there are none.
  Outcome Run(const std::vector<std::string>& words, const std::vector<std::string>& script = {}) const;

  bool ServerListening() const;
  std::string ServerOutput() const;
  const std::string& Folder() const { return folder_; }

private:
  std::string folder_;
  std::unique_ptr<DemoServer> server_;
};
