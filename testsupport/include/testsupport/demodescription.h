// demodescription.h - a temporary copy of the offline demonstration system's description files
#pragma once

#include <string>

// A temporary directory holding vyrsys.txt, vyrits.txt and dut.txt of the demonstration system,
// usable as configuration and database directory; removed with the object.
class DemoDescription {
public:
  DemoDescription();
  ~DemoDescription();
  DemoDescription(const DemoDescription&) = delete;
  DemoDescription& operator=(const DemoDescription&) = delete;

  const std::string& Directory() const { return directory_; }

private:
  std::string directory_;
};
