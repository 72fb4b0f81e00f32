// capturescript.h - test helper: what the analyzer connectors answer for their receive data
#pragma once

#include <map>
#include <string>

// While alive, the segment editor reads receive data from here instead of the firmware.
// Captured data and error memory per pin: length, bits per state and the bytes; a pin
// without an entry answers "nothing captured" (length all ones), as the offline modules do.
// A read of the data (mode 1) answers the smaller of the captured and the asked length.
class CaptureScript {
public:
  struct Row {
    unsigned long length;
    unsigned long bitsPerState;
    std::string bytes;
  };
  CaptureScript();
  ~CaptureScript();
  CaptureScript(const CaptureScript&) = delete;
  CaptureScript& operator=(const CaptureScript&) = delete;

  std::map<std::string, Row> captured;
  std::map<std::string, Row> errors;
  std::map<std::string, unsigned long> errorFlags;  // absent: 1
};
