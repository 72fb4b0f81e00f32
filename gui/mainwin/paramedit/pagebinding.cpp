// pagebinding.cpp - binding the parameter editor's pages to a resource: every data widget gets
// the resource's command path (or the application handle) as the base of its program header,
// controls the front end lacks are disabled, and the arm modes follow the instrument
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "configviews/diagrams.h"
#include "configviews/extclkinpmeas.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndcbox.h"
#include "oikit/ndnbook.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparfield.h"
#include "parser/parseroutput.h"

namespace {

// A command name that a front end without the capability does not bind: the widgets named are
// disabled instead.
struct MissingCapability {
  const char* const* commands;
  unsigned (CFrontendInfo::*has)() const;
  const char* const* disabled;
};

const char* const kRiseFallCmds[] = {":PULS:TRAN", nullptr};
const char* const kRiseFallWgts[] = {"VyrParEdRiseFallTime", "TAreaRiseFallTime", nullptr};
const char* const kWidthCmds[] = {":PULS:WIDT", ":PULS:DCYC", ":PULS:HOLD", nullptr};
const char* const kWidthWgts[] = {"VyrParEdWidth", "VyrParEdDutyCycle", "VyrDsRButHoldWidth",
                                  "VyrDsRButHoldDutyCycle", "TAreaWidth", "TAreaDutyCycle", nullptr};
const char* const kCompCmds[] = {":OUTP:CST", nullptr};
const char* const kCompWgts[] = {"VyrDsRBut_OutOn", "VyrDsRBut_OutOff", "TArea_Out", nullptr};
const char* const kPolarityCmds[] = {":OUTP:POL", nullptr};
const char* const kPolarityWgts[] = {"VyrDsRButPolarityNormal", "VyrDsRButPolarityInverted", "TAreaPolarity", nullptr};
const char* const kCacCmds[] = {":PULS:TRAN:CAC", ":VOLT:CAC:LOW", nullptr};

const MissingCapability kEditCapabilities[] = {
    {kRiseFallCmds, &CFrontendInfo::HasRiseFall, kRiseFallWgts},
    {kWidthCmds, &CFrontendInfo::HasWidth, kWidthWgts},
};
// The hold choice between width and duty cycle is the width's too.
const MissingCapability kRadioCapabilities[] = {
    {kWidthCmds, &CFrontendInfo::HasWidth, kWidthWgts},
    {kCompCmds, &CFrontendInfo::HasComp, kCompWgts},
    {kPolarityCmds, &CFrontendInfo::HasPolarity, kPolarityWgts},
};

bool Listed(const char* command, const char* const* list) {
  for (; *list != nullptr; ++list)
    if (std::strcmp(command, *list) == 0) return true;
  return false;
}

// The base of a widget's program header: the application handle for the global ":SGEN" commands.
Dstring BaseFor(const char* command, const Dstring& path) {
  if (std::strlen(command) > 5 && std::strncmp(command, ":SGEN", 5) == 0) return ":" + FrontdeskInst::GetAppHandle();
  return path;
}

// Binds a widget of class Bound that has a command name; false for a widget of another class.
template <class Bound>
bool BindAny(NDWgt* wgt, const Dstring& path, int& result, ConditionList& conditions) {
  auto* bound = dynamic_cast<Bound*>(wgt);
  if (bound == nullptr) return false;
  if (*bound->GetDsCmdName() != '\0')
    result = bound->SetDsBaseName(BaseFor(bound->GetDsCmdName(), path).c_str(), conditions);
  return true;
}

struct ArmMode {
  const char* answer;
  const char* button;
};
const ArmMode kArmModes[] = {{"IMM", "VyrDsRButImmediate"},
                             {"GAT", "VyrDsRButGated"},
                             {"STAR", "VyrDsRButStart"},
                             {"STOP", "VyrDsRButStop"}};

}  // namespace

