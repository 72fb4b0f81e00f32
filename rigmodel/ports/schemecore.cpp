// schemecore.cpp - the port scheme's lists, identifiers and the operations other handlers use
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "kessport.h"
#include "kessterminal.h"
#include "parser/chanlist.h"
#include "portcodes.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// QueuedTerminalGrowth looks for this sub code on items handled by the scheme itself and reads
// their terminal count from side[1].
constexpr int kSchemeAppendSub = 263;

}  // namespace

KessSchemeGeneral::KessSchemeGeneral() = default;
KessSchemeGeneral::~KessSchemeGeneral() = default;

// Returns the current value and advances the counter afterwards, so two calls on one scheme get
// different identifiers.
int KessSchemeGeneral::NextUid() { return nextUid_++; }

// List index 0 holds the data ports and 1 the pulse ports, and port numbers start at 1. Zero is
// ruled out before the subtraction, which would otherwise wrap round. The list keeps ownership, so
// the returned pointer dangles once the port is erased or the list cleared, as in DeleteAllPorts.
KessPort* KessSchemeGeneral::PortAt(int listIndex, unsigned long number) const {
  if (listIndex < 0 || listIndex > 1 || number == 0 || number > ports_[listIndex].size())
    return nullptr;
  return ports_[listIndex][number - 1].get();
}

unsigned KessSchemeGeneral::GetPortCount(int listIndex) const {
  return listIndex < 0 || listIndex > 1 ? 0 : static_cast<unsigned>(ports_[listIndex].size());
}

unsigned KessSchemeGeneral::TotalTerminalCount() const {
  unsigned total = 0;
  for (const PortList& list : ports_)
    for (const auto& port : list) total += port->GetTerminalCount();
  return total;
}

// Counts the terminals that the queued items ahead of upTo would add; an upTo that is not in the
// queue makes the whole queue count. With a port given, only appends handled by that port count.
// With nullptr, the scheme's own port appends count too: two terminal appends on one port plus a
// scheme append of 8 give 10, while asking for that port alone gives 2.
unsigned KessSchemeGeneral::QueuedTerminalGrowth(const TransActionItem* upTo,
                                                 const KessPort* port) const {
  unsigned growth = 0;
  for (unsigned i = 0; i < QueuedItemCount(); ++i) {
    const TransActionItem* item = QueuedItemAt(i);
    if (item == upTo) break;
    // A terminal append adds one. A scheme append adds the count in side[1], or 0 if that item is
    // absent or a text. The count is capped at kMaxTerminals + 1, which still shows as over the
    // limit but keeps a huge request from overflowing the sum.
    if (item->subCode == kTerminalAppend && item->opCode <= 2 && item->handler != this &&
        (port == nullptr || item->handler == port))
      ++growth;
    else if (item->subCode == kSchemeAppendSub && item->handler == this && port == nullptr)
      growth += static_cast<unsigned>(
          std::min<unsigned long>(item->side.length() >= 2 &&
                                          item->side[1].ValueType() != DIstringT
                                      ? SuffixAt(item->side, 1)
                                      : 0,
                                  kMaxTerminals + 1));
  }
  return growth;
}

