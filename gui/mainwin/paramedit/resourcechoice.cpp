// resourcechoice.cpp - the parameter editor's resource combo box, its previous and next buttons
// and keys, the notebook's page memory, and the port configuration changes that rebuild the list
#include "../dialogs/handlers.h"
#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndcbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndnbook.h"
#include "panelcore/entrypoints.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"

namespace {

constexpr int kHit = 150;

// The window a widget's handler was attached for.
ParameditParamEdWin* Self(NDRes* source, int nfy) {
  return static_cast<ParameditParamEdWin*>(source->GetNfyHandlerClientData(nfy));
}

}  // namespace

void ParameditParamEdWin::AttachHandlers() {
  using Self = ParameditParamEdWin;
  if (NDWgt* previous = FindWgt("IButPrevResource"))
    previous->SetNfyHandler(kHit, CallMember<Self, &Self::HitIButPrevResource>, this);
  if (NDWgt* next = FindWgt("IButNextResource")) next->SetNfyHandler(kHit, CallMember<Self, &Self::HitIButNextResource>, this);
  if (mResourcesBox != nullptr) {
    mResourcesBox->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedCBoxResources, this);
    mResourcesBox->SetNfyHandler(NDCBox::kNfyKey, _CBoxResourcesNfyKeyCirc, this);
    mResourcesBox->SetNfyHandler(NDCBox::kNfyListOpened, CallMember<Self, &Self::CBoxResourcesNfyListActivate>, this);
    mResourcesBox->SetNfyHandler(NDCBox::kNfyListClosed, CallMember<Self, &Self::CBoxResourcesNfyListDeactivate>, this);
  }
  if (mNBook != nullptr) mNBook->SetNfyHandler(NDNBook::kNfyActivate, _NBookNfyPageActivated, this);
  AttachMultiplierListHandlers();
  AttachTimingHandlers();
}

void ParameditParamEdWin::InitDropDownList() {
  if (mResourcesBox == nullptr) return;
  mResourcesBox->RemoveAllElts();
  for (std::size_t i = 0; i < mResources.entries(); ++i) {
    auto* entry = static_cast<AvailableResListEntry*>(mResources[i]);
    mResourcesBox->AppendElt(entry->mLabel.c_str(), static_cast<int>(i), entry);
  }
  SelectCurrentResource();
}

void ParameditParamEdWin::SelectCurrentResource() {
  if (mResourcesBox == nullptr) return;
  for (std::size_t i = 0; i < mResources.entries(); ++i)
    if (static_cast<AvailableResListEntry*>(mResources[i])->mCmdPath == mInfo->GetCmdPath().data()) {
      SelectResource(static_cast<int>(i));
      return;
    }
}

void ParameditParamEdWin::SelectResource(int index) {
  mProgrammaticSelection = 1;
  mResourcesBox->SelectElt(index);
  mProgrammaticSelection = 0;
}

void ParameditParamEdWin::ChooseResource(int index) {
  if (mResourcesBox == nullptr) return;
  mResourcesBox->SelectElt(index);
}

void ParameditParamEdWin::EltSelectedCBoxResources(const NDCBoxEltSelectedNfy* nfy) {
  if (mProgrammaticSelection != 0 || nfy == nullptr) return;
  const auto* entry = static_cast<const AvailableResListEntry*>(nfy->clientData);
  if (entry == nullptr) return;
  ConditionList conditions;
  // The entry belongs to this window's list, which a replacement copies: take what is needed.
  const ParameditResType type = entry->mType;
  const Dstring path = entry->mCmdPath;
  const int result = SetResource(1, type, path, conditions);
  panelcore::ShowFailure(conditions, result);
}

void ParameditParamEdWin::StepResource(int direction) {
  if (mResourcesBox == nullptr) return;
  const int count = mResourcesBox->GetMaxElts();
  if (count == 0) {
    NDMsw::Beep();
    return;
  }
  const int current = mResourcesBox->GetCurElt();
  const int wanted = current < 0 ? -1 : current + direction;
  // Without a choice, or past either end: the other end.
  if (wanted >= 0 && wanted < count)
    ChooseResource(wanted);
  else
    ChooseResource(direction < 0 ? count - 1 : 0);
}

