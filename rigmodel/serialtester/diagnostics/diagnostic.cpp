// diagnostic.cpp - the DIAGnostic commands: the mode gate, I/O settings, module records
#include "serialtester/diagnostics/diagnostic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dstringlist.h"
#include "basetypes/mutexhold.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/moduleio/directmoduleaccess.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "portcable/usbdll.h"
#include "portlayer/io_config.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/firmware/itemnumber.h"
#include "serialtester/frame/system.h"

namespace {

using namespace lumidiag;


constexpr int kTextBytes = 1024;
constexpr const char* kDiagDataIn = "ED Data In";

unsigned long Suffix(const LumiTransActionItem& item, unsigned long index) {
  return LumiParcelNumber(item.header, index, 1);
}

Dstring Join(const DstringList& names) {
  Dstring text;
  for (unsigned long i = 0; i < names.length(); ++i) {
    if (i > 0) text += ",";
    text += names[i];
  }
  return text;
}

// Every value of a parcel as text: signed "%d", unsigned "%u", floats "%e", texts as they are.
Dstring ValuesText(const DataParcel& values) {
  Dstring text;
  for (unsigned long i = 0; i < values.length(); ++i) {
    if (i > 0) text += ",";
    Dstring piece;
    long signedValue = 0;
    unsigned long unsignedValue = 0;
    double real = 0;
    float single = 0;
    if (values[i].GetValue(signedValue) == 0) piece.sprintf("%ld", signedValue);
    else if (values[i].GetValue(unsignedValue) == 0) piece.sprintf("%lu", unsignedValue);
    else if (values[i].GetValue(real) == 0) piece.sprintf("%e", real);
    else if (values[i].GetValue(single) == 0) piece.sprintf("%e", static_cast<double>(single));
    else values[i].GetValue(piece);
    text += piece;
  }
  return text;
}

unsigned long LogicalAddress(const LumiDiagnostic::Module& module) {
  return std::strtoul(module.info[4].c_str(), nullptr, 10);
}

Dstring ModuleAddress(const LumiDiagnostic::Module& module) {
  Dstring address = module.info[0];
  address += ":";
  address += module.info[7];
  return address;
}

DataItem Untagged(const DataItem& item) {
  DataItem copy = item;
  copy.SetTag(Dstring());
  return copy;
}

Dstring RozuzReport() {
  char lanName[IoConfig::kTextBytes] = {}, gpibName[IoConfig::kTextBytes] = {};
  char serial[IoConfig::kTextBytes] = {};
  int lanUnit = 0, gpibUnit = 0, gpibAddress = 0, socketPort = 0, telnetPort = 0, netServer = 0;
  int emulation = 0, socketServer = 0, telnetServer = 0, pciDriver = 0, pciBus = 0, usb = 0;
  IoConfig().ReadRozuzValues(lanName, lanUnit, gpibName, gpibUnit, gpibAddress, socketPort,
                             telnetPort, netServer, emulation, socketServer, telnetServer,
                             pciDriver, pciBus, usb, serial);
  Dstring text;
  text.sprintf("LanModeWexlName:%s,LanModeLogUnit:%d,GpibModeWexlName:%s,GpibModeLogUnit:%d,"
               "GpibModeInstrAddr:%d,SocketSrvPortNr:%d,TelnetSrvPortNr:%d,InstNetServer:%d,"
               "GpibModeEmulation:%d,SocketServer:%d,TelnetServer:%d,GpibPciDevDrv:%d,"
               "GpibPciBusAddr:%dUSBDeviceDriver:%d,InstrSerialNumber:%s",
               lanName, lanUnit, gpibName, gpibUnit, gpibAddress, socketPort, telnetPort,
               netServer, emulation, socketServer, telnetServer, pciDriver, pciBus, usb, serial);
  return text;
}

}  // namespace

LumiDiagnostic::LumiDiagnostic(LumiApplication* application, LumiSystem* system)
    : LumiTransActionAware(application), system_(system) {}

