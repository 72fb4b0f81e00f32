// storerecall_test.cpp - property values to settings folders and back, with filters and mappings
#include "hwengine/transactions/storerecall.h"

#include "../describedsystemfixture.h"
#include "basetypes/dataparcel.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/transactions/signalpropertyaccess.h"
#include "settingsdb/stsetting.h"

namespace {

using Strings = std::vector<std::string>;

const Dstring kOff;
const FolderNaming kNoRules{kOff, kOff, kOff};

// Pins Q (signal "CLK") and R (signal "DATA") and an unbound pin U, each with a timing
// property; Q also has a level property and a NoStoreRecall one.
class StoreRecall : public DescribedSystemFixture {
protected:
  StoreRecall() {
    r = DescribedPin("R", 2);
    u = DescribedPin("U", 3);
    period = Flagged("PERIOD", kCatTiming, pin, "(\"s\",-12,0,-9,1.0d)");
    level = Flagged("LEVEL", kCatLevels, pin);
    secret = Flagged("SECRET", kCatTiming | kCatNoStoreRecall, pin);
    delay = Flagged("TIME", kCatTiming, r);
    unbound = Flagged("PERIOD", kCatTiming, u);
    engine.Begin(kSession);
    SignalPropertyAccess access(system);
    access.DefineSignal("CLK", "DG1:Q", kSession, conditions);
    access.DefineSignal("DATA", "DG1:R", kSession, conditions);
    engine.End(kSession, VcRcNewRecord, conditions);
  }

  // Sets and commits the values in one transaction.
  void Commit(std::initializer_list<std::pair<Property*, float>> values) {
    engine.Begin(kSession);
    for (const auto& [property, value] : values) Set(property, value, true);
    ASSERT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  }
  ExState Store(unsigned short mask, const FolderNaming& naming = kNoRules) {
    engine.Begin(kSession);
    const ExState result = StoreSettings(system, mask, naming, setting, kSession, conditions);
    engine.End(kSession, VcRcNewRecord, conditions);
    return result;
  }
  // Recalls inside a transaction and commits.
  ExState Recall(unsigned short mask, const FolderNaming& naming = kNoRules) {
    engine.Begin(kSession);
    const ExState result = RecallSettings(system, mask, naming, setting, kSession, conditions);
    EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
    return result;
  }
  Strings Folders() {
    Strings names;
    setting.ResetFolder();
    for (unsigned long i = 0; i < setting.NrOfFolders(); ++i, setting.NextFolder())
      names.emplace_back(setting.GetCurrFolderName().c_str());
    return names;
  }
  void AddItem(const char* folder, const char* name, unsigned short flags, float value) {
    if (folder != nullptr) setting.AddFolder(folder, conditions);
    DataParcel parcel;
    parcel.append(DataItem(value));
    parcel.append(DataItem(Dstring("attr")));
    setting.AddPropParcel2CurrFolder(name, flags, parcel, conditions);
  }

