// smseqeditwin.cpp - the serial tester's standard sequence editor window
#include "smseqeditwin/smseqeditwin.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "panelcore/counterguard.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/neighbours.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "sequences/csequence.h"
#include "sequences/csequtils.h"
#include "sequences/cutils.h"
#include "smseqeditwin/segmentpanel.h"

namespace {

constexpr char kWindow[] = "smseqedit.Win";
constexpr char kDetailEditor[] = "seqedit.SeqEdWin";
constexpr char kOwnTitle[] = "Standard Mode Sequence Editor";
constexpr char kDetailTitle[] = "Data/Sequence Editor";
// Port additions, deletions and renamings (of ports or terminals) check the form again.
constexpr unsigned long kPortChanges = 0x9FF;
constexpr unsigned long kFormChanges = 0x27;
// Between two columns.
constexpr short kPanelGap = 5;
constexpr unsigned long kTraceChanges = port_event::kTermAppended | port_event::kTermsDeleted | port_event::kTermMoved;

void Tell(const char* name) { NDAlrtW::ShowInfo(NDStrR::Load("smseqedit", name).c_str()); }

void TellConflict(const char* opening, const char* open) {
  Dstring text;
  text.sprintf(NDStrR::Load("smseqedit", "StrRNoEditConflictWin").c_str(), opening, open);
  NDAlrtW::ShowInfo(text.c_str());
}

bool Programming() {
  const SystemStateDs* state = CoreSources::mSystemStateDs;
  return state == nullptr || state->GetState() == SysProg;
}

void CloseSegments(unsigned*& handles, unsigned long& count) {
  ConditionList conditions;
  CUtils::CheckRval(CSeqUtils::CloseAllSegmentsInSequence(handles, count, conditions), conditions);
}

// Widgets that stay usable while the instrument runs.
bool KeptWhileRunning(const NDWgt* wgt) {
  return dynamic_cast<const NDPBut*>(wgt) != nullptr || dynamic_cast<const NDTArea*>(wgt) != nullptr ||
         dynamic_cast<const NDSb*>(wgt) != nullptr;
}

void EnableAll(NDPanel* parent, bool running) {
  for (int i = 0; i < parent->GetWgtCount(); ++i) {
    NDWgt* wgt = parent->GetWgt(i);
    if (!running || KeptWhileRunning(wgt))
      wgt->Enable();
    else
      wgt->Disable();
    if (auto* panel = dynamic_cast<NDPanel*>(wgt)) EnableAll(panel, running);
  }
}

}  // namespace

