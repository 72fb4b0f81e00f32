// modulesyncdlg.cpp - the module synchronisation dialog
#include "sequences/modulesyncdlg.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "guidebook/ndhelp.h"
#include "memberhandler.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "oikit/ndspanl.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/fwblocker.h"
#include "panelcore/statesources.h"
#include "sequences/propertywidgets.h"
#include "sequences/cutils.h"
#include "sequences/syncavailable.h"
#include "showfailure.h"

namespace {

using SyncDlg = SynceditModuleSyncDlg;

const char* const kThresholdTexts[] = {"1.0E-4", "1.0E-5", "1.0E-6", "1.0E-7", "1.0E-8", "1.0E-9"};
const char* const kAccuracyTexts[] = {"1.0E-2", "2.0E-2", "5.0E-2", "1.0E-1", "2.0E-1"};
constexpr int kMostStages = 8;
constexpr unsigned kFewestOutputs = 2;
constexpr unsigned kMostOutputs = 128;
// The widgets the rewiring architecture enables as one.
const char* const kArchitectureWidgets[] = {
    "PanelDeMuxRewiringArchitecture",         "TAreaDeMuxRewiringArchitectureStages",
    "CBoxDeMuxRewiringArchitectureStages",    "TAreaDeMuxRewiringArchitectureStage",
    "TAreaDeMuxRewiringArchitectureOutputs",  "SPanlDeMuxRewiringArchitectureOutputs"};

NDWgt* FindNamed(const NDPanel* panel, const char* name) {
  for (int i = 0; i < panel->GetWgtCount(); ++i) {
    NDWgt* wgt = panel->GetWgt(i);
    if (std::string(wgt->GetName()) == name) return wgt;
    if (wgt->IsPanel()) {
      if (NDWgt* inner = FindNamed(static_cast<NDPanel*>(wgt), name)) return inner;
    }
  }
  return nullptr;
}

// Fills a box whose element index is its identifier.
void FillIndexed(NDCBox* box, const char* const* labels, int count) {
  if (box == nullptr) return;
  box->RemoveAllElts();
  for (int i = 0; i < count; ++i) box->AppendElt(labels[i], i);
}

}  // namespace

// One row of the outputs per stage: a copy of the template row with its stage and outputs.
class SynceditModuleSyncDlg::OutputsPerStageListEntry {
public:
  OutputsPerStageListEntry(SynceditModuleSyncDlg* dialog, NDPanel* row, unsigned stage, unsigned outputs)
      : mDialog(dialog), mStage(stage), mOutputs(outputs) {
    mStageArea = row->GetNamedWgt("TAreaDeMuxRewiringArchitectureOutputs1Stage");
    mBox = dynamic_cast<NDCBox*>(row->GetNamedWgt("CBoxDeMuxRewiringArchitectureOutputs1Outputs"));
    if (mStageArea != nullptr) {
      Dstring label;
      label.sprintf("Stage%u", stage);
      mStageArea->SetLabel(label.c_str());
    }
    if (mBox == nullptr) return;
    mBox->SetNfyHandler(NDCBox::kNfyEltSelected, EltSelected, this);
    mBox->RemoveAllElts();
    for (unsigned n = kFewestOutputs; n <= kMostOutputs; ++n) {
      Dstring label;
      label.sprintf("%u", n);
      mBox->AppendElt(label.c_str(), static_cast<int>(n));
    }
    if (outputs >= kFewestOutputs && outputs <= kMostOutputs) mBox->SelectElt(static_cast<int>(outputs - kFewestOutputs), 0);
  }
  unsigned Outputs() const { return mOutputs; }
  NDCBox* Box() const { return mBox; }

private:
  static int EltSelected(NDRes* source, int nfy, void*) {
    auto* entry = static_cast<OutputsPerStageListEntry*>(source->GetNfyHandlerClientData(nfy));
    if (entry->mBox->GetCurElt() == ND_NOT_FOUND) return 0;
    entry->mOutputs = static_cast<unsigned>(entry->mBox->GetCurElt()) + kFewestOutputs;
    entry->mDialog->setOutputsPerStage(entry->mStage, entry->mOutputs);
    return 0;
  }
  SynceditModuleSyncDlg* mDialog;
  NDWgt* mStageArea = nullptr;
  NDCBox* mBox = nullptr;
  unsigned mStage;
  unsigned mOutputs;
};

