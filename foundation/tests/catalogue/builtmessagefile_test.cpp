// builtmessagefile_test.cpp - the errmsg.bin of this build holds the whole catalogue and is found by default
#include "catalogue.h"

#include "basetypes/buildpaths.h"
#include "basetypes/helpfile.h"
#include "sourcecatalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

TEST(BuiltMessageFile, HoldsEveryCatalogueMessage) {
  const Catalogue catalogue = ReadSourceCatalogue();
  ASSERT_TRUE(catalogue.Problems().empty()) << FormatProblem(catalogue.Problems()[0]);
  HelpFile reader;
  ASSERT_EQ(reader.openFile(kVyrBuildMessageFile), 1);
  for (const CatalogueEntry& entry : catalogue.Entries()) {
    ASSERT_EQ(reader.find(entry.token.c_str(), entry.args), 1) << entry.token;
    EXPECT_EQ(reader.getTokId(), entry.id) << entry.token;
    EXPECT_EQ(reader.getLevel(), entry.level) << entry.token;
    EXPECT_EQ(reader.getNrArgs(), entry.args) << entry.token;
    // With all arguments given the parts joined again are the template less its slots.
    std::string joined;
    for (int part = 1; part <= entry.args + 1; ++part) joined += reader.getMsgPart(part);
    std::string expected;
    for (std::size_t i = 0; i < entry.text.size(); ++i) {
      if (entry.text[i] == '@' && i + 1 < entry.text.size() && std::isdigit(entry.text[i + 1]) &&
          entry.text[i + 1] != '0') {
        ++i;
        continue;
      }
      expected += entry.text[i];
    }
    EXPECT_EQ(joined, expected) << entry.token;
  }
}

TEST(BuiltMessageFile, IsTheDefaultMessageFile) {
  HelpFile reader;
  ASSERT_EQ(reader.openFile(), 1);
  EXPECT_EQ(reader.find("VYRENV_UNKNOWN_CMD_LINE_SWITCH", 1), 1);
}

}  // namespace
