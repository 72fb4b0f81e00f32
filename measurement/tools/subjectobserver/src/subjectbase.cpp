// subjectbase.cpp - locking, notification and the sub-subjects of a subject
#include <vector>

#include "qzGate.h"
#include "qzSubjectBase.h"
#include "qzSubjectLock.h"

namespace NqzTools {
namespace {

// Most subjects have a handful of observers: their snapshot stays on the stack.
constexpr std::size_t kLocalObservers = 16;

}  // namespace

CqzSubjectBase::CqzSubjectBase() : lockOnUpdate_(this), unlockOnUpdate_(this) {}

// The copy keeps the observers and the lock count but joins no gate, so a copy of a locked subject
// needs an unlock of its own. Its two lock observers act on the copy, not on the source.
CqzSubjectBase::CqzSubjectBase(const CqzSubjectBase& other)
    : ObserverSide(other),
      GateSide(),
      lockCount_(other.lockCount_),
      lockOnUpdate_(this),
      unlockOnUpdate_(this) {
  CopySubSubjects(other);
}

CqzSubjectBase& CqzSubjectBase::operator=(const CqzSubjectBase& other) {
  if (this == &other) return *this;
  ObserverSide::operator=(other);
  lockCount_ = other.lockCount_;
  CopySubSubjects(other);
  return *this;
}

void CqzSubjectBase::CopySubSubjects(const CqzSubjectBase& other) {
  // Creates the missing sub-subject here first. Where the other subject has none, one that already
  // exists here is left as it is.
  if (other.preNotify_) *GetPreNotifySubject() = *other.preNotify_;
  if (other.postNotify_) *GetPostNotifySubject() = *other.postNotify_;
}

CqzSubjectBase::~CqzSubjectBase() {
  // Observers leave first, then the two lock observers lose their target, so neither still points
  // at this subject while the sub-subjects are torn down.
  lockCount_ = 0;
  ObserverSide::DisconnectAll();
  lockOnUpdate_.target_ = nullptr;
  unlockOnUpdate_.target_ = nullptr;
  preNotify_.reset();
  postNotify_.reset();
  // Disconnected while still a whole subject, so a gate drops it from the subjects it holds.
  GateSide::DisconnectAll();
}

void CqzSubjectBase::Attach(IqzObserver* observer, bool updateNow) {
  // A refused connection, such as a second attach of the same observer, sends no update.
  if (ObserverSide::Connect(observer) && updateNow) observer->Update(this);
}

void CqzSubjectBase::Detach(IqzObserver* observer) { ObserverSide::Disconnect(observer); }

void CqzSubjectBase::AttachGate(CqzGateBase* gate) { GateSide::Connect(gate); }

void CqzSubjectBase::DetachGate(CqzGateBase* gate) { GateSide::Disconnect(gate); }

void CqzSubjectBase::Pulse(CqzSubjectBase& subSubject) {
  // The lock is released with notification at the end of the scope, which makes the sub-subject
  // notify its own observers.
  CqzSubjectLock<CqzSubjectBase> lock(subSubject, true);
}

void CqzSubjectBase::NotifyObservers() {
  // Runs before the snapshot is taken, so a lock taken by a pre-notify observer already stops the
  // walk below.
  if (preNotify_) Pulse(*preNotify_);

  // The walk calls the observers connected now, also those detached meanwhile.
  const ObserverSide::PartnerSet& partners = ObserverSide::Partners();
  IqzObserver* local[kLocalObservers];
  std::vector<IqzObserver*> many;
  IqzObserver** snapshot = local;
  // Sixteen observers still fit the local array; the seventeenth moves the snapshot to the heap.
  if (partners.size() > kLocalObservers) {
    many.resize(partners.size());
    snapshot = many.data();
  }
  std::size_t count = 0;
  for (ObserverSide::Opposite* partner : partners)
    snapshot[count++] = static_cast<IqzObserver*>(partner);
  // The count is read again before each call, so an observer that leaves the subject locked ends
  // the pass.
  for (std::size_t i = 0; i < count && lockCount_ == 0; ++i) snapshot[i]->Update(this);

  // Runs even after a stopped walk, because followers locked by the pre-notify pulse are unlocked
  // here.
  if (postNotify_) Pulse(*postNotify_);
}

void CqzSubjectBase::NotifyUnlocked() {
  // With a count of 2, Notify runs at 0 and the 2 is put back afterwards.
  std::int32_t saved = lockCount_;
  lockCount_ = 0;
  Notify();
  lockCount_ = saved;
}

void CqzSubjectBase::DetachAll() {
  // The lock holds notification back until the observers are gone, so the final unlock reaches
  // only the sub-subjects.
  Lock();
  ObserverSide::DisconnectAll();
  Unlock(true);
}

CqzSubjectBase* CqzSubjectBase::GetPreNotifySubject() {
  if (!preNotify_) preNotify_ = std::make_unique<CqzSubjectBase>();
  return preNotify_.get();
}

CqzSubjectBase* CqzSubjectBase::GetPostNotifySubject() {
  if (!postNotify_) postNotify_ = std::make_unique<CqzSubjectBase>();
  return postNotify_.get();
}

void CqzSubjectBase::FollowNotify(CqzSubjectBase* other) {
  // A subject following itself would be locked by its own pre-notify pulse and never reach its
  // observers.
  if (!other || other == this) return;
  // The other subject's pre-notify pulse locks this one and its post-notify pulse unlocks it, so
  // changes made here during that pass go out after it.
  other->GetPreNotifySubject()->Attach(&lockOnUpdate_, false);
  other->GetPostNotifySubject()->Attach(&unlockOnUpdate_, false);
}

}  // namespace NqzTools
