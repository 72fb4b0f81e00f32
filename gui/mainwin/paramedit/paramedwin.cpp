// paramedwin.cpp - the parameter editor window: construction, opening from the registry,
// re-targeting with replacement or closing, and its descriptor and signature
#include "mainwin/paramedwin.h"

#include <algorithm>
#include <string>

#include "../dialogs/handlers.h"
#include "basetypes/conditionlist.h"
#include "configviews/connparameters.h"
#include "oikit/ndcbox.h"
#include "oikit/ndnbook.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "mainwin/mdiparent.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/layoutlookup.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"

namespace {

constexpr const char* kModule = "paramedit";
constexpr const char* kRegistryName = "paramedit.ParamEd";
// The resource names of every editor window, whatever its layout.
constexpr const char* kEditorPattern = "paramedit.ParamEd*";

// 1 when the global OPR setting is on; a failure only counts as off.
unsigned ReadOpr() {
  ConditionList conditions;
  Dstring answer;
  if (FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:OPR?", answer, conditions) != 0) return 0;
  return answer == "TRUE" ? 1 : 0;
}

// Whether the kit module holds the layout ("NONE" never exists).
bool LayoutExists(const Dstring& layout) {
  std::string text;
  if (NDRLib::ExportModule(kModule, text) == 0) return false;
  return text.find("window " + std::string(layout.c_str()) + " ") != std::string::npos;
}

// The resources the registry listed last, for the window it opens under the same block of the
// instrument: no other client can change them meanwhile, so the list is not asked for twice.
struct ListedResources {
  ~ListedResources() { entries.clearAndDestroy(); }
  unsigned long block = 0;
  RWOrdered entries;
};

ListedResources& Listed() {
  static ListedResources listed;
  return listed;
}

// Gives the window the list the registry made under the block still held; false when there is
// none. The list serves one window only.
bool TakeListed(ParameditParamEdWin& window) {
  ListedResources& listed = Listed();
  const bool current = listed.block != 0 && listed.block == FWBlocker::BlockNumber();
  listed.block = 0;
  if (current) window.InitAvailableResList(listed.entries);
  listed.entries.clearAndDestroy();
  return current;
}

// The last open editor of a resource type; null when none is open.
ParameditParamEdWin* LastEditorOfType(int resourceType) {
  InstanceList open;
  NDTools::QueryAllExistingInstances(kEditorPattern, open, nullptr);
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    const auto* info = dynamic_cast<const ParamInstanceInfo*>(it->get());
    if (info != nullptr && info->GetResType() == static_cast<unsigned long>(resourceType))
      if (auto* editor = dynamic_cast<ParameditParamEdWin*>(info->GetWin())) return editor;
  }
  return nullptr;
}

// The connection window's command 299: the editor on a resource, at a start page.
int OpenEditor(const char* commandPath, int resourceType, int startPage, EditorReuse reuse) {
  if (reuse == EditorReuse::SameType)
    if (ParameditParamEdWin* open = LastEditorOfType(resourceType)) {
      NDTools::ShowWin(open);
      open->ActivatePage(startPage);
      return 0;
    }
  ParamInstanceInfo info;
  info.SetCmdPath(commandPath);
  info.SetResType(static_cast<unsigned long>(resourceType));
  info.SetStartPage(static_cast<unsigned long>(startPage));
  NDWin* window = NDTools::CreateWinByName(kRegistryName, &info, 0, nullptr);
  if (window == nullptr) return -1;
  NDTools::ShowWin(window);
  return 0;
}

}  // namespace

NDWgt* ParameditParamEdWin::FindWgt(const char* name) const { return FindLayoutWgt(*this, name); }

void ParameditParamEdWin::ShowWgt(const char* name, bool shown) const {
  if (NDWgt* wgt = FindWgt(name)) shown ? wgt->Show() : wgt->Hide();
}

void ParameditParamEdWin::EnableWgt(const char* name, bool enabled) const {
  if (NDWgt* wgt = FindWgt(name)) enabled ? wgt->Enable() : wgt->Disable();
}

void ParameditParamEdWin::EnableUnlessLacking(NDWgt* wgt, bool enabled) const {
  EnableIf(wgt, enabled && std::find(mLacking.begin(), mLacking.end(), wgt) == mLacking.end());
}

