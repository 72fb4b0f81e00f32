// setting_test.cpp - folder and list-tree cursors of a setting, before and after a save and a fresh load
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/dataparcel.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

// Builds settings made of folders with properties and of nested lists, then walks them with the
// setting's own cursors. The folder cursor and the list cursor belong to the setting, so the order
// of calls decides where an item is added or read. Most checks run on a copy that SaveAndReload
// fetches through a second interface, which shows that the order and the nesting were stored.
// Return values of 1 and 0 from the moving calls tell whether the cursor found a place to go.
std::string FirstText(const DataParcel& parcel) {
  return parcel.length() > 0 ? parcel[0].s().c_str() : "";
}

// Saves the setting under its name and gives a fresh copy read through a second interface.
class SettingFixture : public ::testing::Test {
protected:
  STSetting* Create(const char* name) {
    STSetting* setting = nullptr;
    EXPECT_TRUE(base_.db.GetObject(name, setting, 1));
    return setting;
  }
  // Takes the setting over: it is passed back here, so the caller must go on with the returned
  // pointer only. That one is handed out by other_ and depends on it, and a second call would
  // replace other_.
  STSetting* SaveAndReload(STSetting* setting) {
    EXPECT_EQ(base_.db.SaveObject(setting, base_.conditions, 1), 0);
    // The name is copied before PassBack, because the setting is no longer the caller's to read
    // afterwards.
    const Dstring name = setting->GetName();
    base_.db.PassBack(setting);
    other_ = base_.OpenAnother();
    STSetting* loaded = nullptr;
    EXPECT_TRUE(other_->GetObject(name, loaded, 2));
    return loaded;
  }

  SystemDatabase base_;
  // Declared after base_ and therefore destroyed before it, so the second interface is gone before
  // the database it was opened from.
  std::unique_ptr<KESS_DBInterface> other_;
};

// The folders that a firmware store writes: one per signal, one item per property.
struct FolderSpec {
  const char* name;
  std::vector<const char*> properties;
};
// The numbers of properties fall from three to none; the empty folder checks that a folder without
// items is stored and counted too.
const std::vector<FolderSpec> kFolders = {
    {"0101001", {"MCLK", "PER", "WID"}}, {"0101002", {"SEQ", "SEGMENT"}}, {"0101003", {"MUSIK"}}, {"EMPTY", {}}};

}  // namespace

TEST_F(SettingFixture, FolderCursorWalksFoldersAndItemsInStoredOrder) {
  STSetting* setting = Create("FOLDERS");
  // The flags run on across the folders, from MCLK with 1 to MUSIK with 6, so a property that
  // ended up in the wrong folder or place is noticed.
  unsigned short flags = 1;
  for (const FolderSpec& folder : kFolders) {
    // The new folder becomes the current one, so its properties must be added before the next
    // AddFolder.
    ASSERT_EQ(setting->AddFolder(folder.name, base_.conditions), 0);
    for (const char* property : folder.properties)
      ASSERT_EQ(setting->AddPropParcel2CurrFolder(property, flags++, Text(property), base_.conditions), 0);
  }
  STSetting* loaded = SaveAndReload(setting);
  ASSERT_NE(loaded, nullptr);

  loaded->ResetFolder();
  ASSERT_EQ(loaded->NrOfFolders(), kFolders.size());
  flags = 1;
  for (std::size_t f = 0; f < kFolders.size(); ++f) {
    EXPECT_STREQ(loaded->GetCurrFolderName().c_str(), kFolders[f].name);
    ASSERT_EQ(loaded->CurrFolderLength(), kFolders[f].properties.size());
    for (std::size_t p = 0; p < kFolders[f].properties.size(); ++p) {
      EXPECT_STREQ(loaded->GetCurrPropName().c_str(), kFolders[f].properties[p]);
      EXPECT_EQ(loaded->GetCurrPropFlags(), flags++);
      DataParcel parcel;
      ASSERT_EQ(loaded->GetCurrPropParcel(parcel), 0);
      EXPECT_EQ(FirstText(parcel), kFolders[f].properties[p]);
      // Gives 1 while the step lands on an item and 0 when it leaves the last one: for the three
      // properties of the first folder that is 1, 1, 0.
      EXPECT_EQ(loaded->NextFolderItem(), p + 1 < kFolders[f].properties.size() ? 1 : 0);
    }
    // In the folder without properties the loop above does not run, and the cursor counts as past
    // the end from the start.
    DataParcel untouched = Text("keep");
    EXPECT_EQ(loaded->GetCurrPropParcel(untouched), 1);  // past the folder's last item
    EXPECT_EQ(FirstText(untouched), "keep");
    // Moving to another folder also puts the property cursor on its first item; the next round
    // reads it without any reset.
    EXPECT_EQ(loaded->NextFolder(), f + 1 < kFolders.size() ? 1 : 0);
  }
  // The last step left no current folder, and the getters answer with an empty name and length 0
  // instead of failing.
  EXPECT_STREQ(loaded->GetCurrFolderName().c_str(), "");
  EXPECT_EQ(loaded->CurrFolderLength(), 0u);
}

