// subject_test.cpp - notification, locking, sub-subjects and copies of subjects
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "observertestsupport.h"
#include "qzSubject.h"

namespace NqzTools {
namespace {

using testing::RecordingObserver;

// The observers attach in the order 2, 0, 3, 1 but are called by address, because the partners are
// kept in pointer order. They sit in one array, so address order equals index order.
TEST(SubjectTest, ObserversAreCalledInAscendingAddressOrderNotAttachOrder) {
  std::vector<int> log;
  RecordingObserver observers[4];
  for (int i = 0; i < 4; ++i) observers[i].SetLog(&log, i);
  CqzSubjectBase subject;
  for (int i : {2, 0, 3, 1}) subject.Attach(&observers[i]);
  subject.Notify();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(observers[0].last, &subject);
}

TEST(SubjectTest, ConnectionsRefuseNullAndDuplicatesAndUpdateNowOnlyOnce) {
  RecordingObserver observer;
  CqzSubjectBase subject;
  subject.Attach(&observer, true);
  // The second attach is refused, so its request for an immediate update is dropped and the count
  // stays at one.
  subject.Attach(&observer, true);
  EXPECT_EQ(observer.updates, 1);
  // The same link asked for from the observer's side is refused as well; both sides describe one
  // connection.
  EXPECT_FALSE(observer.Observe(&subject, true));
  EXPECT_FALSE(observer.Observe(nullptr));
  EXPECT_EQ(observer.updates, 1);
  EXPECT_EQ(subject.ObserverSide::Partners().size(), 1u);
  subject.Detach(&observer);
  // Nothing is left to disconnect after the detach, and the result says so.
  EXPECT_FALSE(subject.ObserverSide::Disconnect(&observer));
  EXPECT_TRUE(observer.Partners().empty());
}

TEST(SubjectTest, ObserveOnlyLeavesEveryOtherSubject) {
  RecordingObserver observer;
  CqzSubjectBase first, second, third;
  observer.Observe(&first);
  observer.Observe(&second);
  // True requires both that the old subjects were left and that the new one was connected. The
  // single update comes from the new subject.
  EXPECT_TRUE(observer.ObserveOnly(&third, true));
  EXPECT_EQ(observer.updates, 1);
  EXPECT_TRUE(first.ObserverSide::Partners().empty());
  EXPECT_TRUE(second.ObserverSide::Partners().empty());
  EXPECT_EQ(observer.Partners().size(), 1u);
}

TEST(SubjectTest, NestedLocksGiveOneNotificationWhenTheOuterIsReleased) {
  RecordingObserver observer;
  CqzSubjectBase subject;
  subject.Attach(&observer);
  {
    CqzSubjectLock<CqzSubjectBase> outer(subject, true);
    {
      CqzSubjectLock<CqzSubjectBase> inner(subject, true);
      // Each lock adds one. Releasing the inner lock brings the count from 2 to 1, which sends
      // nothing; only the step to zero notifies.
      EXPECT_EQ(subject.GetLockCount(), 2);
    }
    EXPECT_EQ(observer.updates, 0);
  }
  EXPECT_EQ(observer.updates, 1);
  EXPECT_FALSE(subject.IsLocked());
}

TEST(SubjectTest, ExtraUnlocksLeaveTheCountAtZero) {
  RecordingObserver observer;
  CqzSubjectBase subject;
  subject.Attach(&observer);
  CqzSubjectLock<CqzSubjectBase> lock(subject, true);
  lock.Unlock(true);
  // The lock has already been given back, so this call neither notifies nor takes the count below
  // zero.
  lock.Unlock(true);
  EXPECT_EQ(subject.GetLockCount(), 0);
  EXPECT_EQ(observer.updates, 1);
  // The subject itself never goes below zero either, so a later lock still works.
  subject.Unlock(true);
  EXPECT_EQ(subject.GetLockCount(), 0);
  subject.Lock();
  EXPECT_TRUE(subject.IsLocked());
  subject.Unlock(true);
  // One update came from the first release and one from the last, so the unlock at count zero sent
  // nothing.
  EXPECT_EQ(observer.updates, 2);
}

TEST(SubjectTest, LockedSubjectSendsNothingButNotifyUnlockedSendsAndKeepsTheLock) {
  RecordingObserver observer;
  CqzSubjectBase subject;
  subject.Attach(&observer);
  subject.Lock();
  subject.Notify();
  EXPECT_EQ(observer.updates, 0);
  // The count is set to zero for the length of the call and then put back, so one update gets
  // through and the lock is still held.
  subject.NotifyUnlocked();
  EXPECT_EQ(observer.updates, 1);
  EXPECT_EQ(subject.GetLockCount(), 1);
  // Releases the lock without sending the held-back notification.
  subject.Unlock(false);
  EXPECT_EQ(observer.updates, 1);
}

// Locks the subject it is told about and leaves it locked.
class LockingObserver : public testing::RecordingObserver {
 public:
  using RecordingObserver::RecordingObserver;
  void Update(CqzSubjectBase* subject) override {
    RecordingObserver::Update(subject);
    // Leaves the count above zero, which the walk checks before calling the next observer.
    subject->Lock();
  }
};

TEST(SubjectTest, ObserverLeavingTheSubjectLockedStopsThePassButPostNotifyIsTold) {
  std::vector<int> log;
  // The observers are allocated one by one, so their address order is not known in advance and the
  // expected log has to be worked out from it.
  std::unique_ptr<IqzObserver> observers[3];
  observers[0] = std::make_unique<RecordingObserver>(&log, 0);
  observers[1] = std::make_unique<LockingObserver>(&log, 1);
  observers[2] = std::make_unique<RecordingObserver>(&log, 2);
  CqzSubjectBase subject;
  for (auto& observer : observers) subject.Attach(observer.get());
  RecordingObserver pre(&log, 10), post(&log, 20);
  subject.GetPreNotifySubject()->Attach(&pre);
  subject.GetPostNotifySubject()->Attach(&post);
  subject.Notify();
  std::vector<int> expected{10};
  std::vector<std::pair<IqzObserver*, int>> byAddress;
  for (int i = 0; i < 3; ++i) byAddress.push_back({observers[i].get(), i});
  std::sort(byAddress.begin(), byAddress.end());
  // Every observer up to and including the locking one is expected. With an address order of 2, 1,
  // 0 the log would be 10, 2, 1, 20.
  for (auto [observer, id] : byAddress) {
    expected.push_back(id);
    if (id == 1) break;
  }
  expected.push_back(20);
  EXPECT_EQ(log, expected);
}

// Records its update, then runs an action.
class ActingObserver : public RecordingObserver {
 public:
  ActingObserver(std::vector<int>* log, int id, std::function<void()> action)
      : RecordingObserver(log, id), action_(std::move(action)) {}
  // The id is logged before the action runs, so anything the action triggers appears after it.
  void Update(CqzSubjectBase* subject) override {
    RecordingObserver::Update(subject);
    action_();
  }

