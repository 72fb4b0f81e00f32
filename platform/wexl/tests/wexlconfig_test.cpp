// wexlconfig_test.cpp - the configuration utility's services: entries, their values as text or
// number, validity marks, and the names and logical units in use
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry/scopedregistryroot.h"
#include "wexl/wexlconfig.h"
#include "wexl/wexlinterfaces.h"

namespace {

class WexlConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { wexl::ReleaseAllClaims(); }
  void TearDown() override { wexl::ReleaseAllClaims(); }
  registry::ScopedRegistryRoot registryRoot_;
};

TEST_F(WexlConfigTest, EntriesAreMadeRenamedMarkedAndDeleted) {
  const std::string first = wexl::CreateEntry();
  const std::string second = wexl::CreateEntry();
  EXPECT_EQ(first, "INTF0");
  EXPECT_EQ(second, "INTF1");
  ASSERT_TRUE(wexl::WriteEntryText(second, "Name", "inst0"));
  ASSERT_TRUE(wexl::WriteEntryText(second, "VISAName", "GPIB28"));
  EXPECT_FALSE(wexl::WriteEntryText("INTF7", "Name", "x"));
  EXPECT_FALSE(wexl::RenameEntry(second, first));  // the new key name is taken
  ASSERT_TRUE(wexl::RenameEntry(second, "INTF298"));
  EXPECT_EQ(wexl::EntryKeys(), (std::vector<std::string>{"INTF0", "INTF298"}));
  std::string text;
  ASSERT_TRUE(wexl::ReadEntryText("INTF298", "VISAName", text));
  EXPECT_EQ(text, "GPIB28");
  EXPECT_FALSE(wexl::ReadEntryText("INTF298", "LU", text));
  EXPECT_FALSE(wexl::ReadEntryText(second, "Name", text));

  EXPECT_FALSE(wexl::EntryValid("INTF298"));
  ASSERT_TRUE(wexl::MarkEntry("INTF298", "qxinst", 1));
  EXPECT_TRUE(wexl::EntryValid("INTF298"));
  ASSERT_TRUE(wexl::MarkEntry("INTF298", "qxinst", 0));
  EXPECT_FALSE(wexl::EntryValid("INTF298"));
  wexl::InterfaceEntry entry;
  ASSERT_TRUE(wexl::FindInterface("INST0", entry));
  EXPECT_EQ(entry.kind, "qxinst");

  EXPECT_TRUE(wexl::DeleteEntry(first));
  EXPECT_FALSE(wexl::DeleteEntry(first));
  EXPECT_EQ(wexl::CreateEntry(), "INTF0");
}

TEST_F(WexlConfigTest, NumbersReadFromTextOrNumberValues) {
  const std::string key = wexl::CreateEntry();
  const struct {
    const char* text;
    long number;  // -1: not a number, the fallback
  } cases[] = {{"9", 9},   {" \t9", 9}, {"0x1F", 31}, {"0X1f", 31}, {"0b101", 5}, {"017", 15},
               {"0", 0},   {"-3", -3},  {"", -1},     {"  ", -1},   {"12x", -1},  {"abc", -1}};
  for (const auto& c : cases) {
    ASSERT_TRUE(wexl::WriteEntryText(key, "LU", c.text));
    EXPECT_EQ(wexl::ReadEntryNumber(key, "LU", -1), c.number) << '"' << c.text << '"';
  }
  EXPECT_EQ(wexl::ReadEntryNumber(key, "Missing", 21), 21);

  // The library's own interface values, as numbers or as text.
  ASSERT_GE(wexl::AddInterface({"qxib7", "gpibsim", 7, 14, 1, "0x1"}), 0);
  ASSERT_TRUE(wexl::WriteEntryText(key, "Name", "inst0"));
  ASSERT_TRUE(wexl::WriteEntryText(key, "Interface", "qxinst"));
  ASSERT_TRUE(wexl::WriteEntryText(key, "LU", "010"));
  ASSERT_TRUE(wexl::WriteEntryText(key, "BusAddr", "21"));
  const struct {
    const char* name;
    wexl::InterfaceEntry expected;
  } entries[] = {{"qxib7", {"qxib7", "gpibsim", 7, 14, 1, "0x1"}}, {"inst0", {"inst0", "qxinst", 8, 21, 0, ""}}};
  for (const auto& e : entries) {
    wexl::InterfaceEntry entry;
    ASSERT_TRUE(wexl::FindInterface(e.name, entry));
    EXPECT_EQ(entry.name, e.expected.name);
    EXPECT_EQ(entry.kind, e.expected.kind);
    EXPECT_EQ(entry.logicalUnit, e.expected.logicalUnit) << e.name;
    EXPECT_EQ(entry.busAddress, e.expected.busAddress) << e.name;
    EXPECT_EQ(entry.systemController, e.expected.systemController) << e.name;
    EXPECT_EQ(entry.logErrors, e.expected.logErrors) << e.name;
  }
}

TEST_F(WexlConfigTest, ClaimsKeepNamesAndUnitsInUseApart) {
  EXPECT_TRUE(wexl::NameFree("qxib7"));
  wexl::ClaimName("qxib7");
  EXPECT_FALSE(wexl::NameFree("QXIB7"));
  EXPECT_TRUE(wexl::VisaNameFree("qxib7"));  // the VISA names are counted apart
  wexl::ClaimVisaName("GPIB0");
  EXPECT_FALSE(wexl::VisaNameFree("gpib0"));
  wexl::ClaimUnit(7);
  EXPECT_FALSE(wexl::UnitFree(7));
  EXPECT_TRUE(wexl::UnitFree(8));
  wexl::ReleaseName("Qxib7");
  wexl::ReleaseVisaName("GPIB0");
  wexl::ReleaseUnit(7);
  EXPECT_TRUE(wexl::NameFree("qxib7"));
  EXPECT_TRUE(wexl::VisaNameFree("GPIB0"));
  EXPECT_TRUE(wexl::UnitFree(7));

  const struct {
    const char* name;
    bool valid;
  } names[] = {{"qxib7", true}, {"inst0", true}, {"GPIB_2", true}, {"", false}, {"7qx", false},
               {"qx ib", false}, {"qx-ib", false}, {"a234567890123456789012345678901", true},
               {"a2345678901234567890123456789012", false}};
  for (const auto& n : names) EXPECT_EQ(wexl::ValidInterfaceName(n.name), n.valid) << n.name;
}

}  // namespace
