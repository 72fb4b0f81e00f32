// kessterminal.cpp - a terminal's commands and the pin operations behind them
#include "kessterminal.h"

#include "../configuration/propertytables.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "portcodes.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Queues terminal commands in SetCommand, writes them to the pin in ExecuteItem and takes the
// results over into the object's fields in CheckItem. The connect and release methods below work
// on a pin given by name and leave pin_ alone. The sub codes listed here are also rows of
// kConnectorTable, and ExecuteItem gives them extra work: a channel-combination follow-up, a
// forced zero, or a copy of the value to the partner pins.
constexpr int kTerminalCacMode = 35;
constexpr int kTerminalOpticMeasure = 80;
constexpr int kTerminalFormat = 50;
constexpr int kTerminalDataMode = 51;
constexpr int kTerminalMux = 53;

// The pin with the sub code's sub-signal, and the row's property name.
Dstring TerminalRowSignal(int subCode, const Dstring& pin, Dstring& property) {
  // An attribute shares the row of its property: sub code 140 gives 140 - 105 = row 35, the same
  // row as property sub code 35.
  const int row = subCode >= kFirstAttributeSub ? subCode - kFirstAttributeSub : subCode;
  unsigned actions = 0;
  int kind = 0;
  KessAdmTransActionHdlg::GetPropertyRow(property, row, kConnectorTable, actions, kind);
  Dstring signal = pin;
  // AdjustPinName needs the action bits that GetPropertyRow has just filled in. It works on a
  // copy, so the caller's pin name stays the plain one.
  KessAdmTransActionHdlg::AdjustPinName(row, signal, actions);
  return signal;
}

// The property of the terminal's pin; refused while the terminal has none.
ExState ReadConnectedPin(const Dstring& pin, const char* property, DataParcel& value,
                         ConditionList& conditions) {
  if (pin.length() == 0) return Refuse(conditions, "KESS_TERMINAL_NOT_CONNECTED");
  return KessAdmTransActionHdlg::GetProperty(property, pin, value, conditions);
}

// A failed query also gives false, so callers must look at state to tell "has no such property"
// from "could not ask".
bool HasPinProperty(const char* property, const Dstring& pin, ExState& state,
                    ConditionList& conditions) {
  int exists = 0;
  Raise(state, KessAdmTransActionHdlg::ExistProperty(property, pin, exists, conditions));
  return state < 2 && exists != 0;
}

// Overwrites "FORMat" and "DATA_MODE" of one pin with 0 where it has them.
ExState ZeroPinFormat(const Dstring& pin, ConditionList& conditions) {
  ExState state = 0;
  // Each property is tested by itself, so a pin with just one of the two still gets that one
  // zeroed.
  for (const char* property : {prName_FORMat, prNameR2329_DATA_MODE}) {
    if (!HasPinProperty(property, pin, state, conditions)) continue;
    DataParcel zero = UnsignedParcel(0);
    Raise(state, KessAdmTransActionHdlg::OverWriteProperty(property, pin, zero, conditions));
  }
  return state;
}

// The partners of the pin's channel-combination mode; empty without one.
ExState CacPartnersOf(const Dstring& pin, DstringList& partners, ConditionList& conditions) {
  ExState state = 0;
  if (!HasPinProperty(prName_CAC_MODE, pin, state, conditions)) return state;
  DataParcel mode;
  Raise(state, KessAdmTransActionHdlg::GetProperty(prName_CAC_MODE, pin, mode, conditions));
  double value = 0.0;
  // A mode without a leading number is not an error: the list stays as it was passed in, which is
  // why callers hand over an empty one.
  if (state >= 2 || !FirstNumber(mode, value)) return state;
  return Raise(state, KessAdmTransActionHdlg::ListCacPartnerPins(pin, static_cast<int>(value),
                                                                 partners, conditions));
}

}  // namespace

// Name "IN", list 0, port 1 and terminal 3 give "IN,0,1,3".
Dstring TerminalAssignmentText(const Dstring& name, int listIndex, int port, int terminal) {
  Dstring text;
  text.sprintf("%s,%d,%d,%d", name.c_str(), listIndex, port, terminal);
  return text;
}