LumiDiagnostic::~LumiDiagnostic() = default;

Dstring LumiDiagnostic::FakedIdentification() {
  MutexHold hold(pinRunMutex_);
  return fakedIdentification_;
}

ExState LumiDiagnostic::CollectModules(ConditionList& conditions) {
  LumiFirmwareAccess& access = FirmwareAccess();
  DstringList names;
  ExState worst = access.ListModules(names, conditions);
  for (unsigned long i = 0; i < names.length() && worst < 2; ++i) {
    DstringList info, pins;
    worst = std::max(worst, access.ListModuleInfo(names[i], info, conditions));
    if (worst >= 2) break;
    worst = std::max(worst, access.ListModulePins(names[i], pins, conditions));
    if (worst >= 2) break;
    Module module;
    for (unsigned long k = 0; k < info.length(); ++k) module.info.push_back(info[k]);
    module.info.resize(std::max<std::size_t>(module.info.size(), 10));
    for (unsigned long k = 0; k < pins.length(); ++k) module.pins.push_back(pins[k]);
    modules_.push_back(module);
  }
  return worst;
}

ExState LumiDiagnostic::ModuleOf(const LumiTransActionItem& item, const Module*& module,
                                 ConditionList& conditions) const {
  const unsigned long n = Suffix(item, 1);
  if (n == 0 || n > modules_.size())
    return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_MODULE_SUFFIX_INVALLID");
  module = &modules_[n - 1];
  return 0;
}

// The last pin name of a module is not addressable.
ExState LumiDiagnostic::ConnectorOf(const LumiTransActionItem& item, Dstring& connector,
                                    ConditionList& conditions) const {
  const Module* module = nullptr;
  const ExState state = ModuleOf(item, module, conditions);
  if (state >= 2) return state;
  const unsigned long m = Suffix(item, 2);
  if (m == 0 || m + 1 > module->pins.size())
    return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_CONNECTOR_SUFFIX_INVALLID");
  connector = module->info[0];
  connector += ":";
  connector += module->pins[m - 1];
  return 0;
}

// --- queries ---

