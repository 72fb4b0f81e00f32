// wexlconfig.h - the configuration utility's services over the interface keys: entries by key
// name ("INTF3"), their values, validity marks, and the names and logical units in use
#pragma once

#include <string>
#include <vector>

// The configuration utility claims the names and logical units of the entries it shows; a
// dialog that edits an entry releases them while it checks new values against the others.
// Claims are kept by the process for as long as it runs.
//   std::string key = wexl::CreateEntry();
//   wexl::WriteEntryText(key, "Name", "inst0");
//   if (wexl::NameFree("inst0")) wexl::ClaimName("inst0");
namespace wexl {

// The interface keys' parent, below HKEY_LOCAL_MACHINE.
extern const char kInterfacesPath[];

// A new empty entry in the first free INTF key: its key name, empty when the registry failed.
std::string CreateEntry();
// The entry of that key name, made when it is missing (an INTF key or another, e.g. "PARAMS").
bool MakeEntry(const std::string& keyName);
bool DeleteEntry(const std::string& keyName);
// Moves every value of the entry to the key of the new name (which must be free).
bool RenameEntry(const std::string& keyName, const std::string& newKeyName);
// The key names of every entry.
std::vector<std::string> EntryKeys();

// False when the entry or the value is missing; a number reads as its decimal text.
bool ReadEntryText(const std::string& keyName, const std::string& value, std::string& text);
// A number value, or a text value read as a number (leading blanks and tabs skipped, then "0x"
// hexadecimal, "0b" binary, a leading 0 octal, else decimal); fallback when missing or not a number.
long ReadEntryNumber(const std::string& keyName, const std::string& value, long fallback);
bool WriteEntryText(const std::string& keyName, const std::string& value, const std::string& text);
// The text as a number by the rules of ReadEntryNumber; false when it is none.
bool ParseEntryNumber(const std::string& text, long& number);

// Marks the entry valid (1) or invalid (0) for the driver, whose name it also stores as the
// entry's kind.
bool MarkEntry(const std::string& keyName, const std::string& driver, int valid);
bool EntryValid(const std::string& keyName);

// A valid interface name: a letter, then up to 30 letters, digits or '_'.
bool ValidInterfaceName(const std::string& name);
// Interface names, VISA names and logical units in use (names without regard to case).
bool NameFree(const std::string& name);
void ClaimName(const std::string& name);
void ReleaseName(const std::string& name);
bool VisaNameFree(const std::string& name);
void ClaimVisaName(const std::string& name);
void ReleaseVisaName(const std::string& name);
bool UnitFree(long unit);
void ClaimUnit(long unit);
void ReleaseUnit(long unit);
// Releases every claim (the utility's start).
void ReleaseAllClaims();

}  // namespace wexl
