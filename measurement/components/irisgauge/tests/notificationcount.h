// notificationcount.h - how often a subject has told its observers of a change since a test began
// to count
//   NotificationCount threshold(attributes.GetBERThreshold());  ...  EXPECT_EQ(threshold.count(), 1);
#pragma once

#include "qzObserver.h"
#include "qzSubjectBase.h"

class NotificationCount {
 public:
  explicit NotificationCount(NqzTools::CqzSubjectBase& subject) { observer_.Observe(&subject); }
  NotificationCount(const NotificationCount&) = delete;
  NotificationCount& operator=(const NotificationCount&) = delete;

  int count() const { return count_; }

 private:
  void Count() { ++count_; }

  int count_ = 0;
  NqzTools::CqzObserverImpl<NotificationCount> observer_{this, &NotificationCount::Count};
};
