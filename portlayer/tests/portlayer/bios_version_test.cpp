// bios_version_test.cpp - taking BIOS versions out of texts and S-record images, and comparing them
#include "portlayer/bios_version.h"

#include "basetypes/dstring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BiosVersion, SplitsNameAndVersionAtThePunctuationBeforeTheLastPoint) {
  struct Case {
    const char* full;
    const char* name;
    const char* version;
  };
  const Case cases[] = {
      {"R2350B_1.23", "R2350B", "1.23"},
      {"R2357A-12.345678", "R2357A", "12.34"},
      {"1.23", "", "1.23"},
      {"R2350B", "", "R2350B"},
      {"_1.23", "", "_1.23"},  // the punctuation at index 0 does not count
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_1.0", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", "1.0"},
  };
  for (const Case& c : cases) {
    Dstring name("old");
    Dstring version("old");
    SplitBiosVersion(Dstring(c.full), name, version);
    EXPECT_STREQ(name.c_str(), c.name) << c.full;
    EXPECT_STREQ(version.c_str(), c.version) << c.full;
  }
}

TEST(BiosVersion, ComparesVersionsOfTheSameModuleAsTexts) {
  struct Case {
    const char* a;
    const char* b;
    int result;
  };
  const Case cases[] = {
      {"R2350B_1.23", "R2350B_1.20", 1},
      {"R2350B_1.20", "R2350B_1.23", -1},
      {"R2350B_1.23", "R2350B_1.23", 0},
      {"R2350B_1.23", "R2357A_1.23", -2},
      {"1.23", "1.20", 1},               // both without a name
      {"R2350B_1.9", "R2350B_1.10", 1},  // texts, not numbers
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareBiosVersion(Dstring(c.a), Dstring(c.b)), c.result) << c.a << " vs " << c.b;
  EXPECT_EQ(CompareBiosVersion(Dstring("R2350B"), Dstring("1.30"), Dstring("R2350B_1.23")), 1);
}

TEST(BiosVersion, ExtractsModuleSoftwareAndBootLoaderVersionsFromAnIdString) {
  struct Case {
    const char* id;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"Module Software Version = 1.23, Boot Loader Version = 2.0, Serial", "1.23", "2.0"},
      {"Module Software Version = 1.23, Boot Loader Version = 2.0 rev B", "1.23", "2.0"},
      {"Module Software Version = 1.23", "1.23", ""},
      {"no versions here", "", ""},
  };
  for (const Case& c : cases) {
    Dstring first;
    Dstring second;
    ExtractBiosVersionsFromIdString(c.id, second, first);
    EXPECT_STREQ(first.c_str(), c.first) << c.id;
    EXPECT_STREQ(second.c_str(), c.second) << c.id;
  }
}

TEST(BiosVersion, VersionStringKeepsBlanksInTheSecondPart) {
  Dstring first;
  Dstring second;
  ExtractBiosVersionsFromVersionString("A = 1.23, B = 2.0 rev B", first, second);
  EXPECT_STREQ(first.c_str(), "1.23");
  EXPECT_STREQ(second.c_str(), "2.0 rev B");
}

TEST(BiosVersion, TakesTheVersionOutOfAnSRecordImage) {
  struct Case {
    std::string image;
    const char* version;
  };
  // Characters 12 and 13 say whether the second record carries a name; the first record's
  // address gives the digits.
  const Case cases[] = {
      {"S0030123414299\nS1070000523200AA\n", "1.23"},
      {"S0031234414200\nS1070000523200AA\n", "12.34"},
      {"S0030123414205\nS1070000525F31AA\n", "R_11.23"},
      {"S0030123414205\nS2080000005F413100\n", "_A11.23"},
      {"S0030123414205\nS9030000FC\n", "1.23"},  // a record type without a name
  };
  for (const Case& c : cases) {
    Dstring version("old");
    std::string image = c.image;
    ExtractBiosVersionFromSRecords(version, image.data(), static_cast<int>(image.size()));
    EXPECT_STREQ(version.c_str(), c.version) << c.image;
  }
}

}  // namespace
