// schemeconnect.cpp - the connect command of the port scheme and its connection queries
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "connectionrules.h"
#include "hwengine/exportednames.h"
#include "kessport.h"
#include "kessterminal.h"
#include "parser/chanlist.h"
#include "portcodes.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/transactionitem.h"
#include "schemecodes.h"
#include "sessions/instrument/propertyvalues.h"
#include "termconnecteditem.h"

namespace {

constexpr int kConnectionQuery = 234;
constexpr int kTerminalTry = 235;

// Where the next pin of a connect command goes: the next terminal of the port, else the first
// terminal of the next port that has any, the data ports first, then the pulse ports.
bool StepToNextTerminal(const KessSchemeGeneral& scheme, int& listIndex, unsigned long& port,
                        unsigned long& terminal) {
  ++terminal;
  while (true) {
    const KessPort* current = scheme.PortAt(listIndex, port);
    if (current != nullptr && terminal <= current->GetTerminalCount()) return true;
    if (current == nullptr && listIndex == 1) return false;
    if (current == nullptr) {
      listIndex = 1;
      port = 1;
    } else {
      ++port;
    }
    terminal = 1;
  }
}

Dstring ExpressionOf(const DataParcel& values) {
  Dstring text;
  if (values.length() > 0) values[0].GetValue(text);
  return text;
}

TermConnectedToItem* SnapshotEntryOf(RWOrdered& snapshot, const Dstring& pin) {
  for (std::size_t i = 0; i < snapshot.entries(); ++i) {
    auto* entry = static_cast<TermConnectedToItem*>(snapshot[i]);
    if (entry->pin == pin) return entry;
  }
  return nullptr;
}

bool AmongPins(const PinIds& pins, const Dstring& pin) {
  for (const Dstring& p : pins)
    if (p == pin) return true;
  return false;
}

}  // namespace

ExState KessSchemeGeneral::ExecuteConnect(TransActionItem* item, ConditionList& conditions) {
  const int portClass = item->opCode;
  int listIndex = ListIndexOfClass(portClass);
  unsigned long port = SuffixAt(item->input, 1);
  unsigned long terminal = SuffixAt(item->input, 2);
  const Dstring& handle = item->input[0].s();
  if (PortAt(listIndex, port) == nullptr)
    return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  const Dstring expression = ExpressionOf(item->side);
  PinIds pins;
  ExState state = ParsePinExpression(expression, pins, conditions);
  if (state >= 2) return state;
  Raise(state, CheckConnectionLocks(*this, portClass, port, pins, conditions));
  if (state >= 2) return state;
  int accepted = 0;
  Raise(state, CheckConnection(*this, portClass, port, terminal, expression, accepted,
                               conditions));
  if (state >= 2) return state;
  Raise(state, item->channels.Expression(expression, conditions));
  if (state >= 2) return state;
  unsigned long room = PortAt(listIndex, port)->GetTerminalCount() - terminal + 1;
  for (unsigned long p = port + 1; PortAt(listIndex, p) != nullptr; ++p)
    room += PortAt(listIndex, p)->GetTerminalCount();
  if (room < pins.size())
    return Refuse(conditions, "KESS_SCHEME_NUMBER_OF_PINS_EXCEEDS_NR_OF_TERMINALS");
  for (int l = 0; l < 2; ++l)
    for (unsigned long p = 1; p <= GetPortCount(l); ++p)
      for (unsigned long t = 1; t <= PortAt(l, p)->GetTerminalCount(); ++t) {
        const Dstring& held = PortAt(l, p)->TerminalAt(t)->GetPin();
        if (held.length() != 0) item->list1.append(new TermConnectedToItem(l, p, t, held));
      }
  KessPort* resetPort = nullptr;
  for (std::size_t i = 0; i < pins.size() && state < 2; ++i) {
    KessPort* target = PortAt(listIndex, port);
    if (target != resetPort) {
      target->ResetMuxCache();
      resetPort = target;
    }
    const Dstring& pin = pins[i];
    TermConnectedToItem* entry = SnapshotEntryOf(item->list1, pin);
    const bool inPlace = entry != nullptr && entry->listIndex == listIndex &&
                         entry->port == port && entry->terminal == terminal;
    if (!inPlace) {
      if (entry != nullptr) item->list2.append(item->list1.remove(entry));
      Raise(state, target->ConnectTerminal(handle, pin, listIndex, static_cast<int>(port),
                                           terminal, conditions));
    }
    const Dstring before = target->TerminalAt(terminal)->GetPin();
    if (state < 2 && before.length() != 0 && !AmongPins(pins, before))
      Raise(state, target->DisconnectTerminalPin(terminal, handle, before, conditions));
    if (state < 2 && i + 1 < pins.size() &&
        !StepToNextTerminal(*this, listIndex, port, terminal))
      return Refuse(conditions, "KESS_THERE_ARE_NOT_ENOUGH_TERMINALS");
  }
  return state;
}