ExState LumiDiagnostic::Query(LumiTransActionItem& item, DataParcel& answer,
                              ConditionList& conditions) {
  if (item.subCode == kCommandMode) {
    answer.append(DataItem(static_cast<unsigned long>(commandMode_)));
    return 0;
  }
  if (commandMode_ == 0) return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_COMMANDS_NOT_ALLOWED");
  LumiFirmwareAccess& access = FirmwareAccess();
  const DataParcel& parameters = item.parameters;
  Dstring text;
  ExState state = 0;
  switch (item.subCode) {
    case kIoDrivers: {
      const unsigned long selector = LumiParcelNumber(parameters, 0);
      if (selector == 0) {
        FwIoMode mode{};
        state = access.GetIoMode(mode, conditions);
        text = static_cast<int>(mode) != 0 ? "ASYN" : "SYNC";
      } else if (selector == 1) {
        unsigned long enabled = 0;
        state = access.GetTimeOutEnabled(enabled, conditions);
        text = enabled != 0 ? "ON" : "OFF";
      } else if (selector == 2) {
        float delay = 0;
        state = access.GetGoAgainLoopDelay(delay, conditions);
        text.sprintf("%g", static_cast<double>(delay));
      }
      break;
    }
    case kAccumulationStart: {
      Dstring mode;
      state = access.GetPropertyString(prNameR2322_KESS_REC_MODE, kDiagDataIn, mode, conditions);
      answer.append(DataItem(mode != paramKessRecModeEco ? 1ul : 0ul));
      return state;
    }
    case kPinRuns: return PinRuns(Application()->CurrentClient(), LumiParcelNumber(parameters, 0), answer,
                                  conditions);
    case kModuleAccess: answer.append(DataItem(static_cast<unsigned long>(accessMode_))); return 0;
    case kUsbTransfer: return UsbLoopTest(parameters, answer, conditions);
    case kLimits: {
      int flag = 0;
      state = access.GetErrorCheckFlag(flag, conditions);
      answer.append(DataItem(static_cast<unsigned long>(flag)));
      return state;
    }
    case kFakedIdn: text = FakedIdentification(); break;
    case kInfoValue:
      for (const Module& module : modules_) {
        for (int k : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
          if (k > 0) text += ",";
          text += module.info[k];
        }
        text += ";";
      }
      break;
    case kInfoAddresses:
      for (std::size_t i = 0; i < modules_.size(); ++i) {
        if (i > 0) text += ",";
        text += modules_[i].info[4];
      }
      break;
    case kInfoSignals: {
      DstringList names;
      state = access.ListSignals(names, conditions);
      text = Join(names);
      break;
    }
    case kInfoVxi:
    case kSerialNumber: {
      char buffer[kTextBytes] = {};
      MutexHold hold(access.SessionMutex());
      UsbDLL usb;
      if (item.subCode == kInfoVxi) usb.iInstrInfo(buffer, sizeof buffer);
      else usb.iReadSnum(buffer, sizeof buffer);
      text = buffer;
      break;
    }
    case kInfoRozuz: text = RozuzReport(); break;
    // The tree answers SELFtest:VALue? as an integer, which an empty text cannot be: no item
    // gives its client the same empty answer.
    case kSelftestValue: return 0;
    case kKnobs:
    case kKeys: return ReadPanel(item.subCode, answer, conditions);
    case kRegisterValue: return UsbRegister(false, parameters, answer, conditions);
    case kFunctionsValue:
      answer.append(DataItem(UsbDLL().idbgFpgaFunc(LumiParcelNumber(parameters, 0), LumiParcelNumber(parameters, 1))));
      return 0;
    case kFunctionsUsb: {
      unsigned long values[5] = {};
      for (unsigned long i = 0; i < 5; ++i) values[i] = LumiParcelNumber(parameters, i);
      char buffer[kTextBytes] = {};
      UsbDLL().idbgUSBTest(values, buffer, sizeof buffer);
      text = buffer;
      break;
    }
    default:
      if (item.subCode >= kFirstModuleSub) return QueryModule(item, answer, conditions);
      break;  // CONFiguratio? and any other: one empty item
  }
  answer.append(DataItem(text));
  return state;
}

ExState LumiDiagnostic::QueryModule(LumiTransActionItem& item, DataParcel& answer,
                                    ConditionList& conditions) {
  const Module* module = nullptr;
  ExState state = ModuleOf(item, module, conditions);
  if (state >= 2) return state;
  LumiFirmwareAccess& access = FirmwareAccess();
  const DataParcel& parameters = item.parameters;
  const Dstring address = ModuleAddress(*module);
  const bool connectorCommand = item.subCode >= kSequence && item.subCode <= kThresholdParameters;
  Dstring connector;
  if (connectorCommand && (state = ConnectorOf(item, connector, conditions)) >= 2) return state;
  DataParcel values;
  Dstring text;
  switch (item.subCode) {
    case kMeasure:
      values.append(DataItem(LumiParcelNumber(parameters, 0)));
      state = access.GetProperty(prName_DirectAccessAdc, address, values, conditions);
      if (state < 2 && values.length() > 0) answer.append(Untagged(values[0]));
      return state;
    case kConnectorNames:
      text = module->info[0];
      for (std::size_t i = 0; i < module->pins.size(); ++i) {
        text += ",";
        text += module->pins[i];
      }
      break;
    case kAddress: answer.append(DataItem(LogicalAddress(*module))); return 0;
    case kStatus:
      state = access.GetProperty(prNameS234x_LUMI_QUERY, address, values, conditions);
      text = ValuesText(values);
      break;
    case kDac:
      values.append(DataItem(LumiParcelNumber(parameters, 0)));
      state = access.GetProperty(prName_DirectDacAccess, connector, values, conditions);
      if (state < 2 && values.length() > 1) answer.append(Untagged(values[1]));
      return state;
    case kCalibration:
      state = access.GetProperty(prName_CAL_MODE, connector, values, conditions);
      if (state < 2 && values.length() > 0) answer.append(Untagged(values[0]));
      return state;
    case kCalTable: {
      values.append(DataItem(LumiParcelNumber(parameters, 0)));
      state = access.GetProperty(prName_CAL_TABLE, connector, values, conditions);
      if (state >= 2) return state;
      LispList list;
      list.append(values);
      text = list.asExpression(0);
      break;
    }
    case kLowThreshold:
      state = access.GetProperty(prNameR2322_ADC_LO_THRES, connector, answer, conditions);
      return state;
    case kBusError: {
      DataParcel in;
      in.append(DataItem(LogicalAddress(*module)));
      state = access.McFunctions(McReadErrorQueue, in, values, conditions);
      answer.append(values);
      return state;
    }
    default:
      return RegisterAccess(item.subCode, false, *module, Suffix(item, 1), parameters, answer,
                            conditions);
  }
  answer.append(DataItem(text));
  return state;
}

