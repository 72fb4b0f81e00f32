// qzFileInformation.h - the record of a compound file's "QZ File Information" stream
#pragma once

#include <string>

// What kind of file it is: 1 workspace, 2 measurement, -1 until a stream was read. The three
// texts are written empty and not interpreted.
struct SqzFileInformation {
  static constexpr short kWorkspace = 1;
  static constexpr short kMeasurement = 2;
  short kind = -1;
  std::string texts[3];
};