SynceditModuleSyncDlg::SynceditModuleSyncDlg(XFER_BUF* buffer, unsigned flag) : NDWin("syncedit", "ModuleSyncDlg") {
  SwapXferBuffers(buffer, 1);
  mFlag = flag;
  const struct {
    const char* name;
    int nfy;
    NDNfyProc proc;
  } bindings[] = {
      {"RButAutoBitSync", NDCBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitRButAutoBitSync>},
      {"CButWithAutoPhaseAlignment", NDCBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitCButWithAutoPhaseAlignment>},
      {"RButFastBitSync", NDCBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitRButFastBitSync>},
      {"RButAutoDelayAlign", NDCBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitRButAutoDelayAlign>},
      {"CButAutoPolaritySelect", NDCBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitCButAutoPolaritySelect>},
      {"RButDeMuxRewiringStateOn", NDCBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitRButDeMuxRewiringStateOn>},
      {"RButDeMuxRewiringStateOff", NDCBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitRButDeMuxRewiringStateOff>},
      {"RButDeMuxRewiringStrategyAutomatic", NDCBut::kNfyHit,
       CallWindowMember<SyncDlg, &SyncDlg::HitRButDeMuxRewiringStrategyAutomatic>},
      {"RButDeMuxRewiringStrategyTerminalRoundtrip", NDCBut::kNfyHit,
       CallWindowMember<SyncDlg, &SyncDlg::HitRButDeMuxRewiringStrategyTerminalRoundtrip>},
      {"RButDeMuxRewiringStrategyTraceDetection", NDCBut::kNfyHit,
       CallWindowMember<SyncDlg, &SyncDlg::HitRButDeMuxRewiringStrategyTraceDetection>},
      {"CButDeMuxRewiringVerifyRewiring", NDCBut::kNfyHit,
       CallWindowMember<SyncDlg, &SyncDlg::HitCButDeMuxRewiringVerifyRewiring>},
      {"CBoxDeMuxRewiringArchitectureStages", NDCBox::kNfyEltSelected,
       CallWindowMember<SyncDlg, &SyncDlg::EltSelectedCBoxDeMuxRewiringArchitectureStages>},
      {"PButOk", NDPBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitPButOk>},
      {"PButCancel", NDPBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitPButCancel>},
      {"PButHelp", NDPBut::kNfyHit, CallWindowMember<SyncDlg, &SyncDlg::HitPButHelp>},
  };
  for (const auto& b : bindings) {
    if (NDWgt* wgt = Wgt(b.name)) wgt->SetNfyHandler(b.nfy, b.proc, this);
  }
}

SynceditModuleSyncDlg::~SynceditModuleSyncDlg() = default;

void* SynceditModuleSyncDlg::LoadProcess(unsigned flag, XFER_BUF* buffer) {
  ConditionList conditions;
  FWBlocker blocker("SynceditModuleSyncDlg::LoadProcess", conditions);
  if (blocker.Block() != 0) return nullptr;
  SynceditModuleSyncDlg dialog(buffer, flag);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return result;
}

NDWgt* SynceditModuleSyncDlg::Wgt(const char* name) const { return FindNamed(this, name); }

unsigned SynceditModuleSyncDlg::Selected(const char* name) const {
  return IsChecked(dynamic_cast<const NDCBut*>(Wgt(name)));
}

unsigned SynceditModuleSyncDlg::SwapXferBuffers(XFER_BUF* buffer, unsigned direction) {
  ConditionList conditions;
  if (direction != 0) {
    mCallerBuffer = buffer;
    if (buffer != nullptr)
      mBuffer = *buffer;
    else
      ShowFailure(LoadXferBuffer(mBuffer, conditions), conditions);
    return 1;
  }
  if (mCallerBuffer != nullptr) {
    *mCallerBuffer = mBuffer;
    return 1;
  }
  ShowFailure(DownloadXferBuffer(mBuffer, conditions), conditions);
  return 0;
}

unsigned SynceditModuleSyncDlg::IsSyncAvailable(int& result, ConditionList& conditions) {
  return ::IsSyncAvailable(result, conditions);
}

unsigned SynceditModuleSyncDlg::IsAutoPolaritySelectAvailable(int& result, ConditionList& conditions) {
  return ::IsAutoPolaritySelectAvailable(result, conditions);
}