SmseqeditWin::SmseqeditWin(const char* module, const char* name) : MDIChild(module, name) {
  SetLastEditor(0);
  mPButDetailEditor = dynamic_cast<NDPBut*>(GetNamedWgt("PButDetailEditor"));
  mTAreaBlkLen = GetNamedWgt("TAreaBlkLen");
  mSTEdBlkLen = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdBlkLen"));
  mPanelSync = GetNamedWgt("PanelSync");
  mCButEnableSync = dynamic_cast<NDCBut*>(GetNamedWgt("PanelSync.CButEnableSync"));
  mSegmentPanel = GetNamedWgt("SegmentPanel");
  mSbPanels = dynamic_cast<NDSb*>(GetNamedWgt("SbPanels"));
  if (mPButDetailEditor) mPButDetailEditor->SetNfyHandler(NDPBut::kNfyHit, _HitPButDetailEditor, this);
  if (mSTEdBlkLen) mSTEdBlkLen->SetNfyHandler(NDSTEd::kNfyValidate, _ValidateSTEdBlkLen, this);
  if (mCButEnableSync) mCButEnableSync->SetNfyHandler(NDCBut::kNfyHit, _HitCButEnableSync, this);
  if (mSbPanels) mSbPanels->SetNfyHandler(NDSb::kNfyScroll, _NfyProposeScroll, this);
  mPanelSyncA = GetNamedWgt("PanelSync.PanelSyncA");
  mPanelSyncNA = GetNamedWgt("PanelSync.PanelSyncNA");
  mAutoBitSync = dynamic_cast<VyrDsRBut*>(GetSyncWgt("VyrDsRButAutoBitSync"));
  mWithAutoPhaseAlignment = dynamic_cast<VyrDsCBut*>(GetSyncWgt("VyrDsCButWithAutoPhaseAlignment"));
  mFastBitSync = dynamic_cast<VyrDsRBut*>(GetSyncWgt("VyrDsRButFastBitSync"));
  mAutoDelayAlign = dynamic_cast<VyrDsRBut*>(GetSyncWgt("VyrDsRButAutoDelayAlign"));
  mTAreaBert = GetSyncWgt("TAreaBert");
  mBitErrorRateThreshold = dynamic_cast<VyrDsCBox*>(GetSyncWgt("VyrDsCBoxBitErrorRateThreshold"));
  mTAreaPacc = GetSyncWgt("TAreaPacc");
  mPhaseAccuracy = dynamic_cast<VyrDsCBox*>(GetSyncWgt("VyrDsCBoxPhaseAccuracy"));
  mAutoPolaritySelect = dynamic_cast<VyrDsCBut*>(GetSyncWgt("VyrDsCButAutoPolaritySelect"));
  mEnableRewiring = dynamic_cast<VyrDsCBut*>(GetSyncWgt("VyrDsCButEnableRewiring"));
  mPButDeMuxRewiring = dynamic_cast<NDPBut*>(GetSyncWgt("PButDeMuxRewiring"));
  for (NDCBut* button : {static_cast<NDCBut*>(mAutoBitSync), static_cast<NDCBut*>(mWithAutoPhaseAlignment),
                         static_cast<NDCBut*>(mFastBitSync), static_cast<NDCBut*>(mAutoDelayAlign),
                         static_cast<NDCBut*>(mAutoPolaritySelect), static_cast<NDCBut*>(mEnableRewiring)})
    if (button) button->SetNfyHandler(NDCBut::kNfyHit, _HitSyncWidget, this);
  if (mPButDeMuxRewiring) mPButDeMuxRewiring->SetNfyHandler(NDPBut::kNfyHit, _HitPButDeMuxRewiring, this);
}

SmseqeditWin::~SmseqeditWin() {
  mRetired.clear();
  mPanels.clear();
}

unsigned SmseqeditWin::Open() {
  if (!Programming()) {
    NDAlrtW::ShowInfo(NDStrR::Load("paramedit", "StrRProhibitSwitchToSMSE").c_str());
    return 0;
  }
  ConditionList conditions;
  unsigned* handles = nullptr;
  unsigned long count = 0;
  if (CSeqUtils::OpenAllSegmentsInSequence(handles, count, conditions) != 0) {
    Tell("StrRNotAllSegmentOpen");
    CUtils::NDOpenWinExclusive(kDetailEditor, kWindow);
    return 0;
  }
  if (CheckSequenceForm() != 0) {
    const std::string question = NDStrR::Load("smseqedit", "StrRMustModifySeqMakeStd");
    if (NDAlrtW::ShowQuestion(question.c_str()) != nd_answer::kYes ||
        !CUtils::CheckRval(CSeqUtils::ForceStdModeSequence(conditions), conditions)) {
      CloseSegments(handles, count);
      return 0;
    }
  }
  if (IsConflictingWindowOpen(1)) {
    CloseSegments(handles, count);
    return 0;
  }
  CUtils::NDOpenWinExclusive(kWindow, kDetailEditor);
  CloseSegments(handles, count);
  return 1;
}

unsigned SmseqeditWin::IsConflictingWindowOpen(unsigned tell) {
  if (NDTools::GetWinByName("LoopGridEdit.Win", nullptr, nullptr) == nullptr) return 0;
  if (tell) TellConflict(kOwnTitle, kDetailTitle);
  return 1;
}