unsigned ParameditParamEdWin::ModuleHasOption(const char* model, const char* option, const char* answer) {
  if (model == nullptr || option == nullptr || answer == nullptr || *answer == '\0') return 0;
  const char* text = answer + 1;
  const char* delimiter = std::strpbrk(text, "#,)");
  if (delimiter == nullptr) return 0;
  if (*delimiter != '#') return *option == '\0' ? 1 : 0;
  if (std::strlen(model) != static_cast<std::size_t>(delimiter - text) ||
      std::strncmp(text, model, static_cast<std::size_t>(delimiter - text)) != 0)
    return 0;
  while (*delimiter == '#') {
    const char* start = delimiter + 1;
    const char* end = std::strpbrk(start, "#,)");
    if (end == nullptr) return 0;
    if (std::strlen(option) == static_cast<std::size_t>(end - start) &&
        std::strncmp(start, option, static_cast<std::size_t>(end - start)) == 0)
      return 1;
    delimiter = end;
  }
  return 0;
}

int ParameditParamEdWin::SetResource(const Dstring& layout, const Dstring& path, ParameditResType type,
                                     NDPanel* page, ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::SetResource", conditions);
  if (int result = blocker.Block()) return result;
  if (page == nullptr) return 0;
  auto disable = [this](const char* const* names) {
    for (; *names != nullptr; ++names)
      if (NDWgt* wgt = FindWgt(*names)) {
        wgt->Disable();
        mLacking.push_back(wgt);
      }
  };
  auto lacks = [this, &disable](const char* command, const MissingCapability* begin, const MissingCapability* end) {
    for (const MissingCapability* c = begin; c != end; ++c)
      if (Listed(command, c->commands) && (mRecord.get()->*c->has)() == 0) {
        disable(c->disabled);
        return true;
      }
    return false;
  };
  for (int i = 0; i < page->GetWgtCount(); ++i) {
    NDWgt* wgt = page->GetWgt(i);
    if (*wgt->GetName() == '@') continue;
    int result = 0;
    if (auto* edit = dynamic_cast<VyrParEd*>(wgt)) {
      const char* command = edit->GetDsCmdName();
      if (*command == '\0' || lacks(command, std::begin(kEditCapabilities), std::end(kEditCapabilities))) continue;
      if (Listed(command, kCacCmds) && mRecord->HasAnal() == 0) {
        if (mNBook != nullptr && FindWgt("TAreaCAC") != nullptr) mNBook->EnablePage(2, 0);
        continue;
      }
      result = edit->SetDsBaseName(BaseFor(command, path).c_str(), conditions);
    } else if (auto* radio = dynamic_cast<VyrDsRBut*>(wgt)) {
      const char* command = radio->GetDsCmdName();
      if (*command == '\0' || lacks(command, std::begin(kRadioCapabilities), std::end(kRadioCapabilities))) continue;
      result = radio->SetDsBaseName(BaseFor(command, path).c_str(), conditions);
    } else if (BindAny<VyrParLb>(wgt, path, result, conditions) || BindAny<VyrDsCBut>(wgt, path, result, conditions) ||
               BindAny<VyrDsCBox>(wgt, path, result, conditions) || BindAny<VyrDsSlidr>(wgt, path, result, conditions)) {
      // bound (or left unbound without a command name)
    } else if (auto* measure = dynamic_cast<ExtClkInpMeas*>(wgt)) {
      // The owner first, so that the button's first reading already reaches the page.
      measure->SetOwner(this);
      result = measure->SetDsBaseName((":" + FrontdeskInst::GetAppHandle()).c_str(), conditions);
    } else if (auto* subClock = dynamic_cast<SubClkOutDiagram*>(wgt)) {
      result = subClock->SetDsBaseName(path.c_str(), conditions);
    } else if (auto* clockInput = dynamic_cast<ExtClkInpDiagram*>(wgt)) {
      result = clockInput->SetDsBaseName(path.c_str(), conditions);
    } else if (auto* panel = dynamic_cast<NDPanel*>(wgt)) {
      result = SetResource(layout, path, type, panel, conditions);
    }
    if (result != 0) return result;
  }
  return 0;
}

