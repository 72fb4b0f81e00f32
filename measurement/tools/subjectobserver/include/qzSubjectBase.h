// qzSubjectBase.h - the subject: state that notifies its observers, lockable to batch changes
#pragma once

#include <cstdint>
#include <memory>

#include "qzConnection.h"
#include "qzObserver.h"

namespace NqzTools {

class CqzGateBase;

// A piece of state that views follow. Lock it to batch changes: a locked subject sends nothing,
// and releasing its last lock level with notification sends one notification when something
// changed. Observers are called in ascending address order. Not thread-safe: one thread only.
class CqzSubjectBase : public two_sided_connection<CqzSubjectBase, IqzObserver>,
                       public two_sided_connection<CqzSubjectBase, CqzGateBase> {
 public:
  using ObserverSide = two_sided_connection<CqzSubjectBase, IqzObserver>;
  using GateSide = two_sided_connection<CqzSubjectBase, CqzGateBase>;
  using ObserverSide::OnConnect;
  using ObserverSide::OnDisconnect;

  CqzSubjectBase();
  // The copy observes the same observers with the same lock count, and has no gates.
  CqzSubjectBase(const CqzSubjectBase& other);
  CqzSubjectBase& operator=(const CqzSubjectBase& other);
  // Sends nothing; every former observer and gate forgets the subject.
  ~CqzSubjectBase() override;

  virtual void Attach(IqzObserver* observer, bool updateNow = false);
  virtual void Detach(IqzObserver* observer);
  virtual void AttachGate(CqzGateBase* gate);
  virtual void DetachGate(CqzGateBase* gate);
  // Inline so that a caller knowing the subject's type asks CanNotify without a virtual call and
  // reaches a lone observer without further calls: a lone observer is its own snapshot.
  virtual void Notify() {
    if (lockCount_ != 0 || !CanNotify()) return;
    const ObserverSide::PartnerSet& observers = ObserverSide::Partners();
    if (observers.size() != 1 || preNotify_) {
      NotifyObservers();
      return;
    }
    if (lockCount_ == 0) static_cast<IqzObserver*>(observers.front())->Update(this);
    if (postNotify_) Pulse(*postNotify_);
  }
  // Notifies even while locked; the lock state stays.
  virtual void NotifyUnlocked();
  virtual void DetachAll();
  // Sub-subjects told before and after this subject's own observers; made on first request.
  virtual CqzSubjectBase* GetPreNotifySubject();
  virtual CqzSubjectBase* GetPostNotifySubject();
  virtual void OnFirstLock() {}
  virtual bool IsChanged() { return true; }
  virtual bool CanNotify() { return true; }

  void Lock() {
    if (lockCount_ == 0) OnFirstLock();
    ++lockCount_;
  }
  // Releases one level; an unlock without a lock changes nothing.
  void Unlock(bool notify) {
    if (lockCount_ == 0) return;
    --lockCount_;
    if (notify && lockCount_ == 0 && IsChanged()) Notify();
  }
  std::int32_t GetLockCount() const { return lockCount_; }
  bool IsLocked() const { return lockCount_ > 0; }
  // Holds this subject locked while other notifies and releases it right after, so this
  // subject's notification follows other's.
  void FollowNotify(CqzSubjectBase* other);

 private:
  // Observers owned by the subject that lock it (Locks) or release it with notification when the
  // subject they observe notifies (FollowNotify).
  template <bool Locks>
  class CqzObserverOnUpdate : public IqzObserver {
   public:
    explicit CqzObserverOnUpdate(CqzSubjectBase* target) : target_(target) {}
    ~CqzObserverOnUpdate() override { DisconnectAll(); }
    void Update(CqzSubjectBase*) override {
      if (!target_) return;
      if (Locks)
        target_->Lock();
      else
        target_->Unlock(true);
    }
    CqzSubjectBase* target_;
  };
  using CqzObserverLockOnUpdate = CqzObserverOnUpdate<true>;
  using CqzObserverUnlockOnUpdate = CqzObserverOnUpdate<false>;

  // Tells the pre-notify sub-subject, a snapshot of the observers, then the post-notify one.
  void NotifyObservers();
  // Locks the sub-subject and releases it with notification.
  static void Pulse(CqzSubjectBase& subSubject);
  void CopySubSubjects(const CqzSubjectBase& other);

  std::int32_t lockCount_ = 0;
  std::unique_ptr<CqzSubjectBase> preNotify_;
  std::unique_ptr<CqzSubjectBase> postNotify_;
  CqzObserverLockOnUpdate lockOnUpdate_;
  CqzObserverUnlockOnUpdate unlockOnUpdate_;
};

}  // namespace NqzTools
