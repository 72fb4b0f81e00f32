// preferencestore_test.cpp - the preference store on its registry key: loading with the
// defaults, reads and writes by name, saving only what changed, reloading
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "framework/qzPreferenceDefinition.h"
#include "framework/qzRegistryPaths.h"
#include "preferences/qzAXPreferenceExplorer.h"
#include "preferences/qzPreferenceProperty.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "storedpreferences.h"
#include "temporaryhome.h"

namespace {

namespace fs = std::filesystem;
using RegistryPaths::kPreferencesKey;

// Makes a VT_I4 value. It owns no memory, so the tests can pass it as a temporary without clearing
// it.
VARIANT Integer(LONG number) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = number;
  return value;
}

// Each test gets its own registry root and home folder. Lines meant to be loaded have to be stored
// before the test constructs its store, which reads the key in its constructor.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void Store(const char* name, const std::string& text) { ASSERT_TRUE(StorePreference(name, text)); }
  std::string Stored(const char* name) { return StoredPreference(name); }
  // Keeps the order of the store's indexes, so a comparison checks the sorting as well as the
  // names.
  std::vector<std::string> Names(const CqzAXPreferenceExplorer& store) {
    std::vector<std::string> names;
    for (int index = 0; index < store.GetCount(); ++index) names.push_back(store.GetItem(index)->GetName());
    return names;
  }

  registry::ScopedRegistryRoot registry_;
  TemporaryHome temporary_{"prefstore"};
  const fs::path& home_ = temporary_.Path();
};

TEST_F(PreferenceStoreTest, AnEmptyKeyLoadsTheThreeDefaultsInNameOrderAndWritesNothing) {
  CqzAXPreferenceExplorer store(HKEY_CURRENT_USER, kPreferencesKey);
  EXPECT_EQ(Names(store), (std::vector<std::string>{"Default Save Directory", "Hide Workspace on Run", "Load Last Workspace"}));
  // The three defaults have indexes 0 to 2; an index just outside either end gives null.
  EXPECT_EQ(store.GetItem(3), nullptr);
  EXPECT_EQ(store.GetItem(-1), nullptr);
  // Save skips unchanged preferences, and defaults count as unchanged, so the key stays empty.
  store.Save();
  for (const char* name : {"Default Save Directory", "Hide Workspace on Run", "Load Last Workspace"})
    EXPECT_EQ(Stored(name), "(none)") << name;
  VARIANT folder = store.GetPreference("Default Save Directory");
  ASSERT_EQ(folder.vt, VT_BSTR);
  EXPECT_EQ(com::Utf8FromBstr(folder.bstrVal), (home_ / "Documents").string());
  VariantClear(&folder);
}

// The default is No, which is 1. Setting 1 again succeeds without writing, while 0 writes the line
// at once, without a call to Save. The name is found in any letter case but written under its own
// spelling. An unknown name fails and creates nothing.
TEST_F(PreferenceStoreTest, SettingAPreferenceWritesItsLineOnlyWhenTheValueChanges) {
  CqzAXPreferenceExplorer store(HKEY_CURRENT_USER, kPreferencesKey);
  EXPECT_EQ(store.SetPreference("Load Last Workspace", Integer(1)), S_OK);
  EXPECT_EQ(Stored("Load Last Workspace"), "(none)");
  EXPECT_EQ(store.SetPreference("Load Last Workspace", Integer(0)), S_OK);
  EXPECT_EQ(Stored("Load Last Workspace"), "Yes,VT_I4,Yes,No");
  EXPECT_EQ(store.SetPreference("load last workspace", Integer(1)), S_OK);
  EXPECT_EQ(Stored("Load Last Workspace"), "No,VT_I4,Yes,No");
  EXPECT_EQ(store.SetPreference("No Such Preference", Integer(0)), E_FAIL);
  EXPECT_EQ(Stored("No Such Preference"), "(none)");
  EXPECT_EQ(Stored("Hide Workspace on Run"), "(none)");
}

// A stored line whose name matches a definition takes the place of the default, so Hide Workspace
// on Run appears once. Extra has no definition; it is added and sorted in among the others, giving
// four entries.
TEST_F(PreferenceStoreTest, StoredLinesReplaceTheDefaultsOfTheirNames) {
  Store("Hide Workspace on Run", "Yes,VT_I4,Yes,No");
  Store("Extra", "True,VT_BOOL");
  CqzAXPreferenceExplorer store(HKEY_CURRENT_USER, kPreferencesKey);
  EXPECT_EQ(Names(store), (std::vector<std::string>{"Default Save Directory", "Extra", "Hide Workspace on Run", "Load Last Workspace"}));
  VARIANT value;
  VariantInit(&value);
  store.ReadVariantOrDefault(value, PrefHideWorkspaceOnRun);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 0);
  value = store.GetPreference("Extra");
  EXPECT_EQ(value.vt, VT_BOOL);
  EXPECT_EQ(value.boolVal, VARIANT_TRUE);
  // An unknown name yields an empty variant, not an error.
  EXPECT_EQ(store.GetPreference("Nothing").vt, VT_EMPTY);
  VariantClear(&value);
}

