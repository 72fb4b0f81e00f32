// kessport.cpp - a port's terminal list, its commands and the terminal lookups
#include "kessport.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "kessterminal.h"
#include "portcodes.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// InsertTerminal cuts the position to the list length: with 3 terminals the index becomes
// min(1999999, 3) = 3, the end.
constexpr unsigned long kAppendAtEnd = 2000000;

// The default text is right only for movement, since ExecuteItem calls this just for append,
// delete and move.
const char* LockedFeature(int subCode) {
  switch (subCode) {
    case kTerminalAppend: return "port architecture (terminal insertion)";
    case kTerminalDelete: return "port architecture (terminal deletion)";
    default: return "port architecture (terminal movement)";
  }
}

}  // namespace

// The 0.0 in muxCache_ means that no multiplier is stored yet; SyncPortMux tests for it.
KessPort::KessPort(const Dstring& name, const Dstring& type, int number, int species)
    : name_(name),
      number_(number),
      type_(type),
      species_(species),
      uid_(static_cast<unsigned long>(NextUid())),
      muxCache_(0.0f) {}

// Destroying the terminals through unique_ptr needs the complete KessTerminal type, which this
// file includes.
KessPort::~KessPort() = default;

// Suffixes count from 1, so 0 and anything beyond the list give null. The port keeps ownership,
// and the pointer is valid only until that terminal is removed.
KessTerminal* KessPort::TerminalAt(unsigned long suffix) const {
  if (suffix == 0 || suffix > terminals_.size()) return nullptr;
  return terminals_[suffix - 1].get();
}

// The position counts from 1 and never fails: 0 and 1 both insert at the front, and a position
// past the end appends. The new terminal takes the port's type. Later terminals move up by one
// suffix, so the caller has to refresh them, as CheckItem does.
ExState KessPort::InsertTerminal(const Dstring& name, unsigned long position) {
  auto terminal = std::make_unique<KessTerminal>(name, type_);
  const unsigned long index = position == 0 ? 0 : std::min<unsigned long>(position - 1,
                                                                           terminals_.size());
  terminals_.insert(terminals_.begin() + static_cast<long>(index), std::move(terminal));
  return 0;
}

