// deskewwin.cpp - the deskew window: its widgets, marks, buttons, handlers and the opening of
// the measurement dialogs
#include "configviews/deskewwin.h"

#include "basetypes/conditionlist.h"
#include "configviews/deskewdialogs.h"
#include "deskewwidgets.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "panelcore/statesources.h"

namespace {

template <class Widget>
Widget* Named(NDWin& window, const char* path) {
  return dynamic_cast<Widget*>(window.GetNamedWgt(path));
}

}  // namespace


unsigned DeskewDeskewWin::Marks::Get(std::uint16_t index) const {
  return made && index < values.size() ? values[index] : 1;
}

void DeskewDeskewWin::Marks::Set(std::uint16_t index, unsigned value) {
  // A walk may find more connectors than the window was opened with: they come marked.
  if (index >= values.size()) values.resize(std::size_t(index) + 1, 1u);
  values[index] = value;
}

DeskewDeskewWin::DeskewDeskewWin(const char* module, const char* resource) : MDIChild(module, resource) {
  mConns.reserve(64);
  mAllGenerators.reserve(64);
  mPanelFunction = Named<NDPanel>(*this, "PanelFunction");
  mRButZeroAdjust = Named<NDRBut>(*this, "PanelFunction.RButZeroAdjust");
  mRButCableAdjust = Named<NDRBut>(*this, "PanelFunction.RButCableAdjust");
  mPanelType = Named<NDPanel>(*this, "PanelType");
  mRButGenerator = Named<NDRBut>(*this, "PanelType.RButGenerator");
  mRButAnalyser = Named<NDRBut>(*this, "PanelType.RButAnalyser");
  mDeskewPanel = Named<DeskewPan>(*this, "DeskewPanel");
  mPButMeasure = Named<NDPBut>(*this, "PButMeasure");
  mPButAll = Named<NDPBut>(*this, "PButAll");
  mPButNone = Named<NDPBut>(*this, "PButNone");
  mPButAllConn = Named<NDPBut>(*this, "PButAllConn");
  deskew::BindHit<DeskewDeskewWin, &DeskewDeskewWin::HitRButZeroAdjust>(mRButZeroAdjust, this);
  deskew::BindHit<DeskewDeskewWin, &DeskewDeskewWin::HitRButCableAdjust>(mRButCableAdjust, this);
  deskew::BindHit<DeskewDeskewWin, &DeskewDeskewWin::HitRButGenerator>(mRButGenerator, this);
  deskew::BindHit<DeskewDeskewWin, &DeskewDeskewWin::HitRButAnalyser>(mRButAnalyser, this);
  deskew::BindHit<DeskewDeskewWin, &DeskewDeskewWin::HitPButMeasure>(mPButMeasure, this);
  deskew::BindHit<DeskewDeskewWin, &DeskewDeskewWin::HitPButAll>(mPButAll, this);
  deskew::BindHit<DeskewDeskewWin, &DeskewDeskewWin::HitPButNone>(mPButNone, this);
  deskew::BindHit<DeskewDeskewWin, &DeskewDeskewWin::HitPButAllConn>(mPButAllConn, this);
  if (CoreSources::mSystemStateDs != nullptr) CoreSources::mSystemStateDs->RegisterProc(_NfySysState, this);
  if (CoreSources::mDataPortOneLockDs != nullptr)
    CoreSources::mDataPortOneLockDs->RegisterProc(_NfyDataPortOneLock, this);
}

DeskewDeskewWin::~DeskewDeskewWin() {
  if (CoreSources::mSystemStateDs != nullptr) CoreSources::mSystemStateDs->UnregisterProc(_NfySysState, this);
  if (CoreSources::mDataPortOneLockDs != nullptr)
    CoreSources::mDataPortOneLockDs->UnregisterProc(_NfyDataPortOneLock, this);
}

NDWin* DeskewDeskewWin::LoadProc(InstanceInfo* info) {
  auto* window = new DeskewDeskewWin;
  window->SetInstanceInfo(info);
  return window;
}

void DeskewDeskewWin::Register() { panelcore::SetToolWindow("deskew.DeskewWin", LoadProc, nullptr); }

int DeskewDeskewWin::_NfySysState(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<DeskewDeskewWin*>(client)->NfyViewDataUpdatedSysState(conditions);
}

int DeskewDeskewWin::_NfyDataPortOneLock(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<DeskewDeskewWin*>(client)->NfyViewDataUpdatedDataPortOneLockState(conditions);
}

