// preferencedefinition_test.cpp - the shell's three preferences and the table of definitions
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "framework/qzPreferenceDefinition.h"

namespace {

// Checks what three global preferences give when read through ReadVariantOrDefault, and that the
// definition table holds them under their own names. One VARIANT is reused for all the reads, so
// its type changes from number to string on the way and it is cleared once at the end.
TEST(PreferenceDefinitionTest, TheShellsPreferencesDefaultToNoAndAnEmptyFolder) {
  VARIANT value;
  VariantInit(&value);
  for (const CqzPreferenceDef* choice : {&PrefLoadLastWorkspace, &PrefHideWorkspaceOnRun}) {
    ReadVariantOrDefault(value, *choice);
    EXPECT_EQ(value.vt, VT_I4);
    // The number is an index into the choices: 1 picks "No" from {"Yes", "No"}.
    EXPECT_EQ(value.lVal, 1) << choice->Name();
    EXPECT_EQ(choice->Choices(), (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(choice->BrowseKind(), 0);
  }
  ReadVariantOrDefault(value, PrefDefaultSaveDirectory);
  // bstrVal is read next, so a value of another type has to stop the test here.
  ASSERT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(com::Utf8FromBstr(value.bstrVal), "");
  EXPECT_TRUE(PrefDefaultSaveDirectory.Choices().empty());
  EXPECT_EQ(PrefDefaultSaveDirectory.BrowseKind(), 1);
  VariantClear(&value);
  EXPECT_EQ(PrefLoadLastWorkspace.Name(), "Load Last Workspace");
  EXPECT_EQ(PrefHideWorkspaceOnRun.Name(), "Hide Workspace on Run");
}

TEST(PreferenceDefinitionTest, EveryDefinitionEntersTheTableUnderItsNameText) {
  std::vector<std::string> names;
  for (const auto& [text, definition] : CqzPreferenceDef::Table()) names.push_back(definition->Name());
  // Looked up by name, not by count or position, so further definitions in the table do not
  // disturb the test.
  for (const char* name : {"Load Last Workspace", "Hide Workspace on Run", "Default Save Directory"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // Keyed by the very text each was made with.
  for (const auto& [text, definition] : CqzPreferenceDef::Table()) EXPECT_EQ(definition->Name(), text);
}

}  // namespace