// Loading compares names exactly, so the lower-case line becomes a fourth entry beside the
// default. Lookup ignores case and takes the first match; "L" sorts before "l", so the default
// answers with No, 1, and not the stored Yes, 0.
TEST_F(PreferenceStoreTest, ANameInOtherLetterCaseIsAPreferenceOfItsOwn) {
  Store("load last workspace", "Yes,VT_I4,Yes,No");
  CqzAXPreferenceExplorer store(HKEY_CURRENT_USER, kPreferencesKey);
  EXPECT_EQ(store.GetCount(), 4);
  // Found regardless of case: the first in name order, the definition's default.
  VARIANT value = store.GetPreference("LOAD LAST WORKSPACE");
  EXPECT_EQ(value.lVal, 1);
  VariantClear(&value);
}

// Loading stops at the long value instead of skipping it, so what is loaded depends on the order
// in which the registry lists the names. The test reads that order itself and assumes none.
TEST_F(PreferenceStoreTest, AValueLongerThanTheBufferEndsTheLoading) {
  Store("A", "a,VT_BSTR");
  Store("B Long", std::string(600, 'x') + ",VT_BSTR");
  Store("C", "c,VT_BSTR");
  std::vector<std::string> enumerated;
  CqzRegKey key(HKEY_CURRENT_USER);
  ASSERT_TRUE(key.Open(kPreferencesKey));
  for (DWORD index = 0;; ++index) {
    std::string name;
    DWORD type = 0;
    // Large enough for the long line of 608 characters, so this loop gets past the value that
    // stops the store.
    BYTE data[1000];
    // The size is set anew in each round, as the call may replace it with the length of the data
    // it read.
    DWORD size = sizeof data;
    if (!key.EnumValue(index, name, type, data, size)) break;
    enumerated.push_back(name);
  }
  ASSERT_EQ(enumerated.size(), 3u);
  CqzAXPreferenceExplorer store(HKEY_CURRENT_USER, kPreferencesKey);
  std::vector<std::string> names = Names(store);
  for (const std::string& name : enumerated) {
    // True for names listed ahead of "B Long". For "B Long" itself the two positions are equal, so
    // it too is expected to be missing.
    const bool beforeLong = std::find(enumerated.begin(), enumerated.end(), name) <
                            std::find(enumerated.begin(), enumerated.end(), "B Long");
    EXPECT_EQ(std::find(names.begin(), names.end(), name) != names.end(), beforeLong) << name;
  }
  // The three defaults plus the names listed ahead of the long one. In the order A, B Long, C that
  // is 3 + 1 = 4.
  EXPECT_EQ(store.GetCount(), 3 + (enumerated[0] == "B Long" ? 0 : enumerated[1] == "B Long" ? 1 : 2));
}

TEST_F(PreferenceStoreTest, ReloadThrowsUnsavedChangesAwayAndWritesNothing) {
  Store("Hide Workspace on Run", "Yes,VT_I4,Yes,No");
  CqzAXPreferenceExplorer store(HKEY_CURRENT_USER, kPreferencesKey);
  // Index 1 follows from the name order: Default, Hide, Load.
  CQZPreferenceProperty* hide = store.GetItem(1);
  ASSERT_EQ(hide->GetName(), "Hide Workspace on Run");
  ASSERT_TRUE(hide->SetValueFromText(u"No"));
  ASSERT_TRUE(hide->IsChanged());
  store.Reload();
  EXPECT_EQ(Stored("Hide Workspace on Run"), "Yes,VT_I4,Yes,No");
  // Reload has read Yes, which is 0, from the registry again. The property is looked up afresh
  // instead of through hide, whose pointer dates from before the reload.
  VARIANT value = store.GetPreference("Hide Workspace on Run");
  EXPECT_EQ(value.lVal, 0);
  EXPECT_FALSE(store.GetItem(1)->IsChanged());
}

TEST_F(PreferenceStoreTest, TheProgramsReadersAskTheInstalledStore) {
  Store("Hide Workspace on Run", "Yes,VT_I4,Yes,No");
  VARIANT value;
  VariantInit(&value);
  {
    CqzAXPreferenceExplorer store(HKEY_CURRENT_USER, kPreferencesKey);
    SetPreferenceStore(&store);
    // The free function asks the installed store: the first preference comes from its stored line,
    // the second from the default loaded with it.
    ReadVariantOrDefault(value, PrefHideWorkspaceOnRun);
    EXPECT_EQ(value.lVal, 0);
    ReadVariantOrDefault(value, PrefLoadLastWorkspace);
    EXPECT_EQ(value.lVal, 1);
  }
  // The destroyed store is no longer asked.
  EXPECT_EQ(GetPreferenceStore(), nullptr);
  // With no store installed the definition's default is used: No, 1, although the registry still
  // holds Yes.
  ReadVariantOrDefault(value, PrefHideWorkspaceOnRun);
  EXPECT_EQ(value.lVal, 1);
}

}  // namespace