TEST_F(SettingFixture, PropertyWithoutCurrentFolderIsRefused) {
  STSetting* setting = Create("NOFOLDER");
  EXPECT_EQ(setting->AddPropParcel2CurrFolder("PER", 0x10, Text("x"), base_.conditions), 2);
  EXPECT_TRUE(HasCondition(base_.conditions, kNoCurrentFolder));
  setting->AddFolder("F", base_.conditions);
  setting->ResetFolder();
  setting->NextFolder();  // past the last folder
  // The folder "F" exists, yet the call is refused as before, because what matters is where the
  // cursor stands.
  EXPECT_EQ(setting->AddPropParcel2CurrFolder("PER", 0x10, Text("x"), base_.conditions), 2);
  base_.db.PassBack(setting);
}

TEST_F(SettingFixture, ListTreeOfAPortSchemeWalksBackAfterReload) {
  // Ports → DATA → port items → terminal items; PULSE without ports.
  STSetting* setting = Create("SCHEME");
  setting->Change2RootList();
  setting->ResetList();
  setting->AddListItem("Ports", Text("use case"), base_.conditions);
  // Enters the list below the item just added, since AddListItem makes the new item the current
  // one.
  ASSERT_EQ(setting->Change2SubList(), 1);
  setting->AddListItem("DATA", DataParcel(), base_.conditions);
  ASSERT_EQ(setting->Change2SubList(), 1);
  for (const char* port : {"P1", "P2"}) {
    setting->AddListItem(port, Text(port), base_.conditions);
    ASSERT_EQ(setting->Change2SubList(), 1);
    for (const char* terminal : {"T1", "T2", "T3"}) setting->AddListItem(terminal, Text(terminal), base_.conditions);
    // Returns to the port in the list above, so the next port is added beside it and not below its
    // terminals.
    ASSERT_EQ(setting->Change2UpperList(), 1);
  }
  // Leaves the list of ports and stands on DATA again, which makes PULSE its neighbour.
  ASSERT_EQ(setting->Change2UpperList(), 1);
  setting->AddListItem("PULSE", DataParcel(), base_.conditions);
  ASSERT_EQ(setting->Change2UpperList(), 1);
  EXPECT_EQ(setting->Change2UpperList(), 0);  // already at the root

  STSetting* loaded = SaveAndReload(setting);
  ASSERT_NE(loaded, nullptr);
  loaded->Change2RootList();
  loaded->ResetList();
  EXPECT_STREQ(loaded->GetListItemName().c_str(), "Ports");
  ASSERT_EQ(loaded->Change2SubList(), 1);
  ASSERT_EQ(loaded->NrOfListItems(), 2u);
  EXPECT_STREQ(loaded->GetListItemName().c_str(), "DATA");
  ASSERT_EQ(loaded->Change2SubList(), 1);
  ASSERT_EQ(loaded->NrOfListItems(), 2u);
  EXPECT_EQ(loaded->NextListItem(), 1);
  EXPECT_STREQ(loaded->GetListItemName().c_str(), "P2");
  ASSERT_EQ(loaded->Change2SubList(), 1);
  ASSERT_EQ(loaded->NrOfListItems(), 3u);
  std::vector<std::string> terminals;
  // The cursor moves in step with the counter, so after the third terminal it stands past the end,
  // as the check after the loop requires.
  for (unsigned long t = 0; t < loaded->NrOfListItems(); ++t, loaded->NextListItem()) {
    DataParcel value;
    ASSERT_EQ(loaded->GetListItemValue(value), 0);
    terminals.push_back(loaded->GetListItemName().c_str() + std::string("=") + FirstText(value));
  }
  EXPECT_EQ(terminals, (std::vector<std::string>{"T1=T1", "T2=T2", "T3=T3"}));
  EXPECT_EQ(loaded->Change2SubList(), 0);  // past the end: no item to enter
  // Going up works from past the end as well, since it does not need a current item.
  ASSERT_EQ(loaded->Change2UpperList(), 1);
  EXPECT_STREQ(loaded->GetListItemName().c_str(), "P2");  // back on the item whose list was left
  ASSERT_EQ(loaded->Change2UpperList(), 1);
  EXPECT_EQ(loaded->NextListItem(), 1);
  EXPECT_STREQ(loaded->GetListItemName().c_str(), "PULSE");
  // PULSE was never given a sub-list, but entering it still succeeds and shows an empty list.
  ASSERT_EQ(loaded->Change2SubList(), 1);
  EXPECT_EQ(loaded->NrOfListItems(), 0u);
  EXPECT_STREQ(loaded->GetListItemName().c_str(), "");
  // Jumps from two levels down straight to the root, whose cursor has stayed on its only item.
  loaded->Change2RootList();
  EXPECT_STREQ(loaded->GetListItemName().c_str(), "Ports");
}

