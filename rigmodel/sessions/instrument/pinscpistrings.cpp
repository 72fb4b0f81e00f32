// pinscpistrings.cpp - the commands that set a pin's firmware properties, registered with them
#include <cstring>
#include <initializer_list>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "sessions/instrument/connectorname.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "parser/parserclass.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// Op codes of the command roots: connector, then port and terminal of a data port (a pulse
// port's are one higher).
constexpr int kConnectorOpCode = 25;
constexpr int kDataPortOpCode = 1;
constexpr int kDataTerminalOpCode = 3;
constexpr int kPulseTerminalOpCode = 4;
// Sub codes whose commands exist under the connector alone, or not under a data terminal.
constexpr int kConnectorOnlySubCode = 55;
constexpr int kNoDataTerminalSubCode = 53;

DataParcel Numbers(std::initializer_list<unsigned long> values) {
  DataParcel parcel;
  for (unsigned long value : values) parcel.append(DataItem(value));
  return parcel;
}

Dstring Command(const Dstring& handle, int opCode, int subCode, const DataParcel& numbers) {
  ParserClass* parser = Handler::GetParser();
  return parser != nullptr ? parser->ConstructCommand(handle, opCode, subCode, numbers, 0)
                           : Dstring();
}

void AppendCommand(Dstring& text, const Dstring& handle, int opCode, int subCode,
                   const DataParcel& numbers) {
  text += ';';
  text += Command(handle, opCode, subCode, numbers);
}

// The system's signals whose names begin with the pin name.
ExState SignalsOfPin(const Dstring& pin, DstringList& signals, ConditionList& conditions) {
  KessCommandContext& context = *Handler::Current();
  DstringList all;
  const ExState state = context.firmware->ListSignals(all, context.session);
  if (state != 0) context.firmware->GetConditionList(conditions, context.session);
  for (unsigned long i = 0; i < all.length(); ++i)
    if (all[i].length() >= kPinNameLength &&
        std::strncmp(all[i].c_str(), pin.c_str(), kPinNameLength) == 0)
      signals.append(all[i]);
  return state;
}

// Where a pin sits: its connector numbers and, when connected, its port terminal.
struct PinPlace {
  unsigned long group = 0;
  unsigned long module = 0;
  unsigned long connector = 0;
  bool connected = false;
  int portKind = 0;
  unsigned long port = 0;
  unsigned long terminal = 0;
};

// The other connector of the signal's two-connector channel, when the signal has one.
bool OtherConnectorOf(const Dstring& signal, const PinPlace& place, long& offset,
                      ExState& result, ConditionList& conditions) {
  double connectors = 0.0;
  double position = 0.0;
  if (!ReadNumber(prName_NrOfCons, signal, connectors, result, conditions) || connectors != 2.0)
    return false;
  if (!ReadNumber(prName_PinInChannel, signal, position, result, conditions)) return false;
  offset = position == 1.0 ? 1 : -1;
  return static_cast<long>(place.connector) + offset > 0;
}

// The command texts that set the property p of the signal under sub code sub.
Dstring PropertyCommands(const Dstring& handle, const Dstring& signal, const Dstring& property,
                         int sub, const PinPlace& place, ExState& result,
                         ConditionList& conditions) {
  Dstring text = Command(handle, kConnectorOpCode, sub,
                         Numbers({place.group, place.module, place.connector}));
  if (place.connected && sub != kConnectorOnlySubCode) {
    if (place.portKind == 1 || sub != kNoDataTerminalSubCode)
      AppendCommand(text, handle, kDataTerminalOpCode + place.portKind, sub,
                    Numbers({place.port, place.terminal}));
    AppendCommand(text, handle, kDataPortOpCode + place.portKind, sub, Numbers({place.port}));
  }
  long offset = 0;
  if (property == prNameR23XX_GA_MUX_MULT &&
      OtherConnectorOf(signal, place, offset, result, conditions)) {
    AppendCommand(text, handle, kConnectorOpCode, sub,
                  Numbers({place.group, place.module, place.connector + offset}));
    if (sub != kConnectorOnlySubCode && place.portKind == 1 && place.connected)
      AppendCommand(text, handle, kPulseTerminalOpCode, sub,
                    Numbers({place.port, place.terminal + offset}));
  }
  if (property == prName_REC_DEL_SWEEP_AVA && text.length() != 0) text += ";:SGEN:GLOB:SYNC";
  return text;
}

}  // namespace

ExState KessAdmTransActionHdlg::SetScpiStringsOfPin(const Dstring& handle, const Dstring& port,
                                                    const Dstring& pin, int portKind,
                                                    int portNumber, int terminalNumber,
                                                    ConditionList& conditions) {
  if (pin.length() == 0) return 0;
  DataParcel numbers;
  SplitPinName(pin, numbers);
  PinPlace place;
  if (numbers.length() == 3) {
    place.group = numbers[0].u();
    place.module = numbers[1].u();
    place.connector = numbers[2].u();
  }
  place.connected = port.length() != 0;
  place.portKind = portKind;
  place.port = static_cast<unsigned long>(portNumber);
  place.terminal = static_cast<unsigned long>(terminalNumber);

  DataParcel typeValue;
  ExState result = GetProperty(prName_ConnType, pin, typeValue, conditions);
  if (result >= 2) return result;
  double connectionType = 0.0;
  FirstNumber(typeValue, connectionType);

  DstringList signals;
  Raise(result, SignalsOfPin(pin, signals, conditions));
  KessCommandContext& context = *Current();
  for (unsigned long s = 0; s < signals.length() && result < 2; ++s) {
    const Dstring& signal = signals[s];
    const Dstring suffix(signal.c_str() + kPinNameLength);
    DstringList properties;
    if (context.firmware->ListPropertiesOfSignal(properties, signal, context.session) >= 2) {
      context.firmware->GetConditionList(conditions, context.session);
      continue;
    }
    for (unsigned long p = 0; p < properties.length() && result < 2; ++p) {
      const Dstring& property = properties[p];
      const int sub = FindPropertyRow(property, 0, static_cast<int>(connectionType), suffix);
      if (sub == -1) continue;
      Dstring text = PropertyCommands(handle, signal, property, sub, place, result, conditions);
      if (text.length() != 0)
        Raise(result, SetSCPIstring(property, signal, text, conditions));
      else
        Raise(result, Refuse(conditions, "KESS_TERMINAL_ERROR_PARSER_SCPI_CMD_CONSTRUCT_FAILED",
                             property));
    }
  }
  return result;
}