 private:
  std::function<void()> action_;
};

// A value subject that locks itself when asked whether it may notify.
class SelfLockingSubject : public CqzSimpleSubject<int> {
 public:
  // Answers yes but leaves the subject locked, so the lock arrives after the decision to notify
  // and before any observer is called.
  bool CanNotify() override {
    if (lockWhenAsked) Lock();
    return true;
  }
  bool lockWhenAsked = false;
};

// A lone observer is told without a snapshot; with one or several observers the pre-notify
// sub-subject comes first, a lock taken before the walk stops it, and the post-notify
// sub-subject (also one made by an observer during the walk) comes last.
TEST(SubjectTest, SubSubjectsFrameOneObserverAsTheyFrameSeveral) {
  enum class Variant {
    kCanNotifyLocks,
    kPreNotifyLocks,
    kPostNotifyMadeBefore,
    kPostNotifyMadeDuringTheWalk
  };
  // Every variant runs with one observer and with three, because a lone observer takes a different
  // route and must give the same order.
  for (int count : {1, 3}) {
    for (Variant variant : {Variant::kCanNotifyLocks, Variant::kPreNotifyLocks,
                            Variant::kPostNotifyMadeBefore, Variant::kPostNotifyMadeDuringTheWalk}) {
      SCOPED_TRACE(::testing::Message() << count << " observers, variant " << int(variant));
      std::vector<int> log;
      SelfLockingSubject subject;
      subject.lockWhenAsked = variant == Variant::kCanNotifyLocks;
      RecordingObserver post(&log, 20);
      // Called either before the value is set or by observer 0 in the middle of the walk,
      // depending on the variant.
      auto makePost = [&] { subject.GetPostNotifySubject()->Attach(&post); };
      std::vector<std::unique_ptr<RecordingObserver>> observers;
      for (int id = 0; id < count; ++id)
        observers.push_back(std::make_unique<ActingObserver>(&log, id, [&, id] {
          if (variant == Variant::kPostNotifyMadeDuringTheWalk && id == 0) makePost();
        }));
      for (auto& observer : observers) subject.Attach(observer.get());
      // Locks the subject from the pre-notify step and never unlocks it, so the count is still 1
      // at the end.
      ActingObserver pre(&log, 10, [&] { subject.Lock(); });
      if (variant == Variant::kPreNotifyLocks) subject.GetPreNotifySubject()->Attach(&pre);
      if (variant != Variant::kPostNotifyMadeDuringTheWalk) makePost();

      subject.SetValue(1);

      const bool locked = variant == Variant::kCanNotifyLocks || variant == Variant::kPreNotifyLocks;
      std::vector<int> expected;
      if (variant == Variant::kPreNotifyLocks) expected.push_back(10);
      // A lock taken before the walk keeps every observer out. With three observers, the
      // pre-notify variant gives 10, 20 and the CanNotify variant gives just 20.
      if (!locked) {
        std::vector<std::pair<IqzObserver*, int>> byAddress;
        for (int id = 0; id < count; ++id) byAddress.push_back({observers[id].get(), id});
        std::sort(byAddress.begin(), byAddress.end());
        for (auto [observer, id] : byAddress) expected.push_back(id);
      }
      // Expected in every variant: the post-notify step runs even when the subject was locked
      // before the walk.
      expected.push_back(20);
      EXPECT_EQ(log, expected);
      EXPECT_EQ(subject.GetLockCount(), locked ? 1 : 0);
    }
  }
}

// Sets the subject to another value from inside its notification.
class ResettingObserver : public IqzObserver {
 public:
  explicit ResettingObserver(std::vector<int>* log) : log_(log) {}
  ~ResettingObserver() override { DisconnectAll(); }
  void Update(CqzSubjectBase* subject) override {
    // The cast relies on this observer being attached only to int value subjects.
    auto* counter = static_cast<CqzSimpleSubject<int>*>(subject);
    log_->push_back(counter->Value());
    // Acts on the value 1 alone, so the nested notification, which sees 2, does not start another.
    if (counter->Value() == 1) counter->SetValue(2);
  }

