// diag.cpp - the diagnosis set commands: queued items, property writes and direct module access
#include "rigmodel/diag.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "diagaccess.h"
#include "diagtables.h"
#include "hwengine/exportednames.h"
#include "hwengine/moduleio/directmoduleaccess.h"
#include "parser/parserexpression.h"
#include "portlayer/io_types.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/instrument/sessioncalls.h"

namespace {

constexpr unsigned long kLastAddress = 255;
constexpr unsigned long kLastRegister = 511;

ExState RefuseRange(ConditionList& conditions, const char* token, unsigned long value,
                    unsigned long low, unsigned long high) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(value);
  loader.ConditionArgument(low);
  loader.ConditionArgument(high);
  loader.ConditionDone();
  return 2;
}

ExState AloneInMessage(ConditionList& conditions) {
  if (KessAdmTransActionHdlg::QueuedItemCount() <= 1) return 0;
  return Refuse(conditions, "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED");
}

// The direct-access request of an op-19 or op-20 set command.
McLikeOpcodes DirectSetOpcode(int opCode, int subCode) {
  if (opCode == 19) {
    switch (subCode) {
      case 0: return McWriteComplex;
      case 1: return McWriteComplexCentral;
      case 3: return McDumpMemory;
      case 4: return McLoadMemory;
      case 5: return McLoadMemoryAlso;
      default: return McSetAddress;
    }
  }
  if (subCode == 0) return McWrite16;
  if (subCode == 1 || subCode == 2) return McWriteRegister;
  return McSetAddress;
}

}  // namespace

ExState Diag::CheckLaddRange(const DataParcel& node, ConditionList& conditions) {
  const unsigned long address = DiagNumber(node, 1);
  if (address < 1 || address > kLastAddress)
    return RefuseRange(conditions, "KESS_DIAG_LADD_RANGE", address, 1, kLastAddress);
  if (node.length() > 2 && DiagNumber(node, 2) > kLastRegister)
    return RefuseRange(conditions, "KESS_DIAG_REG_RANGE", DiagNumber(node, 2), 0, kLastRegister);
  return 0;
}

ExState Diag::ResolveDiagPin(const DataParcel& node, Dstring& pin, unsigned long& delay,
                             ConditionList& conditions) const {
  const KessConfiguration* configuration = GetConfiguration();
  const unsigned long group = DiagNumber(node, 1);
  const unsigned long module = DiagNumber(node, 2);
  if (group < 1 || group > configuration->GetEntryCount())
    return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  if (configuration->CheckModuleSuffix(module, group, conditions) >= 2) return 2;
  unsigned long connector = 1;
  if (node.length() > 3) {
    connector = DiagNumber(node, 3);
    if (configuration->CheckPinSuffix(connector, module, group, conditions) >= 2) return 2;
  }
  delay = 0;
  if (node.length() > 4) {
    delay = DiagNumber(node, 4);
    if (delay != 1 && delay != 2)
      return Refuse(conditions, "KESS_INVALID_DELAY_SUFFIX", static_cast<double>(delay));
  }
  if (node.length() > 3 || module != 1)
    pin = ConnectorName(group, module, connector);
  else
    pin = GetConfiguration()->GetEntryString(static_cast<unsigned>(group - 1), 0);
  return 0;
}

ExState Diag::SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                         ConditionList& conditions) {
  if (opCode == 21 || opCode == 22) {
    RequestPause();
    SetContextFlag();
  }
  return QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
}

ExState Diag::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  const int op = item->opCode;
  const int sub = item->subCode;
  if (op == 18) return sub == 2 || sub == 3 ? AloneInMessage(conditions) : 0;
  if (op == 19 || op == 20) {
    ExState state = AloneInMessage(conditions);
    Raise(state, CheckLaddRange(item->input, conditions));
    return state;
  }
  if (op == 21) return ExecuteModuleItem(sub, item->input, item->side, conditions);
  if (op == 22) return ExecuteConnectorItem(sub, item->input, item->side, conditions);
  return 0;
}

