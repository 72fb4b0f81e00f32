// moduletables_test.cpp - string and message tables keyed on a library's handle
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/moduletables.h"
#include "com/server.h"

namespace {

// Registers a string table and a message table under this program's module handle and looks
// entries up by id. The handle is derived from an address inside the module, and lookups succeed
// from registration until the tables are unregistered.
const StringTableEntry kStrings[] = {{101, "Eye opening"}, {102, "caf\xC3\xA9"}};
const StringTableEntry kMessages[] = {{0xE0110001, "Server %1 refused port %2.%0 ignored"},
                                      {0xE0110002, "100%% of %1"}};

TEST(ModuleTablesTest, TablesAreFoundByTheModuleHandle) {
  HMODULE module = com::ModuleHandleOf(reinterpret_cast<const void*>(&kStrings));
  ASSERT_NE(module, nullptr);
  // The test program and the COM library are different modules.
  EXPECT_NE(module, com::ModuleHandleOf(reinterpret_cast<const void*>(&LoadString)));
  com::RegisterStringTable(module, kStrings, 2);
  com::RegisterMessageTable(module, kMessages, 2);

  char buffer[8];
  // Eight bytes hold seven characters and the terminator, so the text is cut and the count is 7.
  EXPECT_EQ(LoadString(module, 101, buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "Eye ope");
  EXPECT_EQ(LoadString(module, 999, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");

  // Inserts replace %1 and %2, %% gives one percent sign, and %0 ends the text, which drops "
  // ignored". Ids missing from the module's table can still find a system message.
  struct Case {
    DWORD id;
    std::vector<std::string> inserts;
    bool found;
    const char* text;
  } cases[] = {
      {0xE0110001, {"lab", "2203"}, true, "Server lab refused port 2203."},
      {0xE0110002, {"all"}, true, "100% of all"},
      {0x80004005, {}, true, "Unspecified error"},
      {0x80030003, {"/x/y.mws"}, true, "The path /x/y.mws could not be found."},
      {0x800300FC, {"a?b"}, true, "a?b is an invalid name."},
      {32, {}, true, "The process cannot access the file because it is being used by another process."},
      {0xE0119999, {}, false, ""},
  };
  for (const Case& c : cases) {
    // Filled beforehand to show that an unknown id empties the text.
    std::string out = "old";
    EXPECT_EQ(com::FormatMessageText(module, c.id, c.inserts, out), c.found) << c.id;
    EXPECT_EQ(out, c.text);
  }
  com::UnregisterModuleTables(module);
  EXPECT_EQ(LoadString(module, 101, buffer, sizeof buffer), 0);
}

}  // namespace