// A list index above 1 is answered with success and nothing is touched, whereas a bad port number
// is refused. Clearing means setting an empty pin through the port.
ExState KessSchemeGeneral::ClearTerminalPin(int listIndex, int portNumber, int terminalNumber,
                                            ConditionList& conditions) {
  if (listIndex > 1) return 0;
  KessPort* port = PortAt(listIndex, static_cast<unsigned long>(portNumber));
  if (port == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  return port->SetTerminalPin(static_cast<unsigned long>(terminalNumber), Dstring(), conditions);
}

// Builds the port completely before it joins the list. If a terminal cannot be inserted, the
// unique_ptr frees the half-built port and the lists stay as they were. New ports go at the end,
// so with three ports in the list the new one gets number 4.
ExState KessSchemeGeneral::AppendPort(int kind, const Dstring& type, const Dstring& name,
                                      unsigned terminals, int species,
                                      ConditionList& conditions) {
  if (kind < 1 || kind > 4) return Refuse(conditions, "KESS_SCHEME_UNSUPPORTED_PORT_CLASS");
  const int listIndex = ListIndexOfClass(kind);
  const int number = static_cast<int>(ports_[listIndex].size()) + 1;
  std::unique_ptr<KessPort> port;
  if (listIndex == 0)
    port = std::make_unique<KessDataPort>(name, type, number, species);
  else
    port = std::make_unique<KessPulsePort>(name, type, number, species);
  for (unsigned i = 1; i <= terminals; ++i) {
    Dstring terminal;
    terminal.sprintf("T%u", i);
    const ExState state = port->InsertTerminal(terminal, i);
    if (state >= 2) return state;
  }
  ports_[listIndex].push_back(std::move(port));
  // Only data ports are announced to the sequence parser, and only after the push, so the port can
  // already be found under its number. The parser's state becomes the result.
  if (listIndex == 0 && GetSequenceParser() != nullptr)
    return GetSequenceParser()->AddPortToSequence(static_cast<unsigned>(number), conditions);
  return 0;
}

ExState KessSchemeGeneral::ConnectTerminal(int listIndex, unsigned port, const Dstring& handle,
                                           const Dstring& pin, unsigned terminal,
                                           ConditionList& conditions) {
  KessPort* target = PortAt(listIndex, port);
  if (target == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  return target->ConnectTerminal(handle, pin, listIndex, static_cast<int>(port), terminal,
                                 conditions);
}

// Spreads the pins in list order over consecutive terminals, running on into the following ports.
// With ports of 2 and 3 terminals, starting at port 1 terminal 2, three pins land on port 1
// terminal 2 and port 2 terminals 1 and 2. When the ports run out the call is refused, but pins
// already placed stay.
ExState KessSchemeGeneral::RecordPinList(const ChanList& pins, int listIndex, unsigned port,
                                         unsigned firstTerminal, ConditionList& conditions) {
  // Walking moves the list's own cursor, so the caller's position in the list is lost.
  ChanList& walk = const_cast<ChanList&>(pins);
  unsigned long portNumber = port;
  unsigned long terminal = firstTerminal;
  for (walk.Reset(); !walk.IsDone(); walk.Next()) {
    // A loop rather than a single step, because a port without terminals must be passed over as
    // well. A missing port ends it and is refused below.
    while (PortAt(listIndex, portNumber) != nullptr &&
           terminal > PortAt(listIndex, portNumber)->GetTerminalCount()) {
      ++portNumber;
      terminal = 1;
    }
    KessPort* target = PortAt(listIndex, portNumber);
    if (target == nullptr) return Refuse(conditions, "KESS_THERE_ARE_NOT_ENOUGH_TERMINALS");
    target->SetTerminalPin(terminal++, walk.CurrentItem(), conditions);
  }
  return 0;
}

ExState KessSchemeGeneral::DeleteAllPorts(ConditionList&) {
  for (PortList& list : ports_) list.clear();
  return 0;
}

// Puts the data ports aside and, if install is not 0, replaces them with a single one-terminal
// input port on the given pin. Pulse ports are not touched. EndDeskewScheme brings the data ports
// back, and is needed after a failure here too, because the list is emptied first.
ExState KessSchemeGeneral::StartDeskewScheme(const Dstring& pin, int install,
                                             ConditionList& conditions) {
  // Saved on the first start only; a repeated start would otherwise overwrite the saved ports with
  // the temporary one.
  if (!deskewInstalled_) savedDataPorts_ = std::move(ports_[0]);
  ports_[0].clear();
  deskewInstalled_ = true;
  if (install == 0) return 0;
  auto port = std::make_unique<KessDataPort>("P_DSKEW", kInputPort, 1, 0);
  ExState state = port->InsertTerminal("T_DSKEW", 0);
  if (state < 2) state = port->SetTerminalPin(1, pin, conditions);
  if (state < 2) ports_[0].push_back(std::move(port));
  return state;
}

// Without a start before it this must do nothing, or the empty saved list would replace the live
// data ports.
ExState KessSchemeGeneral::EndDeskewScheme(ConditionList&) {
  if (!deskewInstalled_) return 0;
  ports_[0] = std::move(savedDataPorts_);
  savedDataPorts_.clear();
  deskewInstalled_ = false;
  return 0;
}

// Looks at data ports only. Pins are appended in terminal order and unconnected terminals are not
// skipped, so the entries added line up with the terminal numbers.
ExState KessSchemeGeneral::GetPortBySuffix(unsigned long port, DstringList& pins,
                                           ConditionList& conditions) {
  const KessPort* target = PortAt(0, port);
  if (target == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  for (unsigned long t = 1; t <= target->GetTerminalCount(); ++t)
    pins.append(target->TerminalAt(t)->GetPin());
  return 0;
}

// Yields port numbers as decimal text, not names: matches at indexes 0 and 2 append "1" and "3".
void KessSchemeGeneral::ListDataPortsOfType(const char* type, DstringList& numbers) const {
  for (unsigned long i = 0; i < ports_[0].size(); ++i) {
    if (!(ports_[0][i]->GetType() == type)) continue;
    Dstring number;
    number.sprintf("%lu", i + 1);
    numbers.append(number);
  }
}

void KessSchemeGeneral::ListOutputDataPorts(DstringList& numbers) const {
  ListDataPortsOfType(kOutputPort, numbers);
}

void KessSchemeGeneral::ListInputDataPorts(DstringList& numbers) const {
  ListDataPortsOfType(kInputPort, numbers);
}

// Blanks the terminal property of each existing pin, resets its strings, then empties both port
// lists. The lists are emptied even when the walk stops on an error, but not when the transaction
// cannot be begun.
ExState KessSchemeGeneral::RegisterScpiStrings(const Dstring& handle,
                                               ConditionList& conditions) {
  KessConfiguration* configuration = GetConfiguration();
  // A reset to the untitled setting runs this inside its own open transaction (Begin answers 3):
  // the walk then belongs to that transaction, which the reset ends.
  const ExState begun = BeginTransaction(conditions);
  const bool ownTransaction = begun < 2;
  if (!ownTransaction && begun != 3) return begun;
  // When joining an open transaction the answer 3 must not be carried over, since a value of 2 or
  // more would stop the loops before the first pin.
  ExState worst = ownTransaction ? begun : 0;
  for (unsigned g = 0; configuration != nullptr && g < configuration->GetEntryCount() && worst < 2;
       ++g)
    for (unsigned m = 0; m < configuration->GetEntryData(g) && worst < 2; ++m)
      for (unsigned c = 0; c < configuration->GetConnectorCount(g, m) && worst < 2; ++c) {
        Dstring pin;
        // The indexes count from 0 and the pin id from 1: g 0, m 1, c 4 gives "0102005".
        pin.sprintf("%02u%02u%03u", g + 1, m + 1, c + 1);
        int exists = 0;
        Raise(worst, ExistProperty(prName_Terminal, pin, exists, conditions));
        if (worst >= 2 || exists == 0) continue;
        DataParcel empty;
        empty.append(DataItem(Dstring()));
        Raise(worst, OverWriteProperty(prName_Terminal, pin, empty, conditions));
        if (worst < 2)
          Raise(worst, SetScpiStringsOfPin(handle, Dstring(), pin, 0, 0, 0, conditions));
      }
  // Also runs after an error in the walk, so a transaction begun here does not stay open.
  if (ownTransaction) Raise(worst, EndTransaction(VcRcNewRecord, conditions));
  for (PortList& list : ports_) list.clear();
  return worst;
}
