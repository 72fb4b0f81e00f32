// entryvalues.h - the values of one interface entry of the driver, their defaults, checks and
// storing through the utility's services
#pragma once

#include <string>

#include "basetypes/dstring.h"
#include "wexl/ioknit.h"

namespace lansetup {

constexpr int kMostBusAddress = 30;
constexpr char kDriverName[] = "qxinst";
// The highest number of a name or a logical unit the plug-in steps to.
constexpr int kMostNumber = 9999;

struct EntryValues {
  std::string wexlName;
  std::string visaName;
  std::string visaType = "GPIB";
  long unit = 0;
  int logErrors = 0;
  int busAddress = 21;
  int slot = 0;
  int sigio = 0;
};

// The first free "qxib<n>" from 7, the first free "GPIB<n>" from 0, the unit of the name's number
// or the next free above, bus address 21, no error reports.
EntryValues DefaultValues();
// The number of a "GPIB<n>" name, -1 for any other text.
int VisaNumber(const std::string& visaName);
// The next free VISA number above (step 1) or below (step -1, not below 0) the number; -1: none.
int NextFreeVisaNumber(int from, int step);
// The next free logical unit above or below (not below 1) the unit; the unit itself when none.
long NextFreeUnit(long from, int step);
// The VISA column, a TAB and the name column.
std::string InterfaceLine(const EntryValues& values);
// The dialog's checks in order; false with the warning's caption and text at the first that fails.
bool CheckValues(const EntryValues& values, std::string& caption, std::string& text);
// Reads the entry's values; false when the name, the VISA name or the VISA type is empty.
bool ReadValues(IoknitEntry& entry, EntryValues& values);
// Writes the values into the entry, then claims its name, VISA name and unit.
void StoreValues(IoknitEntry& entry, const EntryValues& values);
void ClaimValues(const EntryValues& values);
void ReleaseValues(const EntryValues& values);
// printf into a std::string, for the warnings.
template <typename... Arguments>
std::string Format(const char* format, Arguments... arguments) {
  Dstring text;
  text.sprintf(format, arguments...);
  return text.c_str();
}

}  // namespace lansetup
