// strings_test.cpp - formatting, resource strings and BSTR conversions
#include <gtest/gtest.h>

#include <string>

#include "com/moduletables.h"
#include "com/server.h"
#include "qzcommon/qzStrings.h"

namespace {

// Checks the string helpers that fill a caller's std::string and also return its text. Formatting
// and resource loading cut to a buffer size that includes the terminator, so the default
// formatting keeps 4095 characters and a size of 4 keeps 3. Each call replaces the old content,
// also when the result is empty.
TEST(StringsTest, FormatCutsToItsBuffer) {
  std::string out = "old";
  std::string long5000(5000, 'y');
  EXPECT_EQ(std::string(StringFormat(out, "%s", long5000.c_str())), std::string(4095, 'y'));
  EXPECT_EQ(out.size(), 4095u);
  EXPECT_STREQ(StringFormat(out, "%d-%s", 7, "a"), "7-a");
  EXPECT_STREQ(StringFormat(out, 4, "%s", "abcdef"), "abc");
  EXPECT_STREQ(StringFormat(out, std::size_t{0}, "%s", "abcdef"), "");
  EXPECT_STREQ(StringFormat(out, "%s", ""), "");
  EXPECT_TRUE(out.empty());
}

const StringTableEntry kStrings[] = {{7, "Eye opening"}};

TEST(StringsTest, LoadTakesTheModulesStringOrNothing) {
  // The handle is looked up from the table's own address, which gives the module this test is
  // linked into.
  HMODULE module = com::ModuleHandleOf(reinterpret_cast<const void*>(&kStrings));
  com::RegisterStringTable(module, kStrings, 1);
  std::string out = "old";
  EXPECT_STREQ(StringLoad(out, 7, module), "Eye opening");
  EXPECT_STREQ(StringLoad(out, 7, 4, module), "Eye");
  EXPECT_STREQ(StringLoad(out, 8, module), "");
  com::UnregisterModuleTables(module);
}

TEST(StringsTest, BstrConversionsKeepTheWholeText) {
  struct Case {
    const char* name;
    std::string text;
    // Length in UTF-16 units, not bytes: "café €" takes 9 bytes in UTF-8 but 6 units.
    std::size_t wide;
  } cases[] = {
      {"ascii", "abc", 3},
      {"non-ASCII", "caf\xC3\xA9 \xE2\x82\xAC", 6},
      {"empty", "", 0},
      {"5,000 characters", std::string(5000, 'z'), 5000},
      {"5,000 two-byte characters", [] {
         std::string text;
         for (int i = 0; i < 5000; ++i) text += "\xC3\xA9";
         return text;
       }(), 5000},
  };
  for (const Case& c : cases) {
    BSTR wide = StringToBSTR(c.text);
    EXPECT_EQ(SysStringLen(wide), c.wide) << c.name;
    std::string back = "old";
    EXPECT_EQ(StringFromBSTR(back, wide, false), c.text) << c.name;
    EXPECT_EQ(StringFromBSTR(wide), c.text) << c.name;
    // Passing true gives the BSTR up to be freed, so this has to be its last use; the two
    // conversions before it leave it alive.
    StringFromBSTR(back, wide, true);
    EXPECT_EQ(back, c.text);
  }
  std::string out = "old";
  EXPECT_EQ(StringFromBSTR(out, nullptr, true), "");
  BSTR fromPointer = StringToBSTR("x");
  EXPECT_EQ(StringFromBSTR(fromPointer), "x");
  SysFreeString(fromPointer);
}

}  // namespace
