// portnotifications.cpp - the requests of port-change notifications, the full refresh and the
// sequence model's life
#include <cstring>

#include "basetypes/conditionlist.h"
#include "containers/rwordered.h"
#include "oikit/ndres.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"

unsigned CPortInfo::mNfyEnabled = 1;
void* CPortInfo::mDsNfyData = nullptr;
CSequence* CPortInfo::mSequence = nullptr;

namespace {

RWOrdered& Requests() {
  static RWOrdered requests;
  return requests;
}

SequenceEntryPoints& SequenceLibrary() {
  static SequenceEntryPoints entryPoints;
  return entryPoints;
}

void RemoveRequestsOf(void* owner) {
  for (std::size_t i = Requests().entries(); i-- > 0;) {
    auto* request = static_cast<NotificationRequest*>(Requests()[i]);
    if (request->mOwner == owner) delete Requests().removeAt(i);
  }
}

}  // namespace

NotificationRequest::NotificationRequest(void* owner, int nfyId, PortNfyProc proc, const char* kind,
                                         unsigned long mask)
    : mOwner(owner), mNfyId(nfyId), mProc(proc), mKind(kind == nullptr ? "" : kind), mMask(mask) {}

bool NotificationRequest::isEqual(const RWCollectable* other) const {
  const auto* request = dynamic_cast<const NotificationRequest*>(other);
  return request != nullptr && request->mOwner == mOwner && request->mNfyId == mNfyId && request->mProc == mProc;
}

bool NotificationRequest::Wants(const char* kind, unsigned long events) const {
  if ((mMask & events) == 0) return false;
  if (mKind.length() == 0 || mKind == kind) return true;
  return kind == nullptr || *kind == '\0';
}

void CPortInfo::RegisterNotificationRequest(void* owner, PortNfyProc proc, const char* kind, unsigned long mask) {
  Requests().append(new NotificationRequest(owner, 0, proc, kind, mask));
}

void CPortInfo::RegisterNotificationRequest(NDRes* owner, int nfyId, const char* kind, unsigned long mask) {
  Requests().append(new NotificationRequest(owner, nfyId, nullptr, kind, mask));
}

void CPortInfo::UnregisterNotificationRequests(void* owner) { RemoveRequestsOf(owner); }

void CPortInfo::UnregisterNotificationRequests(NDRes* owner) { RemoveRequestsOf(owner); }

int CPortInfo::SendNotifications(const char* kind, unsigned long events, ConditionList& conditions) {
  RWOrdered told;
  for (std::size_t i = 0; i < Requests().entries(); ++i) {
    const auto* request = static_cast<const NotificationRequest*>(Requests()[i]);
    if (request->Wants(kind, events)) told.append(new NotificationRequest(*request));
  }
  FWBlocker blocker("CPortInfo::SendNotifications", conditions);
  int result = blocker.Block();
  for (std::size_t i = 0; result == 0 && i < told.entries(); ++i) {
    const auto* request = static_cast<const NotificationRequest*>(told[i]);
    if (!Requests().contains(request)) continue;
    if (request->mProc != nullptr)
      result = request->mProc(request->mOwner, events, conditions);
    else
      static_cast<NDRes*>(request->mOwner)->SendNfyData(request->mNfyId, reinterpret_cast<void*>(events));
  }
  told.clearAndDestroy();
  if (result != 0) return result;
  return Dte::Update(conditions);
}

int CPortInfo::NfyViewDataUpdatedDirtyFlag(VyrDs*, void*, ConditionList& conditions) {
  FWBlocker blocker("CPortInfo::NfyViewDataUpdatedDirtyFlag", conditions);
  if (int result = blocker.Block()) return result;
  mDsNfyData = nullptr;
  return SendNotifications("", port_event::kEverything, conditions);
}

int CPortInfo::NfyMatchDirtyFlag(VyrDs*, void*, const Dstring&) { return 0; }

void CPortInfo::SetSequenceEntryPoints(const SequenceEntryPoints& entryPoints) { SequenceLibrary() = entryPoints; }

void CPortInfo::Init() {
  if (SequenceLibrary().create != nullptr) mSequence = SequenceLibrary().create();
  if (CoreSources::mDirtyFlagDs != nullptr)
    CoreSources::mDirtyFlagDs->RegisterProc(NfyViewDataUpdatedDirtyFlag, NfyMatchDirtyFlag, nullptr);
}

void CPortInfo::End() {
  if (CoreSources::mDirtyFlagDs != nullptr)
    CoreSources::mDirtyFlagDs->UnregisterProc(NfyViewDataUpdatedDirtyFlag, NfyMatchDirtyFlag, nullptr);
  if (mSequence != nullptr && SequenceLibrary().release != nullptr) SequenceLibrary().release(mSequence);
  mSequence = nullptr;
}