unsigned SmseqeditWin::IsOpenCheckConflict(const char* other) {
  if (NDTools::GetWinByName(kWindow, nullptr, nullptr) == nullptr) return 0;
  if (other != nullptr) TellConflict(other, kOwnTitle);
  return 1;
}

int SmseqeditWin::CheckSequenceForm() { return CSeqUtils::CheckSequenceForm(); }

unsigned SmseqeditWin::WasLastEditor() {
  long last = 0;
  return VolatileEnv::Exists("LastSeqEditor") && VolatileEnv::GetValue("LastSeqEditor", last) == 0 && last != 0;
}

void SmseqeditWin::SetLastEditor(long value) {
  if (value == 0 || value == 1) VolatileEnv::SetValue("LastSeqEditor", value);
}

NDWin* SmseqeditWin::LoadProc(InstanceInfo* info) {
  auto* window = new SmseqeditWin();
  window->SetInstanceInfo(info);
  return window;
}

void SmseqeditWin::Register() {
  panelcore::SetToolWindow(kWindow, LoadProc, nullptr);
  panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  neighbours.serialEditorOpen = Open;
  neighbours.serialEditorWasLastEditor = WasLastEditor;
  neighbours.serialEditorIsOpenCheckConflict = IsOpenCheckConflict;
}

CSequence* SmseqeditWin::GetSequence() { return CPortInfo::GetSequence(); }

void SmseqeditWin::NfyInit() {
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, "PDAT", kPortChanges);
  if (CSequence* sequence = GetSequence()) sequence->RegisterProc(_NfySequence, this);
  RegisterSources();
  if (CoreSources::mRunStopDs) CoreSources::mRunStopDs->RegisterProc(_NfyViewDataUpdatedRunStop, this);
  mRegistered = 1;
  MDIChild::NfyInit();
  NfyBlockSyncChanged();
  ConditionList conditions;
  if (CUtils::IsFwError(ReadSysMux(conditions))) return;
  SetupSyncPanel();
  AddSegmentPanels();
  mInitialising = 0;
  NfyPanelStateChange();
  NfyViewDataUpdatedRunStop(conditions);
  SyncAvailableNfyViewDataUpdated(conditions);
  RegisterLockSources();
}

void SmseqeditWin::RegisterSources() {
  const Dstring handle = FrontdeskInst::GetAppHandle();
  mMuxHeader = (Dstring(":") + handle + ":SGEN:GLOB:MUX").c_str();
  Dte::RegisterProc(Dstring(mMuxHeader.c_str()), _NfySysMuxUpdated, this, 0);
  mSyncHeader = (Dstring(":") + handle + ":SGEN:GLOB:SYNC").c_str();
  Dte::RegisterProc(Dstring(mSyncHeader.c_str()), _SyncAvailableNfyViewDataUpdated, this, 0);
  // Only read: the engine leaves it out of its combined writes.
  if (VyrParamDs* sync = Dte::GetDsByName(Dstring(mSyncHeader.c_str()))) sync->SetReadOnly(1);
}

void SmseqeditWin::UnregisterSources() {
  Dte::UnregisterProc(Dstring(mMuxHeader.c_str()), _NfySysMuxUpdated, this);
  Dte::UnregisterProc(Dstring(mSyncHeader.c_str()), _SyncAvailableNfyViewDataUpdated, this);
}

void SmseqeditWin::NfyEnd() {
  // A column may be the one that asked for the hand-over: it lives on, without its segment,
  // until the window goes.
  for (auto& panel : mPanels) {
    panel->Release();
    mRetired.push_back(std::move(panel));
  }
  mPanels.clear();
  if (mRegistered) {
    if (CoreSources::mRunStopDs) CoreSources::mRunStopDs->UnregisterProc(_NfyViewDataUpdatedRunStop, this);
    if (CSequence* sequence = GetSequence()) sequence->UnregisterProc(_NfySequence, this);
    CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
    UnregisterLockSources();
    UnregisterSources();
    mRegistered = 0;
  }
  MDIChild::NfyEnd();
}

