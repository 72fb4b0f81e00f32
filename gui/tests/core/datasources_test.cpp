// datasources_test.cpp - the data source base: registrations, the notification walk, use counts
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/errormgr.h"
#include "panelcore/vyrds.h"

namespace {

// A view that records its notifications in a shared journal and answers a set result.
class ResultView : public VyrDsView {
public:
  ResultView(std::string name, std::vector<std::string>& journal) : mName(std::move(name)), mJournal(journal) {}
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override {
    mJournal.push_back(mName);
    if (mOnNotify) mOnNotify(source, conditions);
    return mResult;
  }
  int NfyViewUnregistered(VyrDs*, ConditionList&) override { return 5; }
  std::string mName;
  std::vector<std::string>& mJournal;
  int mResult = 0;
  std::function<void(VyrDs*, ConditionList&)> mOnNotify;
};

class CountedDs : public VyrDs {
public:
  explicit CountedDs(bool& destroyed) : mDestroyed(destroyed) {}
  ~CountedDs() override { mDestroyed = true; }
  bool& mDestroyed;
};

int ProcNotified(VyrDs*, void* client, ConditionList&) {
  ++*static_cast<int*>(client);
  return 0;
}

TEST(DataSourceBase, WalkSkipsEntriesRemovedMeanwhileAndStopsAtTheFirstFailure) {
  std::vector<std::string> journal;
  ResultView first("first", journal), second("second", journal), third("third", journal);
  VyrDs* source = new VyrDs;
  ConditionList conditions;
  source->RegisterView(&first, conditions);
  source->RegisterView(&second, conditions);
  source->RegisterView(&third, conditions);
  first.mOnNotify = [&](VyrDs* ds, ConditionList& list) { ds->UnregisterView(&second, list); };
  EXPECT_EQ(0, source->Update(conditions, 0));
  EXPECT_EQ((std::vector<std::string>{"first", "third"}), journal);

  journal.clear();
  first.mOnNotify = nullptr;
  first.mResult = -19;
  EXPECT_EQ(-19, source->Update(conditions, 0));
  EXPECT_EQ((std::vector<std::string>{"first"}), journal);
  EXPECT_EQ(0u, source->Release());
}

TEST(DataSourceBase, SameViewTwiceGivesTwoEntriesAndUnregisteringUnknownViewsFails) {
  std::vector<std::string> journal;
  ResultView view("view", journal);
  VyrDs source;
  ConditionList conditions;
  source.RegisterView(&view, conditions);
  source.RegisterView(&view, conditions);
  EXPECT_EQ(2u, source.NumViews());
  source.Update(conditions, 0);
  EXPECT_EQ(2u, journal.size());
  EXPECT_EQ(5, source.UnregisterView(&view, conditions));  // the view's own answer
  EXPECT_EQ(1u, source.NumViews());
  EXPECT_EQ(5, source.UnregisterView(&view, conditions));
  EXPECT_EQ(0u, conditions.length());
  EXPECT_EQ(1, source.UnregisterView(&view, conditions));
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(61000, conditions[0].tokenId);
  EXPECT_EQ(ERROR, conditions[0].level);
}

TEST(DataSourceBase, ProceduresAreMatchedByAllFieldsAndUsesCountDown) {
  bool destroyed = false;
  auto* source = new CountedDs(destroyed);
  int calls = 0, other = 0;
  source->RegisterProc(ProcNotified, &calls);
  source->UnregisterProc(ProcNotified, &other);  // another client: the entry stays
  ConditionList conditions;
  source->Update(conditions, 0);
  EXPECT_EQ(1, calls);
  source->UnregisterProc(ProcNotified, &calls);
  source->Update(conditions, 0);
  EXPECT_EQ(1, calls);
  EXPECT_EQ(0u, source->NumViews());

  source->Use();
  EXPECT_EQ(2u, source->NumRefs());
  EXPECT_EQ(1u, source->Release());
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(0u, source->Release());
  EXPECT_TRUE(destroyed);
}

TEST(DataSourceBase, NotificationEntriesCompareAllFourFields) {
  std::vector<std::string> journal;
  ResultView view("v", journal);
  int client = 0;
  const DsNfyListEntry a(&view), b(&view), proc(ProcNotified, nullptr, &client), proc2(ProcNotified, nullptr, nullptr);
  EXPECT_TRUE(a.isEqual(&b));
  EXPECT_FALSE(a.isEqual(&proc));
  EXPECT_FALSE(proc.isEqual(&proc2));
}

TEST(DataSourceBase, ErrorManagerReplacesAndClearsItsConditionsAndTellsItsViews) {
  std::vector<std::string> journal;
  ResultView window("window", journal);
  auto* manager = new ErrorMgr;
  ConditionList conditions;
  manager->RegisterView(&window, conditions);
  ConditionList first;
  first.append(Condition{1, ERROR, "one"});
  first.append(Condition{2, ERROR, "two"});
  manager->add(first);
  ConditionList second;
  second.append(Condition{3, ERROR, "three"});
  manager->add(second);
  ASSERT_EQ(1u, manager->list().length());
  EXPECT_EQ(3, manager->list()[0].tokenId);
  manager->clear();
  EXPECT_EQ(0u, manager->list().length());
  EXPECT_EQ(3u, journal.size());
  manager->UnregisterView(&window, conditions);
  manager->Release();
}

}  // namespace
