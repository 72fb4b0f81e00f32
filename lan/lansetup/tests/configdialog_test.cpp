// configdialog_test.cpp - the configuration dialog driven as a user would: defaults, arrows,
// the checks of OK, new entries and edits
#include "testhost.h"

#include "configdialog.h"
#include "wexl/wexlconfig.h"
#include "winlite/controls.h"
#include "winlite/htmlhelp.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace lansetup;

TEST_F(LansetupTest, AddModeShowsTheDefaultsAndOkStoresTheNewEntry) {
  services_.claimName("qxib7");
  services_.claimName("qxib8");
  services_.claimVisaName("GPIB0");
  ASSERT_NE(RunOnGui([] { return dialog_add_interface_entry(nullptr, nullptr); }), nullptr);
  EXPECT_EQ(Field(kWexlName), "qxib9");
  EXPECT_EQ(Field(kVisaName), "GPIB1");
  EXPECT_EQ(Field(kUnit), "9");
  EXPECT_EQ(Field(kBusAddress), "21");
  EXPECT_FALSE(Visible(kEditVisaConfig));
  Press(winlite::IDOK);
  EXPECT_EQ(WaitForResult(), 1);
  const std::vector<std::string> keys = wexl::EntryKeys();
  ASSERT_EQ(keys, std::vector<std::string>{"INTF0"});
  const std::pair<const char*, const char*> expected[] = {
      {"Name", "qxib9"},      {"VISAName", "GPIB1"}, {"VISAIntfType", "GPIB"}, {"LU", "9"},
      {"Interface", "qxinst"}, {"BusAddr", "21"},     {"log_errors", "0"},     {"Slot", "0"},
      {"sigio", "0"},         {"InstBusAddr", "<missing>"}};
  for (const auto& [value, text] : expected) EXPECT_EQ(Value("INTF0", value), text) << value;
  EXPECT_EQ(Value("PARAMS", "qxinst"), "LU,Name,Interface,Slot,BusAddr,VISAName,log_errors");
  EXPECT_TRUE(wexl::EntryValid("INTF0"));
  EXPECT_EQ(lines_, std::vector<std::string>{"+ GPIB1\tqxib9"});
  EXPECT_EQ(services_.nameFree("qxib9"), 0);
  EXPECT_EQ(services_.visaNameFree("GPIB1"), 0);
  EXPECT_EQ(services_.unitFree(9), 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(LansetupTest, ArrowsStepToFreeNamesAndUnitsWithinTheirLimits) {
  for (const char* visa : {"GPIB0", "GPIB2"}) services_.claimVisaName(visa);
  services_.claimUnit(8);
  ASSERT_NE(RunOnGui([] { return dialog_add_interface_entry(nullptr, nullptr); }), nullptr);
  ASSERT_EQ(Field(kVisaName), "GPIB1");
  ASSERT_EQ(Field(kUnit), "7");
  Arrow(kVisaSpin, true);
  EXPECT_EQ(Field(kVisaName), "GPIB3");
  Arrow(kVisaSpin, false);
  EXPECT_EQ(Field(kVisaName), "GPIB1");
  Arrow(kVisaSpin, false);  // GPIB0 is taken: nothing lower is free
  EXPECT_EQ(Field(kVisaName), "GPIB1");
  Arrow(kUnitSpin, true);
  EXPECT_EQ(Field(kUnit), "9");
  SetField(kUnit, "1");
  Arrow(kUnitSpin, false);  // never below 1
  EXPECT_EQ(Field(kUnit), "1");
  SetField(kBusAddress, "30");
  Arrow(kBusSpin, true);
  EXPECT_EQ(Field(kBusAddress), "30");
  Arrow(kBusSpin, false);
  EXPECT_EQ(Field(kBusAddress), "29");
  SetField(kBusAddress, "0");
  Arrow(kBusSpin, false);
  EXPECT_EQ(Field(kBusAddress), "0");
  // OK follows the field changed last.
  TypeInto(kWexlName, "");
  EXPECT_FALSE(Enabled(winlite::IDOK));
  TypeInto(kWexlName, "qxib12");
  EXPECT_EQ(Field(kWexlName), "qxib12");
  EXPECT_TRUE(Enabled(winlite::IDOK));
  winlite::ClearHelpRequests();
  Press(kHelp);
  EXPECT_EQ(winlite::HelpRequests(),
            (std::vector<winlite::HelpRequest>{{"ioknit.chm", winlite::HH_HELP_CONTEXT, 11111}}));
  Press(winlite::IDCANCEL);
  EXPECT_EQ(WaitForResult(), 0);
  EXPECT_TRUE(wexl::EntryKeys().empty());
}

TEST_F(LansetupTest, AVisaNameOfTheInstrumentGivesTheKeyNameAndItsBusAddress) {
  ASSERT_NE(RunOnGui([] { return dialog_add_interface_entry(nullptr, nullptr); }), nullptr);
  SetField(kWexlName, "gpib0");
  SetField(kVisaName, "GPIB28");
  Press(winlite::IDOK);
  EXPECT_EQ(WaitForResult(), 1);
  EXPECT_EQ(wexl::EntryKeys(), std::vector<std::string>{"INTF298"});
  EXPECT_EQ(Value("INTF298", "InstBusAddr"), "19");
  EXPECT_EQ(Value("INTF298", "Name"), "gpib0");
  EXPECT_EQ(lines_, std::vector<std::string>{"+ GPIB28\tgpib0"});
}

TEST_F(LansetupTest, OkRefusesEachConflictWithItsWarningAndWritesNothing) {
  AddEntry("inst0", "GPIB27", 8, 21);
  ASSERT_NE(RunOnGui([] { return dialog_add_interface_entry(nullptr, nullptr); }), nullptr);
  const struct {
    const char* name;
    const char* visaName;
    const char* unit;
    const char* caption;
    const char* text;
  } cases[] = {
      {"7qx", "GPIB1", "9", "7qx - Invalid Wexl Name",
       "The Interface Name \"7qx\" is not a valid Wexl name. Please enter a correct name. "},
      {"INST0", "GPIB1", "9", "INST0 - Interface Name Conflict",
       "The Interface Name INST0 is already being used by another interface.  Please choose another name. "},
      {"qxib9", "GPIB27", "9", "GPIB27 - Interface Name Conflict",
       "The VISA Interface Name GPIB27 is already being used by  another interface.  Please choose another name. "},
      {"qxib9", "GPIB1", "8", "qxib9 - Logical Unit Number Conflict",
       "The Logical Unit Number 8 is already being used by another interface.  Please choose another name. "},
  };
  for (const auto& c : cases) {
    SetField(kWexlName, c.name);
    SetField(kVisaName, c.visaName);
    SetField(kUnit, c.unit);
    Press(winlite::IDOK);
    const std::vector<winlite::MessageBoxRequest> boxes = Boxes();
    ASSERT_FALSE(boxes.empty()) << c.name;
    EXPECT_EQ(boxes.back().caption, c.caption);
    EXPECT_EQ(boxes.back().text, c.text);
    EXPECT_EQ(boxes.back().type & winlite::MB_ICONMASK, winlite::MB_ICONWARNING);
  }
  EXPECT_EQ(Boxes().size(), 4u);
  EXPECT_FALSE(Returned());
  EXPECT_EQ(wexl::EntryKeys(), std::vector<std::string>{"INTF0"});
}

TEST_F(LansetupTest, AnEditKeepsTheLinesWhenNoNameChangedAndReplacesThemWhenOneDid) {
  IoknitEntry entry = AddEntry("qxib7", "GPIB3", 7, 21);
  ASSERT_NE(RunOnGui([&entry] { return dialog_update_interface_entry(nullptr, nullptr, &entry); }), nullptr);
  // Opened, its own names count as free for the checks.
  EXPECT_EQ(Field(kWexlName), "qxib7");
  EXPECT_EQ(services_.nameFree("qxib7"), 1);
  SetField(kBusAddress, "12");
  Press(winlite::IDOK);
  EXPECT_EQ(WaitForResult(), 1);
  EXPECT_TRUE(lines_.empty());
  EXPECT_EQ(Value(entry.keyName, "BusAddr"), "12");
  EXPECT_EQ(services_.nameFree("qxib7"), 0);
}

TEST_F(LansetupTest, AnEditThatRenamesTakesTheOldLineAwayAndShowsTheNewOne) {
  IoknitEntry entry = AddEntry("qxib7", "GPIB3", 7, 21);
  ASSERT_NE(RunOnGui([&entry] { return dialog_update_interface_entry(nullptr, nullptr, &entry); }), nullptr);
  SetField(kWexlName, "qxib17");
  Press(winlite::IDOK);
  EXPECT_EQ(WaitForResult(), 1);
  EXPECT_EQ(lines_, (std::vector<std::string>{"- GPIB3\tqxib7", "+ GPIB3\tqxib17"}));
  EXPECT_EQ(Value(entry.keyName, "Name"), "qxib17");
}

TEST_F(LansetupTest, AStoredBusAddressOutOfRangeIsRefusedAndCancelClaimsTheNamesAgain) {
  IoknitEntry entry = AddEntry("qxib7", "GPIB3", 7, 31);
  ASSERT_NE(RunOnGui([&entry] { return dialog_update_interface_entry(nullptr, nullptr, &entry); }), nullptr);
  Press(winlite::IDOK);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "qxib7 - Invalid Bus Address");
  EXPECT_EQ(Boxes()[0].text, "The Bus Address must be between 0 and 30.  Please choose another Bus Address ");
  EXPECT_FALSE(Returned());
  Press(winlite::IDCANCEL);
  EXPECT_EQ(WaitForResult(), 0);
  EXPECT_EQ(Value(entry.keyName, "BusAddr"), "31");
  EXPECT_EQ(services_.nameFree("qxib7"), 0);
  EXPECT_EQ(services_.visaNameFree("GPIB3"), 0);
  EXPECT_EQ(services_.unitFree(7), 0);
}

TEST_F(LansetupTest, AnEntryWithoutNamesOpensWithEmptyFields) {
  IoknitEntry entry{};
  ASSERT_NE(services_.createEntry(&entry), 0);
  services_.writeText(&entry, "LU", "4");
  ASSERT_NE(RunOnGui([&entry] { return dialog_update_interface_entry(nullptr, nullptr, &entry); }), nullptr);
  for (const int field : {kWexlName, kVisaName, kUnit, kBusAddress}) EXPECT_EQ(Field(field), "") << field;
  Press(winlite::IDCANCEL);
  EXPECT_EQ(WaitForResult(), 0);
}

}  // namespace
