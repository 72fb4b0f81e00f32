// wexlinterfaces.h - the interface keys of the instrument I/O library in the registry
#pragma once

#include <string>

// Interfaces are the keys HKLM "Software\Velmora\PortKit\CurrentVersion\INTF<n>" with the values
// "Name" (what sessions open), "Interface" (its kind: "gpibsim" the simulated board, any other
// the name of a driver library, see wexldrivers), "LU" (logical unit), "BusAddr" (the board's
// own address), "SysCtl" (1: system controller) and "log_errors" (the driver's error reports).
// Numbers may be stored as numbers or as text.
//   wexl::AddInterface({"qxib7", "gpibsim", 7});
namespace wexl {

struct InterfaceEntry {
  std::string name;
  std::string kind;
  int logicalUnit = 0;
  int busAddress = 0;
  int systemController = 0;
  std::string logErrors{};  // empty: the value is not there
};

// Writes the entry into the first free INTF key; its number, -1 when the registry failed or the
// name is taken.
int AddInterface(const InterfaceEntry& entry);
// False when no key carries the name (compared without regard to case).
bool FindInterface(const std::string& name, InterfaceEntry& entry);
// False when no key carries the name.
bool RemoveInterface(const std::string& name);

}  // namespace wexl
