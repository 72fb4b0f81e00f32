// schemestore.cpp - the port scheme written into a setting and rebuilt from it
#include <algorithm>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "kessport.h"
#include "kessterminal.h"
#include "portcodes.h"
#include "rigmodel/kessschemegeneral.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/stsetting.h"

// A setting keeps the scheme as a list tree under the root item "Ports" [use case, special
// clock flag]: the class items "DATA" and "PULSE", below them one item per port [number, type,
// identifier, species], below each port one item per terminal [pin id, identifier].

namespace {

const char* const kStoredRootName = "Ports";
// The position in this array is the list index, so the order must match the port lists: data
// first, pulse second.
const char* const kStoredClassNames[2] = {"DATA", "PULSE"};
// Use cases 0 to 2 are accepted when a setting is read; a larger one makes the stored scheme
// malformed.
constexpr unsigned long kLastUseCase = 2;

// An entry may lack an identifier. hasUid then stays false, uid means nothing, and the rebuilt
// terminal keeps the identifier it was created with.
struct StoredTerminal {
  Dstring name;
  Dstring pin;
  bool hasUid = false;
  unsigned long uid = 0;
};

// The stored port number is not kept. The order of the entries decides the numbers when the ports
// are appended again.
struct StoredPort {
  int listIndex = 0;
  Dstring name;
  Dstring type;
  bool hasUid = false;
  unsigned long uid = 0;
  int species = 0;
  std::vector<StoredTerminal> terminals;
};

// Plain copies of what the setting holds, so that everything can be checked before the live ports
// change. The defaults apply when the root item is missing or has no values.
struct StoredScheme {
  unsigned long useCase = 0;
  int specialClock = 1;
  std::vector<StoredPort> ports;
};

// An unsigned number stored by this scheme; a negative or non-numeric item is none.
bool StoredNumber(const DataParcel& value, unsigned long index, unsigned long& number) {
  if (index >= value.length()) return false;
  const DataItem& item = value[index];
  // An unsigned item is taken directly. A signed one passes only if it is not negative, so 7 is
  // accepted and -1 is not. GetValue answers 0 on success.
  if (item.ValueType() == DIuintT) return item.GetValue(number) == 0;
  long signedNumber = 0;
  if (item.ValueType() != DIintT || item.GetValue(signedNumber) != 0 || signedNumber < 0)
    return false;
  number = static_cast<unsigned long>(signedNumber);
  return true;
}

bool StoredText(const DataParcel& value, unsigned long index, Dstring& text) {
  return index < value.length() && value[index].ValueType() == DIstringT &&
         value[index].GetValue(text) == 0;
}

ExState Malformed(ConditionList& conditions, const Dstring& where) {
  return Refuse(conditions, "KESS_STORED_SCHEME_MALFORMED", where);
}

// The terminals of the port item at the cursor, read from its sub-list.
ExState ReadTerminals(STSetting& setting, StoredPort& port, ConditionList& conditions) {
  // No sub-list means a port without terminals, which is valid. The early return also skips the
  // Change2UpperList below, which pairs only with a successful descent.
  if (setting.Change2SubList() == 0) return 0;
  const unsigned long count = setting.NrOfListItems();
  ExState state = 0;
  if (count > kMaxTerminals) state = Malformed(conditions, port.name);
  for (unsigned long t = 0; t < count && state < 2; ++t, setting.NextListItem()) {
    StoredTerminal terminal;
    DataParcel value;
    terminal.name = setting.GetListItemName();
    setting.GetListItemValue(value);
    // The value is either [pin] or [pin, identifier]. An empty pin is accepted and stands for an
    // unconnected terminal, but an empty name is malformed.
    if (terminal.name.length() == 0 || value.length() < 1 || value.length() > 2 ||
        !StoredText(value, 0, terminal.pin) ||
        (value.length() == 2 && !StoredNumber(value, 1, terminal.uid))) {
      state = Malformed(conditions, port.name);
      break;
    }
    terminal.hasUid = value.length() == 2;
    port.terminals.push_back(terminal);
  }
  // Reached after an error as well, so the cursor is back on the port level, where ReadClass steps
  // on to the next port.
  setting.Change2UpperList();
  return state;
}

// The ports of the class item at the cursor.
ExState ReadClass(STSetting& setting, int listIndex, StoredScheme& scheme,
                  ConditionList& conditions) {
  if (setting.Change2SubList() == 0) return 0;
  const unsigned long count = setting.NrOfListItems();
  ExState state = 0;
  for (unsigned long p = 0; p < count && state < 2; ++p, setting.NextListItem()) {
    StoredPort port;
    DataParcel value;
    port.listIndex = listIndex;
    port.name = setting.GetListItemName();
    setting.GetListItemValue(value);
    unsigned long species = 0;
    // Type is required; identifier and species may be missing from the end. A value of two items
    // gives hasUid false and species 0. The number at index 0 is not checked.
    if (port.name.length() == 0 || value.length() < 2 || !StoredText(value, 1, port.type) ||
        (value.length() > 2 && !StoredNumber(value, 2, port.uid)) ||
        (value.length() > 3 && !StoredNumber(value, 3, species))) {
      state = Malformed(conditions, port.name);
      break;
    }
    port.hasUid = value.length() > 2;
    port.species = static_cast<int>(species);
    // Must run while the cursor is still on this port's item, because the terminals are read from
    // its sub-list.
    state = ReadTerminals(setting, port, conditions);
    scheme.ports.push_back(std::move(port));
  }
  setting.Change2UpperList();
  return state;
}

// Reads the whole stored scheme before anything changes; a setting without "Ports" holds an
// empty scheme.
ExState ReadStoredScheme(STSetting& setting, StoredScheme& scheme, ConditionList& conditions) {
  setting.Change2RootList();
  setting.ResetList();
  if (setting.FindListItemByNameOnCurrentList(Dstring(kStoredRootName)) == 0) return 0;
  DataParcel root;
  setting.GetListItemValue(root);
  // An empty root value keeps the defaults. A value of [2] gives use case 2 with the special clock
  // flag still 1, while [3] is malformed.
  if (root.length() > 0 &&
      (!StoredNumber(root, 0, scheme.useCase) || scheme.useCase > kLastUseCase))
    return Malformed(conditions, Dstring(kStoredRootName));
  unsigned long specialClock = 1;
  if (root.length() > 1 && !StoredNumber(root, 1, specialClock))
    return Malformed(conditions, Dstring(kStoredRootName));
  // Folds any non-zero stored number to 1.
  scheme.specialClock = specialClock != 0 ? 1 : 0;
  if (setting.Change2SubList() == 0) return 0;
  ExState state = 0;
  const unsigned long count = setting.NrOfListItems();
  for (unsigned long k = 0; k < count && state < 2; ++k, setting.NextListItem()) {
    // Items that match neither class name are passed over without an error.
    const Dstring name = setting.GetListItemName();
    for (int listIndex = 0; listIndex < 2; ++listIndex)
      if (name == kStoredClassNames[listIndex])
        state = ReadClass(setting, listIndex, scheme, conditions);
  }
  setting.Change2RootList();
  return state;
}

// Empty text gives false even if the stored scheme has unconnected terminals, since no pin is in
// use there.
bool StoresPin(const StoredScheme& scheme, const Dstring& pin) {
  if (pin.length() == 0) return false;
  for (const StoredPort& port : scheme.ports)
    for (const StoredTerminal& terminal : port.terminals)
      if (terminal.pin == pin) return true;
  return false;
}

}  // namespace

