// modulediscovery.cpp - module discovery: clock groups, modules and connectors from the firmware
#include <cstring>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "clockgrpinfoitem.h"
#include "commandcodes.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr unsigned long kTypeField = 1;
constexpr unsigned long kKindField = 6;
constexpr unsigned long kModuleField = 0;
constexpr unsigned long kCentralPinField = 7;

bool HasPart(const Dstring& text, const char* part) {
  return std::strstr(text.c_str(), part) != nullptr;
}

// One pin of a module's pass: counted as a connector, or auxiliary with its suffix.
struct PinEntry {
  Dstring pin;
  bool ordinary;
  Dstring suffix;
};

}  // namespace

int KessConfiguration::ClassifyAuxConnector(const Dstring& pin, Dstring& suffix) {
  suffix = "";
  if (HasPart(pin, " Q")) return 1;
  for (const char* aux : {".AUXOUT", ".AUXIN", ".CLKOUT"}) {
    if (HasPart(pin, (Dstring(" ") + aux).c_str())) {
      suffix = aux;
      return 2;
    }
  }
  if (!HasPart(pin, " IN")) return 0;
  for (const char* input : {"CLOCK IN", "EXT IN", "CAL IN", "INSTRUCT", "AUX IN"})
    if (HasPart(pin, input)) return 0;
  return 1;
}

ExState KessConfiguration::DiscoverModules(const Dstring& handle, ParserClass* parser,
                                           ConditionList& conditions) {
  DstringList modules;
  ExState worst = ListModuleNames(modules, conditions);
  if (worst >= 2) return worst;
  if (modules.length() == 0) return Refuse(conditions, "KESS_CFG_NO_MODULES_FOUND");

  DstringList info;
  Dstring type;
  Raise(worst, ListModuleInfo(modules[0], info, conditions));
  if (worst < 2) Raise(worst, InfoField(info, kTypeField, type, conditions));
  if (worst >= 2) return worst;
  if (!IsClockModuleType(type))
    return Refuse(conditions, "KESS_CFG_NO_CENTRAL_OR_COMBO_AT_FIRST_POSITION");
  muxSignal_ = "";
  demuxSignal_ = "";

  unsigned group = 0;
  unsigned module = 1;
  bool startsGroup = true;
  for (unsigned long m = 0; m < modules.length() && worst < 2; ++m) {
    Dstring kind;
    Raise(worst, InfoField(info, kKindField, kind, conditions));
    DstringList pins;
    if (worst < 2) Raise(worst, ListModulePins(modules[m], pins, conditions));
    if (worst < 2 && startsGroup) {
      ++group;
      module = 1;
      Raise(worst, AddClockGroup(group, modules[m], type, pins, handle, parser, conditions));
    }
    if (worst < 2)
      Raise(worst, AddModuleConnectors(handle, parser, group, module, modules[m], type, kind,
                                       pins, conditions));
    if (worst < 2 && m + 1 < modules.length()) {
      info.length(0);
      Raise(worst, ListModuleInfo(modules[m + 1], info, conditions));
      if (worst < 2) Raise(worst, InfoField(info, kTypeField, type, conditions));
      startsGroup = IsClockModuleType(type);
      if (!startsGroup) ++module;
    }
  }
  if (worst != 0) return worst;

  // Reading the clock-data-recovery list once lets the firmware learn its sources.
  info.length(0);
  Dstring moduleName;
  Dstring centralPin;
  Raise(worst, ListModuleInfo(modules[0], info, conditions));
  if (worst < 2) Raise(worst, InfoField(info, kModuleField, moduleName, conditions));
  if (worst < 2) Raise(worst, InfoField(info, kCentralPinField, centralPin, conditions));
  if (worst != 0) return worst;
  Dstring signal;
  signal.sprintf("%s:%s", moduleName.c_str(), centralPin.c_str());
  int exists = 0;
  Raise(worst, ExistProperty(prNameCdrList, signal, exists, conditions));
  if (worst == 0 && exists != 0) {
    DataParcel list;
    worst = GetProperty(prNameCdrList, signal, list, conditions);
  }
  return worst;
}

ExState KessConfiguration::AddModuleConnectors(const Dstring& handle, ParserClass* parser,
                                               unsigned group, unsigned module,
                                               const Dstring& moduleName,
                                               const Dstring& moduleType,
                                               const Dstring& moduleKind,
                                               const DstringList& pins,
                                               ConditionList& conditions) {
  DstringList ordinary;
  std::vector<PinEntry> entries;
  for (unsigned long p = 0; p < pins.length(); ++p) {
    Dstring suffix;
    const int kind = ClassifyAuxConnector(pins[p], suffix);
    if (kind == 0) continue;
    if (kind == 1) ordinary.append(pins[p]);
    entries.push_back({pins[p], kind == 1, suffix});
  }
  groups_.back()->AddModule(ordinary, moduleName, moduleType, moduleKind);

  // The first connector of the first multiplexer or demultiplexer module carries that module's
  // properties for the deskew, the sequencer and the system settings.
  Dstring* moduleSignal = moduleType == r2313a ? &muxSignal_
                          : moduleType == r2317a ? &demuxSignal_
                                                 : nullptr;
  ExState worst = 0;
  unsigned connector = 0;
  for (const PinEntry& entry : entries) {
    if (entry.ordinary) ++connector;
    Dstring id = ConnectorName(group, module, connector);
    if (!entry.ordinary) id += entry.suffix;
    if (entry.ordinary && moduleSignal != nullptr && moduleSignal->length() == 0)
      *moduleSignal = id;
    Dstring pinText;
    pinText.sprintf("%s:%s", moduleName.c_str(), entry.pin.c_str());
    const ExState defined = DefineSignal(id, pinText, conditions);
    Raise(worst, defined);
    if (defined < 2)
      Raise(worst, RegisterPinScpiStrings(handle, parser, id, kConnectorCommands, group, module,
                                          connector, conditions));
    if (worst >= 2) break;
  }
  return worst;
}
