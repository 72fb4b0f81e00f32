// preferenceproperty_test.cpp - stored lines read and written, entered texts accepted or
// refused, and the predefined strings of a preference
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "com/bstr.h"
#include "framework/qzPreferenceDefinition.h"
#include "preferences/qzPreferenceProperty.h"
#include "temporaryhome.h"

namespace {

namespace fs = std::filesystem;
using Kind = CQZPreferenceProperty::Kind;
using Property = std::unique_ptr<CQZPreferenceProperty>;

// ParseStoredText hands back a raw pointer, which Property takes over and deletes. The name is the
// same for all lines, as it is passed apart from the stored text.
Property Parse(const char* line) { return Property(CQZPreferenceProperty::ParseStoredText("Pref", line)); }

std::string Shown(const CQZPreferenceProperty& property) { return com::Utf8FromUtf16(property.GetDisplayText()); }

// One stored line with what it must parse to and what it must be written as. The number is
// compared for VT_I4 and VT_BOOL alone; in rows of other types it is a filler.
struct StoredLine {
  const char* line;
  Kind kind;
  VARTYPE valueType;
  LONG number;  // lVal, or the boolean's iVal
  const char* shown;
  const char* written;
};

// A stored line is the display text, the type name and then the choices. For a value with choices
// the number is the zero-based place of the text among them: in "No,VT_I4,Yes,No" the choices are
// Yes (0) and No (1), so the value is 1.
TEST(PreferencePropertyTest, StoredLinesReadAsTheirTypeAndWriteBack) {
  const StoredLine cases[] = {
      {"No,VT_I4,Yes,No", Kind::Plain, VT_I4, 1, "No", "No,VT_I4,Yes,No"},
      {"Yes,VT_I4,Yes,No", Kind::Plain, VT_I4, 0, "Yes", "Yes,VT_I4,Yes,No"},
      // Not among the choices: the value is -1 and shows as its number.
      {"Maybe,VT_I4,Yes,No", Kind::Plain, VT_I4, -1, "-1", "-1,VT_I4,Yes,No"},
      // The comparison is case-sensitive.
      {"true,VT_BOOL", Kind::Boolean, VT_BOOL, VARIANT_FALSE, "False", "False,VT_BOOL"},
      {"True,VT_BOOL", Kind::Boolean, VT_BOOL, VARIANT_TRUE, "True", "True,VT_BOOL"},
      {"Two,VT_USERDEFINED,One,Two", Kind::Choice, VT_I4, 1, "Two", "Two,VT_USERDEFINED,One,Two"},
      {"Three,VT_USERDEFINED,One,Two", Kind::Choice, VT_I4, -1, "", ",VT_USERDEFINED,One,Two"},
      // Doubled, leading and trailing commas are skipped.
      {",,No,,VT_I4,Yes,,No,", Kind::Plain, VT_I4, 1, "No", "No,VT_I4,Yes,No"},
      // A comma inside the display text splits it into two fields.
      {"a,b,VT_BSTR", Kind::None, VT_NULL, 0, "", ",,VT_BSTR"},
      // An empty display text: the type name is read as the value text and the first choice
      // as the type name.
      {",VT_I4,Yes,No", Kind::None, VT_NULL, 0, "", ",,No"},
      {"OnlyAValue", Kind::None, VT_NULL, 0, "", ","},
      {"", Kind::None, VT_NULL, 0, "", ","},
      {"x,VT_STRANGE", Kind::None, VT_NULL, 0, "", ","},
      {"hello,VT_BSTR", Kind::Plain, VT_BSTR, 0, "hello", "hello,VT_BSTR"},
      {"2.5,VT_R8", Kind::Plain, VT_R8, 0, "2.5", "2.5,"},
  };
  for (const StoredLine& c : cases) {
    // Puts the stored line into the failure message, since all the cases share the same
    // expectations.
    SCOPED_TRACE(c.line);
    Property property = Parse(c.line);
    EXPECT_EQ(property->GetName(), "Pref");
    EXPECT_EQ(property->GetKind(), c.kind);
    EXPECT_EQ(property->GetValue().vt, c.valueType);
    // A VARIANT's number lives in a union, so the member that belongs to the type is the one to
    // read.
    if (c.valueType == VT_I4) {
      EXPECT_EQ(property->GetValue().lVal, c.number);
    }
    if (c.valueType == VT_BOOL) {
      EXPECT_EQ(property->GetValue().boolVal, c.number);
    }
    EXPECT_EQ(Shown(*property), c.shown);
    EXPECT_EQ(property->GetStoredText(), c.written);
    // Reading never counts as a change, not even where the line written back differs from the one
    // read, as with "Maybe" becoming "-1".
    EXPECT_FALSE(property->IsChanged());
  }
}

// The strings offered are the fields after the type name, in stored order. Stepping wraps around,
// so No, the last, is followed by Yes. A text that is not among the strings has no successor, and
// a value without strings has neither a successor nor a button.
TEST(PreferencePropertyTest, TheChoicesOfAPlainNumberAreItsPredefinedStrings) {
  Property property = Parse("No,VT_I4,Yes,No");
  ASSERT_EQ(property->GetPredefinedStrings().size(), 2u);
  EXPECT_EQ(property->GetPredefinedStrings()[0], u"Yes");
  EXPECT_EQ(property->GetChoices(), (std::vector<std::string>{"Yes", "No"}));
  EXPECT_TRUE(property->HasButton());
  ASSERT_NE(property->NextPredefinedString("No"), nullptr);
  EXPECT_EQ(*property->NextPredefinedString("No"), u"Yes");
  EXPECT_EQ(*property->NextPredefinedString("Yes"), u"No");
  EXPECT_EQ(property->NextPredefinedString("Maybe"), nullptr);
  EXPECT_EQ(Parse("hello,VT_BSTR")->NextPredefinedString("hello"), nullptr);
  EXPECT_FALSE(Parse("hello,VT_BSTR")->HasButton());
}

// One text entered into a freshly parsed line. accepted is the setter's answer and changed the
// flag afterwards; they differ when the text names the value already held, which is accepted but
// changes nothing.
struct Entry {
  const char* line;
  const char16_t* text;
  bool accepted;
  bool changed;
  VARTYPE valueType;
  LONG number;
  const char* shown;
};

// A VT_I4 with choices takes a choice or a number, even one beyond the choices: "5" is kept and
// shown as 5. A VT_USERDEFINED takes its choices by text, so "1" is refused although it would be
// the place of Two. A refused text leaves value, display text and changed flag as they were.
TEST(PreferencePropertyTest, EnteredTextsAreCheckedAgainstTheType) {
  const Entry cases[] = {
      {"No,VT_I4,Yes,No", u"0", true, true, VT_I4, 0, "Yes"},
      {"No,VT_I4,Yes,No", u"5", true, true, VT_I4, 5, "5"},
      {"No,VT_I4,Yes,No", u"Yes", true, true, VT_I4, 0, "Yes"},
      {"No,VT_I4,Yes,No", u"No", true, false, VT_I4, 1, "No"},
      {"No,VT_I4,Yes,No", u"abc", false, false, VT_I4, 1, "No"},
      {"No,VT_I4,Yes,No", u"", false, false, VT_I4, 1, "No"},
      {"False,VT_BOOL", u"1", true, true, VT_BOOL, VARIANT_TRUE, "True"},
      {"False,VT_BOOL", u"True", true, true, VT_BOOL, VARIANT_TRUE, "True"},
      {"True,VT_BOOL", u"0", true, true, VT_BOOL, VARIANT_FALSE, "False"},
      {"False,VT_BOOL", u"abc", false, false, VT_BOOL, VARIANT_FALSE, "False"},
      {"One,VT_USERDEFINED,One,Two", u"Two", true, true, VT_I4, 1, "Two"},
      {"One,VT_USERDEFINED,One,Two", u"1", false, false, VT_I4, 0, "One"},
      {"hello,VT_BSTR", u"world", true, true, VT_BSTR, 0, "world"},
      {"Three,VT_USERDEFINED,One,Two", u"", false, false, VT_I4, -1, ""},
  };
  for (const Entry& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " <- " + com::Utf8FromUtf16(c.text));
    Property property = Parse(c.line);
    // The setter answers with a BOOL, so it is compared with FALSE to get a plain bool before it
    // is matched with the expected one.
    EXPECT_EQ(property->SetValueFromText(c.text) != FALSE, c.accepted);
    EXPECT_EQ(property->IsChanged() != FALSE, c.changed);
    EXPECT_EQ(property->GetValue().vt, c.valueType);
    if (c.valueType == VT_I4) {
      EXPECT_EQ(property->GetValue().lVal, c.number);
    }
    if (c.valueType == VT_BOOL) {
      EXPECT_EQ(property->GetValue().boolVal, c.number);
    }
    EXPECT_EQ(Shown(*property), c.shown);
  }
}