// A new terminal is unconnected: pin_ starts empty, and an empty pin_ is what the methods below
// test for "not connected".
KessTerminal::KessTerminal(const Dstring& name, const Dstring& portType)
    : name_(name), portType_(portType), uid_(static_cast<unsigned long>(NextUid())) {}

ExState KessTerminal::HasProperty(int subCode, int& has, ConditionList& conditions) const {
  has = 0;
  // No pin, a sub code outside 0 to 209 and a row without a name all count as "has not" with state
  // 0, not as errors.
  if (subCode < 0 || subCode > kLastAttributeSub || pin_.length() == 0) return 0;
  Dstring property;
  const Dstring signal = TerminalRowSignal(subCode, pin_, property);
  if (property.length() == 0) return 0;
  return ExistProperty(property, signal, has, conditions);
}

ExState KessTerminal::SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                                 ConditionList& conditions) {
  // Queueing comes first, so a command that could not be queued sets no flags and requests no
  // pause.
  ExState state = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  if (state >= 2) return state;
  // Covers properties, attributes, rename and remove (up to 212). The identifier (214) and the
  // involvement (215) stay above the limit and leave the context flag alone.
  if (subCode <= kTerminalRemove) SetContextFlag();
  if (subCode == kTerminalRemove) {
    SetContextBit();
    SetSequenceChanged();
  }
  // Attribute sub codes (105 to 209) end here too; only a property's own row can ask for a pause
  // or a halt test.
  if (subCode < 0 || subCode > kLastPropertySub) return state;
  const unsigned actions = GetPropertyActions(subCode, kConnectorTable);
  if (actions & kRequestPause) RequestPause();
  if (actions & kSequenceChanged) SetSequenceChanged();
  if (actions & kNotWhileRunning) SetContextBit();
  Dstring property;
  if (actions & kStopStartProperty) {
    state = RequestPauseIf(GetStopStartProperty(property, subCode, kConnectorTable), pin_,
                           conditions);
    if (state >= 2) return state;
  }
  if (actions & kHaltedProperty)
    state = RequireNotHalted(GetHaltedProperty(property, subCode, kConnectorTable), pin_,
                             conditions);
  return state;
}

// Works with the old name_ and pin_ and changes neither. It has to run before CheckItem for the
// same item: once CheckItem has emptied pin_, Disconnect would find no pin and return 0 without
// releasing anything.
ExState KessTerminal::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  const int sub = item->subCode;
  const Dstring& handle = item->input[0].s();
  const int listIndex = ListIndexOfClass(item->opCode);
  const int port = static_cast<int>(SuffixAt(item->input, 1));
  const int terminal = static_cast<int>(SuffixAt(item->input, 2));
  if (sub >= 0 && sub <= kLastAttributeSub) {
    if (pin_.length() == 0) return Refuse(conditions, "KESS_TERMINAL_NOT_CONNECTED");
    // A command may come without a value; the added item gives the accesses to side[0] below
    // something to work on.
    if (item->side.length() == 0) item->side.append(DataItem());
    item->side[0].SetTag(Dstring(""));
    Dstring property;
    const Dstring signal = TerminalRowSignal(sub, pin_, property);
    if (sub >= kFirstAttributeSub) {
      Dstring text;
      item->side[0].GetValue(text);
      return SetAttribute(property, signal, text, conditions);
    }
    // Whatever value the command brought, 0 is written for this property.
    if (sub == kTerminalOpticMeasure) item->side[0] = DataItem(0ul);
    ExState state = SetProperty(property, signal, item->side, conditions);
    // The property itself goes to the adjusted signal, but the follow-up steps take the plain
    // pin_, since partners belong to the pin and not to one of its sub-signals.
    if (sub == kTerminalCacMode)
      Raise(state, ApplyCacMode(pin_, static_cast<int>(SuffixAt(item->side, 0)), conditions));
    else if (sub == kTerminalFormat || sub == kTerminalDataMode || sub == kTerminalMux)
      Raise(state, SetOnCacPartners(property, pin_, item->side, conditions));
    return state;
  }
  switch (sub) {
    case kTerminalRename:
      // The new name comes from the item because name_ still holds the old one at this point.
      return RenameAssignment(handle, item->side[0].s(), listIndex, port, terminal, conditions);
    case kTerminalRemove:
      // Op code 3 with port 1 is the case that can be locked; op code 4 (pulse list) and other
      // port numbers go straight to the disconnection.
      if (ArchitectureLocked(item->opCode, port))
        return Refuse(conditions, "FWFW_LOCKED_PROPERTY",
                      Dstring("port architecture (terminal disconnection)"));
      return Disconnect(handle, conditions);
    case kTerminalUid:
    case kTerminalInvolved:
      // Neither value has anything to write to the pin; CheckItem stores them.
      return 0;
    default:
      return Refuse(conditions, "KESS_TERM_UNKNOWN_FUNCTION_SUBCODE");
  }
}

