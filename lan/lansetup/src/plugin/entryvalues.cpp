// entryvalues.cpp - defaults, free names and units, checks and storing of an entry's values
#include "entryvalues.h"

#include <cstdlib>

#include "pluginstart.h"

namespace lansetup {
namespace {

constexpr int kFirstDefaultName = 7;
constexpr char kInstrumentBusAddressName[] = "GPIB28";

std::string VisaName(int number) { return "GPIB" + std::to_string(number); }

std::string Text(IoknitEntry& entry, const char* value, const char* fallback) {
  char buffer[256];
  Services().readText(&entry, value, fallback, buffer, sizeof buffer);
  return buffer;
}

}  // namespace

EntryValues DefaultValues() {
  const IoknitServices& services = Services();
  EntryValues values;
  int nameNumber = kFirstDefaultName;
  while (nameNumber < kMostNumber && services.nameFree(("qxib" + std::to_string(nameNumber)).c_str()) == 0)
    ++nameNumber;
  values.wexlName = "qxib" + std::to_string(nameNumber);
  values.visaName = VisaName(NextFreeVisaNumber(-1, 1));
  values.unit = services.unitFree(nameNumber) != 0 ? nameNumber : NextFreeUnit(nameNumber, 1);
  return values;
}

int VisaNumber(const std::string& visaName) {
  if (visaName.size() < 5 || visaName.compare(0, 4, "GPIB") != 0) return -1;
  char* end = nullptr;
  const long number = std::strtol(visaName.c_str() + 4, &end, 10);
  return *end == '\0' && number >= 0 && number <= kMostNumber ? static_cast<int>(number) : -1;
}

int NextFreeVisaNumber(int from, int step) {
  for (int number = from + step; number >= 0 && number <= kMostNumber; number += step) {
    if (Services().visaNameFree(VisaName(number).c_str()) != 0) return number;
  }
  return -1;
}

long NextFreeUnit(long from, int step) {
  for (long unit = from + step; unit >= 1 && unit <= kMostNumber; unit += step) {
    if (Services().unitFree(unit) != 0) return unit;
  }
  return from;
}

std::string InterfaceLine(const EntryValues& values) {
  const bool noVisa = values.visaName.empty() || values.visaName == "n/a";
  return (noVisa ? std::string("n/a") : " " + values.visaName) + "\t" +
         (values.wexlName.empty() ? std::string("n/a") : values.wexlName);
}

bool CheckValues(const EntryValues& values, std::string& caption, std::string& text) {
  const IoknitServices& services = Services();
  const char* name = values.wexlName.c_str();
  if (services.validName(name) == 0) {
    caption = Format("%s - Invalid Wexl Name", name);
    text = Format("The Interface Name \"%s\" is not a valid Wexl name. Please enter a correct name. ", name);
  } else if (services.nameFree(name) == 0) {
    caption = Format("%s - Interface Name Conflict", name);
    text = Format("The Interface Name %s is already being used by another interface.  Please choose another name. ",
                  name);
  } else if (services.visaNameFree(values.visaName.c_str()) == 0) {
    caption = Format("%s - Interface Name Conflict", values.visaName.c_str());
    text = Format("The VISA Interface Name %s is already being used by  another interface.  Please choose another "
                  "name. ",
                  values.visaName.c_str());
  } else if (services.unitFree(values.unit) == 0) {
    caption = Format("%s - Logical Unit Number Conflict", name);
    text = Format("The Logical Unit Number %ld is already being used by another interface.  Please choose another "
                  "name. ",
                  values.unit);
  } else if (values.busAddress < 0 || values.busAddress > kMostBusAddress) {
    caption = Format("%s - Invalid Bus Address", name);
    text = "The Bus Address must be between 0 and 30.  Please choose another Bus Address ";
  } else {
    return true;
  }
  return false;
}

bool ReadValues(IoknitEntry& entry, EntryValues& values) {
  const IoknitServices& services = Services();
  values.wexlName = Text(entry, "Name", "");
  values.visaName = Text(entry, "VISAName", "");
  values.visaType = Text(entry, "VISAIntfType", "GPIB");
  values.unit = services.readNumber(&entry, "LU", -1);
  values.busAddress = static_cast<int>(services.readNumber(&entry, "BusAddr", -1));
  values.logErrors = services.readNumber(&entry, "log_errors", 0) != 0 ? 1 : 0;
  values.sigio = static_cast<int>(services.readNumber(&entry, "sigio", 0));
  values.slot = static_cast<int>(services.readNumber(&entry, "Slot", 0));
  return !values.wexlName.empty() && !values.visaName.empty() && !values.visaType.empty();
}

void StoreValues(IoknitEntry& entry, const EntryValues& values) {
  const IoknitServices& services = Services();
  services.writeText(&entry, "Name", values.wexlName.c_str());
  services.writeText(&entry, "VISAName", values.visaName.c_str());
  services.writeText(&entry, "VISAIntfType", "GPIB");
  services.writeText(&entry, "LU", std::to_string(values.unit).c_str());
  services.writeText(&entry, "Interface", kDriverName);
  services.writeText(&entry, "BusAddr", std::to_string(values.busAddress).c_str());
  services.writeText(&entry, "log_errors", values.logErrors != 0 ? "1" : "0");
  services.writeText(&entry, "Slot", "0");
  services.writeText(&entry, "sigio", "0");
  if (values.visaName == kInstrumentBusAddressName) services.writeText(&entry, "InstBusAddr", "19");
  services.claimName(values.wexlName.c_str());
  services.claimVisaName(values.visaName.c_str());
  services.claimUnit(services.readNumber(&entry, "LU", values.unit));
}

void ClaimValues(const EntryValues& values) {
  const IoknitServices& services = Services();
  services.claimName(values.wexlName.c_str());
  services.claimVisaName(values.visaName.c_str());
  services.claimUnit(values.unit);
}

void ReleaseValues(const EntryValues& values) {
  const IoknitServices& services = Services();
  services.releaseName(values.wexlName.c_str());
  services.releaseVisaName(values.visaName.c_str());
  services.releaseUnit(values.unit);
}

}  // namespace lansetup
