// diagqueries.cpp - the diagnosis queries: I/O behaviour, registers, blocks and properties
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "diagaccess.h"
#include "diagtables.h"
#include "hwengine/exportednames.h"
#include "hwengine/moduleio/directmoduleaccess.h"
#include "portlayer/io_types.h"
#include "rigmodel/diag.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/instrument/sessioncalls.h"

namespace {

enum IoSelector : unsigned long { kIoMode = 0, kTimeOut = 1, kLoopDelay = 2 };

// The request of an op-19 or op-20 query.
McLikeOpcodes DirectQueryOpcode(int opCode, int subCode) {
  if (opCode == 19) {
    switch (subCode) {
      case 0: return McReadComplex;
      case 1: return McReadComplexCentral;
      case 3: return McReadMemory;
      default: return McSetAddress;
    }
  }
  if (subCode == 0) return McRead16;
  if (subCode == 1 || subCode == 2 || subCode == 4) return McReadRegister;
  if (subCode >= 5 && subCode <= 7) return McRead24;
  if (subCode >= 8 && subCode <= 10) return McReadSimple;
  if (subCode >= 11 && subCode <= 13) return McReadSimpleCentral;
  return McSetAddress;
}

// A register's 32 bits as the query form asks: signed ([:DUMMy]), real (:FLoat) or unsigned.
DataItem ConvertedRegister(int subCode, unsigned long bits) {
  const auto word = static_cast<std::uint32_t>(bits);
  if (subCode == 1 || subCode == 5 || subCode == 8 || subCode == 11)
    return DataItem(static_cast<long>(static_cast<std::int32_t>(word)));
  if (subCode == 2 || subCode == 6 || subCode == 9 || subCode == 12) {
    float real = 0.0f;
    std::memcpy(&real, &word, sizeof real);
    return DataItem(static_cast<double>(real));
  }
  return DataItem(static_cast<unsigned long>(word));
}

// Item `index` of a read as a real; 0 when the read failed or has no number there.
double RealAt(const DataParcel& value, unsigned long index) {
  double number = 0.0;
  if (index < value.length()) value[index].GetValue(number);
  return number;
}

// Reads property with the first argument as input, on the clock group's signal k when the
// arguments have a second item (withSignal).
ExState ReadWithInput(const char* property, Dstring pin, const DataParcel& node,
                      const DataParcel& data, bool withSignal, DataParcel& value,
                      ConditionList& conditions) {
  if (withSignal && data.length() > 1) {
    pin = ClockGroupSignal(node, DiagNumber(data, 1), conditions);
    if (pin.length() == 0) return 2;
  }
  value.append(data.length() > 0 ? data[0] : DataItem(0ul));
  return KessAdmTransActionHdlg::GetProperty(property, pin, value, conditions);
}

// The read's items as the answer; the firmware's tags would stand for the output formats.
void AppendReadItems(const DataParcel& value, DataParcel& output) {
  for (unsigned long i = 0; i < value.length(); ++i) {
    DataItem item = value[i];
    item.ClearTag();
    output.append(item);
  }
}

// The DAC or ADC reading behind an access property: item 1 of the read, unsigned or real; 0
// when the read fails.
ExState AnswerAccessRead(const char* property, const Dstring& pin, const DataParcel& node,
                         const DataParcel& data, bool withSignal, bool real, DataParcel& output,
                         ConditionList& conditions) {
  DataParcel value;
  const ExState state = ReadWithInput(property, pin, node, data, withSignal, value, conditions);
  if (real)
    output.append(DataItem(state < 2 ? RealAt(value, 1) : 0.0));
  else
    output.append(DataItem(state < 2 ? DiagNumber(value, 1) : 0ul));
  return state;
}

}  // namespace