// Brings the object in line with the executed command. Property and attribute values are not kept
// here, so apart from the channel-combination mode they need no more than a connected pin.
ExState KessTerminal::CheckItem(TransActionItem* item, ConditionList& conditions) {
  const int sub = item->subCode;
  if (sub >= 0 && sub <= kLastAttributeSub) {
    if (pin_.length() == 0) return Refuse(conditions, "KESS_TERMINAL_NOT_CONNECTED");
    if (item->side.length() > 0) item->side[0].SetTag(Dstring(""));
    if (sub != kTerminalCacMode) return 0;
    return ApplyCacTerminals(pin_, static_cast<int>(SuffixAt(item->side, 0)),
                             item->input[0].s(), conditions);
  }
  switch (sub) {
    case kTerminalRename: name_ = item->side[0].s(); return 0;
    case kTerminalRemove: pin_ = Dstring(); return 0;
    case kTerminalUid: uid_ = SuffixAt(item->side, 0); return 0;
    case kTerminalInvolved: {
      // A measurement hands its involvement on as a signed number, a command as an unsigned.
      double involved = 0.0;
      NumberAt(item->side, 0, involved);
      // Testing the sign first matters because casting a negative double to an unsigned type is
      // undefined. So -1 gives 0, and 2.7 gives 2.
      involved_ = involved > 0.0 ? static_cast<unsigned long>(involved) : 0;
      return 0;
    }
    default: return Refuse(conditions, "KESS_TERM_UNKNOWN_FUNCTION_SUBCODE");
  }
}

// Reads the connector type before writing anything, so a mismatch leaves the pin's texts
// untouched. The terminal's own pin_ is not set here; that is left to SetPin.
ExState KessTerminal::AssignPin(const Dstring& handle, const Dstring& pin, int listIndex,
                                int port, int terminal, ConditionList& conditions) {
  DataParcel type;
  ExState state = GetProperty(prName_ConnType, pin, type, conditions);
  if (state >= 2) return state;
  if (type.length() != 1) return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
  if (!ConnectorSuitsPortType(SuffixAt(type, 0), portType_)) {
    return RefuseWith(conditions, "KESS_CFG_TRY_TO_CONNECT_WRONG_TYPE_OF_CONNCTOR",
                      {name_, pin, portType_});
  }
  DataParcel text;
  // The same text goes into the pin's property and into the command texts, which keeps the two in
  // step.
  const Dstring assignment = TerminalAssignmentText(name_, listIndex, port, terminal);
  text.append(DataItem(assignment));
  Raise(state, SetProperty(prName_Terminal, pin, text, conditions));
  if (state >= 2) return state;
  return Raise(state, SetScpiStringsOfPin(handle, assignment, pin, listIndex, port, terminal,
                                          conditions));
}

// The release comes first so the pin drops its old channel combination before it gets a new
// terminal. The format is reset only once the assignment has succeeded.
ExState KessTerminal::ConnectPin(const Dstring& handle, const Dstring& pin, int listIndex,
                                 int port, int terminal, ConditionList& conditions) {
  ExState state = ReleasePin(pin, conditions);
  if (state >= 2) return state;
  Raise(state, AssignPin(handle, pin, listIndex, port, terminal, conditions));
  if (state < 2) Raise(state, ResetPinFormat(pin, listIndex, conditions));
  return state;
}