int SynceditModuleSyncDlg::LoadXferBuffer(XFER_BUF& buffer, ConditionList& conditions) {
  return LoadSyncSettings(buffer, conditions);
}

int SynceditModuleSyncDlg::DownloadXferBuffer(XFER_BUF& buffer, ConditionList& conditions) {
  return DownloadSyncSettings(buffer, conditions);
}

void SynceditModuleSyncDlg::NfyInit() {
  NDWin::NfyInit();
  ConditionList conditions;
  int result = 0;
  mAutoPolaritySelectAvailable = IsAutoPolaritySelectAvailable(result, conditions);
  const char* mode = mBuffer.syncMode == 0 ? "RButAutoBitSync" : mBuffer.syncMode == 1 ? "RButFastBitSync" : "RButAutoDelayAlign";
  SetChecked(dynamic_cast<NDCBut*>(Wgt(mode)), true);
  SetChecked(dynamic_cast<NDCBut*>(Wgt("CButWithAutoPhaseAlignment")), mBuffer.withAutoPhaseAlignment != 0);
  auto* threshold = dynamic_cast<NDCBox*>(Wgt("CBoxBitErrorRateThreshold"));
  auto* accuracy = dynamic_cast<NDCBox*>(Wgt("CBoxPhaseAccuracy"));
  FillIndexed(threshold, kThresholdTexts, 6);
  FillIndexed(accuracy, kAccuracyTexts, 5);
  if (threshold != nullptr && mBuffer.bitErrorRateThreshold >= 0 && mBuffer.bitErrorRateThreshold < 6)
    threshold->SelectElt(mBuffer.bitErrorRateThreshold, 0);
  if (accuracy != nullptr && mBuffer.phaseAccuracy >= 0 && mBuffer.phaseAccuracy < 5)
    accuracy->SelectElt(mBuffer.phaseAccuracy, 0);
  SetChecked(dynamic_cast<NDCBut*>(Wgt("CButAutoPolaritySelect")), mBuffer.autoPolaritySelect == 1);
  SetChecked(dynamic_cast<NDCBut*>(Wgt(mBuffer.deMuxRewiringState == 1 ? "RButDeMuxRewiringStateOn"
                                                                       : "RButDeMuxRewiringStateOff")),
             true);
  const char* const strategies[] = {"RButDeMuxRewiringStrategyAutomatic", "RButDeMuxRewiringStrategyTerminalRoundtrip",
                                    "RButDeMuxRewiringStrategyTraceDetection"};
  if (mBuffer.deMuxRewiringStrategy >= 0 && mBuffer.deMuxRewiringStrategy < 3)
    SetChecked(dynamic_cast<NDCBut*>(Wgt(strategies[mBuffer.deMuxRewiringStrategy])), true);
  SetChecked(dynamic_cast<NDCBut*>(Wgt("CButDeMuxRewiringVerifyRewiring")), mBuffer.deMuxRewiringVerify != 0);
  if (auto* stages = dynamic_cast<NDCBox*>(Wgt("CBoxDeMuxRewiringArchitectureStages"))) {
    stages->RemoveAllElts();
    for (int n = 1; n <= kMostStages; ++n) stages->AppendElt(std::to_string(n).c_str(), n);
    CUtils::NDCBoxSelectId(stages, static_cast<short>(mBuffer.deMuxStages));
  }
  refreshOutputsPerStageList();
  refreshEstimatedRewiringTime();
  DoEnabling();
  if (CoreSources::mDataPortOneLockDs != nullptr) CoreSources::mDataPortOneLockDs->RegisterProc(_NfyDataPortLock, this);
  DoEnabling();
}

void SynceditModuleSyncDlg::NfyEnd() {
  if (CoreSources::mDataPortOneLockDs != nullptr) CoreSources::mDataPortOneLockDs->UnregisterProc(_NfyDataPortLock, this);
  DestroyEntries();
  NDWin::NfyEnd();
}

int SynceditModuleSyncDlg::_NfyDataPortLock(VyrDs*, void* client, ConditionList&) {
  return static_cast<SynceditModuleSyncDlg*>(client)->NfyViewDataUpdatedDataPortOneLockState();
}

int SynceditModuleSyncDlg::NfyViewDataUpdatedDataPortOneLockState() {
  DoEnabling();
  return 0;
}