int SmseqeditWin::ReadSysMux(ConditionList& conditions) {
  VyrParamDs* source = Dte::GetDsByName(Dstring(mMuxHeader.c_str()));
  if (source == nullptr) return 0;
  const int result = source->d(mSysMux, conditions);
  if (mSysMux <= 0) mSysMux = 1.0;
  return result;
}

void SmseqeditWin::HitPButDetailEditor() { CUtils::NDOpenWinExclusive(kDetailEditor, kWindow); }

unsigned SmseqeditWin::CheckRval(int result, ConditionList& conditions) const {
  if (mInitialising) return CUtils::IsFwError(result) ? 0 : 1;
  return CUtils::CheckRval(result, conditions);
}

void SmseqeditWin::HitCButEnableSync() {
  if (mInitialising || mCButEnableSync == nullptr) return;
  if (mBlockSyncUpdate) {
    DoEnabling();
    return;
  }
  ConditionList conditions;
  FWBlocker blocker("SmseqeditWin::HitCButEnableSync", conditions);
  if (blocker.Block() != 0) return;
  CSequence* sequence = GetSequence();
  if (sequence == nullptr || sequence->GetNumBlocks() == 0) return;
  {
    CounterGuard ownChange(mOwnChange);
    ToggleBlockSync(sequence, conditions);
  }
  DoEnabling();
}

void SmseqeditWin::ToggleBlockSync(CSequence* sequence, ConditionList& conditions) {
  const int wanted = mCButEnableSync->GetState();
  Dstring saved;
  sequence->asExpression(saved, conditions);
  CSeqUtils::BeginSequenceChange();
  int result = 0;
  auto step = [&](auto&& call) {
    if (!CUtils::IsFwError(result)) result = call();
  };
  if (wanted && sequence->GetNumBlocks() == 1) {
    step([&] { return sequence->CopyBlock(1, conditions); });
    step([&] { return sequence->PasteBlockBefore(1, conditions); });
    step([&] { return CSeqUtils::ClearBlockTriggers(1, conditions); });
    step([&] { return sequence->SetBlockSync(1, 1, conditions); });
  } else if (wanted) {
    step([&] { return sequence->SetBlockSync(1, 1, conditions); });
  } else {
    step([&] { return sequence->SetBlockSync(1, 0, conditions); });
    step([&] { return sequence->DeleteBlock(1, conditions); });
  }
  result = CSeqUtils::EndSequenceChange(result, this);
  if (result != 0) {
    CheckRval(result, conditions);
    // The saved sequence put back, in the model and on the instrument.
    ConditionList restore;
    if (sequence->fromExpression(saved, restore) == 0) sequence->WriteSequence(restore);
    mCButEnableSync->SetState(wanted ? 0 : 1);
  }
}

int SmseqeditWin::NfyViewDataUpdatedRunStop(ConditionList&) {
  const bool running = CUtils::IsRunning() != 0;
  if (running && mPButDetailEditor) mPButDetailEditor->SetFocus();
  EnableAll(this, running);
  if (!running) DoEnabling();
  return 0;
}

int SmseqeditWin::NfySequence(ConditionList&) {
  const CSequence* sequence = GetSequence();
  if (IsTerminated() || mOwnChange || sequence == nullptr || CUtils::IsRunning()) return 0;
  const VyrSequenceDsModificationEnum change = sequence->GetLastModification();
  if (change == SeqModBlockLength) {
    ChangeToDetailEditor(NDStrR::Load("smseqedit", "StrRExtSeqModFatal").c_str());
  } else if (change == SeqModBlockSync) {
    NfyBlockSyncChanged();
  } else if (change >= 1 && change <= 18) {
    ValidateSequenceMod();
  }
  return 0;
}