void DeskewDeskewWin::ShowFailure(ConditionList& conditions, int result) {
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void DeskewDeskewWin::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("DeskewDeskewWin::NfyInit", conditions);
  const int blocked = blocker.Block();
  MDIChild::NfyInit();
  if (blocked != 0) return;
  deskew::Select(mRButCableAdjust);
  deskew::Select(mRButGenerator);
  if (mDeskewPanel == nullptr || mDeskewPanel->SetCableAdjust(conditions) != 0) return;
  if (GetConnInfo(conditions) != 0) return;
  mGeneratorMarks = {true, std::vector<unsigned>(mNumGenerators, 1u)};
  mAnalyserMarks = {true, std::vector<unsigned>(mNumAnalysers, 1u)};
  if (mDeskewPanel->BuildCompWidgets(conditions) == 0) NfyViewDataUpdatedSysState(conditions);
}

void DeskewDeskewWin::NfyEnd() {
  mConns.clear();
  mAllGenerators.clear();
  MDIChild::NfyEnd();
}

int DeskewDeskewWin::Rebuild(ConditionList& conditions) {
  mDeskewPanel->DestroyCompWidgets();
  int result = GetConnInfo(conditions);
  if (result == 0) result = mDeskewPanel->BuildCompWidgets(conditions);
  return result;
}

int DeskewDeskewWin::Relist(const char* scope, NDRBut* hit, ConditionList& conditions) {
  FWBlocker blocker(scope, conditions);
  int result = blocker.Block();
  if (result == 0 && mDeskewPanel != nullptr) {
    deskew::Select(hit);
    result = Rebuild(conditions);
    // Zero delays are measured without All Connected: the generators' rebuild takes it away again.
    if (result == 0 && hit == mRButGenerator && mRButZeroAdjust != nullptr && mRButZeroAdjust->GetState() != 0)
      EnablePButAllConn(0);
    mDeskewPanel->HitCButMeasure();
  }
  ShowFailure(conditions, result);
  return result;
}

void DeskewDeskewWin::HitRButGenerator() {
  ConditionList conditions;
  Relist("DeskewDeskewWin::HitRButGenerator", mRButGenerator, conditions);
}

void DeskewDeskewWin::HitRButAnalyser() {
  ConditionList conditions;
  Relist("DeskewDeskewWin::HitRButAnalyser", mRButAnalyser, conditions);
}

int DeskewDeskewWin::itsEvaluateDataPortOneLockState(ConditionList& conditions) {
  return Relist("DeskewDeskewWin::itsEvaluateDataPortOneLockState", nullptr, conditions);
}

int DeskewDeskewWin::NfyViewDataUpdatedDataPortOneLockState(ConditionList& conditions) {
  return mDeskewPanel != nullptr ? itsEvaluateDataPortOneLockState(conditions) : 0;
}

int DeskewDeskewWin::NfyViewDataUpdatedSysState(ConditionList&) {
  EnablePButMeasure();
  return 0;
}

void DeskewDeskewWin::HitRButZeroAdjust() {
  ConditionList conditions;
  FWBlocker blocker("DeskewDeskewWin::HitRButZeroAdjust", conditions);
  int result = blocker.Block();
  if (result == 0) {
    deskew::Select(mRButZeroAdjust);
    EnablePButAllConn(0);
    if (mDeskewPanel != nullptr) result = mDeskewPanel->SetZeroAdjust(conditions);
  }
  ShowFailure(conditions, result);
}

void DeskewDeskewWin::HitRButCableAdjust() {
  ConditionList conditions;
  FWBlocker blocker("DeskewDeskewWin::HitRButCableAdjust", conditions);
  int result = blocker.Block();
  if (result == 0) {
    deskew::Select(mRButCableAdjust);
    if (mDeskewPanel != nullptr) result = mDeskewPanel->SetCableAdjust(conditions);
  }
  ShowFailure(conditions, result);
}

void DeskewDeskewWin::HitPButAll() {
  if (mDeskewPanel != nullptr) mDeskewPanel->SelectAll();
}

void DeskewDeskewWin::HitPButNone() {
  if (mDeskewPanel != nullptr) mDeskewPanel->SelectNone();
}

void DeskewDeskewWin::HitPButAllConn() {
  ConditionList conditions;
  FWBlocker blocker("DeskewDeskewWin::HitPButAllConn", conditions);
  int result = blocker.Block();
  if (result == 0) result = GetConnInfo(conditions);
  if (result == 0 && mDeskewPanel != nullptr) {
    // Another number of connectors than the rows were built for: the rows follow the list.
    if (GetNumConns() != mDeskewPanel->mEntryCount) {
      mDeskewPanel->DestroyCompWidgets();
      result = mDeskewPanel->BuildCompWidgets(conditions);
    }
    if (result == 0) result = mDeskewPanel->CheckConnected(conditions);
  }
  ShowFailure(conditions, result);
}

