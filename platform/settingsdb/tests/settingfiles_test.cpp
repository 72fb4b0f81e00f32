// settingfiles_test.cpp - a setting exported as its two record files and imported back
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "basetypes/dataparcel.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

namespace fs = std::filesystem;

// A setting with a folder, a list item with a sub-item and a sequence text: what each of the
// two files must carry.
void Fill(STSetting& setting, const char* value, ConditionList& conditions) {
  // Store also fills settings that already exist; without this the new folder and list item would
  // be added behind the old ones.
  setting.Clear();
  setting.AddFolder("0101001", conditions);
  setting.AddPropParcel2CurrFolder("PER", 0x10, Text(value), conditions);
  setting.Change2RootList();
  setting.ResetList();
  setting.AddListItem("Common", Text(value), conditions);
  // Enters "Common", the item just added, so that "Inner" is stored one level below it.
  setting.Change2SubList();
  setting.AddListItem("Inner", Text("inner"), conditions);
  setting.SetSequence(value, conditions);
}

// The stored setting as "folder property value / first list value / sequence".
std::string Show(KESS_DBInterface& db, const char* name) {
  STSetting* setting = nullptr;
  // Nothing was handed out on this path, so there is nothing to pass back.
  if (db.GetObject(name, setting, 2) == 0) return "missing";
  DataParcel parcel;
  setting->ResetFolder();
  setting->GetCurrPropParcel(parcel);
  Dstring property, listValue, sequence;
  // A setting without a property leaves the parcel empty, and its part of the text then stays
  // blank instead of reading a missing item.
  if (parcel.length() > 0) parcel[0].GetValue(property);
  setting->Change2RootList();
  setting->ResetList();
  DataParcel value;
  setting->GetListItemValue(value);
  if (value.length() > 0) value[0].GetValue(listValue);
  ConditionList ignored;
  setting->GetSequence(sequence, ignored);
  // The values are in local strings by now, so the setting can go back before the text is put
  // together.
  db.PassBack(setting);
  return std::string(property.c_str()) + "/" + listValue.c_str() + "/" + sequence.c_str();
}

class SettingFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = database.dir.File("record");
    fs::create_directories(folder);
    Store("S275XA", "first");
  }
  // Creates the setting or overwrites the stored one. A failed ASSERT ends this helper only, and
  // the test that called it continues.
  void Store(const char* name, const char* value) {
    STSetting* setting = nullptr;
    ASSERT_NE(database.db.GetObject(name, setting, 1), 0);
    Fill(*setting, value, database.conditions);
    ASSERT_EQ(database.db.SaveObject(setting, database.conditions, 1), 0);
    database.db.PassBack(setting);
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces stand for the end-of-stream iterator, so the file is read to its end,
    // including zero bytes.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  SystemDatabase database;
  std::string folder;
};

TEST_F(SettingFilesTest, BothPartsComeBackIntoTheStoredSetting) {
  ASSERT_EQ(database.db.ExportSettingFiles("S275XA", folder.c_str(), database.conditions), 0);
  EXPECT_TRUE(fs::exists(folder + "/Data"));
  EXPECT_TRUE(fs::exists(folder + "/Prop"));
  // Exactly two entries, so the export leaves no helper file behind in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  // The database now differs from the files, and "first" can reappear only through the import.
  Store("S275XA", "second");
  // A hand-out open during the import sees the imported setting.
  STSetting* live = nullptr;
  ASSERT_NE(database.db.GetObject("S275XA", live, 2), 0);
  ASSERT_EQ(database.db.ImportSettingFiles("S275XA", folder.c_str(), database.conditions), 0);
  EXPECT_EQ(Show(database.db, "S275XA"), "first/first/first");
  database.db.PassBack(live);
  // The first Show used the interface that did the import; this one reads through another
  // connection and so proves that the result was stored.
  EXPECT_EQ(Show(*database.OpenAnother(), "S275XA"), "first/first/first");
  // The files import under another name too.
  ASSERT_EQ(database.db.ImportSettingFiles("COPY", folder.c_str(), database.conditions), 0);
  EXPECT_EQ(Show(database.db, "COPY"), "first/first/first");
}

TEST_F(SettingFilesTest, FilesThatDoNotHoldASettingChangeNothing) {
  ASSERT_EQ(database.db.ExportSettingFiles("S275XA", folder.c_str(), database.conditions), 0);
  // The good contents are kept in memory, and the cases below derive their damaged files from
  // them.
  const std::string data = Read(folder + "/Data");
  const std::string prop = Read(folder + "/Prop");
  struct Case {
    const char* name;
    std::string data, prop;
    bool dataPresent = true, propPresent = true;
  };
  // The first two cases leave out one file; the others write both and rely on the flags' default
  // of true. Swapping the files shows that each part is checked for its own content.
  const Case cases[] = {
      {"no Prop", data, prop, true, false},
      {"no Data", data, prop, false, true},
      {"swapped", prop, data},
      {"Data cut short", data.substr(0, data.size() - 1), prop},
      {"Prop with a byte more", data, prop + "x"},
      {"empty", "", ""},
  };
  // All three parts differ from the exported ones, so an import that stopped halfway would show as
  // a mixture such as "first/second/second".
  Store("S275XA", "second");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing a file that is not there is no error for fs::remove, which matters after the cases
    // that left one out.
    fs::remove(folder + "/Data");
    fs::remove(folder + "/Prop");
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the import opens it.
    if (c.dataPresent) std::ofstream(folder + "/Data", std::ios::binary) << c.data;
    if (c.propPresent) std::ofstream(folder + "/Prop", std::ios::binary) << c.prop;
    // A new list for each case, so the storage error must come from this import.
    ConditionList conditions;
    EXPECT_EQ(database.db.ImportSettingFiles("S275XA", folder.c_str(), conditions), 2);
    EXPECT_TRUE(HasCondition(conditions, kStorageError));
    EXPECT_EQ(Show(database.db, "S275XA"), "second/second/second");
  }
}

TEST_F(SettingFilesTest, ExportNeedsAStoredSettingAndAWritableFolder) {
  ConditionList conditions;
  EXPECT_EQ(database.db.ExportSettingFiles("ABSENT", folder.c_str(), conditions), 2);
  EXPECT_TRUE(HasCondition(conditions, kSettingMissing));
  // Empties the list, so the next check sees only what the second export reports.
  conditions.length(0);
  // The export does not create missing folders; it fails with a storage error.
  EXPECT_EQ(database.db.ExportSettingFiles("S275XA", (folder + "/no/such").c_str(), conditions), 2);
  EXPECT_TRUE(HasCondition(conditions, kStorageError));
  // Neither failed export left a file in the existing folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

}  // namespace