int SmseqeditWin::NfyPortInfo(unsigned long changes, ConditionList& conditions) {
  if (IsTerminated() || CUtils::IsRunning()) return 0;
  FWBlocker blocker("SmseqeditWin::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  if (changes & kFormChanges) {
    ValidateSequenceMod();
    return 0;
  }
  const auto* change = static_cast<const PortChangeRecord*>(CPortInfo::GetDsNfyData());
  if (change != nullptr && (changes & kTraceChanges) != 0)
    if (CSegmentPanel* panel = GetPanel(change->port)) return panel->NfyTraceChange(changes, change, conditions);
  return 0;
}

void SmseqeditWin::ValidateSequenceMod() {
  if (CheckSequenceForm() != 0)
    ChangeToDetailEditor(NDStrR::Load("smseqedit", "StrRExtSeqModFatal").c_str());
  else
    RebuildPanels();
}

void SmseqeditWin::ChangeToDetailEditor(const Dstring& message) {
  if (!mInitialising) NDAlrtW::ShowInfo(message.c_str());
  HitPButDetailEditor();
}

void SmseqeditWin::NfyBlockSyncChanged() {
  const CSequence* sequence = GetSequence();
  if (mCButEnableSync == nullptr || sequence == nullptr || sequence->GetNumBlocks() == 0) return;
  ++mBlockSyncUpdate;
  mCButEnableSync->SetState(sequence->GetBlockSync(1) != 0 ? 1 : 0);
  --mBlockSyncUpdate;
  DoEnabling();
}

void SmseqeditWin::RebuildPanels() {
  NfyBlockSyncChanged();
  SetupSyncPanel();
  AddSegmentPanels();
  NfyPanelStateChange();
}

void SmseqeditWin::DeletePanels() { mPanels.clear(); }

void SmseqeditWin::AddSegmentPanels() {
  const CSequence* sequence = GetSequence();
  const unsigned long ports = sequence ? sequence->GetNumPorts() : 0;
  for (unsigned long p = 1; p <= ports; ++p) mPanels.push_back(std::make_unique<CSegmentPanel>(this, p));
  CUtils::NDWgtShow(mSegmentPanel, ports == 0);
  mFirstShown = 0;
  PlacePanels();
  ConditionList conditions;
  CheckRval(NfySysMuxUpdated(conditions), conditions);
}

NDRect16 SmseqeditWin::PanelSlot() const {
  return mSegmentPanel ? mSegmentPanel->GetResBox() : NDRect16{{10, 80}, {150, 280}};
}

unsigned long SmseqeditWin::GetMaxVisiblePanels() const {
  const NDRect16 slot = PanelSlot();
  const long room = static_cast<long>(GetBox().ext.x) - slot.ori.x;
  return std::max(1L, (room + kPanelGap) / (slot.ext.x + kPanelGap));
}

void SmseqeditWin::SetupScrollBar() {
  if (mSbPanels == nullptr) return;
  const unsigned long fitting = GetMaxVisiblePanels();
  NDSbInfo info;
  info.min = 0;
  info.max = static_cast<long>(mPanels.size());
  info.thumb = static_cast<long>(fitting);
  info.pos = static_cast<long>(mFirstShown);
  mSbPanels->SetInfo(info);
  const bool scrolled = mPanels.size() > fitting;
  if (scrolled) {
    // The bar spans the columns shown.
    const long pitch = PanelSlot().ext.x + kPanelGap;
    const long width = std::max<long>(PanelSlot().ext.x, static_cast<long>(fitting) * pitch - kPanelGap);
    CUtils::NDWgtSetHeightWidth(mSbPanels, 0, static_cast<short>(width));
  }
  CUtils::NDWgtShow(mSbPanels, scrolled);
}

void SmseqeditWin::PlacePanels() {
  const unsigned long fitting = GetMaxVisiblePanels();
  SetupScrollBar();
  const NDRect16 slot = PanelSlot();
  for (std::size_t k = 0; k < mPanels.size(); ++k) {
    const bool shown = k >= mFirstShown && k < mFirstShown + fitting;
    NDRect16 box = slot;
    box.ori.x = static_cast<short>(slot.ori.x + static_cast<long>(k - mFirstShown) * (slot.ext.x + kPanelGap));
    if (shown) mPanels[k]->Place(box);
    mPanels[k]->SetVisible(shown);
  }
}