void SynceditModuleSyncDlg::DoEnabling() {
  const bool unlocked =
      CoreSources::mDataPortOneLockDs == nullptr || CoreSources::mDataPortOneLockDs->GetState() == DataPortFree;
  const bool autoBitSync = Selected("RButAutoBitSync") != 0;
  const bool fastBitSync = Selected("RButFastBitSync") != 0;
  const bool phaseAlignment = Selected("CButWithAutoPhaseAlignment") != 0;
  const bool rewiring = Selected("RButDeMuxRewiringStateOn") != 0;
  EnableWidget(Wgt("CButWithAutoPhaseAlignment"), autoBitSync && unlocked);
  const bool accuracy = !fastBitSync && !(autoBitSync && !phaseAlignment);
  EnableWidget(Wgt("TArea2"), accuracy);
  EnableWidget(Wgt("CBoxPhaseAccuracy"), accuracy);
  EnableWidget(Wgt("TArea1"), !fastBitSync);
  EnableWidget(Wgt("CBoxBitErrorRateThreshold"), !fastBitSync);
  EnableWidget(Wgt("CButAutoPolaritySelect"), !fastBitSync && mAutoPolaritySelectAvailable != 0);
  for (const char* name :
       {"RButAutoDelayAlign", "PanelDeMuxRewiringState", "RButDeMuxRewiringStateOn", "RButDeMuxRewiringStateOff"})
    EnableWidget(Wgt(name), unlocked);
  for (const char* name : kArchitectureWidgets) EnableWidget(Wgt(name), unlocked && rewiring);
  for (const auto& entry : mEntries) EnableWidget(entry->Box(), unlocked && rewiring);
}

void SynceditModuleSyncDlg::HitRButAutoBitSync() { DoEnabling(); }
void SynceditModuleSyncDlg::HitCButWithAutoPhaseAlignment() { DoEnabling(); }
void SynceditModuleSyncDlg::HitRButFastBitSync() { DoEnabling(); }
void SynceditModuleSyncDlg::HitRButAutoDelayAlign() { DoEnabling(); }
void SynceditModuleSyncDlg::HitCButAutoPolaritySelect() { DoEnabling(); }
void SynceditModuleSyncDlg::HitRButDeMuxRewiringStateOn() { DoEnabling(); }
void SynceditModuleSyncDlg::HitRButDeMuxRewiringStateOff() { DoEnabling(); }

void SynceditModuleSyncDlg::HitRButDeMuxRewiringStrategyAutomatic() {
  mBuffer.deMuxRewiringStrategy = 0;
  refreshEstimatedRewiringTime();
}

void SynceditModuleSyncDlg::HitRButDeMuxRewiringStrategyTerminalRoundtrip() {
  mBuffer.deMuxRewiringStrategy = 1;
  refreshEstimatedRewiringTime();
}

void SynceditModuleSyncDlg::HitRButDeMuxRewiringStrategyTraceDetection() {
  mBuffer.deMuxRewiringStrategy = 2;
  refreshEstimatedRewiringTime();
}

void SynceditModuleSyncDlg::HitCButDeMuxRewiringVerifyRewiring() {
  mBuffer.deMuxRewiringVerify = mBuffer.deMuxRewiringVerify != 0 ? 0 : 1;
  refreshEstimatedRewiringTime();
}

void SynceditModuleSyncDlg::EltSelectedCBoxDeMuxRewiringArchitectureStages() {
  const auto* stages = dynamic_cast<NDCBox*>(Wgt("CBoxDeMuxRewiringArchitectureStages"));
  if (stages == nullptr || stages->GetCurElt() == ND_NOT_FOUND) return;
  mBuffer.deMuxStages = static_cast<unsigned>(stages->GetCurElt()) + 1;
  refreshEstimatedRewiringTime();
  refreshOutputsPerStageListData();
  refreshOutputsPerStageList();
}

void SynceditModuleSyncDlg::setOutputsPerStage(unsigned stage, unsigned outputs) {
  if (stage >= 1 && stage <= SyncSettings::kMaxStages) mBuffer.deMuxOutputsPerStage[stage - 1] = outputs;
  refreshEstimatedRewiringTime();
}