// Writes the tree depth first by moving the setting's cursor: after adding an item it descends
// into that item's sub-list, fills it and climbs back. Each descent needs its matching climb, or
// later items would land on the wrong level.
ExState KessSchemeGeneral::StoreToSetting(STSetting* setting, ConditionList& conditions) {
  setting->Change2RootList();
  setting->ResetList();
  DataParcel root;
  // The root value keeps this order, use case and then clock flag, because ReadStoredScheme reads
  // them by index.
  root.append(DataItem(static_cast<unsigned long>(muxMode_)));
  root.append(DataItem(static_cast<unsigned long>(specialClock_)));
  ExState worst = setting->AddListItem(Dstring(kStoredRootName), root, conditions);
  if (worst >= 2) return worst;
  setting->Change2SubList();
  for (int listIndex = 0; listIndex < 2 && worst < 2; ++listIndex) {
    Raise(worst, setting->AddListItem(Dstring(kStoredClassNames[listIndex]), DataParcel(), conditions));
    setting->Change2SubList();
    for (unsigned long p = 1; p <= GetPortCount(listIndex) && worst < 2; ++p) {
      const KessPort* port = PortAt(listIndex, p);
      DataParcel value;
      value.append(DataItem(p));
      value.append(DataItem(port->GetType()));
      value.append(DataItem(port->GetUid()));
      value.append(DataItem(static_cast<unsigned long>(port->GetSpecies())));
      Raise(worst, setting->AddListItem(port->GetName(), value, conditions));
      setting->Change2SubList();
      for (unsigned long t = 1; t <= port->GetTerminalCount() && worst < 2; ++t) {
        Dstring pin;
        // Leaves only the terminal loop, so the climbs below still run and the error ends the
        // outer loops through worst.
        if (Raise(worst, port->GetTerminalPin(t, pin, conditions)) >= 2) break;
        DataParcel terminal;
        terminal.append(DataItem(pin));
        terminal.append(DataItem(port->TerminalAt(t)->GetUid()));
        Raise(worst, setting->AddListItem(port->TerminalAt(t)->GetName(), terminal, conditions));
      }
      setting->Change2UpperList();
    }
    setting->Change2UpperList();
  }
  setting->Change2UpperList();
  return worst;
}