void SmseqeditWin::ScrollPanels(unsigned long first) {
  const unsigned long fitting = GetMaxVisiblePanels();
  const unsigned long last = mPanels.size() > fitting ? mPanels.size() - fitting : 0;
  mFirstShown = std::min(first, last);
  PlacePanels();
}

void SmseqeditWin::NfyPanelStateChange() {
  if (mInitialising) return;
  const bool shown = ShouldBlockLengthBeDisplayed();
  CUtils::NDWgtShow(mTAreaBlkLen, shown);
  CUtils::NDWgtShow(mSTEdBlkLen, shown);
  ShowBlockLength();
}

void SmseqeditWin::ShowBlockLength() {
  const CSequence* sequence = GetSequence();
  if (mSTEdBlkLen == nullptr || sequence == nullptr || sequence->GetNumBlocks() == 0) return;
  Dstring text;
  text.sprintf("%lu", sequence->GetBlockLength(1));
  mSTEdBlkLen->SetText(text.c_str());
}

CSegmentPanel* SmseqeditWin::GetPanel(unsigned long port) const {
  auto found = std::find_if(mPanels.begin(), mPanels.end(), [port](const auto& p) { return p->GetPortNum() == port; });
  return found != mPanels.end() ? found->get() : nullptr;
}

void SmseqeditWin::KillPanel(CSegmentPanel* panel) {
  auto found = std::find_if(mPanels.begin(), mPanels.end(), [panel](const auto& p) { return p.get() == panel; });
  if (found == mPanels.end()) return;
  panel->Release();
  panel->SetVisible(false);
  mRetired.push_back(std::move(*found));
  mPanels.erase(found);
  ScrollPanels(mFirstShown);
  NfyPanelStateChange();
}

int SmseqeditWin::_HitPButDetailEditor(NDRes* source, int nfy, void*) {
  static_cast<SmseqeditWin*>(source->GetNfyHandlerClientData(nfy))->HitPButDetailEditor();
  return 0;
}

int SmseqeditWin::_ValidateSTEdBlkLen(NDRes* source, int nfy, void* data) {
  auto* proposal = static_cast<NDSTEdValidateNfy*>(data);
  auto* window = static_cast<SmseqeditWin*>(source->GetNfyHandlerClientData(nfy));
  if (window->ValidateSTEdBlkLen(proposal->text) == 0) proposal->accept = 0;
  return 0;
}

int SmseqeditWin::_HitCButEnableSync(NDRes* source, int nfy, void*) {
  static_cast<SmseqeditWin*>(source->GetNfyHandlerClientData(nfy))->HitCButEnableSync();
  return 0;
}

int SmseqeditWin::_NfyViewDataUpdatedRunStop(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SmseqeditWin*>(client)->NfyViewDataUpdatedRunStop(conditions);
}

int SmseqeditWin::_NfySequence(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SmseqeditWin*>(client)->NfySequence(conditions);
}

int SmseqeditWin::_NfyProposeScroll(NDRes* source, int nfy, void* data) {
  const auto* info = static_cast<const NDSbInfo*>(data);
  auto* window = static_cast<SmseqeditWin*>(source->GetNfyHandlerClientData(nfy));
  if (info != nullptr) window->ScrollPanels(static_cast<unsigned long>(std::max(0L, info->pos)));
  return 0;
}

int SmseqeditWin::_NfyPortInfo(void* client, unsigned long changes, ConditionList& conditions) {
  return static_cast<SmseqeditWin*>(client)->NfyPortInfo(changes, conditions);
}

int SmseqeditWin::_NfySysMuxUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SmseqeditWin*>(client)->NfySysMuxUpdated(conditions);
}

int SmseqeditWin::_SyncAvailableNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SmseqeditWin*>(client)->SyncAvailableNfyViewDataUpdated(conditions);
}