ParameditParamEdWin::ParameditParamEdWin(const char* module, const char* window)
    : MDIChild(module, window), mInfo(new ParamInstanceInfo) {
  mInfo->SetResType(PARAMEDIT_NONE);
  mNBook = dynamic_cast<NDNBook*>(GetNamedWgt("NBook"));
  mResourcesBox = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxResources"));
  AttachHandlers();
  // The sweep mode button shows the mode a click switches to.
  ShowWgt("PButDelayModeTCOM", false);
  // The wavelength stays a fixed text until the modules' options offer a choice.
  if (FindWgt("TAreaOpticLevels") != nullptr) {
    ShowWgt("VyrDsCBoxOpticWavelength", false);
    ShowWgt("TAreaOpticWavelength", true);
  }
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, nullptr, 0xffff);
  if (CoreSources::mSystemStateDs != nullptr) CoreSources::mSystemStateDs->RegisterProc(_NfyViewDataUpdatedSysState, this);
}

ParameditParamEdWin::~ParameditParamEdWin() {
  DeleteMultiplierRows();
  if (mProcsRegistered != 0) UnregisterNfyProcs();
  mResources.clearAndDestroy();
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
  if (CoreSources::mSystemStateDs != nullptr)
    CoreSources::mSystemStateDs->UnregisterProc(_NfyViewDataUpdatedSysState, this);
}

void ParameditParamEdWin::Register() {
  panelcore::SetToolWindow(kRegistryName, static_cast<NDWin* (*)(InstanceInfo*)>(LoadProc),
                           QueryAllPossibleInstances);
  SetParameterEditorOpener(OpenEditor);
}

NDWin* ParameditParamEdWin::LoadProc(InstanceInfo* info) {
  auto* key = dynamic_cast<ParamInstanceInfo*>(info);
  if (key == nullptr) return nullptr;
  ConditionList conditions;
  const unsigned opr = ReadOpr();
  const auto type = static_cast<ParameditResType>(key->GetResType());
  const Dstring path = key->GetCmdPath().data();
  auto record = std::make_unique<CFrontendInfo>();
  if (record->Init(type, path, opr, conditions) != 0) return nullptr;
  Dstring layout;
  if (GetResNameFromType(record.get(), type, path, layout, conditions) != 0) return nullptr;
  if (!LayoutExists(layout)) return nullptr;
  auto* window = new ParameditParamEdWin(kModule, layout.c_str());
  window->mLayoutSpecies = record->GetSpecies();
  window->mRecord = std::move(record);
  window->mOpr = opr;
  if (!TakeListed(*window) && window->InitAvailableResList(conditions) != 0) {
    window->Terminate();
    delete window;
    return nullptr;
  }
  window->SetInstanceInfo(info);
  return window;
}

NDWin* ParameditParamEdWin::LoadProc(InstanceInfo* info, ParameditParamEdWin* previous) {
  auto* key = dynamic_cast<ParamInstanceInfo*>(info);
  if (key == nullptr || previous == nullptr) return nullptr;
  ConditionList conditions;
  const auto type = static_cast<ParameditResType>(key->GetResType());
  Dstring layout;
  if (GetResNameFromType(previous->mRecord.get(), type, key->GetCmdPath().data(), layout, conditions) != 0) {
    previous->mRecord.reset();
    return nullptr;
  }
  if (!LayoutExists(layout)) return nullptr;
  auto* window = new ParameditParamEdWin(kModule, layout.c_str());
  window->mLayoutSpecies = previous->mRecord->GetSpecies();
  window->mRecord = std::move(previous->mRecord);
  window->mOpr = previous->mOpr;
  window->InitAvailableResList(previous->mResources);
  window->mCurrentPageLabel = previous->mCurrentPageLabel;
  const NDRect16 box{previous->GetBox().ori, window->GetResBox().ext};
  window->SetResBox(&box);
  window->SetInstanceInfo(info);
  return window;
}

