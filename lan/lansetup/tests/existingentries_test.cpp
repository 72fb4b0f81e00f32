// existingentries_test.cpp - the checks of existing entries, their deletion, and the plug-in's
// entry table and texts
#include "testhost.h"

#include "wexl/wexlconfig.h"

namespace {

TEST_F(LansetupTest, EntryTableAndTextsAreThoseTheUtilityExpects) {
  LansetupEntryTable table{};
  EXPECT_EQ(get_entry_points(&table), &table);
  EXPECT_STREQ(table.getInterfaceDescription(), "n/a\tInternal Instrument");
  EXPECT_STREQ(table.getDriverName(), "qxinst");
  EXPECT_EQ(table.eight(), 8);
  EXPECT_EQ(table.deleteInterfaceEntry, delete_interface_entry);
  EXPECT_EQ(table.validExistingInterfaceEntry, valid_existing_interface_entry);
  EXPECT_EQ(table.registerIoconfigCallbacks, register_ioconfig_callbacks);
  EXPECT_EQ(table.dialogAddInterfaceEntry, dialog_add_interface_entry);
  EXPECT_EQ(table.dialogUpdateInterfaceEntry, dialog_update_interface_entry);
}

TEST_F(LansetupTest, AValidEntryIsClaimedAndAMissingVisaNameIsFilledIn) {
  services_.claimVisaName("GPIB0");
  IoknitEntry entry{};
  ASSERT_NE(services_.createEntry(&entry), 0);
  services_.writeText(&entry, "Name", "qxib7");
  services_.writeText(&entry, "LU", "0x7");
  services_.writeText(&entry, "BusAddr", "21");
  EXPECT_EQ(valid_existing_interface_entry(nullptr, &entry), 1);
  EXPECT_EQ(Value(entry.keyName, "VISAName"), "GPIB1");
  EXPECT_EQ(Value(entry.keyName, "VISAIntfType"), "GPIB");
  EXPECT_EQ(entry.valid, 1);
  EXPECT_TRUE(wexl::EntryValid(entry.keyName));
  EXPECT_EQ(services_.nameFree("qxib7"), 0);
  EXPECT_EQ(services_.visaNameFree("GPIB1"), 0);
  EXPECT_EQ(services_.unitFree(7), 0);
  EXPECT_TRUE(Boxes().empty());

  // Deleted with release: the names and the unit are free again, the key is gone.
  EXPECT_EQ(delete_interface_entry(nullptr, &entry, 1), 1);
  EXPECT_EQ(services_.nameFree("qxib7"), 1);
  EXPECT_EQ(services_.visaNameFree("GPIB1"), 1);
  EXPECT_EQ(services_.unitFree(7), 1);
  EXPECT_TRUE(wexl::EntryKeys().empty());
}

TEST_F(LansetupTest, EachProblemOfAnExistingEntryIsShownAndMarksItInvalid) {
  AddEntry("inst0", "GPIB27", 8, 21);
  const struct {
    std::vector<std::pair<const char*, const char*>> values;
    const char* caption;
    const char* text;
  } cases[] = {
      {{{"LU", "3"}}, "Invalid Interface Entry",
       "No interface name was specified in a Wexl interface configuration entry. "},
      {{{"Name", "qx-7"}}, "qx-7 - Invalid Wexl Name",
       "The interface name \"qx-7\" is not a valid Wexl name. Please edit or remove the interface entry to correct "
       "the problem. "},
      {{{"Name", "inst0"}}, "inst0 - Name Conflict",
       "The interface name inst0 is already being used by another interface.  Please edit or remove an interface "
       "entry to correct the problem. "},
      {{{"Name", "qxib7"}, {"VISAName", "GPIB27"}}, "GPIB27 - Name Conflict",
       "The interface name GPIB27 is already being used by another interface.  Please edit or remove an interface "
       "entry to correct the problem. "},
      {{{"Name", "qxib7"}, {"VISAName", "GPIB3"}, {"BusAddr", "21"}}, "qxib7 - Invalid Entry",
       "An invalid interface configuration entry was found for qxib7.  Please edit or remove this entry to correct "
       "the problem. "},
      {{{"Name", "qxib7"}, {"VISAName", "GPIB3"}, {"LU", "8"}}, "qxib7 - Logical Unit Number Conflict",
       "An invalid logical unit number is specified for qxib7. The logical unit number 8 is already being used by "
       "another interface.  Please edit or remove an interface entry to correct the problem."},
      {{{"Name", "qxib7"}, {"VISAName", "GPIB3"}, {"LU", "7"}}, "qxib7 - Invalid Entry",
       "An invalid interface configuration entry was found for qxib7.  Please edit or remove this entry to correct "
       "the problem. "},
      {{{"Name", "qxib7"}, {"VISAName", "GPIB3"}, {"LU", "7"}, {"BusAddr", "31"}}, "qxib7 - Invalid Bus Address",
       "An invalid bus address is specified for qxib7. The bus address must be between 0 and 30. "},
  };
  for (const auto& c : cases) {
    IoknitEntry entry{};
    ASSERT_NE(services_.createEntry(&entry), 0);
    for (const auto& [value, text] : c.values) services_.writeText(&entry, value, text);
    const std::size_t before = Boxes().size();
    EXPECT_EQ(valid_existing_interface_entry(nullptr, &entry), 0) << c.caption;
    ASSERT_EQ(Boxes().size(), before + 1) << c.caption;
    EXPECT_EQ(Boxes().back().caption, c.caption);
    EXPECT_EQ(Boxes().back().text, c.text);
    EXPECT_FALSE(wexl::EntryValid(entry.keyName)) << c.caption;
    EXPECT_EQ(Value(entry.keyName, "Interface"), "qxinst") << c.caption;
    EXPECT_EQ(services_.nameFree("qxib7"), 1) << c.caption;
    services_.deleteEntry(&entry);
  }
}

}  // namespace
