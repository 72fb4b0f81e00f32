// selftest.cpp - running the modules' self tests and calibrations and answering their messages
#include "serialtester/diagnostics/selftest.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "hwengine/exportednames.h"
#include "portlayer/io_config.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/firmware/itemnumber.h"

namespace {

enum TestSub : int { kSelfTest = 277, kExecute = 278, kMessages = 279 };
// Selectors as TEST:MESSages? numbers them; TEST:EXECute? counts ALL in front of them.
enum Selector : int { kAll = -1, kGenerator = 0, kAnalyzer = 1, kGeneratorPowerOn = 2,
                      kAnalyzerPowerOn = 3, kAnalyzerCalibration = 5,
                      kAnalyzerTemperature = 9, kGeneratorCalibration = 16,
                      kGeneratorTemperature = 19 };
enum Module : int { kGeneratorModule = 0, kAnalyzerModule = 1 };
constexpr unsigned long kSelfTestCommand = 0x10000, kCalibrationCommand = 0x10120;
constexpr unsigned long kGeneratorShutDown = 1, kAnalyzerShutDown = 2;

const char* Port(int module) {
  return LumiFirmwareAccess::UserPortOf(module == kGeneratorModule ? LumiFirmwareAccess::kGenerator
                                                                   : LumiFirmwareAccess::kAnalyzer);
}

int Kind(int module) {
  return module == kGeneratorModule ? LumiFirmwareAccess::kGenerator
                                    : LumiFirmwareAccess::kAnalyzer;
}

bool Holds(const std::vector<int>& selectors, int selector) {
  return std::find(selectors.begin(), selectors.end(), selector) != selectors.end();
}

std::vector<int> Selectors(const DataParcel& parameters, int offset) {
  std::vector<int> selectors;
  for (unsigned long i = 0; i < parameters.length(); ++i)
    selectors.push_back(static_cast<int>(LumiParcelNumber(parameters, i)) - offset);
  return selectors;
}

void AppendQuoted(Dstring& text, const Dstring& piece) {
  if (text.length() > 0) text += ",";
  text += "\"";
  text += piece;
  text += "\"";
}

}  // namespace

LumiTest::LumiTest(LumiApplication* application) : LumiTransActionAware(application) {
  for (int module : {kGeneratorModule, kAnalyzerModule}) {
    selfTest_[module] = "Please start selftest first!";
    calibration_[module] = "Please start calibration first!";
    temperature_[module] = "Please start temperature test first!";
  }
}

ExState LumiTest::ReadOverheatState(ConditionList&) {
  IoConfig config;
  OverheatProtection protection = 0;
  config.Read_Lumivane_TemperatureShutdown(protection);
  overheat_ = protection;
  if (overheat_ != 0) {
    shutdownNote_ = "\"Previous instrument shutdown forced by critical temperature!\"";
    config.Write_Lumivane_TemperatureShutdown(0);
  }
  return 0;
}

bool LumiTest::Present(int module) const {
  return module == kGeneratorModule ? Application()->GeneratorPresent()
                                    : Application()->AnalyzerPresent();
}

ExState LumiTest::Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) {
  if (item.subCode == kMessages) {
    Dstring text;
    const ExState state = Messages(Selectors(item.parameters, 0), text, conditions);
    answer.append(DataItem(text));
    return state;
  }
  if (item.subCode != kSelfTest && item.subCode != kExecute)
    return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  std::vector<int> selectors = item.subCode == kSelfTest ? std::vector<int>{kAll}
                                                         : Selectors(item.parameters, 1);
  if (selectors.empty()) selectors.push_back(kAll);
  bool failed = false;
  const ExState state = RunTests(selectors, failed, conditions);
  answer.append(DataItem(failed ? 1ul : 0ul));
  return state;
}

