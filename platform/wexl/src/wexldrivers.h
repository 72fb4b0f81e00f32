// wexldrivers.h - driver libraries loaded by name, and the services the library gives them
#pragma once

#include <string>

#include "wexl/qxinst.h"

namespace wexl {

// A driver library and the entry table its "<name>_getentry" filled; kept for the process.
struct Driver {
  std::string name;
  QxinstEntryTable table{};
};

// The driver of that name, loaded on first use from the library that the value of its name
// under the key "<interfaces>\DRIVERS" names ("lib<name>.so" when there is none); null when the
// library or its entry function cannot be found.
const Driver* LoadDriver(const std::string& name);
// The driver statuses as the library's errors.
int FromDriver(int status);

}  // namespace wexl
