// entrypoints.cpp - the plug-in's entry table, its texts, and the checks and deletion of
// existing entries
#include <string>

#include "entryvalues.h"
#include "lansetup/lansetup.h"
#include "pluginstart.h"
#include "winlite/msgbox.h"

namespace {

using lansetup::Format;
using lansetup::kDriverName;
constexpr int kEight = 8;  // the utility knows what it stands for

int Eight() { return kEight; }

// Shows the problem, marks the entry invalid for the driver; 0.
int Invalid(IoknitEntry* entry, const std::string& text, const std::string& caption) {
  winlite::MessageBox(nullptr, text, caption, winlite::MB_OK | winlite::MB_ICONWARNING);
  lansetup::Services().markEntry(entry, kDriverName, 0);
  return 0;
}

std::string ReadText(IoknitEntry* entry, const char* value) {
  char buffer[256];
  lansetup::Services().readText(entry, value, "", buffer, sizeof buffer);
  return buffer;
}

}  // namespace

extern "C" {

LansetupEntryTable* get_entry_points(LansetupEntryTable* table) {
  lansetup::Services();
  if (table == nullptr) return table;
  *table = LansetupEntryTable{get_interface_description,     Eight, get_driver_name, delete_interface_entry,
                              valid_existing_interface_entry, register_ioconfig_callbacks, dialog_add_interface_entry,
                              dialog_update_interface_entry};
  return table;
}

const char* get_interface_description() { return "n/a\tInternal Instrument"; }

const char* get_driver_name() { return kDriverName; }

void register_ioconfig_callbacks(const LansetupCallbacks* callbacks) {
  lansetup::Services();
  lansetup::SetCallbacks(callbacks);
}

int delete_interface_entry(void*, IoknitEntry* entry, int release) {
  const IoknitServices& services = lansetup::Services();
  if (entry == nullptr) return 1;
  if (release != 0) {
    const std::string name = ReadText(entry, "Name");
    const std::string visaName = ReadText(entry, "VISAName");
    const long unit = services.readNumber(entry, "LU", -1);
    if (!name.empty()) {
      services.releaseName(name.c_str());
      if (!visaName.empty()) {
        services.releaseVisaName(visaName.c_str());
        if (unit != -1) services.releaseUnit(unit);
      }
    }
  }
  services.prepareDelete(entry);
  services.deleteEntry(entry);
  return 1;
}

int valid_existing_interface_entry(void*, IoknitEntry* entry) {
  const IoknitServices& services = lansetup::Services();
  if (entry == nullptr) return 0;
  const std::string name = ReadText(entry, "Name");
  const char* n = name.c_str();
  if (name.empty())
    return Invalid(entry, "No interface name was specified in a Wexl interface configuration entry. ",
                   "Invalid Interface Entry");
  if (services.validName(n) == 0)
    return Invalid(entry,
                   Format("The interface name \"%s\" is not a valid Wexl name. Please edit or remove the interface "
                          "entry to correct the problem. ",
                          n),
                   Format("%s - Invalid Wexl Name", n));
  const char* inUse =
      "The interface name %s is already being used by another interface.  Please edit or remove an interface entry "
      "to correct the problem. ";
  if (services.nameFree(n) == 0) return Invalid(entry, Format(inUse, n), Format("%s - Name Conflict", n));
  std::string visaName = ReadText(entry, "VISAName");
  if (visaName.empty()) {
    visaName = "GPIB" + std::to_string(lansetup::NextFreeVisaNumber(-1, 1));
    services.writeText(entry, "VISAName", visaName.c_str());
  } else if (services.visaNameFree(visaName.c_str()) == 0) {
    return Invalid(entry, Format(inUse, visaName.c_str()), Format("%s - Name Conflict", visaName.c_str()));
  }
  if (ReadText(entry, "VISAIntfType").empty()) services.writeText(entry, "VISAIntfType", "GPIB");
  const std::string invalidEntry = Format(
      "An invalid interface configuration entry was found for %s.  Please edit or remove this entry to correct the "
      "problem. ",
      n);
  const long unit = services.readNumber(entry, "LU", -1);
  if (unit == -1) return Invalid(entry, invalidEntry, Format("%s - Invalid Entry", n));
  if (services.unitFree(unit) == 0)
    return Invalid(entry,
                   Format("An invalid logical unit number is specified for %s. The logical unit number %ld is already "
                          "being used by another interface.  Please edit or remove an interface entry to correct the "
                          "problem.",
                          n, unit),
                   Format("%s - Logical Unit Number Conflict", n));
  const long busAddress = services.readNumber(entry, "BusAddr", -1);
  if (busAddress == -1) return Invalid(entry, invalidEntry, Format("%s - Invalid Entry", n));
  if (busAddress < 0 || busAddress > lansetup::kMostBusAddress)
    return Invalid(entry,
                   Format("An invalid bus address is specified for %s. The bus address must be between 0 and 30. ", n),
                   Format("%s - Invalid Bus Address", n));
  services.claimName(n);
  services.claimVisaName(visaName.c_str());
  services.claimUnit(unit);
  services.markEntry(entry, kDriverName, 1);
  return 1;
}

}  // extern "C"