int ParameditParamEdWin::UpdateArmModes(ConditionList& conditions) {
  NDWgt* buttons[std::size(kArmModes)];
  bool any = false;
  for (std::size_t i = 0; i < std::size(kArmModes); ++i) {
    buttons[i] = FindWgt(kArmModes[i].button);
    any = any || buttons[i] != nullptr;
    if (buttons[i] != nullptr) buttons[i]->Disable();
  }
  if (!any) return 0;
  Dstring answer;
  if (int result = FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:ARM:LIST?", answer, conditions))
    return result;
  DataParcel modes;
  ParserOutput reader(answer, conditions);
  if (reader.Parse(modes) < 0) modes.length(0);
  for (unsigned long m = 0; m < modes.length(); ++m)
    for (std::size_t i = 0; i < std::size(kArmModes); ++i)
      if (buttons[i] != nullptr && modes[m].s() == kArmModes[i].answer) buttons[i]->Enable();
  return 0;
}

int ParameditParamEdWin::ReconfigurePages(ConditionList& conditions) {
  const auto type = static_cast<ParameditResType>(mInfo->GetResType());
  const Dstring path = mInfo->GetCmdPath().data();
  const Dstring layout = OwnLayoutName();
  mLacking.clear();
  if (int result = FindCacPageAvailable(conditions)) return result;
  if (int result = InitConverterVoltage(type, path, conditions)) return result;
  if (int result = ArrangeSpeciesPages(conditions)) return result;
  if (int result = InitOpticOptionLabels(type, path, conditions)) return result;
  if (mNBook != nullptr) {
    // The page panels are the notebook's widgets, also before it made them its pages.
    for (int p = 0; p < mNBook->GetWgtCount(); ++p) {
      if (int result =
              SetResource(layout, PagePath(p, path), type, dynamic_cast<NDPanel*>(mNBook->GetWgt(p)), conditions))
        return result;
      if (IsInitialized() != 0) SelectCurrentResource();
    }
  }
  ShowCacPage();
  if (int result = UpdateArmModes(conditions)) return result;
  if (int result = InitTerminations(path, conditions)) return result;
  if (mProcsRegistered == 0) RegisterNfyProcs();
  if (int result = InitClockRefPanelSource(conditions)) return result;
  if (IsInitialized() != 0) {
    // Another resource of the same layout may offer other families.
    if (int result = InitLevelsAndRunMode(conditions)) return result;
    if (int result = InitDelayPages(conditions)) return result;
    ActivateLabelledPage();
  }
  return 0;
}

int ParameditParamEdWin::InitLevelsAndRunMode(ConditionList& conditions) {
  if (int result = InitPredefinedLevels(conditions)) return result;
  if (int result = EvaluateLevels(conditions)) return result;
  if (int result = InitRunMode(conditions)) return result;
  ShowPageTitles();
  return InitClockLevels(conditions);
}

void ParameditParamEdWin::ShowPageTitles() {
  if (mRecord == nullptr) return;
  for (const char* name : {"TAreaTiming", "TAreaInOut", "TAreaCAC", "TAreaDelayCtrl", "TAreaExtras", "TAreaOpticLevels"})
    if (NDWgt* title = FindWgt(name)) title->SetLabel(mRecord->GetPageLabel().c_str());
}

void ParameditParamEdWin::ActivateLabelledPage() {
  if (mNBook == nullptr) return;
  int firstEnabled = -1;
  for (int p = 0; p < mNBook->GetPageCount(); ++p) {
    if (mNBook->IsPageEnabled(p) == 0) continue;
    if (firstEnabled < 0) firstEnabled = p;
    if (mCurrentPageLabel == mNBook->GetPage(p)->GetLabel()) {
      mNBook->ActivatePage(p);
      return;
    }
  }
  if (firstEnabled >= 0) mNBook->ActivatePage(firstEnabled);
}