// The property is built by hand, with a type but no value, so it shows nothing. Entering an empty
// text then agrees with what is shown: it is accepted and leaves no change to save.
TEST(PreferencePropertyTest, AnEmptyTextIsAcceptedWhenNothingIsShown) {
  Property plain(new CQZPreferenceProperty);
  plain->SetTypeName("VT_BSTR");
  EXPECT_TRUE(plain->SetValueFromText(u""));
  EXPECT_FALSE(plain->HasDisplayText());
  EXPECT_FALSE(plain->IsChanged());
}

// Two lists are kept from the same fields: the predefined strings, cut to 63 characters, and the
// choices that go back into the stored line. Here 70 characters become 63 in the first and stay 70
// in the second.
TEST(PreferencePropertyTest, ChoicesLongerThanSixtyThreeCharactersAreCut) {
  const std::string longChoice(70, 'c');
  Property property = Parse(("x,VT_I4,Short," + longChoice).c_str());
  ASSERT_EQ(property->GetPredefinedStrings().size(), 2u);
  EXPECT_EQ(property->GetPredefinedStrings()[1], std::u16string(63, u'c'));
  // The choice itself is stored whole.
  EXPECT_EQ(property->GetChoices()[1], longChoice);
}

// Gives folder tests a temporary home with one existing subfolder, "other".
class FolderPreferenceTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(home_ / "other"); }
  TemporaryHome temporary_{"preffolder"};
  // Refers into temporary_, which must therefore be declared first: members are built in
  // declaration order.
  const fs::path& home_ = temporary_.Path();
};