ExState Diag::ExecuteModuleItem(int subCode, const DataParcel& node, DataParcel& data,
                                ConditionList& conditions) {
  Dstring pin;
  unsigned long delay = 0;
  ExState state = ResolveDiagPin(node, pin, delay, conditions);
  if (state >= 2) return state;
  switch (subCode) {
    case 1: return WriteCalibrationTable(pin, data, false, conditions);
    case 2: {
      if (data.length() > 2) {
        const Dstring signal = ClockGroupSignal(node, DiagNumber(data, 2), conditions);
        if (signal.length() == 0) return 2;
        pin = signal;
      }
      DataParcel value = DacAccessWord(data);
      return SetProperty(prName_DirectDacAccess, pin, value, conditions);
    }
    case 5: {
      DataParcel value;
      value.append(DataItem(Dstring(paramBurnCalData)));
      return SetProperty(prName_FAB_CMD, pin, value, conditions);
    }
    case 6:
    case 7: {
      DataParcel zero = UnsignedParcel(0);
      return SetProperty(subCode == 6 ? prName_START_AUTO_CAL : prNameR23XX_UpdateCPLDs, pin,
                         zero, conditions);
    }
    case 0:
    case 3: return SetProperty(kDiagModuleProperties[subCode], pin, data, conditions);
    default: return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  }
}

ExState Diag::ExecuteConnectorItem(int subCode, const DataParcel& node, DataParcel& data,
                                   ConditionList& conditions) {
  Dstring pin;
  unsigned long delay = 0;
  const ExState state = ResolveDiagPin(node, pin, delay, conditions);
  if (state >= 2) return state;
  switch (subCode) {
    case 2: return WriteCalibrationTable(pin, data, true, conditions);
    case 12: {
      DataParcel value = DacAccessWord(data);
      return SetProperty(prName_DirectDacAccess, pin, value, conditions);
    }
    case 15: return SetProperty(prName_START_AUTO_CAL_FE, pin, data, conditions);
    case 16: return SetProperty(prName_CAL_MODE, pin, data, conditions);
    default: {
      const char* property = ConnectorEntryProperty(subCode, delay);
      if (property == nullptr) return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
      return SetProperty(property, pin, data, conditions);
    }
  }
}

ExState Diag::CheckItem(TransActionItem* item, ConditionList& conditions) {
  const int op = item->opCode;
  if (op == 18 && item->subCode == 0) {
    const DataParcel& data = item->side;
    ExState state = CallInSession(conditions, &FirmwareInterface::SetIoMode,
                                  static_cast<FwIoMode>(DiagNumber(data, 0)));
    if (data.length() > 1)
      state = CallInSession(conditions, &FirmwareInterface::SetTimeOutEnabled,
                            DiagNumber(data, 1));
    if (data.length() > 2) {
      double delay = 0.0;
      data[2].GetValue(delay);
      state = CallInSession(conditions, &FirmwareInterface::SetGoAgainLoopDelay,
                            static_cast<float>(delay));
    }
    return state;
  }
  if (op >= 18 && op <= 20) return DirectAccess(op, item->subCode, item->input, item->side,
                                                conditions);
  return 0;
}

ExState Diag::DirectAccess(int opCode, int subCode, const DataParcel& node,
                           const DataParcel& data, ConditionList& conditions) {
  McLikeOpcodes request = McSetAddress;
  if (opCode == 18)
    request = subCode == 2 ? McNothing : subCode == 3 ? McSetInterface : McSetAddress;
  else
    request = DirectSetOpcode(opCode, subCode);
  // Op-18 sets hand over their arguments alone; the others the address path first.
  const DataParcel in = opCode == 18 ? data : DirectInput(node, data);
  DataParcel out;
  return CallInSession(conditions, &FirmwareInterface::McFunctions, request, in, out);
}