// --- sets ---

ExState LumiDiagnostic::Check(LumiTransActionItem& item, ConditionList& conditions) {
  DataParcel& parameters = item.parameters;
  if (item.subCode == kCommandMode) {
    commandMode_ = LumiParcelNumber(parameters, 0) != 0 ? 1 : 0;
    return 0;
  }
  if (commandMode_ == 0) return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_COMMANDS_NOT_ALLOWED");
  LumiFirmwareAccess& access = FirmwareAccess();
  switch (item.subCode) {
    case kModuleAccess: accessMode_ = LumiParcelNumber(parameters, 0) != 0 ? 1 : 0; return 0;
    case kAccumulationStart:
      return access.SetPropertyItem(prNameR2322_KESS_REC_MODE, kDiagDataIn,
                                    DataItem(Dstring(LumiParcelNumber(parameters, 0) != 0
                                                         ? paramKessRecModeCcap
                                                         : paramKessRecModeEco)),
                                    conditions);
    case kAccumulationStop: return CaptureErrors(parameters, conditions);
    case kBeeperValue:
      return system_->ManualBeep(static_cast<int>(LumiParcelNumber(parameters, 0)),
                                 static_cast<int>(LumiParcelNumber(parameters, 1)),
                                 static_cast<int>(LumiParcelNumber(parameters, 2)), conditions);
    case kBeeperBerate:
      return system_->TestBerAlarm(parameters.length() > 0 ? LumiItemNumber(parameters[0]) : 0,
                                   conditions);
    case kLimits:
      return access.SetErrorCheckFlag(static_cast<int>(LumiParcelNumber(parameters, 0)), conditions);
    case kFakedIdn: {
      MutexHold hold(pinRunMutex_);
      fakedIdentification_ = LumiParcelText(parameters, 0);
      return 0;
    }
    case kSerialNumber: {
      const Dstring serial = LumiParcelText(parameters, 0);
      UsbDLL usb;
      usb.iWriteSnum(serial.c_str());
      usb.iWriteBackupSnum(serial.c_str());
      return 0;
    }
    default:
      if (item.subCode >= kFirstModuleSub) return CheckModule(item, conditions);
      return 0;
  }
}

