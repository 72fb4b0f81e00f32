// status.cpp - status register commands, identification and options of the serial tester
#include "serialtester/frame/status.h"

#include <string>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/mutexhold.h"
#include "hwengine/exportednames.h"
#include "portcable/usbdll.h"
#include "rigmodel/lumiapplication.h"
#include "serialtester/diagnostics/diagnostic.h"
#include "serialtester/frame/statusmodel.h"
#include "zarvrt/zarvshr.h"

namespace {

enum class Access { Condition, Enable, Event, NegativeFilter, PositiveFilter };

struct RegisterCommand {
  int subCode;
  LumiStatusRegister reg;
  Access access;
  bool settable;
};

constexpr RegisterCommand kRegisterCommands[] = {
    {228, kLumiEventStatus, Access::Enable, true},
    {229, kLumiEventStatus, Access::Event, false},
    {231, kLumiStatusByte, Access::Enable, true},
    {233, kLumiStatusByte, Access::Event, false},
    {237, kLumiClose, Access::Condition, false},
    {238, kLumiClose, Access::Enable, true},
    {239, kLumiClose, Access::Event, false},
    {240, kLumiClose, Access::NegativeFilter, true},
    {241, kLumiClose, Access::PositiveFilter, true},
    {242, kLumiFailureCalibration, Access::Event, false},
    {243, kLumiFailure, Access::Event, false},
    {244, kLumiFailureRam, Access::Event, false},
    {245, kLumiFailureRom, Access::Event, false},
    {246, kLumiFailureSoftware, Access::Event, false},
    {247, kLumiFailureTemperature, Access::Event, false},
    {248, kLumiOperation, Access::Condition, false},
    {249, kLumiOperation, Access::Enable, true},
    {250, kLumiOperation, Access::Event, false},
    {251, kLumiOperation, Access::NegativeFilter, true},
    {252, kLumiOperation, Access::PositiveFilter, true},
    {254, kLumiQuestionable, Access::Condition, false},
    {255, kLumiQuestionable, Access::Enable, true},
    {256, kLumiQuestionable, Access::Event, false},
    {257, kLumiQuestionable, Access::NegativeFilter, true},
    {258, kLumiQuestionable, Access::PositiveFilter, true},
};

constexpr int kClearStatus = 227, kIdentify = 230, kOperationComplete = 232, kWait = 234;
constexpr int kOptions = 235, kPowerOnClear = 236, kPreset = 253;

// The conditions of the standard event bits 0, 2, 3, 4, 5 and 7 clear after *ESR?, so that the
// next error raises its bit again.
constexpr int kEventStatusClears[] = {81, 85, 87, 89, 91, 95};

const RegisterCommand* Find(int subCode) {
  for (const RegisterCommand& command : kRegisterCommands)
    if (command.subCode == subCode) return &command;
  return nullptr;
}

int16_t Read(ZarvShr* queue, const RegisterCommand& command, uint16_t& value) {
  const ZarvShrRegisterDef* reg = LumiStatusRegisterDef(command.reg);
  switch (command.access) {
    case Access::Condition: return queue->getCondition(queue, reg, &value);
    case Access::Enable: return queue->getEnable(queue, reg, &value);
    case Access::Event: return queue->readEvent(queue, reg, &value);
    case Access::NegativeFilter: return queue->getNegativeFilter(queue, reg, &value);
    case Access::PositiveFilter: return queue->getPositiveFilter(queue, reg, &value);
  }
  return kZarvBadArgument;
}

int16_t Write(ZarvShr* queue, LumiStatusRegister index, Access access, uint16_t value) {
  const ZarvShrRegisterDef* reg = LumiStatusRegisterDef(index);
  switch (access) {
    case Access::Enable: return queue->setEnable(queue, reg, value);
    case Access::NegativeFilter: return queue->setNegativeFilter(queue, reg, value);
    case Access::PositiveFilter: return queue->setPositiveFilter(queue, reg, value);
    default: return kZarvBadArgument;
  }
}

// STATus:PRESet: each step only while the earlier ones succeeded.
void Preset(ZarvShr* queue) {
  const struct {
    LumiStatusRegister reg;
    Access access;
    uint16_t value;
  } steps[] = {
      {kLumiOperation, Access::Enable, 0},
      {kLumiQuestionable, Access::Enable, 0},
      {kLumiClose, Access::Enable, 255},
      {kLumiOperation, Access::PositiveFilter, 255},
      {kLumiOperation, Access::NegativeFilter, 0},
      {kLumiQuestionable, Access::PositiveFilter, 255},
      {kLumiQuestionable, Access::NegativeFilter, 0},
      {kLumiClose, Access::PositiveFilter, 255},
      {kLumiClose, Access::NegativeFilter, 255},
  };
  for (const auto& step : steps)
    if (Write(queue, step.reg, step.access, step.value) != kZarvOk) return;
}

ExState InvalidSubCode(ConditionList& conditions) {
  return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

}  // namespace

ExState LumiStatus::Check(LumiTransActionItem&, ConditionList&) { return 0; }

ExState LumiStatus::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  LumiApplication& application = *Application();
  ZarvShr* queue = application.CurrentStatusQueue();
  unsigned long value = 0;
  if (item.parameters.length() > 0) item.parameters[0].GetValue(value);
  const RegisterCommand* command = Find(item.subCode);
  if (command != nullptr && command->settable) {
    if (queue != nullptr)
      Write(queue, command->reg, command->access, static_cast<uint16_t>(value & 0xffff));
    return 0;
  }
  switch (item.subCode) {
    case kClearStatus:
      if (queue != nullptr) queue->clearStatus(queue);
      return 0;
    case kOperationComplete:
      application.RequestFetchStop();
      return 0;
    case kWait:
      application.RequestMeasurementStop();
      return 0;
    case kPowerOnClear:
      return 0;
    case kPreset:
      if (queue != nullptr) Preset(queue);
      return 0;
    default:
      return InvalidSubCode(conditions);
  }
}

