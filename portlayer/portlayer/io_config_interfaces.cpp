// io_config_interfaces.cpp - VXI and GPIB-VXI interfaces: hardware scan, registry read, store
#include "portlayer/io_config.h"

#include "config_messages.h"
#include "config_registry.h"
#include "portlayer/io.h"
#include "portlayer/io_err_string.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

// Resources one hardware scan lists at most.
constexpr int kMostResources = 2048;
// A valid configuration names each VXI and GPIB-VXI interface at most once.
constexpr std::uint32_t kMostStoredInterfaces = 2 * IoConfig::kInterfaces;

std::string InterfaceValueName(unsigned long index) {
  return "Interface" + std::to_string(index);
}

}  // namespace

// Adds to the tables without clearing them. An interface found here becomes available even if it
// was marked used before.
IoState IoConfig::Interfaces_ReadFromHardware(IoPathToken token, IoErrString& errors) {
  // Keeps the transport alive for the scan; if no other Io exists, the transport is chosen here
  // and released on return.
  Io io;
  // 2048 rows of 30 characters are 61440 bytes, which are better kept off the stack.
  auto names = std::make_unique<char[][30]>(kMostResources);
  int count = 0;
  IoState result = io.RdInstrList(token, SearchAllVxi, names.get(), kMostResources, count, errors);
  if (result != IoSuccess) return result;
  for (int i = 0; i < count && i < kMostResources; ++i) {
    // strnlen stops at 30, so a name that fills its row without a terminator does not run into the
    // next row.
    InterfaceName name = ParseInterfaceName(std::string(names[i], strnlen(names[i], 30)));
    if (!name.named) continue;
    // For "VXI300" the parser gives 256. The scan ends there, and interfaces entered before it
    // stay in the tables.
    if (name.number >= kInterfaces) {
      TooManyInterfaces(errors, configtext::kTooManyInHardware);
      return IoDoneWithNote;
    }
    (name.gpib ? gpibVxi_ : vxi_)[name.number] = kAvailable;
  }
  return IoSuccess;
}

IoState IoConfig::Interfaces_ReadFromRegistry(IoErrString& errors, bool onlyAvailable) {
  registry::Key config;
  if (!OpenKey(configkeys::kConfig, config))
    return RegistryError(errors, configtext::kConfigKeyMissing);
  registry::Key interfaces;
  // A missing key is created empty, so an unconfigured system shows up at the NumInterfaces test
  // below.
  if (!CreateKey(configkeys::kInterfaces, interfaces))
    return RegistryError(errors, configtext::kInterfacesKeyMissing);

  std::uint32_t stored = 0;
  if (!ReadNumber(interfaces, "NumInterfaces", stored)) {
    // Adds the condition even if the old entry can then be taken over, so errors may hold it
    // although the result is success.
    RegistryError(errors, configtext::kInterfacesNotConfigured);
    std::string oldEntry;
    if (onlyAvailable || !ReadText(config, "WexlVisaPaths", oldEntry)) return IoFailed;
    Interfaces_Clear();
    InterfaceName name = ParseInterfaceName(oldEntry);
    if (!name.named) return IoFailed;
    if (name.number >= kInterfaces)
      TooManyInterfaces(errors, configtext::kTooManyInRegistry);
    else
      (name.gpib ? gpibVxi_ : vxi_)[name.number] = kUsed;
    // Stores the old entry in the numbered form and drops WexlVisaPaths, so the next read finds
    // NumInterfaces.
    return Interfaces_StoreToRegistry(errors, true);
  }

  IoState result = IoSuccess;
  // A count of 600 marks the configuration corrupt, yet the first 512 values are still read.
  bool corrupt = stored > kMostStoredInterfaces;
  for (std::uint32_t i = 0; i < stored && i < kMostStoredInterfaces; ++i) {
    std::string value;
    if (!ReadText(interfaces, InterfaceValueName(i).c_str(), value)) {
      // A gap does not end the loop: the remaining entries still reach the tables before the
      // failure is returned.
      corrupt = true;
      continue;
    }
    InterfaceName name = ParseInterfaceName(value);
    if (!name.named) continue;
    if (name.number >= kInterfaces) {
      TooManyInterfaces(errors, configtext::kTooManyInRegistry);
      result = IoDoneWithNote;
      break;
    }
    // A full read marks each named interface used. With onlyAvailable, just those already
    // available change; a configured interface that is absent stays so without a report.
    if (!onlyAvailable)
      (name.gpib ? gpibVxi_ : vxi_)[name.number] = kUsed;
    else if (name.gpib)
      GPIB_VXI_SetUsed(name.number);
    else
      VXI_SetUsed(name.number, false);
  }
  // Corruption outranks a note, so it is tested before result is returned.
  if (corrupt) return RegistryError(errors, configtext::kInterfacesCorrupt);
  return result;
}

IoState IoConfig::Interfaces_StoreToRegistry(IoErrString& errors, bool dropOldEntry) {
  registry::Key config;
  if (!OpenKey(configkeys::kConfig, config))
    return RegistryError(errors, configtext::kConfigKeyMissing);
  std::string oldEntry;
  if (dropOldEntry && ReadText(config, "WexlVisaPaths", oldEntry))
    config.DeleteValue("WexlVisaPaths");
  registry::Key interfaces;
  if (!CreateKey(configkeys::kInterfaces, interfaces))
    return RegistryError(errors, configtext::kInterfacesKeyMissing);

  std::uint32_t oldCount = 0;
  if (!ReadNumber(interfaces, "NumInterfaces", oldCount))
    RegistryError(errors, configtext::kInterfacesNotConfiguredOnStore);
  // Removes the old values first, since a shorter list would leave some behind: going from five to
  // three would keep Interface3 and Interface4. The limit bounds the loop when the stored count is
  // corrupt.
  for (std::uint32_t i = 0; i < oldCount && i < kMostStoredInterfaces; ++i)
    interfaces.DeleteValue(InterfaceValueName(i));

  bool written = true;
  unsigned long k = 0;
  // k runs on across both tables: with VXI0, VXI2 and GPIB-VXI1 used, Interface0 to Interface2
  // hold them in that order and the count is 3.
  for (const auto& [table, prefix] : {std::pair{vxi_, "VXI"}, std::pair{gpibVxi_, "GPIB-VXI"}}) {
    for (int i = 0; i < kInterfaces; ++i) {
      if (table[i] != kUsed) continue;
      // A failed write does not stop the others, but it makes the final result a failure.
      written &= WriteText(interfaces, InterfaceValueName(k++).c_str(),
                           std::string(prefix) + std::to_string(i));
    }
  }
  written &= WriteNumber(interfaces, "NumInterfaces", static_cast<std::uint32_t>(k));
  return written ? IoSuccess : RegistryError(errors, configtext::kInterfacesNotWritten);
}

// A result of 0 covers a missing key, a missing count and a stored count of 0. The count is
// returned as stored, without the limit of 512 and without looking at the names.
int IoConfig::Interfaces_RegistryShortInfo() const {
  registry::Key interfaces;
  std::uint32_t stored = 0;
  if (!OpenKey(configkeys::kInterfaces, interfaces) ||
      !ReadNumber(interfaces, "NumInterfaces", stored))
    return 0;
  return static_cast<int>(stored);
}