  STSetting setting;
  Pin* r = nullptr;
  Pin* u = nullptr;
  Property* period = nullptr;
  Property* level = nullptr;
  Property* secret = nullptr;
  Property* delay = nullptr;
  Property* unbound = nullptr;
};

TEST_F(StoreRecall, StoredValuesComeBackWithTheirAttributes) {
  Commit({{period, 2.5f}, {level, 1.25f}, {delay, 7.0f}, {secret, 9.0f}});
  EXPECT_EQ(Store(kCatTiming | kCatLevels), 0);
  EXPECT_EQ(Folders(), (Strings{"CLK", "DATA"}));
  period->SetAttribute("changed");
  Commit({{period, 0.5f}, {level, 0.5f}, {delay, 0.5f}, {secret, 0.5f}});

  EXPECT_EQ(Recall(kCatTiming | kCatLevels), 0);
  EXPECT_FLOAT_EQ(period->CurrentValue().f(), 2.5f);
  EXPECT_FLOAT_EQ(level->CurrentValue().f(), 1.25f);
  EXPECT_FLOAT_EQ(delay->CurrentValue().f(), 7.0f);
  EXPECT_FLOAT_EQ(secret->CurrentValue().f(), 0.5f);  // NoStoreRecall is never recalled
  EXPECT_STREQ(period->GetAttribute().c_str(), "(\"s\",-12,0,-9,1.0d)");
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(StoreRecall, TheMaskChoosesFoldersItemsAndPins) {
  struct Case {
    unsigned short mask;
    Strings folders;
    unsigned long itemsOfFirst;
  };
  const Case cases[] = {
      {kCatNoStoreRecall, {}, 0},      // no storage category: nothing at all
      {kCatLevels, {"CLK", "DATA"}, 1},  // a folder per signal, even an empty one
      {kCatTiming, {"CLK", "DATA"}, 2},  // PERIOD and SECRET
      {kCatTiming | kCatAllSignals, {"CLK", "DATA", "DG1:U"}, 2},
  };
  for (const Case& c : cases) {
    setting.Clear();
    EXPECT_EQ(Store(c.mask), 0) << c.mask;
    EXPECT_EQ(Folders(), c.folders) << c.mask;
    setting.ResetFolder();
    EXPECT_EQ(setting.CurrFolderLength(), c.itemsOfFirst) << c.mask;
  }
}

TEST_F(StoreRecall, AStoredItemHoldsTheValueThenTheAttribute) {
  Commit({{period, 2.5f}});
  Store(kCatTiming);
  setting.ResetFolder();
  DataParcel parcel;
  ASSERT_EQ(setting.GetCurrPropParcel(parcel), 0);
  EXPECT_STREQ(setting.GetCurrPropName().c_str(), "PERIOD");
  EXPECT_EQ(setting.GetCurrPropFlags(), kCatTiming);
  ASSERT_EQ(parcel.length(), 2u);
  EXPECT_FLOAT_EQ(parcel[0].f(), 2.5f);
  EXPECT_STREQ(parcel[1].s().c_str(), "(\"s\",-12,0,-9,1.0d)");
}

TEST_F(StoreRecall, FiltersAndMappingsRenameFolders) {
  const Dstring filter("^C");
  const Dstring mapping("LK");
  const Dstring replacement("LOCK");
  EXPECT_EQ(Store(kCatTiming, {filter, mapping, replacement}), 0);
  EXPECT_EQ(Folders(), Strings{"CLOCK"});
  // Recalled under the reverse mapping, the folder finds its signal again.
  Commit({{period, 0.5f}});
  const Dstring back("LOCK");
  const Dstring clk("LK");
  Recall(kCatTiming, {kOff, back, clk});
  EXPECT_FLOAT_EQ(period->CurrentValue().f(), 0.0f);
}

TEST_F(StoreRecall, BadExpressionsWarnAndAreLeftOut) {
  const Dstring bad("(");
  EXPECT_EQ(Store(kCatTiming, {bad, bad, kOff}), 0);
  EXPECT_EQ(Folders(), (Strings{"CLK", "DATA"}));
  Recall(kCatTiming, {bad, bad, kOff});
  EXPECT_EQ(ConditionTokens(),
            (Strings{"WRN_STORE_FILTER_REGEXP_BAD", "WRN_STORE_MAPPING_REGEXP_BAD",
                     "WRN_RECALL_FILTER_REGEXP_BAD", "WRN_RECALL_MAPPING_REGEXP_BAD"}));
}

TEST_F(StoreRecall, RecallSkipsWhatItCannotPlaceAndRenamesDelay) {
  AddItem("GONE", "PERIOD", kCatTiming, 3.0f);      // no such signal: skipped silently
  AddItem("CLK", "SECRET", kCatTiming, 3.0f);       // NoStoreRecall at the pin: skipped
  AddItem(nullptr, "PERIOD", kCatLevels, 3.0f);     // stored flags outside the mask
  AddItem(nullptr, "NOSUCH", kCatTiming, 3.0f);     // no such property: skipped
  AddItem("DATA", "DELay", kCatTiming, 4.0f);       // recalled as TIME
  EXPECT_EQ(Recall(kCatTiming), 0);
  EXPECT_FLOAT_EQ(secret->CurrentValue().f(), 0.0f);
  EXPECT_FLOAT_EQ(period->CurrentValue().f(), 0.0f);
  EXPECT_FLOAT_EQ(delay->CurrentValue().f(), 4.0f);
  EXPECT_STREQ(delay->GetAttribute().c_str(), "attr");
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(StoreRecall, RecallReplacesAValueSetEarlierInTheTransaction) {
  AddItem("CLK", "PERIOD", kCatTiming, 3.0f);
  engine.Begin(kSession);
  Set(period, 1.0f);
  EXPECT_EQ(RecallSettings(system, kCatTiming, kNoRules, setting, kSession, conditions), 0);
  EXPECT_FLOAT_EQ(period->NewValue().f(), 3.0f);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  EXPECT_FLOAT_EQ(period->CurrentValue().f(), 3.0f);
}

TEST_F(StoreRecall, RecallFirstResetsTheResetOnRecallProperties) {
  Property* volatileOne = Flagged("RUN", kCatMode | kCatResetOnRecall, pin);
  Commit({{volatileOne, 5.0f}, {period, 5.0f}});
  AddItem("CLK", "LEVEL", kCatLevels, 1.0f);
  EXPECT_EQ(Recall(kCatLevels), 0);
  EXPECT_FLOAT_EQ(volatileOne->CurrentValue().f(), 0.0f);
  EXPECT_FLOAT_EQ(period->CurrentValue().f(), 5.0f);
}

TEST_F(StoreRecall, ARefusedValueMakesTheRecallFailButEveryItemIsTried) {
  setting.AddFolder("CLK", conditions);
  DataParcel wrong;
  wrong.append(DataItem(Dstring("text")));
  wrong.append(DataItem(Dstring("attr")));
  setting.AddPropParcel2CurrFolder("PERIOD", kCatTiming, wrong, conditions);
  AddItem(nullptr, "LEVEL", kCatTiming, 2.0f);
  engine.Begin(kSession);
  EXPECT_EQ(RecallSettings(system, kCatTiming, kNoRules, setting, kSession, conditions), 2);
  EXPECT_FLOAT_EQ(level->NewValue().f(), 2.0f);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 1);
  EXPECT_EQ(ConditionTokens(), (Strings{"FWFW_WRONG_TYPE_OF_ITEM", "FWFW_WARN_ERR_DURING_SET"}));
}

TEST_F(StoreRecall, BothNeedTheSessionsTransaction) {
  EXPECT_EQ(StoreSettings(system, kCatTiming, kNoRules, setting, kSession, conditions), 2);
  EXPECT_EQ(RecallSettings(system, kCatTiming, kNoRules, setting, kSession, conditions), 2);
  EXPECT_EQ(setting.NrOfFolders(), 0u);
  EXPECT_EQ(ConditionTokens(), (Strings{"FWFW_NO_TRANSACTION", "FWFW_NO_TRANSACTION"}));
}

}  // namespace