ExState KessTerminal::ClearPinAssignment(const Dstring& handle, const Dstring& pin,
                                         ConditionList& conditions) {
  if (pin.length() == 0) return 0;
  DataParcel empty;
  empty.append(DataItem(Dstring()));
  ExState state = SetProperty(prName_Terminal, pin, empty, conditions);
  // This method is static and has no terminal to call on, so it goes through the scheme handler.
  // The empty assignment and zero numbers stand for "no terminal".
  if (state < 2) Raise(state, GetSchemeHandler()->SetScpiStringsOfPin(handle, Dstring(), pin, 0,
                                                                      0, 0, conditions));
  return state;
}

ExState KessTerminal::DisconnectPin(const Dstring& handle, const Dstring& pin,
                                    ConditionList& conditions) {
  if (pin.length() == 0) return 0;
  ExState state = ReleasePin(pin, conditions);
  // If the release fails, the "TERMINAL" text stays, so the pin still names its terminal.
  if (state >= 2) return state;
  return Raise(state, ClearPinAssignment(handle, pin, conditions));
}

ExState KessTerminal::RenameAssignment(const Dstring& handle, const Dstring& newName,
                                       int listIndex, int port, int terminal,
                                       ConditionList& conditions) {
  // An unconnected terminal has no text to rewrite, so renaming it succeeds without touching any
  // pin. name_ is not changed here either.
  if (pin_.length() == 0) return 0;
  const Dstring assignment = TerminalAssignmentText(newName, listIndex, port, terminal);
  DataParcel text;
  text.append(DataItem(assignment));
  ExState state = SetProperty(prName_Terminal, pin_, text, conditions);
  if (state < 2)
    Raise(state, SetScpiStringsOfPin(handle, assignment, pin_, listIndex, port, terminal,
                                     conditions));
  return state;
}

// The numbers in the pin's "TERMINAL" text change with the terminal's place, so the text is
// written again along with the command texts.
ExState KessTerminal::RefreshScpiStrings(const Dstring& handle, int listIndex, int port,
                                         int terminal, ConditionList& conditions) {
  // After a move from place 3 to 2, "IN,0,1,3" becomes "IN,0,1,2"; the name is passed on
  // unchanged.
  return RenameAssignment(handle, name_, listIndex, port, terminal, conditions);
}

ExState KessTerminal::ReleasePin(const Dstring& pin, ConditionList& conditions) {
  ExState state = ResetCacPartner(pin, conditions);
  if (state >= 2) return state;
  DstringList partners;
  Raise(state, CacPartnersOf(pin, partners, conditions));
  // Stops at the first partner that fails; the partners after it are not reset.
  for (unsigned long i = 0; i < partners.length() && state < 2; ++i)
    Raise(state, ResetCacPartner(partners[i], conditions));
  return state;
}

ExState KessTerminal::ResetPinFormat(const Dstring& pin, int listIndex,
                                     ConditionList& conditions) {
  // Only data ports (list 0) have their format reset; for a pulse port this is a successful no-op.
  if (listIndex != 0) return 0;
  ExState state = ZeroPinFormat(pin, conditions);
  DstringList partners;
  if (state < 2) Raise(state, CacPartnersOf(pin, partners, conditions));
  for (unsigned long i = 0; i < partners.length() && state < 2; ++i)
    Raise(state, ZeroPinFormat(partners[i], conditions));
  return state;
}

ExState KessTerminal::ReadModuleId(Dstring& text, ConditionList& conditions) const {
  DataParcel value;
  const ExState state = ReadConnectedPin(pin_, prName_ProdNo, value, conditions);
  if (state >= 2) return state;
  // Exactly one string item is accepted, and text is written only after that test, so a refused
  // answer leaves the caller's text as it was.
  if (value.length() != 1 || value[0].ValueType() != DIstringT)
    return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
  text = value[0].s();
  return state;
}

ExState KessTerminal::ReadMeasType(DataItem& type, ConditionList& conditions) const {
  DataParcel value;
  const ExState state = ReadConnectedPin(pin_, prName_MType, value, conditions);
  if (state >= 2) return state;
  // An empty answer has no first item to hand on.
  if (value.length() == 0) return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
  type = value[0];
  return state;
}

// Takes any pin name rather than pin_, so a pin can be tested before a terminal is put on it.
ExState KessTerminal::PinHasTerminalProperty(const Dstring& pin, int& has,
                                             ConditionList& conditions) {
  has = 0;
  return ExistProperty(prName_Terminal, pin, has, conditions);
}