TEST_F(FolderPreferenceTest, AnEmptyFolderDefaultShowsTheDocumentsFolderUnchanged) {
  Property property(CQZPreferenceProperty::FromDefinition(PrefDefaultSaveDirectory));
  EXPECT_EQ(property->GetKind(), Kind::Folder);
  EXPECT_EQ(Shown(*property), (home_ / "Documents").string());
  ASSERT_EQ(property->GetValue().vt, VT_BSTR);
  EXPECT_EQ(com::Utf8FromBstr(property->GetValue().bstrVal), (home_ / "Documents").string());
  EXPECT_FALSE(property->IsChanged());
  // The stored text carries the resolved folder, not the empty default. As the property is
  // unchanged, this line is not one a save would write.
  EXPECT_EQ(property->GetStoredText(), (home_ / "Documents").string() + ",VT_DIR");
  EXPECT_TRUE(property->HasButton());
}

// A folder must exist when it is entered: "missing" is refused, the home itself accepted. The
// file's stored path names nothing on disk and is still read as it stands, while an entered folder
// is refused and the path stays.
TEST_F(FolderPreferenceTest, AFolderTakesExistingFoldersOnlyAndAFileNoFolder) {
  Property folder = Parse(((home_ / "other").string() + ",VT_DIR").c_str());
  EXPECT_EQ(folder->GetKind(), Kind::Folder);
  EXPECT_EQ(Shown(*folder), (home_ / "other").string());
  EXPECT_FALSE(folder->SetValueFromText(com::Utf16FromUtf8((home_ / "missing").string())));
  EXPECT_TRUE(folder->SetValueFromText(com::Utf16FromUtf8(home_.string())));
  EXPECT_EQ(folder->GetStoredText(), home_.string() + ",VT_DIR");

  Property file = Parse("/no/such/file.txt,VT_FILE");
  EXPECT_EQ(file->GetKind(), Kind::File);
  EXPECT_EQ(Shown(*file), "/no/such/file.txt");
  EXPECT_FALSE(file->SetValueFromText(com::Utf16FromUtf8(home_.string())));
  EXPECT_EQ(file->GetStoredText(), "/no/such/file.txt,VT_FILE");
}

TEST(PreferencePropertyTest, DefinitionsMakeUnchangedPreferencesOfTheirDefault) {
  Property load(CQZPreferenceProperty::FromDefinition(PrefLoadLastWorkspace));
  EXPECT_EQ(load->GetName(), "Load Last Workspace");
  EXPECT_EQ(load->GetKind(), Kind::Plain);
  EXPECT_EQ(Shown(*load), "No");
  EXPECT_FALSE(load->IsChanged());
  EXPECT_EQ(load->GetStoredText(), "No,VT_I4,Yes,No");
  // Value 0 stands for Yes, the first choice, while the default No is 1. Setting it therefore
  // changes both the flag and the stored text.
  VARIANT yes;
  VariantInit(&yes);
  yes.vt = VT_I4;
  yes.lVal = 0;
  EXPECT_TRUE(load->SetValue(yes));
  EXPECT_TRUE(load->IsChanged());
  EXPECT_EQ(load->GetStoredText(), "Yes,VT_I4,Yes,No");
}

// The types must match before the contents count: 3 as VT_I4 differs from 3 as VT_I2. Two VT_NULL
// values are equal whatever the union holds, while two VT_DATE values are unequal even with the
// same bits. Strings are compared by content, as the two "ab" are separate allocations.
TEST(PreferencePropertyTest, EqualityFollowsTheTypesBits) {
  VARIANT left, right;
  VariantInit(&left);
  VariantInit(&right);
  left.vt = right.vt = VT_I4;
  left.lVal = right.lVal = 3;
  EXPECT_TRUE(PreferenceValuesEqual(left, right));
  right.vt = VT_I2;
  EXPECT_FALSE(PreferenceValuesEqual(left, right));
  left.vt = right.vt = VT_NULL;
  EXPECT_TRUE(PreferenceValuesEqual(left, right));
  left.vt = right.vt = VT_DATE;
  EXPECT_FALSE(PreferenceValuesEqual(left, right));
  left.vt = right.vt = VT_BSTR;
  left.bstrVal = com::BstrFromUtf8("ab");
  right.bstrVal = com::BstrFromUtf8("ab");
  EXPECT_TRUE(PreferenceValuesEqual(left, right));
  // Frees the old string and resets the type to VT_EMPTY, so the type has to be set again before
  // the next string goes in.
  VariantClear(&right);
  right.vt = VT_BSTR;
  right.bstrVal = com::BstrFromUtf8("abc");
  EXPECT_FALSE(PreferenceValuesEqual(left, right));
  VariantClear(&left);
  VariantClear(&right);
}

}  // namespace