void ParameditParamEdWin::QueryAllPossibleInstances(RWOrdered& list, unsigned (*)(InstanceInfo*)) {
  ConditionList conditions;
  FWBlocker blocker("ParameditParamEdWin::QueryAllPossibleInstances", conditions);
  if (blocker.Block() != 0) return;
  ListedResources& listed = Listed();
  listed.block = 0;
  if (GetResList(listed.entries, conditions) != 0) {
    listed.entries.clearAndDestroy();
    return;
  }
  listed.block = FWBlocker::BlockNumber();
  for (std::size_t i = 0; i < listed.entries.entries(); ++i) {
    const auto* entry = static_cast<const AvailableResListEntry*>(listed.entries[i]);
    auto* key = new ParamInstanceInfo;
    key->SetInstanceName(entry->mLabel.c_str());
    key->SetCmdPath(entry->mCmdPath.c_str());
    key->SetResType(static_cast<unsigned long>(entry->mType));
    list.append(key);
  }
}

int ParameditParamEdWin::InitAvailableResList(ConditionList& conditions) {
  const int result = GetResList(mResources, conditions);
  if (IsInitialized() != 0) InitDropDownList();
  return result;
}

void ParameditParamEdWin::InitAvailableResList(const RWOrdered& entries) {
  mResources.clearAndDestroy();
  for (std::size_t i = 0; i < entries.entries(); ++i)
    mResources.append(new AvailableResListEntry(*static_cast<const AvailableResListEntry*>(entries[i])));
  if (IsInitialized() != 0) InitDropDownList();
}

void ParameditParamEdWin::SetInstanceInfo(InstanceInfo* info) {
  auto* key = dynamic_cast<ParamInstanceInfo*>(info);
  if (key == nullptr) return;
  MDIChild::SetInstanceInfo(info);
  mInfo->SetInstanceName(key->GetInstanceName());
  mInfo->SetWin(this);
  mInfo->SetStartPage(key->GetStartPage());
  ConditionList conditions;
  SetResource(0, static_cast<ParameditResType>(key->GetResType()), key->GetCmdPath().data(), conditions);
}

InstanceInfo* ParameditParamEdWin::GetInstanceInfo() { return mInfo.get(); }

void ParameditParamEdWin::NfyGetWinSignature(Dstring& signature) {
  Dstring base;
  MDIChild::NfyGetWinSignature(base);
  signature.sprintf("%s@@%lu@@%s", base.c_str(), mInfo->GetResType(), mInfo->GetCmdPath().data());
}

Dstring ParameditParamEdWin::OwnLayoutName() const { return GetName(); }

int ParameditParamEdWin::SetResource(unsigned initRecord, ParameditResType type, const Dstring& path,
                                     ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::SetResource", conditions);
  if (int result = blocker.Block()) return result;
  if (mProcsRegistered != 0) UnregisterNfyProcs();
  const auto previousType = static_cast<ParameditResType>(mInfo->GetResType());
  const Dstring previousPath = mInfo->GetCmdPath().data();
  mInfo->SetResType(static_cast<unsigned long>(type));
  mInfo->SetCmdPath(path.c_str());
  if (!mRecord) mRecord = std::make_unique<CFrontendInfo>();
  if (initRecord != 0) {
    if (int result = mRecord->Init(type, path, mOpr, conditions)) return result;
  }
  Dstring layout;
  if (int result = GetResNameFromType(type, path, layout, conditions)) return result;
  if (layout == "NONE") {
    Terminate();
    return 0;
  }
  if (layout == OwnLayoutName() && mRecord->GetSpecies() == mLayoutSpecies) return ReconfigurePages(conditions);
  auto* replacement = static_cast<ParameditParamEdWin*>(LoadProc(mInfo.get(), this));
  if (replacement == nullptr) {
    // No window for that resource (its layout is not in the kit's module): this one goes on
    // showing the resource it showed.
    mInfo->SetResType(static_cast<unsigned long>(previousType));
    mInfo->SetCmdPath(previousPath.c_str());
    if (!mRecord) mRecord = std::make_unique<CFrontendInfo>();
    if (initRecord != 0) mRecord->Init(previousType, previousPath, mOpr, conditions);
    if (IsInitialized() != 0) SelectCurrentResource();
    return 0;
  }
  replacement->Init();
  replacement->Show();
  Terminate();
  return 0;
}