void SynceditModuleSyncDlg::refreshOutputsPerStageListData() {
  for (std::size_t i = 0; i < mEntries.size() && i < SyncSettings::kMaxStages; ++i)
    mBuffer.deMuxOutputsPerStage[i] = mEntries[i]->Outputs();
}

void SynceditModuleSyncDlg::DestroyEntries() {
  mEntries.clear();
  if (auto* rows = dynamic_cast<NDSPanl*>(Wgt("SPanlDeMuxRewiringArchitectureOutputs"))) {
    while (rows->GetRowCount() > 0) rows->RemoveRow(rows->GetRowCount() - 1);
  }
}

void SynceditModuleSyncDlg::refreshOutputsPerStageList() {
  DestroyEntries();
  auto* rows = dynamic_cast<NDSPanl*>(Wgt("SPanlDeMuxRewiringArchitectureOutputs"));
  if (rows == nullptr) return;
  // The window initialises before its components: the scrolled panel takes its template row now.
  if (rows->IsInitialized() == 0) rows->Init();
  for (unsigned k = 1; k <= mBuffer.deMuxStages && k <= SyncSettings::kMaxStages; ++k) {
    const int index = rows->AppendRow();
    if (index == ND_NOT_FOUND) return;
    mEntries.push_back(
        std::make_unique<OutputsPerStageListEntry>(this, rows->GetRow(index), k, mBuffer.deMuxOutputsPerStage[k - 1]));
  }
}

void SynceditModuleSyncDlg::refreshEstimatedRewiringTime() {
  const RewiringEstimate estimate = EstimateRewiring(mBuffer);
  if (NDWgt* terminals = Wgt("TAreaDeMuxRequiredTerminals")) terminals->SetLabel(estimate.terminals.c_str());
  if (NDWgt* time = Wgt("TAreaDeMuxEstimatedTime")) time->SetLabel(estimate.time.c_str());
  EnableWidget(Wgt("PButOk"), estimate.okEnabled);
}

void SynceditModuleSyncDlg::UpdateXferBuffer() {
  mBuffer.syncMode = Selected("RButAutoBitSync") != 0 ? 0 : Selected("RButFastBitSync") != 0 ? 1 : 2;
  mBuffer.withAutoPhaseAlignment = static_cast<int>(Selected("CButWithAutoPhaseAlignment"));
  mBuffer.autoPolaritySelect = static_cast<int>(Selected("CButAutoPolaritySelect"));
  mBuffer.deMuxRewiringState = static_cast<int>(Selected("RButDeMuxRewiringStateOn"));
  mBuffer.deMuxRewiringVerify = static_cast<int>(Selected("CButDeMuxRewiringVerifyRewiring"));
  if (const auto* threshold = dynamic_cast<NDCBox*>(Wgt("CBoxBitErrorRateThreshold")))
    mBuffer.bitErrorRateThreshold = threshold->GetCurElt();
  if (const auto* accuracy = dynamic_cast<NDCBox*>(Wgt("CBoxPhaseAccuracy"))) mBuffer.phaseAccuracy = accuracy->GetCurElt();
  if (Selected("RButDeMuxRewiringStrategyAutomatic") != 0) mBuffer.deMuxRewiringStrategy = 0;
  if (Selected("RButDeMuxRewiringStrategyTerminalRoundtrip") != 0) mBuffer.deMuxRewiringStrategy = 1;
  if (Selected("RButDeMuxRewiringStrategyTraceDetection") != 0) mBuffer.deMuxRewiringStrategy = 2;
  if (const auto* stages = dynamic_cast<NDCBox*>(Wgt("CBoxDeMuxRewiringArchitectureStages")))
    mBuffer.deMuxStages = static_cast<unsigned>(stages->GetCurElt() + 1);
  refreshOutputsPerStageListData();
}

void SynceditModuleSyncDlg::HitPButOk() {
  UpdateXferBuffer();
  DestroyEntries();
  void* result = SwapXferBuffers(nullptr, 0) != 0 ? static_cast<void*>(mCallerBuffer) : reinterpret_cast<void*>(1);
  EndModal(result);
}

void SynceditModuleSyncDlg::HitPButCancel() {
  DestroyEntries();
  EndModal(nullptr);
}

void SynceditModuleSyncDlg::HitPButHelp() {
  NDMsw::SetWaitCursor(1);
  NDHelp::HelpOnWindow(this);
  NDMsw::SetWaitCursor(0);
}
