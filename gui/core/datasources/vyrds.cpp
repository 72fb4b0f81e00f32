// vyrds.cpp - registrations of a data source and the notification walk over a copy of them
#include "panelcore/vyrds.h"

#include "basetypes/conditionlistloader.h"
#include "panelcore/fwblocker.h"

int VyrDsView::NfyViewRegistered(VyrDs*, ConditionList&) { return 0; }
int VyrDsView::NfyViewUnregistered(VyrDs*, ConditionList&) { return 0; }
int VyrDsView::NfyViewDataUpdated(VyrDs*, ConditionList&) { return 0; }
int VyrDsView::Match(const Dstring&) { return 0; }

bool DsNfyListEntry::isEqual(const RWCollectable* other) const {
  const auto* entry = dynamic_cast<const DsNfyListEntry*>(other);
  return entry != nullptr && entry->mView == mView && entry->mProc == mProc &&
         entry->mMatch == mMatch && entry->mClient == mClient;
}

VyrDs::VyrDs() : mNfyList(64) {}

VyrDs::~VyrDs() { mNfyList.clearAndDestroy(); }

unsigned long VyrDs::CopyNfyList(RWOrdered& copy) const {
  for (std::size_t i = 0; i < mNfyList.entries(); ++i)
    copy.append(new DsNfyListEntry(*static_cast<const DsNfyListEntry*>(mNfyList[i])));
  return mRemovals;
}

void VyrDs::RemoveEntry(const DsNfyListEntry& key) {
  const std::size_t before = mNfyList.entries();
  mNfyList.removeAndDestroy(&key);
  if (mNfyList.entries() != before) ++mRemovals;
}

int VyrDs::Notify(const DsNfyListEntry& entry, ConditionList& conditions) {
  if (entry.GetView() != nullptr) return entry.GetView()->NfyViewDataUpdated(this, conditions);
  return entry.GetProc() != nullptr ? entry.GetProc()(this, entry.GetClient(), conditions) : 0;
}

int VyrDs::Update(ConditionList& conditions, unsigned block) {
  RWOrdered copy(mNfyList.entries() + 1);
  const unsigned long stamp = CopyNfyList(copy);
  FWBlocker blocker("VyrDs::Update", conditions);
  int result = 0;
  if (block != 0 && !copy.isEmpty()) result = blocker.Block();
  for (std::size_t i = 0; result == 0 && i < copy.entries(); ++i) {
    const auto& entry = *static_cast<const DsNfyListEntry*>(copy[i]);
    if (IsRegistered(entry, stamp)) result = Notify(entry, conditions);
  }
  copy.clearAndDestroy();
  return result;
}

unsigned VyrDs::Release() {
  if (mRefs <= 1) {
    delete this;
    return 0;
  }
  return static_cast<unsigned>(--mRefs);
}

int VyrDs::RegisterView(VyrDsView* view, ConditionList& conditions) {
  mNfyList.append(new DsNfyListEntry(view));
  return view->NfyViewRegistered(this, conditions);
}

int VyrDs::UnregisterView(VyrDsView* view, ConditionList& conditions) {
  const DsNfyListEntry key(view);
  if (!mNfyList.contains(&key)) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("GUI_VYRDS_VIEWNOTREGISTERED");
    loader.ConditionDone();
    return 1;
  }
  RemoveEntry(key);
  return view->NfyViewUnregistered(this, conditions);
}

void VyrDs::RegisterProc(DsNfyProc proc, DsMatchProc match, void* client) {
  mNfyList.append(new DsNfyListEntry(proc, match, client));
}

void VyrDs::RegisterProc(DsNfyProc proc, void* client) { RegisterProc(proc, nullptr, client); }

void VyrDs::UnregisterProc(DsNfyProc proc, DsMatchProc match, void* client) {
  RemoveEntry(DsNfyListEntry(proc, match, client));
}

void VyrDs::UnregisterProc(DsNfyProc proc, void* client) { UnregisterProc(proc, nullptr, client); }