void ParameditParamEdWin::HitIButPrevResource() { StepResource(-1); }

void ParameditParamEdWin::HitIButNextResource() { StepResource(1); }

int ParameditParamEdWin::CBoxResourcesNfyKeyCirc(const NDEventRec* event) {
  if (event == nullptr || mListOpen != 0) return 0;
  switch (event->key) {
    case display::key_code::kLeft:
    case display::key_code::kUp: HitIButPrevResource(); return 1;
    case display::key_code::kRight:
    case display::key_code::kDown: HitIButNextResource(); return 1;
    default: return 0;
  }
}

void ParameditParamEdWin::CBoxResourcesNfyListActivate() { mListOpen = 1; }
void ParameditParamEdWin::CBoxResourcesNfyListDeactivate() { mListOpen = 0; }

void ParameditParamEdWin::NBookNfyPageActivated(NDNBookNfyActivate* nfy) {
  // While the window initialises, its notebook shows its first page before the window chooses
  // the page of the label it keeps.
  if (nfy == nullptr || nfy->page == nullptr || mInitialising != 0) return;
  mCurrentPageLabel = nfy->page->GetLabel();
  if (mInfo->GetResType() == PARAMEDIT_CLOCK && mInitialising == 0)
    mInfo->SetStartPage(static_cast<unsigned long>(nfy->newPage));
}

int ParameditParamEdWin::NfyPortInfo(unsigned long events, ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  int result = 0;
  if ((events & 0x3000) != 0 && events != 0xffff) {
    // A terminal changed: the same resource, its pages read again.
    const int chosen = mResourcesBox != nullptr ? mResourcesBox->GetCurElt() : -1;
    const auto* entry =
        chosen >= 0 ? static_cast<const AvailableResListEntry*>(mResourcesBox->GetEltClientData(chosen)) : nullptr;
    if (entry != nullptr) result = SetResource(0, entry->mType, entry->mCmdPath, conditions);
  } else {
    DeleteMultiplierRows();
    result = InitAvailableResList(conditions);
    bool present = false;
    for (std::size_t i = 0; result == 0 && i < mResources.entries(); ++i)
      present = present || static_cast<AvailableResListEntry*>(mResources[i])->mCmdPath == mInfo->GetCmdPath().data();
    if (result == 0 && !present) return SetResource(1, PARAMEDIT_NONE, Dstring(), conditions);
    if (result == 0 && MultiplierRowTemplate() != nullptr) result = BuildMultiplierList(conditions);
  }
  if (IsTerminated() == 0 && IsInitialized() != 0 && FindWgt("VyrDsCBoxOpticWavelength") != nullptr &&
      FindWgt("TAreaOpticWavelength") != nullptr) {
    const int wavelengths = SetupDependingOnOptionsR2388A(static_cast<ParameditResType>(mInfo->GetResType()),
                                                          mInfo->GetCmdPath().data(), conditions);
    if (result == 0) result = wavelengths;
  }
  return result;
}

int ParameditParamEdWin::_NfyPortInfo(void* owner, unsigned long events, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(owner)->NfyPortInfo(events, conditions);
}

int ParameditParamEdWin::_EltSelectedCBoxResources(NDRes* source, int nfy, void* data) {
  Self(source, nfy)->EltSelectedCBoxResources(static_cast<const NDCBoxEltSelectedNfy*>(data));
  return 0;
}

int ParameditParamEdWin::_CBoxResourcesNfyKeyCirc(NDRes* source, int nfy, void* data) {
  return Self(source, nfy)->CBoxResourcesNfyKeyCirc(static_cast<const NDEventRec*>(data));
}

int ParameditParamEdWin::_NBookNfyPageActivated(NDRes* source, int nfy, void* data) {
  Self(source, nfy)->NBookNfyPageActivated(static_cast<NDNBookNfyActivate*>(data));
  return 0;
}