// Destroys the terminal and moves the later ones down by one suffix. It does no disconnecting
// itself; for a delete command ExecuteItem has that task.
ExState KessPort::RemoveTerminal(unsigned long suffix, ConditionList& conditions) {
  if (TerminalAt(suffix) == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  terminals_.erase(terminals_.begin() + static_cast<long>(suffix - 1));
  return 0;
}

ExState KessPort::MoveTerminal(unsigned long suffix, long offset, const Dstring& handle,
                               int listIndex, int port, int noRefresh,
                               ConditionList& conditions) {
  if (TerminalAt(suffix) == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  // Taken before the erase, so count - 1 is the last index that can be used for inserting
  // afterwards.
  const long count = static_cast<long>(terminals_.size());
  std::unique_ptr<KessTerminal> moved = std::move(terminals_[suffix - 1]);
  terminals_.erase(terminals_.begin() + static_cast<long>(suffix - 1));
  const long target = static_cast<long>(suffix) - 1 + offset;
  // The target is kept within the list instead of being refused. With 4 terminals, suffix 2 and
  // offset 5 the target is 6 and the index 3, the end; with offset -3 the target is -2 and the
  // index 0.
  const long index = target < 0 ? 0 : target < count - 1 ? target : count - 1;
  terminals_.insert(terminals_.begin() + index, std::move(moved));
  // ReorderTerminals skips the reconnection for its intermediate moves, so that it runs only once
  // for the final order.
  if (noRefresh != 0) return 0;
  ExState worst = 0;
  // The move changes the suffixes of other terminals too, so each connected terminal is connected
  // again under its new suffix i + 1. The loop goes on after a failure so that the remaining
  // terminals are still handled.
  for (unsigned long i = 0; i < terminals_.size(); ++i) {
    KessTerminal& terminal = *terminals_[i];
    if (terminal.GetPin().length() == 0) continue;
    const Dstring pin = terminal.GetPin();
    Raise(worst, terminal.ConnectPin(handle, pin, listIndex, port, static_cast<int>(i + 1),
                                     conditions));
  }
  return worst;
}

// Entry j of the order is the present suffix of the terminal that should end up at position j + 1.
// The order is carried out as a series of moves to the front, starting with the last entry.
ExState KessPort::ReorderTerminals(unsigned count, const unsigned long* order,
                                   const Dstring& handle, int listIndex, int port,
                                   int noRefresh, ConditionList& conditions) {
  // Suffixes change with each move, so the wanted order is first stored as uids, which stay with
  // their terminals.
  std::vector<unsigned long> uids(count, 0);
  for (unsigned j = 0; j < count; ++j)
    if (const KessTerminal* terminal = TerminalAt(order[j])) uids[j] = terminal->GetUid();
  // Going backwards makes the first entry the last one moved to the front. For terminals A, B, C
  // and the order 2, 3, 1 the list becomes A B C, then C A B, then B C A.
  for (unsigned j = count; j-- > 0;) {
    unsigned long suffix = count + 1;
    for (unsigned s = 1; s <= count && s <= terminals_.size(); ++s)
      if (terminals_[s - 1]->GetUid() == uids[j]) {
        suffix = s;
        break;
      }
    // The offset 1 - suffix always leads to index 0: for suffix 3 the target is 3 - 1 - 2 = 0.
    // Only the move for j = 0 uses the caller's noRefresh, since the order is final only then.
    const ExState state =
        MoveTerminal(suffix, 1 - static_cast<long>(suffix), handle, listIndex, port,
                     j == 0 ? noRefresh : 1, conditions);
    if (state != 0) return state;
  }
  return 0;
}

// Pins are compared as decimal numbers. The pins 0101007, 0101003 and 0101005 sort to 3, 5, 7 in
// their last digits and give the order 2, 3, 1 for ReorderTerminals, which also refreshes the
// connections.
ExState KessPort::SortTerminalsByPin(const Dstring& handle, int listIndex, int port,
                                     ConditionList& conditions) {
  const unsigned count = GetTerminalCount();
  if (count == 0) return 0;
  std::vector<unsigned long> numbers(count);
  for (unsigned i = 0; i < count; ++i)
    numbers[i] = std::strtoul(terminals_[i]->GetPin().c_str(), nullptr, 10);
  std::vector<unsigned long> sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  // For each sorted number the first terminal whose pin reads it: equal numbers (unconnected
  // terminals) all name that first terminal.
  std::vector<unsigned long> order(count);
  for (unsigned j = 0; j < count; ++j)
    order[j] = static_cast<unsigned long>(
        std::find(numbers.begin(), numbers.end(), sorted[j]) - numbers.begin() + 1);
  return ReorderTerminals(count, order.data(), handle, listIndex, port, 0, conditions);
}

// An empty pin reads as number 0 and so counts as unconnected. The result 0 means that there is
// none, which can't be mistaken for a terminal because suffixes start at 1.
unsigned KessPort::FindFirstUnconnectedTerminal() const {
  for (unsigned i = 0; i < terminals_.size(); ++i)
    if (std::strtoul(terminals_[i]->GetPin().c_str(), nullptr, 10) == 0) return i + 1;
  return 0;
}

void KessPort::GetTerminalNames(DstringList& names) const {
  for (const auto& terminal : terminals_) names.append(terminal->GetName());
}

ExState KessPort::GetTerminalPin(unsigned long suffix, Dstring& pin,
                                 ConditionList& conditions) const {
  const KessTerminal* terminal = TerminalAt(suffix);
  if (terminal == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  pin = terminal->GetPin();
  return 0;
}

// Sets the pin without the checks that ConnectTerminal makes for connectable pins and dual front
// ends.
ExState KessPort::SetTerminalPin(unsigned long suffix, const Dstring& pin,
                                 ConditionList& conditions) {
  KessTerminal* terminal = TerminalAt(suffix);
  if (terminal == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  terminal->SetPin(pin);
  return 0;
}

// The uid stays with a terminal while its suffix changes by inserting, deleting and moving, so the
// suffix found here holds only until the next such change.
ExState KessPort::FindTerminalByUid(unsigned long uid, DataItem& suffix,
                                    ConditionList& conditions) const {
  for (unsigned long i = 0; i < terminals_.size(); ++i)
    if (terminals_[i]->GetUid() == uid) {
      suffix = DataItem(i + 1);
      return 0;
    }
  return Refuse(conditions, "KESS_SCHEME_INVALID_UID");
}

// All checks come before ConnectPin, so a refused pin or suffix leaves the terminal as it was. An
// empty pin skips the query, leaves connectable at 0 and gets the same refusal as a pin that can't
// be connected.
ExState KessPort::ConnectTerminal(const Dstring& handle, const Dstring& pin, int listIndex,
                                  int port, unsigned long suffix, ConditionList& conditions) {
  int connectable = 0;
  ExState state = 0;
  if (pin.length() != 0) {
    state = IsPinConnectable(connectable, pin, conditions);
    if (state >= 2) return state;
  }
  if (connectable == 0) return Refuse(conditions, "KESS_CONNECTION_NOT_ALLOWED_IN_CAC_MODE");
  int allowed = 1;
  Raise(state, CheckDualFrontEnd(allowed, pin, listIndex, port, conditions));
  if (state >= 2) return state;
  if (allowed == 0) return Refuse(conditions, "KESS_CONNECT_DUAL_FRONTEND_PINS_ON_SAME_PORT");
  KessTerminal* terminal = TerminalAt(suffix);
  if (terminal == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  Raise(state, terminal->ConnectPin(handle, pin, listIndex, port, static_cast<int>(suffix),
                                    conditions));
  if (state >= 2) return state;
  // Only ports of list 0 share a multiplier setting among their pins.
  if (listIndex == 0) Raise(state, SyncPortMux(pin, conditions));
  return state;
}

// Both pins of a dual front end have to be on the same port of the same class. The pin is allowed
// unless its partner is found on another port; a pin without the property, with a connector count
// other than 2, or with an unconnected partner passes.
ExState KessPort::CheckDualFrontEnd(int& allowed, const Dstring& pin, int listIndex, int port,
                                    ConditionList& conditions) {
  allowed = 1;
  int exists = 0;
  ExState state = ExistProperty(prName_NrOfCons, pin, exists, conditions);
  if (state >= 2 || exists == 0) return state;
  DataParcel connectors;
  Raise(state, GetProperty(prName_NrOfCons, pin, connectors, conditions));
  if (state >= 2 || connectors.length() == 0 || SuffixAt(connectors, 0) != 2) return state;
  DataParcel place;
  Raise(state, GetProperty(prName_PinInChannel, pin, place, conditions));
  if (state >= 2 || place.length() == 0) return state;
  DataParcel numbers;
  SplitPinName(pin, numbers);
  if (numbers.length() != 3) return state;
  // The partner is the next connector for place 1 and the previous one otherwise. For the pin
  // parts 1, 2, 3 that is 0102004 at place 1 and 0102002 at another place. The -1 wraps in
  // unsigned arithmetic and so subtracts one.
  const unsigned long connector = numbers[2].u() + (SuffixAt(place, 0) == 1 ? 1 : -1);
  Dstring partner;
  partner.sprintf("%02lu%02lu%03lu", numbers[0].u(), numbers[1].u(), connector);
  DataParcel text;
  Raise(state, GetProperty(prName_Terminal, partner, text, conditions));
  if (state >= 2) return state;
  if (text.length() != 1) return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
  if (text[0].s().length() == 0) return state;
  DataParcel reference;
  SplitTerminalReference(text[0].s(), reference);
  // A reference that doesn't split into three parts raises no conflict. Otherwise both the class
  // index and the port number have to match.
  if (reference.length() == 3 && (SuffixAt(reference, 0) != static_cast<unsigned long>(listIndex) ||
                                  SuffixAt(reference, 1) != static_cast<unsigned long>(port)))
    allowed = 0;
  return state;
}

// Gives the pin the multiplier that the port already uses: that of the first connected terminal,
// or else the stored one. If neither exists, the pin's own value is read and stored, so that pins
// joining later follow it.
ExState KessPort::SyncPortMux(const Dstring& pin, ConditionList& conditions) {
  DataParcel value;
  ExState state = 0;
  const auto reference = std::find_if(terminals_.begin(), terminals_.end(), [](const auto& t) {
    return t->GetPin().length() != 0;
  });
  if (reference != terminals_.end()) {
    state = GetProperty(prNameR23XX_GA_MUX_MULT, (*reference)->GetPin(), value, conditions);
  } else if (muxCache_.f() != 0.0f) {
    value.append(muxCache_);
  } else {
    state = GetProperty(prNameR23XX_GA_MUX_MULT, pin, value, conditions);
    if (value.length() > 0) muxCache_ = value[0];
  }
  // Without a value there is nothing to copy, and the pin keeps its setting.
  if (state >= 2 || value.length() == 0) return state;
  return Raise(state, SetProperty(prNameR23XX_GA_MUX_MULT, pin, value, conditions));
}

// Stops at the first terminal that fails to disconnect, with the terminals before it already
// handled. The pins are not emptied here; CheckItem does that for the same command.
ExState KessPort::DisconnectAllTerminals(const Dstring& handle, ConditionList& conditions) {
  ExState state = 0;
  for (const auto& terminal : terminals_) {
    state = terminal->Disconnect(handle, conditions);
    if (state >= 2) break;
  }
  return state;
}

// Needed after each insertion or removal, because the strings are built from the port number and
// the suffix, and the suffixes of later terminals have shifted. It stops at the first failure.
ExState KessPort::RefreshTerminals(const Dstring& handle, int listIndex, int port,
                                   ConditionList& conditions) {
  ExState state = 0;
  for (unsigned i = 0; i < terminals_.size() && state < 2; ++i)
    state = terminals_[i]->RefreshScpiStrings(handle, listIndex, port, static_cast<int>(i + 1),
                                              conditions);
  return state;
}

int KessPort::HasQueuedTerminal() const {
  return std::any_of(terminals_.begin(), terminals_.end(),
                     [](const auto& t) { return IsHandlerQueued(t.get()) != 0; })
             ? 1
             : 0;
}

// Op codes 3 and 4 address one terminal, whose suffix is the third input item. For other op codes
// the attribute sub codes go to all terminals that have the property, and the rest are queued as
// transaction items for the port itself.
ExState KessPort::SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                             ConditionList& conditions) {
  if (opCode == 3 || opCode == 4) {
    if (subCode > kTerminalInvolved)
      return Refuse(conditions, "KESS_PORT_INVALID_FUNCTION_SUBCODE");
    KessTerminal* terminal = TerminalAt(SuffixAt(input, 2));
    if (terminal == nullptr) return Refuse(conditions, "KESS_PORT_INVALID_TERM_SUFFIX");
    return terminal->SetCommand(opCode, subCode, input, side, conditions);
  }
  if (subCode <= kLastAttributeSub) return FanOutSet(opCode, subCode, input, side, conditions);
  const ExState state = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  // Only a successfully queued change of the terminal list marks the context and the sequence as
  // changed. The test relies on the append, delete and move codes lying in one range.
  if (state < 2 && subCode >= kTerminalAppend && subCode <= kTerminalMove) {
    SetContextFlag();
    SetContextBit();
    SetSequenceChanged();
  }
  return state;
}

ExState KessPort::FanOutSet(int opCode, int subCode, DataParcel& input, DataParcel& side,
                            ConditionList& conditions) {
  // A copy is used because each pass overwrites the third item with the terminal's suffix. Shorter
  // input is padded first, so that item 2 exists.
  DataParcel suffixes = input;
  while (suffixes.length() < 3) suffixes.append(DataItem(0ul));
  ExState worst = 0;
  bool affected = false;
  for (unsigned long i = 0; i < terminals_.size() && worst < 2; ++i) {
    suffixes[2] = DataItem(i + 1);
    int has = 0;
    Raise(worst, terminals_[i]->HasProperty(subCode, has, conditions));
    // Terminals without the property are skipped without an error; only if no terminal takes the
    // value is the command refused.
    if (worst >= 2 || has == 0) continue;
    Raise(worst, terminals_[i]->SetCommand(opCode, subCode, suffixes, side, conditions));
    affected = true;
  }
  if (!affected) return Refuse(conditions, "KESS_NO_TERMINALS_AFFECTED");
  return worst;
}

// Does the checks and the disconnecting, but leaves the terminal list alone; CheckItem changes the
// list.
ExState KessPort::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  const Dstring& handle = item->input[0].s();
  const unsigned long port = SuffixAt(item->input, 1);
  const bool locked = ArchitectureLocked(item->opCode, port);
  switch (item->subCode) {
    case kPortRename:
    case kPortUid:
      return 0;
    case kTerminalAppend:
      if (locked) return Refuse(conditions, "FWFW_LOCKED_PROPERTY", Dstring(LockedFeature(kTerminalAppend)));
      return CheckAppendLimits(item, conditions);
    case kPortDisconnectAll:
      return DisconnectAllTerminals(handle, conditions);
    case kTerminalDelete:
    case kTerminalMove: {
      KessTerminal* terminal = TerminalAt(SuffixAt(item->input, 2));
      if (terminal == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
      if (locked)
        return Refuse(conditions, "FWFW_LOCKED_PROPERTY", Dstring(LockedFeature(item->subCode)));
      if (item->subCode == kTerminalMove) return 0;
      // Deleting a terminal that still has an item queued would leave that item pointing to a
      // destroyed object, so the delete is refused.
      if (IsHandlerQueued(terminal) != 0)
        return Refuse(conditions, "KESS_PORT_DELETE_AND_ACCESS_ERROR");
      return terminal->Disconnect(handle, conditions);
    }
    default:
      return Refuse(conditions, "KESS_PORT_INVALID_FUNCTION_SUBCODE");
  }
}

// The limits count the terminals that appends queued earlier in the same message will add,
// so that two appends cannot pass the limits together.
ExState KessPort::CheckAppendLimits(const TransActionItem* item,
                                    ConditionList& conditions) const {
  const KessSchemeGeneral* scheme = GetSchemeHandler();
  // Present terminals, queued growth and this append are added up: 3 terminals with one append
  // queued earlier give 3 + 1 + 1 = 5. The second sum does the same for the whole scheme, so a
  // port below its own limit can still be refused.
  const unsigned own = GetTerminalCount() + scheme->QueuedTerminalGrowth(item, this) + 1;
  if (own > kMaxTerminals)
    return Refuse(conditions, "KESS_PORT_MAX_NR_OF_TERMINALS_REACHED", double(kMaxTerminals));
  const unsigned all = scheme->TotalTerminalCount() + scheme->QueuedTerminalGrowth(item) + 1;
  if (all > kMaxTerminals)
    return Refuse(conditions, "KESS_PORT_MAX_NR_OF_ALL_TERMINALS_REACHED",
                  double(kMaxTerminals));
  return 0;
}

// Applies the item to the port's own data. Changes of the list are followed by a refresh, since
// they shift suffixes.
ExState KessPort::CheckItem(TransActionItem* item, ConditionList& conditions) {
  const Dstring& handle = item->input[0].s();
  const int listIndex = ListIndexOfClass(item->opCode);
  const int port = static_cast<int>(SuffixAt(item->input, 1));
  const DataParcel& values = item->side;
  switch (item->subCode) {
    case kPortRename: name_ = values[0].s(); return 0;
    case kPortUid: uid_ = SuffixAt(values, 0); return 0;
    case kTerminalAppend: {
      // Checked again against the totals as the earlier items of the message left them.
      const KessSchemeGeneral* scheme = GetSchemeHandler();
      if (GetTerminalCount() + 1 > kMaxTerminals)
        return Refuse(conditions, "KESS_PORT_MAX_NR_OF_TERMINALS_REACHED", double(kMaxTerminals));
      if (scheme->TotalTerminalCount() + 1 > kMaxTerminals)
        return Refuse(conditions, "KESS_PORT_MAX_NR_OF_ALL_TERMINALS_REACHED",
                      double(kMaxTerminals));
      Dstring name;
      // Stays in force unless a position is given. Two values are name and position, a single text
      // is a name, and any other single value is a position; without values an unnamed terminal is
      // appended.
      unsigned long position = kAppendAtEnd;
      if (values.length() >= 2) {
        name = values[0].s();
        position = SuffixAt(values, 1);
      } else if (values.length() == 1 && values[0].ValueType() == DIstringT) {
        name = values[0].s();
      } else if (values.length() == 1) {
        position = SuffixAt(values, 0);
      }
      InsertTerminal(name, position);
      return RefreshTerminals(handle, listIndex, port, conditions);
    }
    case kPortDisconnectAll:
      for (const auto& terminal : terminals_) terminal->SetPin(Dstring());
      return 0;
    case kTerminalDelete: {
      // Removing terminal 2 of 4 turns the old 3 and 4 into 2 and 3, so the remaining terminals
      // are refreshed with their new suffixes.
      const ExState state = RemoveTerminal(SuffixAt(item->input, 2), conditions);
      if (state >= 2) return state;
      return RefreshTerminals(handle, listIndex, port, conditions);
    }
    case kTerminalMove: {
      long offset = 0;
      values[0].GetValue(offset);
      // The 0 for noRefresh makes MoveTerminal connect the pins again under their new suffixes, so
      // no separate refresh follows.
      return MoveTerminal(SuffixAt(item->input, 2), offset, handle, listIndex, port, 0,
                          conditions);
    }
    default:
      return Refuse(conditions, "KESS_PORT_INVALID_FUNCTION_SUBCODE");
  }
}

// For op codes 3 and 4 the sub code and the terminal suffix are checked as in SetCommand, so a
// request for a terminal that doesn't exist is refused before any text is built.
ExState KessPort::AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                                Dstring& text, ConditionList& conditions) {
  if (opCode == 3 || opCode == 4) {
    if (subCode > kTerminalInvolved)
      return Refuse(conditions, "KESS_PORT_INVALID_FUNCTION_SUBCODE");
    if (TerminalAt(SuffixAt(suffixes, 2)) == nullptr)
      return Refuse(conditions, "KESS_PORT_INVALID_TERM_SUFFIX");
  }
  return ChangedCommandText(mode, opCode, subCode, 0, kLastPropertySub, suffixes, text,
                            conditions);
}