// The stored tree is read and checked whole first: a malformed one changes nothing. Then
// pins the setting does not use are released, every port goes, and the stored ports come back
// in stored order with their names and identifiers; a stored pin that this system lacks stays
// unconnected.
ExState KessSchemeGeneral::RecallFromSetting(const Dstring& handle, STSetting* setting,
                                             ConditionList& conditions) {
  StoredScheme stored;
  ExState worst = ReadStoredScheme(*setting, stored, conditions);
  if (worst >= 2) return worst;

  // Held at 0 while ports are released and rebuilt. The stored use case is set only at the very
  // end, so a recall that fails from here on leaves 0.
  muxMode_ = 0;
  for (PortList& list : ports_)
    for (const auto& port : list)
      for (unsigned long t = 1; t <= port->GetTerminalCount() && worst < 2; ++t) {
        const Dstring& pin = port->TerminalAt(t)->GetPin();
        // Pins that the setting uses again are not disconnected here, even if they will belong to
        // another terminal afterwards.
        if (!StoresPin(stored, pin))
          Raise(worst, port->DisconnectTerminalPin(t, handle, pin, conditions));
      }
  if (worst >= 2) return worst;
  // Has to follow the release, which still needs the old ports and their pins.
  DeleteAllPorts(conditions);

  for (const StoredPort& entry : stored.ports) {
    // List indexes 0 and 1 become the port kinds 1 and 2 that AppendPort expects. It creates the
    // terminals under the names T1, T2 and so on, which are replaced by the stored ones below.
    if (Raise(worst, AppendPort(entry.listIndex + 1, entry.type, entry.name,
                                static_cast<unsigned>(entry.terminals.size()), entry.species,
                                conditions)) >= 2)
      return worst;
    // The new port is the last in its list, so the count is its number.
    const int number = static_cast<int>(GetPortCount(entry.listIndex));
    KessPort* port = PortAt(entry.listIndex, static_cast<unsigned long>(number));
    if (entry.hasUid) port->SetUid(entry.uid);
    for (unsigned long t = 1; t <= entry.terminals.size() && worst < 2; ++t) {
      const StoredTerminal& storedTerminal = entry.terminals[t - 1];
      if (storedTerminal.hasUid)
        Raise(worst, port->SetTerminalUid(t, storedTerminal.uid, conditions));
      Raise(worst, port->SetTerminalName(t, storedTerminal.name, conditions));
      if (worst >= 2 || storedTerminal.pin.length() == 0) continue;
      int accepts = 0;
      // A pin that is not accepted leaves accepts at 0 and is skipped without an error, so the
      // recall goes on with that terminal unconnected. A real error leaves through the loop
      // condition.
      if (Raise(worst, port->PinAcceptsTerminal(t, storedTerminal.pin, accepts, conditions)) >=
              2 ||
          accepts == 0)
        continue;
      // The pin is first recorded in the port's terminal, then assigned using the session handle
      // and the terminal's full position.
      Raise(worst, port->SetTerminalPin(t, storedTerminal.pin, conditions));
      Raise(worst, port->AssignTerminalPin(handle, storedTerminal.pin, entry.listIndex, number, t,
                                           conditions));
    }
    if (worst >= 2) return worst;
  }
  muxMode_ = static_cast<int>(stored.useCase);
  specialClock_ = stored.specialClock;
  return worst;
}
