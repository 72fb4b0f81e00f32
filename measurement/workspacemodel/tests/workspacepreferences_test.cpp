// workspacepreferences_test.cpp - the workspace installs the program's preference store on its
// registry key for as long as it lives
#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "framework/qzPreferenceDefinition.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "preferences/qzAXPreferenceExplorer.h"
#include "preferences/qzPreferenceProperty.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

const CQZPreferenceProperty* Find(const CqzAXPreferenceExplorer& store, const std::string& name) {
  for (int index = 0; index < store.GetCount(); ++index)
    if (store.GetItem(index)->GetName() == name) return store.GetItem(index);
  return nullptr;
}

std::string StoredLine(const char* name) {
  CqzRegKey key(HKEY_CURRENT_USER);
  std::string text;
  if (!key.Open(RegistryPaths::kPreferencesKey) || !key.GetStringValue(name, text)) return "(none)";
  return text;
}

TEST(WorkspacePreferencesTest, TheWorkspaceInstallsTheStoreOnTheProgramsKeyUntilItGoes) {
  registry::ScopedRegistryRoot registry;
  CqzWorkspaceModel* model = GetWorkspaceModel();
  ASSERT_NE(model->m_preferences, nullptr);
  EXPECT_EQ(GetPreferenceStore(), model->m_preferences.get());
  // Nothing is written until a value changes.
  EXPECT_EQ(StoredLine("Load Last Workspace"), "(none)");

  VARIANT yes;
  VariantInit(&yes);
  yes.vt = VT_I4;
  yes.lVal = 0;
  ASSERT_EQ(model->m_preferences->SetPreference("Load Last Workspace", yes), S_OK);
  EXPECT_EQ(StoredLine("Load Last Workspace"), "Yes,VT_I4,Yes,No");
  // Readers of the process get the stored value through the installed store, not the default.
  VARIANT read;
  VariantInit(&read);
  ReadVariantOrDefault(read, PrefLoadLastWorkspace);
  EXPECT_EQ(read.vt, VT_I4);
  EXPECT_EQ(read.lVal, 0);
  EXPECT_NE(PrefLoadLastWorkspace.Default().lVal, 0);
  VariantClear(&read);

  CqzWorkspaceModel::ReleaseInstance();
  EXPECT_EQ(GetPreferenceStore(), nullptr);
  CqzAXPreferenceExplorer reread(HKEY_CURRENT_USER, RegistryPaths::kPreferencesKey);
  ASSERT_NE(Find(reread, "Load Last Workspace"), nullptr);
  EXPECT_EQ(com::Utf8FromUtf16(Find(reread, "Load Last Workspace")->GetDisplayText()), "Yes");
}

}  // namespace