ExState KessSchemeGeneral::CheckConnect(TransActionItem* item, ConditionList& conditions) {
  ExState worst = 0;
  for (std::size_t i = 0; i < item->list2.entries(); ++i) {
    const auto* moved = static_cast<const TermConnectedToItem*>(item->list2[i]);
    if (KessPort* port = PortAt(moved->listIndex, moved->port))
      Raise(worst, port->SetTerminalPin(moved->terminal, Dstring(), conditions));
  }
  int listIndex = ListIndexOfClass(item->opCode);
  unsigned long port = SuffixAt(item->input, 1);
  unsigned long terminal = SuffixAt(item->input, 2);
  ChanList& pins = item->channels;
  for (pins.Reset(); !pins.IsDone(); pins.Next()) {
    KessPort* target = PortAt(listIndex, port);
    if (target == nullptr) return Refuse(conditions, "KESS_THERE_ARE_NOT_ENOUGH_TERMINALS");
    Raise(worst, target->SetTerminalPin(terminal, pins.CurrentItem(), conditions));
    StepToNextTerminal(*this, listIndex, port, terminal);
  }
  return worst;
}

ExState KessSchemeGeneral::AnswerConnectionQuery(int opCode, int subCode, DataParcel& input,
                                                 DataParcel& side, DataParcel& output,
                                                 ConditionList& conditions) {
  const unsigned long port = SuffixAt(input, 1);
  const unsigned long terminal = SuffixAt(input, 2);
  if (subCode == kConnectionQuery) {
    const KessPort* target = PortAt(ListIndexOfClass(opCode), port);
    if (target == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
    Dstring pin;
    ExState state = target->GetTerminalPin(terminal, pin, conditions);
    if (state >= 2) return state;
    ChanList pins;
    if (pin.length() != 0) pins.Append(pin, nullptr);
    const bool all = side.length() > 0 && side[0].ValueType() != DInullT;
    int hasMode = 0;
    if (all && pin.length() != 0)
      Raise(state, ExistProperty(prName_CAC_MODE, pin, hasMode, conditions));
    if (state < 2 && hasMode != 0) {
      DataParcel mode;
      Raise(state, GetProperty(prName_CAC_MODE, pin, mode, conditions));
      double value = 0.0;
      FirstNumber(mode, value);
      const unsigned allowed = value == 3.0 ? 3 : (value == 1.0 || value == 2.0) ? 1 : 0;
      DataParcel numbers;
      SplitPinName(pin, numbers);
      unsigned added = 0;
      for (unsigned long c = numbers.length() == 3 ? numbers[2].u() - 1 : 0;
           c >= 1 && added < allowed && state < 2; --c) {
        Dstring companion;
        companion.sprintf("%02lu%02lu%03lu", numbers[0].u(), numbers[1].u(), c);
        int connectable = 0;
        Raise(state, IsPinConnectable(connectable, companion, conditions));
        if (state < 2 && connectable == 0) {
          pins.Append(companion, nullptr);
          ++added;
        }
      }
    }
    if (state >= 2) return state;
    output.append(DataItem(pins.asExpression()));
    return state;
  }
  // The TRY? queries answer whether the pins would be accepted and report nothing.
  ConditionList scratch;
  PinIds pins;
  const Dstring expression = ExpressionOf(side);
  ParsePinExpression(expression, pins, scratch);
  int accepted = 0;
  if (CheckConnectionLocks(*this, opCode, port, pins, scratch) < 2) {
    if (subCode == kTerminalTry)
      CheckConnection(*this, opCode, port, terminal, expression, accepted, scratch);
    else
      CheckSinglePinConnection(*this, opCode, port, expression, accepted, scratch);
  }
  output.append(DataItem(static_cast<unsigned long>(accepted)));
  return 0;
}