void DeskewDeskewWin::HitPButMeasure() {
  ConditionList conditions;
  // Held for the whole dialog: the firmware stays blocked from its opening to its end.
  FWBlocker blocker("DeskewDeskewWin::HitPButMeasure", conditions);
  if (int result = blocker.Block()) {
    ShowFailure(conditions, result);
    return;
  }
  const bool generators = RButGeneratorIsSelected() != 0;
  const std::uint16_t count = generators ? mNumGenerators : mNumAnalysers;
  for (std::uint16_t j = 0; j < count && j < mConns.size(); ++j)
    mConns[j]->mMeasSelection = int(generators ? GetGeneratorMaskValue(j) : GetAnalyserMaskValue(j));
  // The dialog keeps its own references to the entries: a rebuild meanwhile leaves them valid.
  if (mRButZeroAdjust != nullptr && mRButZeroAdjust->GetState() != 0)
    DeskewZeroDlg::LoadProcess(mConns, mAllGenerators, mCentralClock, mNumGenerators);
  else
    DeskewCableDlg::LoadProcess(mConns, mAllGenerators, mCentralClock, mNumGenerators);
}

Dstring DeskewDeskewWin::GetDsBaseName(std::uint16_t i) const { return Conn(i) ? Conn(i)->GetDsBaseName() : Dstring(""); }
Dstring DeskewDeskewWin::GetConnLabel(std::uint16_t i) const { return Conn(i) ? Conn(i)->GetConnLabel() : Dstring(""); }
Dstring DeskewDeskewWin::GetFrontend(std::uint16_t i) const {
  return Conn(i) ? Conn(i)->GetFrontend() : Dstring(CConnData::kNoFrontend);
}
int DeskewDeskewWin::FrontendFitted(std::uint16_t i) const { return GetFrontend(i) != CConnData::kNoFrontend ? 1 : 0; }
int DeskewDeskewWin::GetMeasure(std::uint16_t i) const { return Conn(i) ? Conn(i)->mMeasSelection : 0; }
void DeskewDeskewWin::SetMeasure(std::uint16_t i, int value) {
  if (i < mConns.size()) mConns[i]->mMeasSelection = value;
}
int DeskewDeskewWin::GetModuleStatus(std::uint16_t i) const { return Conn(i) ? Conn(i)->mKind : 0; }
int DeskewDeskewWin::IsConnected(std::uint16_t i) const { return Conn(i) ? Conn(i)->mTerminalConnected : 0; }
int DeskewDeskewWin::RButGeneratorIsSelected() const { return mRButGenerator != nullptr && mRButGenerator->GetState() != 0; }
int DeskewDeskewWin::RButAnalyserIsSelected() const { return mRButAnalyser != nullptr && mRButAnalyser->GetState() != 0; }

unsigned DeskewDeskewWin::GetGeneratorMaskValue(std::uint16_t index) const { return mGeneratorMarks.Get(index); }
void DeskewDeskewWin::SetGeneratorMaskValue(std::uint16_t index, unsigned value) { mGeneratorMarks.Set(index, value); }
unsigned DeskewDeskewWin::GetAnalyserMaskValue(std::uint16_t index) const { return mAnalyserMarks.Get(index); }
void DeskewDeskewWin::SetAnalyserMaskValue(std::uint16_t index, unsigned value) { mAnalyserMarks.Set(index, value); }

void DeskewDeskewWin::EnablePButMeasure(unsigned allowed) {
  mMeasureAllowed = allowed != 0 ? 1 : 0;
  EnablePButMeasure();
}

void DeskewDeskewWin::EnablePButMeasure() {
  const bool programmable = CoreSources::mSystemStateDs != nullptr && CoreSources::mSystemStateDs->GetState() == SysProg;
  deskew::Enable(mPButMeasure, mMeasureAllowed != 0 && programmable);
}

void DeskewDeskewWin::EnablePButAllConn(unsigned enable) { deskew::Enable(mPButAllConn, enable != 0); }

void DeskewDeskewWin::EnableSelectButtons(unsigned enable) {
  for (NDPBut* button : {mPButAll, mPButNone, mPButAllConn}) deskew::Enable(button, enable != 0);
}