ExState Diag::QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                           DataParcel& output, ConditionList& conditions) {
  if (opCode == 18 && subCode == 0) return QueryIoDrivers(side, output, conditions);
  if (opCode == 18 && subCode == 2) {
    DataParcel out;
    const ExState state = CallInSession(conditions, &FirmwareInterface::McFunctions,
                                        McListFrame, side, out);
    if (state < 2) {
      Dstring text;
      for (unsigned long i = 0; i < out.length(); ++i) {
        Dstring address;
        out[i].GetValue(address);
        if (i > 0) text += ",";
        text += address;
      }
      output.append(DataItem(text));
    }
    return state;
  }
  if (opCode == 19 || opCode == 20) return QueryDirect(opCode, subCode, input, side, output,
                                                       conditions);
  if (opCode == 21) return QueryModule(subCode, input, side, output, conditions);
  if (opCode == 22) return QueryConnector(subCode, input, side, output, conditions);
  return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

ExState Diag::QueryIoDrivers(const DataParcel& data, DataParcel& output,
                             ConditionList& conditions) {
  const unsigned long selector = DiagNumber(data, 0);
  if (selector == kTimeOut) {
    unsigned long enabled = 0;
    const ExState state = CallInSession(conditions, &FirmwareInterface::GetTimeOutEnabled,
                                        enabled);
    if (state < 2) output.append(DataItem(Dstring(enabled != 0 ? "ON" : "OFF")));
    return state;
  }
  if (selector == kLoopDelay) {
    float delay = 0.0f;
    const ExState state = CallInSession(conditions, &FirmwareInterface::GetGoAgainLoopDelay,
                                        delay);
    if (state < 2) {
      char text[32];
      std::snprintf(text, sizeof text, "%g", static_cast<double>(delay));
      output.append(DataItem(Dstring(text)));
    }
    return state;
  }
  FwIoMode mode = FwIoWaitForDone;
  const ExState state = CallInSession(conditions, &FirmwareInterface::GetIoMode, mode);
  if (state < 2) output.append(DataItem(Dstring(mode != 0 ? "ASYN" : "SYNC")));
  return state;
}

ExState Diag::QueryDirect(int opCode, int subCode, const DataParcel& node,
                          const DataParcel& data, DataParcel& output,
                          ConditionList& conditions) {
  ExState state = CheckLaddRange(node, conditions);
  if (state >= 2) return state;
  DataParcel out;
  state = CallInSession(conditions, &FirmwareInterface::McFunctions,
                        DirectQueryOpcode(opCode, subCode), DirectInput(node, data), out);
  if (state >= 2) return state;
  if (opCode == 20) {
    output.append(ConvertedRegister(subCode, DiagNumber(out, 0)));
    return state;
  }
  AppendReadItems(out, output);
  if ((subCode == 0 || subCode == 1) && output.length() > 0) {
    const bool binary = data.length() == 2 && DiagNumber(data, 1) == 1;
    output[0].SetTag(Dstring(binary ? "D" : "X"));
  }
  return state;
}

ExState Diag::QueryModule(int subCode, const DataParcel& node, const DataParcel& data,
                          DataParcel& output, ConditionList& conditions) {
  Dstring pin;
  unsigned long delay = 0;
  ExState state = ResolveDiagPin(node, pin, delay, conditions);
  if (state >= 2) return state;
  DataParcel value;
  switch (subCode) {
    case 1: return ReadCalibrationTable(pin, data, false, output, conditions);
    case 2:
      return AnswerAccessRead(prName_DirectDacAccess, pin, node, data, true, false, output,
                              conditions);
    case 5:
      return AnswerAccessRead(prName_DirectAdcAccess, pin, node, data, true, true, output,
                              conditions);
    case 6:
      state = ReadWithInput(prName_DirectAccessAdc, pin, node, data, false, value, conditions);
      output.append(DataItem(state < 2 ? RealAt(value, 0) : 0.0));
      return state;
    case 0:
    case 3:
      value = data;
      state = GetProperty(kDiagModuleProperties[subCode], pin, value, conditions);
      if (state < 2) AppendReadItems(value, output);
      return state;
    default: return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  }
}

ExState Diag::QueryConnector(int subCode, const DataParcel& node, const DataParcel& data,
                             DataParcel& output, ConditionList& conditions) {
  Dstring pin;
  unsigned long delay = 0;
  ExState state = ResolveDiagPin(node, pin, delay, conditions);
  if (state >= 2) return state;
  DataParcel value;
  const char* property = nullptr;
  switch (subCode) {
    case 2: return ReadCalibrationTable(pin, data, true, output, conditions);
    case 12:
      return AnswerAccessRead(prName_DirectDacAccess, pin, node, data, false, false, output,
                              conditions);
    case 25:
      return AnswerAccessRead(prName_DirectAdcAccess, pin, node, data, false, true, output,
                              conditions);
    case 24: {
      state = ReadWithInput(prNameR231x_PARAM_CURVE, pin, node, data, false, value, conditions);
      Dstring text;
      if (state < 2 && value.length() > 1) value[1].GetValue(text);
      output.append(DataItem(text));
      return state;
    }
    default:
      if (subCode >= kFirstDiagReadOnly) {
        const int row = DiagReadOnlyRow(subCode, delay);
        property = row >= 0 ? kDiagReadOnlyProperties[row] : nullptr;
      } else {
        property = ConnectorEntryProperty(subCode, delay);
      }
  }
  if (property == nullptr) return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  state = GetProperty(property, pin, value, conditions);
  if (state < 2) AppendReadItems(value, output);
  return state;
}