 private:
  std::vector<int>* log_;
};

// Setting 2 from inside the first update runs a full pass before that update returns. The observer
// therefore logs 1 and then 2, and the outer pass adds nothing more.
TEST(SubjectTest, ValueSetInsideANotificationMakesItsOwnPass) {
  std::vector<int> log;
  CqzSimpleSubject<int> subject(0);
  ResettingObserver observer(&log);
  subject.Attach(&observer);
  subject.SetValue(1);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST(SubjectTest, DestroyedSubjectSendsNothingAndLeavesNoTrace) {
  RecordingObserver observer;
  {
    CqzSubjectBase subject;
    subject.Attach(&observer);
    subject.GetPreNotifySubject();
    // The subject goes out of scope while locked; its destructor disconnects the observers without
    // sending the pending notification.
    subject.Lock();
  }
  EXPECT_EQ(observer.updates, 0);
  EXPECT_TRUE(observer.Partners().empty());
}

TEST(SubjectTest, DetachAllNotifiesSubSubjectsAndDropsEveryObserver) {
  RecordingObserver observer, post;
  CqzSubjectBase subject;
  subject.Attach(&observer);
  subject.GetPostNotifySubject()->Attach(&post);
  // The observers are dropped while the subject is locked, so its release finds only the
  // post-notify sub-subject to tell.
  subject.DetachAll();
  EXPECT_EQ(observer.updates, 0);
  EXPECT_EQ(post.updates, 1);
  EXPECT_TRUE(observer.Partners().empty());
}

TEST(SubjectTest, FollowingSubjectNotifiesAfterAllObserversOfTheOther) {
  std::vector<int> log;
  CqzSimpleSubject<int> leader(0), follower(0);
  // The leader's pre-notify step now locks the follower and its post-notify step unlocks it.
  follower.FollowNotify(&leader);
  RecordingObserver followerObserver(&log, 2);
  follower.Attach(&followerObserver);
  // The leader's observer changes the follower while the leader notifies.
  class Changer : public RecordingObserver {
   public:
    Changer(std::vector<int>* log, CqzSimpleSubject<int>* target)
        : RecordingObserver(log, 1), target_(target) {}
    void Update(CqzSubjectBase* subject) override {
      RecordingObserver::Update(subject);
      // The follower is locked at this point, so the new value is stored but its notification
      // waits for the end of the leader's pass.
      target_->SetValue(target_->Value() + 1);
    }
    CqzSimpleSubject<int>* target_;
  } changer(&log, &follower);
  RecordingObserver second(&log, 3);
  leader.Attach(&changer);
  leader.Attach(&second);
  leader.SetValue(5);
  ASSERT_EQ(log.size(), 3u);
  // Only the last entry is fixed. The order of the leader's two observers depends on their
  // addresses, but the follower's update comes after both.
  EXPECT_EQ(log.back(), 2);
  EXPECT_EQ(follower.Value(), 1);
  EXPECT_FALSE(follower.IsLocked());

  // Following itself or null is ignored, so the pre-notify sub-subject has no observer.
  follower.FollowNotify(&follower);
  follower.FollowNotify(nullptr);
  EXPECT_EQ(follower.GetPreNotifySubject()->ObserverSide::Partners().size(), 0u);
}

// The copy takes over the value, the lock count, the observers and the sub-subjects' observers.
// The gate is left behind, so the keeper will not lock the copy.
TEST(SubjectTest, CopyObservesTheSameObserversWithTheSameLockAndNoGates) {
  RecordingObserver observer, pre;
  CqzGatekeeper keeper;
  CqzSimpleSubject<int> source(3);
  source.Attach(&observer);
  source.GetPreNotifySubject()->Attach(&pre);
  source.AttachGate(keeper.GetGate());
  source.Lock();
  CqzSimpleSubject<int> copy(source);
  EXPECT_EQ(copy.Value(), 3);
  EXPECT_EQ(copy.GetLockCount(), 1);
  // The observer is now connected to both the source and the copy.
  EXPECT_EQ(observer.Partners().size(), 2u);
  EXPECT_TRUE(copy.GateSide::Partners().empty());
  // The copied lock holds this change back until the copy is unlocked.
  copy.SetValue(4);
  EXPECT_EQ(observer.updates, 0);
  copy.Unlock(true);
  EXPECT_EQ(observer.updates, 1);
  // The copy has a pre-notify sub-subject of its own with the same observer attached, and only the
  // copy has notified.
  EXPECT_EQ(pre.updates, 1);
  // Unlocking the copy did not touch the source's count, so the source still has its own lock to
  // give back.
  source.Unlock(false);
}

// Assignment merges the connections: the target keeps its first subject and adds the second, which
// is then observed by both.
TEST(SubjectTest, AssigningAnObserverAddsTheOthersSubjectsAndKeepsItsOwn) {
  CqzSubjectBase first, second;
  RecordingObserver a, b;
  a.Observe(&first);
  b.Observe(&second);
  a = b;
  EXPECT_EQ(a.Partners().size(), 2u);
  EXPECT_EQ(second.ObserverSide::Partners().size(), 2u);
}

TEST(SubjectTest, ObserverImplCallsItsOwnerUntilDestroyed) {
  struct Owner {
    int calls = 0;
    void OnChange() { ++calls; }
  } owner;
  CqzSimpleSubject<bool> flag(false);
  {
    CqzObserverImpl<Owner> observer(&owner, &Owner::OnChange);
    observer.Observe(&flag);
    // The copy observes the same subject and calls the same owner, so each change counts twice.
    CqzObserverImpl<Owner> copy(observer);
    flag.SetValue(true);
    EXPECT_EQ(owner.calls, 2);
    // An observer without an owner can be attached and called, and adds nothing: the second change
    // takes the count from 2 to 4.
    CqzObserverImpl<Owner> empty;
    empty.Observe(&flag);
    flag.SetValue(false);
    EXPECT_EQ(owner.calls, 4);
  }
  // All three observers left the subject as they were destroyed at the end of the block.
  EXPECT_TRUE(flag.ObserverSide::Partners().empty());
}

}  // namespace
}  // namespace NqzTools