ExState LumiDiagnostic::CheckModule(LumiTransActionItem& item, ConditionList& conditions) {
  const Module* module = nullptr;
  ExState state = ModuleOf(item, module, conditions);
  if (state >= 2) return state;
  const bool connectorCommand = item.subCode >= kSequence && item.subCode <= kThresholdParameters;
  Dstring connector;
  if (connectorCommand && (state = ConnectorOf(item, connector, conditions)) >= 2) return state;
  const Dstring address = ModuleAddress(*module);
  LumiFirmwareAccess& access = FirmwareAccess();
  const DataParcel& parameters = item.parameters;
  DataParcel value;
  switch (item.subCode) {
    case kSequence: return DownloadSequence(connector, parameters, conditions);
    case kDac: {
      const DataItem dac((LumiParcelNumber(parameters, 0) << 16) | (LumiParcelNumber(parameters, 1) & 0xFFFFul));
      // The tree opens no firmware transaction for the DAC: it is then written in one of its own.
      if (!Application()->TransactionOpen())
        return access.SetPropertyItemCommitted(prName_DirectDacAccess, connector, dac, conditions);
      value.append(dac);
      return access.SetProperty(prName_DirectDacAccess, connector, value, conditions);
    }
    case kAutoCalibration:
      value.append(DataItem(LumiParcelNumber(parameters, 0)));
      return access.SetProperty(prName_START_AUTO_CAL_FE, connector, value, conditions);
    case kCalibration:
      value.append(DataItem(LumiParcelNumber(parameters, 0)));
      return access.SetProperty(prName_CAL_MODE, connector, value, conditions);
    case kCalTable: {
      ParserExpression reader(LumiParcelText(parameters, 1), conditions);
      if (reader.Parse(value) != 0)
        return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_CAL_TABLE_INVALLID");
      value.append(DataItem(LumiParcelNumber(parameters, 0)));
      return access.SetProperty(prName_CAL_TABLE, connector, value, conditions);
    }
    case kThresholdParameters:
      for (unsigned long i = 0; i < 3 && i < parameters.length(); ++i)
        value.append(Untagged(parameters[i]));
      return access.SetProperty(prNameR2322_THRES_MEAS_PAR, connector, value, conditions);
    case kBurn:
    case kClear:
      value.append(DataItem(Dstring(item.subCode == kBurn ? paramBurnCalData : paramClearEEPROM)));
      return access.SetProperty(prName_FAB_CMD, address, value, conditions);
    default: return 0;
  }
}

ExState LumiDiagnostic::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  if (commandMode_ == 0 || item.subCode == kCommandMode || item.subCode == kModuleAccess) return 0;
  LumiFirmwareAccess& access = FirmwareAccess();
  const DataParcel& parameters = item.parameters;
  switch (item.subCode) {
    case kIoDrivers: {
      ExState state = access.SetIoMode(static_cast<FwIoMode>(LumiParcelNumber(parameters, 0)), conditions);
      if (parameters.length() > 1)
        state = std::max(state, access.SetTimeOutEnabled(LumiParcelNumber(parameters, 1), conditions));
      if (parameters.length() > 2)
        state = std::max(state, access.SetGoAgainLoopDelay(
                                    static_cast<float>(LumiItemNumber(parameters[2])), conditions));
      return state;
    }
    case kVxi: return access.McFunctions(McSetInterface, parameters, conditions);
    case kLed: return SetLeds(Suffix(item, 1), LumiParcelNumber(parameters, 0), conditions);
    case kRegisterValue: {
      DataParcel unused;
      return UsbRegister(true, parameters, unused, conditions);
    }
    default:
      if (item.subCode >= kFirstModuleSub) return ExecuteModule(item, conditions);
      return 0;
  }
}

ExState LumiDiagnostic::ExecuteModule(LumiTransActionItem& item, ConditionList& conditions) {
  const Module* module = nullptr;
  const ExState state = ModuleOf(item, module, conditions);
  if (state >= 2) return state;
  switch (item.subCode) {
    case kBoot: {
      DataParcel in;
      in.append(DataItem(LogicalAddress(*module)));
      return FirmwareAccess().McFunctions(McResetModule, in, conditions);
    }
    case kAddress: {
      Dstring text;
      text.sprintf("%lu", LumiParcelNumber(item.parameters, 0));
      modules_[Suffix(item, 1) - 1].info[4] = text;
      return 0;
    }
    case kRegisterUint:
    case kRegisterUint + 1:
    case kRegisterFloat:
    case kComplex: {
      DataParcel unused;
      return RegisterAccess(item.subCode, true, *module, Suffix(item, 1), item.parameters, unused,
                            conditions);
    }
    default: return 0;
  }
}
