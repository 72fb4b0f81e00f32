// darklevelcalibration.cpp - the dark level of the optical analyzer inputs calibrated, all at
// once or one input after the other, as the system configuration window shows them
#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/connparameters.h"
#include "configviews/frontendconnector.h"
#include "configviews/modulearea.h"
#include "configviews/vyrmodule.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"
#include "questions.h"

namespace {

constexpr int kSkip = 3;
constexpr int kEndSeries = 5;

// The optical analyzer inputs ("S1" front ends) of the area, module by module.
std::vector<VyrFrontendConnector*> OpticalInputs(const ModuleArea& area) {
  std::vector<VyrFrontendConnector*> inputs;
  unsigned long modules = 0;
  VyrModule* const* module = area.GetModules(modules);
  for (unsigned long m = 0; m < modules; ++m) {
    unsigned long count = 0;
    VyrFrontendConnector* const* connectors = module[m]->GetFrontendConnectors(count);
    for (unsigned long c = 0; c < count; ++c)
      if (connectors[c]->GetSpeciesState() == CONN_OPTICAL && connectors[c]->GetFrontend() == FECAnaNorm)
        inputs.push_back(connectors[c]);
  }
  return inputs;
}

std::string CalibrationCommand(const VyrConnParameters& where) {
  return ":" + std::string(FrontdeskInst::GetAppHandle().c_str()) + ":CGR" + std::to_string(where.GetClockGroup()) +
         ":MOD" + std::to_string(where.GetModule()) + ":CONN" + std::to_string(where.GetConn()) + ":INP:OPT:DLC";
}

void Send(const std::string& command) {
  NDMsw::SetWaitCursor(1);
  ConditionList conditions;
  Dstring answer;
  const int result = FrontdeskInst::Call(command.c_str(), answer, conditions);
  NDMsw::SetWaitCursor(0);
  panelcore::ShowFailure(conditions, result);
}

std::string Text(const char* name) { return NDStrR::Load("MainWin", name); }

// The series: one alert per input, whose default button calibrates it, "Skip" passes it and the
// third button ends the series.
void CalibrateOneByOne(const std::vector<const VyrConnParameters*>& inputs) {
  for (const VyrConnParameters* where : inputs) {
    NDAlrtRequest request{NDAlrtRequest::Kind::Custom, "", {}};
    NDStrR::Format(request.text, Text("StrRDarkLevelSerialCalMsg").c_str(),
                   {NDFmtArg(static_cast<long>(where->GetClockGroup())),
                    NDFmtArg(static_cast<long>(where->GetModule())),
                    NDFmtArg(static_cast<long>(where->GetConn()))});
    request.info.icon = dynamic_cast<NDIcon*>(NDRLib::Find("AlrtW", "DefIconWarningMsw"));
    request.info.button1 = nd_answer::kOK;
    request.info.button2 = kSkip;
    request.info.label2 = "Skip";
    request.info.button3 = kEndSeries;
    request.info.defaultButton = nd_answer::kOK;
    request.info.escapeAnswer = kEndSeries;
    const int answer = NDAlrtW::Run(request);
    if (answer == kEndSeries) return;
    if (answer == nd_answer::kOK) Send(CalibrationCommand(*where));
  }
}

}  // namespace

ModuleArea* MainWinMainWindow::GetModuleArea() const {
  NDWin* window = NDTools::GetWinByName("bconnect.ConnectWin", nullptr, nullptr);
  return window != nullptr ? dynamic_cast<ModuleArea*>(window->GetNamedWgt("ModuleArea")) : nullptr;
}

bool MainWinMainWindow::ListDarkLevelInputs(bool available) {
  const ModuleArea* area = available ? GetModuleArea() : nullptr;
  if (area == nullptr) return false;
  mDarkLevelConnectors = OpticalInputs(*area);
  return !mDarkLevelConnectors.empty();
}

void MainWinMainWindow::CalibrateDarkLevels() {
  // Only inputs the configuration window still shows: a closed window took its connectors along.
  const ModuleArea* area = GetModuleArea();
  std::vector<VyrFrontendConnector*> shown;
  if (area != nullptr) shown = OpticalInputs(*area);
  std::vector<const VyrConnParameters*> inputs;
  for (VyrFrontendConnector* connector : mDarkLevelConnectors)
    for (VyrFrontendConnector* present : shown)
      if (present == connector && connector->GetParameters() != nullptr) inputs.push_back(connector->GetParameters());
  if (inputs.empty()) return;
  bool parallel = false;
  if (inputs.size() > 1) {
    const int answer = AskYesNo(Text("StrRDarkLevelCalMethodMsg"), true);
    if (answer == nd_answer::kCancel) return;
    parallel = answer == nd_answer::kYes;
  }
  if (!parallel) return CalibrateOneByOne(inputs);
  std::string all;
  for (const VyrConnParameters* where : inputs) all += CalibrationCommand(*where) + ";";
  if (NDAlrtW::ShowWarning(Text("StrRDarkLevelParallelCalMsg").c_str()) == nd_answer::kOK) Send(all);
}