TEST_F(SettingFixture, SubListsFilledWhileWalkingTheRootList) {
  // Four root items, then four items in each one's sub-list, added while walking.
  STSetting* setting = Create("LISTS");
  for (int k = 1; k <= 4; ++k)
    setting->AddListItem(("RootList_Name" + std::to_string(k)).c_str(), Text("root"), base_.conditions);
  // Adding left the cursor on the fourth item; without the reset the walk would begin there.
  setting->ResetList();
  for (int k = 1; k <= 4; ++k) {
    ASSERT_EQ(setting->Change2SubList(), 1);
    for (int j = 1; j <= 4; ++j)
      setting->AddListItem(("SubList_Name" + std::to_string(j)).c_str(), Text("sub"), base_.conditions);
    // Must come before NextListItem, which moves within the current list and would otherwise step
    // through the sub-list.
    setting->Change2UpperList();
    setting->NextListItem();
  }
  STSetting* loaded = SaveAndReload(setting);
  ASSERT_NE(loaded, nullptr);
  loaded->Change2RootList();
  loaded->ResetList();
  ASSERT_EQ(loaded->NrOfListItems(), 4u);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(loaded->GetListItemName(), Dstring(("RootList_Name" + std::to_string(k)).c_str()));
    ASSERT_EQ(loaded->Change2SubList(), 1);
    ASSERT_EQ(loaded->NrOfListItems(), 4u);
    // A sub-list is entered on its first item, so two steps lead to the third.
    loaded->NextListItem();
    loaded->NextListItem();
    EXPECT_STREQ(loaded->GetListItemName().c_str(), "SubList_Name3");
    loaded->Change2UpperList();
    loaded->NextListItem();
  }
}

TEST_F(SettingFixture, FindListItemByNameMovesTheCursorOnlyWhenFound) {
  STSetting* setting = Create("FIND");
  for (const char* name : {"A", "B", "C"}) setting->AddListItem(name, DataParcel(), base_.conditions);
  // The cursor is on "C" after the adding, so finding "B" shows that the search covers the whole
  // list and not just the items that follow.
  EXPECT_EQ(setting->FindListItemByNameOnCurrentList("B"), 1);
  EXPECT_STREQ(setting->GetListItemName().c_str(), "B");
  EXPECT_EQ(setting->FindListItemByNameOnCurrentList("Z"), 0);
  EXPECT_STREQ(setting->GetListItemName().c_str(), "B");
  base_.db.PassBack(setting);
}

TEST_F(SettingFixture, ClearEmptiesFoldersListsAndSequence) {
  STSetting* setting = Create("CLEAR");
  setting->AddFolder("F", base_.conditions);
  setting->AddListItem("I", DataParcel(), base_.conditions);
  setting->SetSequence("seq", base_.conditions);
  setting->Clear();
  STSetting* loaded = SaveAndReload(setting);
  ASSERT_NE(loaded, nullptr);
  // Filled beforehand so that the check can tell an empty sequence that was read from a variable
  // left untouched.
  Dstring sequence("old");
  EXPECT_EQ(loaded->NrOfFolders(), 0u);
  EXPECT_EQ(loaded->NrOfListItems(), 0u);
  EXPECT_EQ(loaded->GetSequence(sequence, base_.conditions), 0);
  EXPECT_EQ(sequence.length(), 0u);
}

TEST_F(SettingFixture, EachSaveOfALiveSettingReadsBackWhateverItsSizeChange) {
  // First save, same size with other bytes (written in place), larger, smaller, tiny.
  const struct {
    std::size_t length;
    char fill;
  } saves[] = {{300000, 'a'}, {300000, 'b'}, {700000, 'c'}, {120000, 'd'}, {3, 'e'}};
  // The same object is held through all the saves, so each one updates a record that this
  // interface has already written.
  STSetting* setting = Create("GROWING");
  for (const auto& save : saves) {
    const std::string text(save.length, save.fill);
    setting->SetSequence(text.c_str(), base_.conditions);
    ASSERT_EQ(base_.db.SaveObject(setting, base_.conditions, 1), 0);
    // Opened anew in each round, so the text is read from the store and not from an object loaded
    // earlier.
    auto other = base_.OpenAnother();
    STSetting* loaded = nullptr;
    ASSERT_TRUE(other->GetObject("GROWING", loaded, 2));
    Dstring sequence;
    loaded->GetSequence(sequence, base_.conditions);
    // Compared with its length, so the three bytes of the last save would not match if any of the
    // 120000 before them were still attached.
    EXPECT_EQ(std::string(sequence.c_str(), sequence.length()), text) << save.length << save.fill;
    other->PassBack(loaded);
  }
  base_.db.PassBack(setting);
}