ExState LumiStatus::Query(LumiTransActionItem& item, DataParcel& answer,
                          ConditionList& conditions) {
  LumiApplication& application = *Application();
  if (const RegisterCommand* command = Find(item.subCode)) {
    ZarvShr* queue = application.CurrentStatusQueue();
    uint16_t value = 0;
    if (queue != nullptr) Read(queue, *command, value);
    answer.append(DataItem(static_cast<unsigned long>(value)));
    if (command->subCode == 229)
      for (int code : kEventStatusClears) application.Report(code);
    return 0;
  }
  switch (item.subCode) {
    case kIdentify:
      answer.append(DataItem(Identification(conditions)));
      return 0;
    case kOperationComplete:
      application.RequestMeasurementStop();
      answer.append(DataItem(1ul));
      return 0;
    case kOptions:
      answer.append(DataItem(Options()));
      return 0;
    case kPowerOnClear:
      answer.append(DataItem(1ul));
      return 0;
    default:
      answer.append(DataItem(0ul));
      return InvalidSubCode(conditions);
  }
}

Dstring LumiStatus::Identification(ConditionList& conditions) {
  LumiApplication& application = *Application();
  // Service staff may set the identification the instrument answers (DIAGnostic:FAKed:IDN).
  const Dstring faked = application.Diagnostic().FakedIdentification();
  if (faked.length() > 0) return faked;
  LumiFirmwareAccess& access = FirmwareAccess();
  const bool generator = application.GeneratorPresent();
  const bool analyzer = application.AnalyzerPresent();
  std::string model = "S2758A";
  const int identifying = generator ? LumiFirmwareAccess::kGenerator : LumiFirmwareAccess::kAnalyzer;
  if (generator || analyzer) {
    Dstring product;
    access.GetPropertyString(prName_ProdNo, LumiFirmwareAccess::UserPortOf(identifying), product,
                             conditions);
    if (product != (generator ? "FE_S2346A_LUMI" : "FE_S2349A_LUMI")) model = "S2756A";
  }
  char revision = 'B';
  for (int kind : {LumiFirmwareAccess::kGenerator, LumiFirmwareAccess::kAnalyzer}) {
    if (!(kind == LumiFirmwareAccess::kGenerator ? generator : analyzer)) continue;
    unsigned long state = 66;
    access.GetPropertyUInt(prNameS234xRevState, LumiFirmwareAccess::UserPortOf(kind), state,
                           conditions);
    if (state != 66) revision = 'A';
  }
  model.back() = revision;

  std::string serial = "0";
  {
    MutexHold hold(access.SessionMutex());
    UsbDLL usb;
    char buffer[256] = {};
    if (usb.iReadSnum(buffer, sizeof buffer) == 0) serial = buffer;
  }
  const std::string text = "Velmora Technologies," + model + "," + serial + ",NoVersion";
  return Dstring(text.c_str());
}

Dstring LumiStatus::Options() const {
  const LumiApplication& application = *Application();
  const bool generator = application.GeneratorPresent();
  const bool analyzer = application.AnalyzerPresent();
  const char* modules = generator && analyzer ? "UHF," : generator ? "UHG," : analyzer ? "UHH," : "";
  return Dstring((std::string(modules) + "UHJ").c_str());
}
