// drivertable.h - the list of devices in the region and the mutex that guards it
#pragma once

#include <cstdint>

namespace lanlink {

struct DriverTable;

// The driver table named by header slot 1, or null before the library started.
DriverTable* Drivers();
// This process's id of the driver table mutex; 0 before the library started.
std::uint32_t DriverTableMutexId();

// Maps the region, opens the driver table mutex and makes the table when the region has none;
// false when any of it fails (the library then answers 17 everywhere).
bool StartLibrary();
bool LibraryStarted();
// Removes the devices this process created.
void EndLibrary();

}  // namespace lanlink