void ParameditParamEdWin::NfyInit() {
  mInitialising = 1;
  MDIChild::NfyInit();
  ConditionList conditions;
  FWBlocker blocker("ParameditParamEdWin::NfyInit", conditions);
  if (blocker.Block() == 0) {
    InitDropDownList();
    DisableMixedTerminations();
    const auto type = static_cast<ParameditResType>(mInfo->GetResType());
    // The widgets' own initialisation has just enabled the arm modes again.
    UpdateArmModes(conditions);
    // A front end of either species enables the pages of its present one, now that they are pages.
    if (mRecord && mRecord->GetSpecies() != CONN_OPTICAL && mRecord->GetSpecies() != CONN_ELECTRICAL)
      ArrangeSpeciesPages(conditions);
    // Now that they are pages, the channel-added clock page follows the resource.
    ShowCacPage();
    // The termination diagrams follow their data sources only once initialised: their modes are
    // read again before the families they decide are offered.
    InitTerminations(mInfo->GetCmdPath().data(), conditions);
    // A failure of the resource's own pages skips the rest of them, never the trigger
    // multiplexers; the pages that follow the multiplier list need all of it to have worked.
    bool failed = InitResourcePages(type, conditions) != 0;
    if (InitTriggerMultiplexers(conditions) != 0) failed = true;
    if (type == PARAMEDIT_CLOCK || type == PARAMEDIT_MUX || type == PARAMEDIT_DEMUX)
      ActivatePage(static_cast<int>(mInfo->GetStartPage()));
    else
      ActivateLabelledPage();
    if (!failed && MultiplierRowTemplate() != nullptr) failed = InitMultiplierList(conditions) != 0;
    if (!failed) InitDelayPages(conditions);
  }
  if (mNBook != nullptr && mNBook->GetPage(mNBook->GetActivePage()) != nullptr)
    mCurrentPageLabel = mNBook->GetPage(mNBook->GetActivePage())->GetLabel();
  mInitialising = 0;
}

int ParameditParamEdWin::InitResourcePages(ParameditResType type, ConditionList& conditions) {
  if (FindWgt("ClockRef.VyrDsCBoxSysMUX") != nullptr) {
    if (int result = InitSystemMuxList(conditions)) return result;
    if (int result = NfySegResModeUpdated(conditions)) return result;
  }
  if (FindWgt("RefInp.PanelSource.VyrDsCBoxCdrCurr") != nullptr)
    if (int result = InitCdrCurr(conditions)) return result;
  if (FindWgt("VyrDsCBoxOpticWavelength") != nullptr && FindWgt("TAreaOpticWavelength") != nullptr)
    if (int result = SetupDependingOnOptionsR2388A(type, mInfo->GetCmdPath().data(), conditions)) return result;
  if (int result = InitLevelsAndRunMode(conditions)) return result;
  if (int result = itsEvaluateDataPortOneLockState(conditions)) return result;
  if (int result = InitPredefinedSpeeds(conditions)) return result;
  return EvaluateSpeeds(conditions);
}

int ParameditParamEdWin::InitTriggerMultiplexers(ConditionList& conditions) {
  if (FindWgt("ClockRef.VyrDsCBoxTrigMUX") == nullptr && FindWgt("TrigOutput.VyrDsCBoxTrigMUX") == nullptr) return 0;
  if (int result = NfyTrigModeUpdated(conditions)) return result;
  return EvaluateTriggerFrequencyMultiplier(conditions);
}

void ParameditParamEdWin::NfyTerminate() {
  // Closing ends the pages' data sources; the frame shows it is busy until the mouse moves.
  static const NDCursor wait(NDCursor::ShapeOf("wait"));
  if (MDIParent* frame = GetMDIParent()) frame->UseCursor(&wait);
  MDIChild::NfyTerminate();
}

void ParameditParamEdWin::DisableMixedTerminations() {
  if (!mRecord || mRecord->IsGen() != 0) return;
  // An analyzer port of differential and single-ended inputs has no one termination for all.
  if (mRecord->IsDiff() != 0 && mRecord->IsNotDiff() != 0)
    for (const char* name : {"VyrParEdTermVoltage", "VyrDsCBoxIntImp"}) EnableWgt(name, false);
  if (mRecord->IsClkDiff() != 0 && mRecord->IsNotClkDiff() != 0) EnableWgt("VyrParEdTermVoltageClk", false);
}

void ParameditParamEdWin::NfyEnd() {
  DeleteMultiplierRows();
  if (mProcsRegistered != 0) UnregisterNfyProcs();
  MDIChild::NfyEnd();
}

void ParameditParamEdWin::ActivatePage(int page) {
  if (mNBook != nullptr) mNBook->ActivatePage(page);
}
