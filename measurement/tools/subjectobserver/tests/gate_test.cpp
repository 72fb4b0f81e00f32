// gate_test.cpp - gatekeepers batching the notifications of the subjects on their gates
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "observertestsupport.h"
#include "qzSubject.h"

namespace NqzTools {
namespace {

using testing::RecordingObserver;

// The subjects join the gate in the order 2, 0, 1 but are released by address, because the gate
// holds them in a set of pointers. Elements of one array have ascending addresses, which gives 0,
// 1, 2.
TEST(GateTest, EachHeldSubjectNotifiesOnceInAddressOrderThenTheGatekeeper) {
  std::vector<int> log;
  CqzSimpleSubject<int> subjects[3];
  RecordingObserver observers[3];
  CqzGatekeeper keeper;
  RecordingObserver keeperObserver(&log, 9);
  keeper.Attach(&keeperObserver);
  for (int i : {2, 0, 1}) {
    observers[i].SetLog(&log, i);
    subjects[i].Attach(&observers[i]);
    subjects[i].AttachGate(keeper.GetGate());
  }
  {
    CqzSubjectLock<CqzGatekeeper> lock(keeper, true);
    EXPECT_TRUE(subjects[0].IsLocked());
    // Each subject changes twice while locked and still appears once in the log.
    for (auto& subject : subjects) {
      subject.SetValue(1);
      subject.SetValue(2);
    }
    EXPECT_TRUE(log.empty());
  }
  // The gatekeeper's own observer comes last, since its gate unlocks the subjects before the
  // gatekeeper notifies.
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 9}));
}

// The value goes from 7 to 8 and back, so at release it equals the value the subject had when it
// was locked and nothing is sent. The gatekeeper still notifies, because its gate counts as
// changed as soon as it holds a subject.
TEST(GateTest, UnchangedValueSendsNothingButTheGatekeeperStillNotifies) {
  CqzSimpleSubject<int> subject(7);
  RecordingObserver observer, keeperObserver;
  CqzGatekeeper keeper;
  subject.Attach(&observer);
  keeper.Attach(&keeperObserver);
  subject.AttachGate(keeper.GetGate());
  keeper.Lock();
  subject.SetValue(8);
  subject.SetValue(7);
  keeper.Unlock(true);
  EXPECT_EQ(observer.updates, 0);
  EXPECT_EQ(keeperObserver.updates, 1);
}

// An empty gate holds nothing at the first lock, so IsChanged is false and the release stays
// silent.
TEST(GateTest, GatekeeperWithoutSubjectsNotifiesNobody) {
  CqzGatekeeper keeper;
  RecordingObserver observer;
  keeper.Attach(&observer);
  { CqzSubjectLock<CqzGatekeeper> lock(keeper, true); }
  EXPECT_EQ(observer.updates, 0);
}

TEST(GateTest, SubjectsJoiningOrLeavingAClosedGateAreForgotten) {
  CqzGatekeeper keeper;
  CqzSimpleSubject<int> leaving, joining;
  RecordingObserver leavingObserver, joiningObserver;
  leaving.Attach(&leavingObserver);
  joining.Attach(&joiningObserver);
  leaving.AttachGate(keeper.GetGate());
  keeper.Lock();
  // Leaving the gate does not undo the lock it placed. The release covers only subjects that are
  // both held and still attached.
  leaving.DetachGate(keeper.GetGate());
  joining.AttachGate(keeper.GetGate());
  // The gate collects its subjects at the first lock, so one that joins later stays unlocked and
  // notifies at once.
  EXPECT_FALSE(joining.IsLocked());
  joining.SetValue(1);
  EXPECT_EQ(joiningObserver.updates, 1);
  keeper.Unlock(true);
  EXPECT_TRUE(leaving.IsLocked());
  EXPECT_EQ(leavingObserver.updates, 0);
  // Gives back the lock left over from the gate, without notification.
  leaving.Unlock(false);
}

// The destroyed subject has left the gate's partners but its address is still in the held set. The
// release compares that address with the attached subjects and never calls through it.
TEST(GateTest, SubjectDestroyedWhileHeldIsSkippedOnRelease) {
  CqzGatekeeper keeper;
  RecordingObserver keeperObserver, survivorObserver;
  keeper.Attach(&keeperObserver);
  CqzSubjectBase survivor;
  survivor.Attach(&survivorObserver);
  survivor.AttachGate(keeper.GetGate());
  auto doomed = std::make_unique<CqzSubjectBase>();
  doomed->AttachGate(keeper.GetGate());
  keeper.Lock();
  doomed.reset();
  keeper.Unlock(true);
  EXPECT_EQ(survivorObserver.updates, 1);
  EXPECT_EQ(keeperObserver.updates, 1);
  EXPECT_EQ(keeper.GetGate()->Partners().size(), 1u);
}

// The outer release unlocks the inner gatekeeper, whose own release unlocks the subject first. The
// log therefore runs 3 for the subject, 2 for the inner gatekeeper and 1 for the outer one.
TEST(GateTest, NestedGatekeepersReleaseInnermostFirst) {
  std::vector<int> log;
  CqzGatekeeper outer, inner;
  CqzSimpleSubject<int> subject(0);
  RecordingObserver outerObserver(&log, 1), innerObserver(&log, 2), subjectObserver(&log, 3);
  outer.Attach(&outerObserver);
  inner.Attach(&innerObserver);
  subject.Attach(&subjectObserver);
  inner.AttachGate(outer.GetGate());
  subject.AttachGate(inner.GetGate());
  outer.Lock();
  EXPECT_TRUE(inner.IsLocked());
  EXPECT_TRUE(subject.IsLocked());
  subject.SetValue(4);
  outer.Unlock(true);
  EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
  EXPECT_FALSE(subject.IsLocked());
}

// Throws from its update, as a failing view would.
class ThrowingObserver : public IqzObserver {
 public:
  ~ThrowingObserver() override { DisconnectAll(); }
  void Update(CqzSubjectBase*) override { throw 1; }
};

TEST(GateTest, FailingSubjectDoesNotKeepTheOthersLocked) {
  CqzGatekeeper keeper;
  CqzSubjectBase subjects[2];
  ThrowingObserver thrower;
  RecordingObserver observer, keeperObserver;
  // The thrower sits on the subject with the lower address, so it fails before the second subject
  // is released.
  subjects[0].Attach(&thrower);
  subjects[1].Attach(&observer);
  for (auto& subject : subjects) subject.AttachGate(keeper.GetGate());
  keeper.Attach(&keeperObserver);
  keeper.Lock();
  keeper.Unlock(true);
  EXPECT_EQ(observer.updates, 1);
  EXPECT_EQ(keeperObserver.updates, 1);
  // The failing subject is unlocked too: its count had dropped before its observer threw.
  EXPECT_FALSE(subjects[0].IsLocked());
  EXPECT_FALSE(keeper.GetGate()->IsChanged());
}

// The copy is attached to the same subjects, so the subject now counts two gates. The held set is
// not carried over, and the copy has nothing to release.
TEST(GateTest, CopiedGatekeeperHasTheSameSubjectsAndHoldsNone) {
  CqzGatekeeper keeper;
  CqzSubjectBase subject;
  subject.AttachGate(keeper.GetGate());
  CqzGatekeeper copy(keeper);
  EXPECT_EQ(copy.GetGate()->Partners().size(), 1u);
  EXPECT_EQ(subject.GateSide::Partners().size(), 2u);
  EXPECT_FALSE(copy.GetGate()->IsChanged());
}

}  // namespace
}  // namespace NqzTools