ExState LumiTest::Check(LumiTransActionItem&, ConditionList& conditions) {
  return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

ExState LumiTest::Execute(LumiTransActionItem&, ConditionList& conditions) {
  return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

ExState LumiTest::RunTests(const std::vector<int>& selectors, bool& failed,
                           ConditionList& conditions) {
  MutexHold hold(FirmwareAccess().SessionMutex());
  failed = false;
  const bool bothSelfTests = Holds(selectors, kGenerator) && Holds(selectors, kAnalyzer);
  const bool bothCalibrations =
      Holds(selectors, kAnalyzerCalibration) && Holds(selectors, kGeneratorCalibration);
  ExState worst = 0;
  for (int selector : selectors) {
    if (worst >= 2) break;
    bool generator = false, analyzer = false, calibration = false;
    switch (selector) {
      case kAll:
        generator = analyzer = true;
        if (overheat_ != 0) failed = true;
        break;
      case kGenerator: generator = true; analyzer = bothSelfTests; break;
      case kAnalyzer: analyzer = !bothSelfTests; break;
      case kGeneratorPowerOn:
        if (Present(kGeneratorModule) && (overheat_ & kGeneratorShutDown) != 0) failed = true;
        break;
      case kAnalyzerPowerOn:
        if (Present(kAnalyzerModule) && (overheat_ & kAnalyzerShutDown) != 0) failed = true;
        break;
      case kAnalyzerCalibration: analyzer = !bothCalibrations; calibration = true; break;
      case kGeneratorCalibration:
        generator = true;
        analyzer = bothCalibrations;
        calibration = true;
        break;
      default: break;
    }
    if (generator || analyzer)
      worst = std::max(worst, RunOne(generator, analyzer, calibration, failed, conditions));
  }
  return worst;
}

ExState LumiTest::RunOne(bool generator, bool analyzer, bool calibration, bool& failed,
                         ConditionList& conditions) {
  LumiFirmwareAccess& access = FirmwareAccess();
  const bool takesPart[2] = {generator && Present(kGeneratorModule),
                             analyzer && Present(kAnalyzerModule)};
  if (!takesPart[kGeneratorModule] && !takesPart[kAnalyzerModule]) return 0;
  ExState worst = 0;
  bool stopped[2] = {false, false};
  for (int module : {kAnalyzerModule, kGeneratorModule}) {
    if (!takesPart[module] || worst >= 2) continue;
    worst = std::max(worst, access.StopModule(Kind(module), conditions));
    stopped[module] = worst < 2;
  }
  if (worst < 2) {
    worst = std::max(worst, access.BeginTransaction(conditions));
    const unsigned long command = calibration ? kCalibrationCommand : kSelfTestCommand;
    for (int module : {kGeneratorModule, kAnalyzerModule})
      if (takesPart[module] && worst < 2)
        worst = std::max(worst, access.SetPropertyItem(prName_USR_CMD, Port(module),
                                                       DataItem(command), conditions));
    worst = std::max(worst, worst < 2 ? access.EndTransaction(conditions)
                                      : access.AbortTransaction(conditions));
  }
  for (int module : {kGeneratorModule, kAnalyzerModule}) {
    if (!takesPart[module]) continue;
    Dstring message;
    worst = std::max(worst, ReadTestMessage(module, message, conditions));
    if (worst != 0) {
      if (!calibration) continue;
      // The cause goes to the calibration message, where TEST:MESSages? shows it.
      if (conditions.length() > 0) calibration_[module] = conditions[0].message;
      while (conditions.length() > 0) conditions.removeLast();
      failed = true;
      worst = 0;
    } else if (message.length() > 0) {
      (calibration ? calibration_ : selfTest_)[module] = message;
      if (message != "Offline" && message != "No error") failed = true;
    }
  }
  for (int module : {kGeneratorModule, kAnalyzerModule})
    if (stopped[module]) worst = std::max(worst, access.RestartModule(Kind(module), conditions));
  return worst;
}

ExState LumiTest::ReadTestMessage(int module, Dstring& message, ConditionList& conditions) {
  return FirmwareAccess().GetPropertyString(prName_WITH_WAIT_SELF_TEST_MSG, Port(module), message,
                                            conditions);
}

ExState LumiTest::Messages(const std::vector<int>& selectors, Dstring& text,
                           ConditionList& conditions) {
  ExState worst = 0;
  for (int selector : selectors) {
    if (worst >= 2) break;
    switch (selector) {
      case kGenerator:
      case kAnalyzer: AppendQuoted(text, selfTest_[selector]); break;
      case kAnalyzerCalibration: AppendQuoted(text, calibration_[kAnalyzerModule]); break;
      case kGeneratorCalibration: AppendQuoted(text, calibration_[kGeneratorModule]); break;
      case kAnalyzerTemperature: AppendQuoted(text, temperature_[kAnalyzerModule]); break;
      case kGeneratorTemperature: AppendQuoted(text, temperature_[kGeneratorModule]); break;
      case kGeneratorPowerOn:
      case kAnalyzerPowerOn: {
        const int module = selector == kGeneratorPowerOn ? kGeneratorModule : kAnalyzerModule;
        if (!Present(module)) {
          AppendQuoted(text, "");
          break;
        }
        const unsigned long flag = module == kGeneratorModule ? kGeneratorShutDown
                                                              : kAnalyzerShutDown;
        if ((overheat_ & flag) != 0) {
          if (text.length() > 0) text += ",";
          text += shutdownNote_;
        }
        Dstring message;
        worst = std::max(worst, FirmwareAccess().GetPropertyString(prName_PON_TEST_MSG,
                                                                   Port(module), message,
                                                                   conditions));
        if (worst < 2) AppendQuoted(text, message);
        break;
      }
      default: AppendQuoted(text, ""); break;
    }
  }
  return worst;
}
