// module_io_names.h - the path kind and the module registers the update program uses
#pragma once

#include "portlayer/io_types.h"

namespace flashtool {

// Every module access goes over the direct VXI path.
inline constexpr IoPathToken kPath = IoPathVxiRbDirect;
// Data-in register of the module commands (self test, reports, acknowledge).
inline constexpr unsigned long kCommandRegister = 32;

// The I/O layer's message, or an empty text when it gave none.
inline const char* MessageText(const char* message) {
  return message ? message : "";
}

}  // namespace flashtool
