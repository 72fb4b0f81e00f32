// valuesubject_test.cpp - value subjects notify only for a changed value
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "observertestsupport.h"
#include "qzSubject.h"

namespace NqzTools {
namespace {

using testing::RecordingObserver;

TEST(ValueSubjectTest, NotifiesOnlyWhenTheValueDiffersFromTheOneAtTheFirstLock) {
  struct Case {
    const char* name;
    std::vector<int> values;  // set in turn under one outer lock
    int expected;
  } cases[] = {
      {"same value", {0}, 0},
      {"changed", {1}, 1},
      {"changed twice", {1, 2}, 1},
      {"changed and back", {5, 0}, 0},
  };
  for (const Case& c : cases) {
    CqzSimpleSubject<int> subject(0);
    RecordingObserver observer;
    subject.Attach(&observer);
    {
      CqzSimpleSubjectLock<CqzSimpleSubject<int>> lock(subject, true);
      for (int value : c.values) subject.SetValue(value);
      EXPECT_EQ(lock.Value(), c.values.back()) << c.name;
    }
    EXPECT_EQ(observer.updates, c.expected) << c.name;
  }
}

TEST(ValueSubjectTest, UnlockWithoutNotificationLosesTheChange) {
  CqzSimpleSubject<double> subject(1.0);
  RecordingObserver observer;
  subject.Attach(&observer);
  subject.Lock();
  subject.StoreValue(2.0);
  subject.Unlock(false);
  subject.SetValue(2.0);
  EXPECT_EQ(observer.updates, 0);
}

TEST(ValueSubjectTest, ClassSubjectComparesObjectsOrAlwaysChanges) {
  CqzClassSubject<std::string> text("a");
  CqzClassSubject<std::vector<int>, 1> items;
  RecordingObserver textObserver, itemsObserver;
  text.Attach(&textObserver);
  items.Attach(&itemsObserver);
  text.SetValue("a");
  items.SetValue({});
  EXPECT_EQ(textObserver.updates, 0);
  EXPECT_EQ(itemsObserver.updates, 1);
  {
    CqzClassSubjectLock<CqzClassSubject<std::string>> lock(text, true);
    lock.GetObject() += "b";
  }
  EXPECT_EQ(textObserver.updates, 1);
  EXPECT_EQ(text.Value(), "ab");
}

TEST(ValueSubjectTest, PointerSubjectComparesAddresses) {
  int first = 0, second = 0;
  CqzPointerSubject<int> subject(&first);
  RecordingObserver observer;
  subject.Attach(&observer);
  subject.SetValue(&first);
  EXPECT_EQ(observer.updates, 0);
  {
    CqzPoitnerSubjectLock<CqzPointerSubject<int>> lock(subject, true);
    lock.Value() = &second;
  }
  EXPECT_EQ(observer.updates, 1);
}

// Holds notifications back while the value is negative.
struct NonNegative {
  bool operator()(int& value) const { return value >= 0; }
};

TEST(ValueSubjectTest, FunctorDecidesWhetherANotificationIsSent) {
  CqzSimpleSubject<int, 0, NonNegative> subject(0);
  RecordingObserver observer;
  subject.Attach(&observer);
  subject.SetValue(-1);
  EXPECT_EQ(observer.updates, 0);
  subject.SetValue(1);
  EXPECT_EQ(observer.updates, 1);
}

TEST(ModelLinkageTest, StartsEmptyAndHandsBackTheStoredLink) {
  struct Model {} model;
  CqzModelLinkageImpl<Model> link;
  EXPECT_EQ(link.Model(), nullptr);
  link.SetModel(&model);
  EXPECT_EQ(link.Model(), &model);
}

}  // namespace
}  // namespace NqzTools
