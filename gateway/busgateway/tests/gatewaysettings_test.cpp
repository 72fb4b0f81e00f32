// gatewaysettings_test.cpp - the gateway's settings key: first start, values out of range, the
// legacy per-user key taken over and deleted
#include "busgateway/gatewaysettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "storedsetting.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Creates the key, or opens it if it is there, and adds or overwrites the named values; other
// values in the key stay. An ASSERT here returns from this helper only, so the calling test runs
// on with the failure recorded.
void WriteValues(registry::Hive hive, const char* path, const Values& values) {
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(hive, path, key), registry::Status::Ok);
  for (const auto& [name, text] : values) ASSERT_EQ(key.WriteText(name, text), registry::Status::Ok);
}

// A status other than Ok counts as absent, whatever the reason the key did not open.
bool KeyExists(registry::Hive hive, const char* path) {
  registry::Key key;
  return registry::Key::Open(hive, path, key) == registry::Status::Ok;
}

// GoogleTest builds a new fixture object for each test, so registryRoot_ is made before the test
// body and destroyed after it, and no test sees another's keys.
class GatewaySettingsTest : public ::testing::Test {
 protected:
  registry::ScopedRegistryRoot registryRoot_;
};

TEST_F(GatewaySettingsTest, AFirstStartCreatesTheKeyRunsWithDefaultsAndTheCloseWritesThem) {
  GatewaySettings settings;
  settings.transfer.readTimeoutMs = 7;  // whatever was there before is replaced by the defaults
  ReadGatewaySettings(settings, nullptr);
  ASSERT_TRUE(KeyExists(registry::Hive::LocalMachine, kGatewaySettingsKey));
  // Reading creates the key but stores no value in it; the values first appear with
  // WriteGatewaySettings below.
  EXPECT_EQ(StoredSetting("Read Timeout"), "<missing>");
  EXPECT_EQ(settings.transfer.readTimeoutMs, 500);
  EXPECT_EQ(settings.transfer.writeTimeoutMs, 500);
  EXPECT_EQ(settings.transfer.terminatorOn, 0);
  EXPECT_EQ(settings.transfer.terminator, '\n');
  EXPECT_EQ(settings.monitor.readDepth, 1000);
  EXPECT_EQ(settings.monitor.readListOn, 1);
  EXPECT_TRUE(settings.lastInterface.empty());
  settings.lastInterface = "qxib7";
  WriteGatewaySettings(settings);
  // Numbers are stored as zero-padded decimal text: six digits for the time-outs, five for the
  // depths, three for the terminator's character code. LF is 10 and so becomes "010"; the switches
  // are a single digit.
  const Values expected = {{"Name", "qxib7"},          {"Write Timeout", "000500"}, {"Read Timeout", "000500"},
                           {"Terminator set", "0"},    {"Terminator", "010"},       {"Readbuf", "01000"},
                           {"Writebuf", "01000"},      {"Read buffer enabled", "1"}, {"Write buffer enabled", "1"}};
  for (const auto& [name, text] : expected) EXPECT_EQ(StoredSetting(name.c_str()), text) << name;
}

// The limits are tested from both sides: a depth of 31999 or 1 is kept, 32000 or 0 becomes 1000. A
// stored terminator counts only with its switch on: "013" gives CR with "1" and LF with "0".
TEST_F(GatewaySettingsTest, StoredValuesTakeTheirDefaultsWhenOutOfRange) {
  const struct {
    Values stored;
    // A list switch missing from an existing key reads as 0, although a first start without a key
    // has it at 1. Any other number than 0 turns it on, as "7" gives 1.
    GatewaySettings expected;
  } cases[] = {
      {{{"Readbuf", "32000"}, {"Writebuf", "0"}}, {{500, 500, 0, '\n'}, {1000, 1000, 0, 0}, ""}},
      {{{"Readbuf", "31999"}, {"Writebuf", "1"}, {"Read buffer enabled", "1"}, {"Write buffer enabled", "7"}},
       {{500, 500, 0, '\n'}, {31999, 1, 1, 1}, ""}},
      {{{"Read Timeout", "2000"}, {"Write Timeout", "0"}, {"Terminator set", "0"}, {"Terminator", "013"}},
       {{2000, 500, 0, '\n'}, {1000, 1000, 0, 0}, ""}},
      {{{"Terminator set", "1"}, {"Terminator", "013"}, {"Name", "gpib0"}}, {{500, 500, 1, '\r'}, {1000, 1000, 0, 0}, "gpib0"}},
      // A character outside 0 to 127 reads as LF; text that is no number counts as missing.
      {{{"Terminator set", "1"}, {"Terminator", "-56"}, {"Read Timeout", "abc"}}, {{500, 500, 1, '\n'}, {1000, 1000, 0, 0}, ""}},
      {{{"Terminator set", "1"}, {"Terminator", "200"}}, {{500, 500, 1, '\n'}, {1000, 1000, 0, 0}, ""}},
  };
  for (const auto& c : cases) {
    // Without this the values of the case before would remain: the second case's Writebuf of 1
    // would show up in the third, which expects 1000.
    registry::Key::Delete(registry::Hive::LocalMachine, kGatewaySettingsKey);
    WriteValues(registry::Hive::LocalMachine, kGatewaySettingsKey, c.stored);
    GatewaySettings settings;
    ReadGatewaySettings(settings, nullptr);
    // The label names the first stored value only; the last three cases share "Terminator set=1"
    // and are told apart by the values in the failure text.
    const std::string label = c.stored.front().first + "=" + c.stored.front().second;
    EXPECT_EQ(settings.transfer.readTimeoutMs, c.expected.transfer.readTimeoutMs) << label;
    EXPECT_EQ(settings.transfer.writeTimeoutMs, c.expected.transfer.writeTimeoutMs) << label;
    EXPECT_EQ(settings.transfer.terminatorOn, c.expected.transfer.terminatorOn) << label;
    EXPECT_EQ(settings.transfer.terminator, c.expected.transfer.terminator) << label;
    EXPECT_EQ(settings.monitor.readDepth, c.expected.monitor.readDepth) << label;
    EXPECT_EQ(settings.monitor.writeDepth, c.expected.monitor.writeDepth) << label;
    EXPECT_EQ(settings.monitor.readListOn, c.expected.monitor.readListOn) << label;
    EXPECT_EQ(settings.monitor.writeListOn, c.expected.monitor.writeListOn) << label;
    EXPECT_EQ(settings.lastInterface, c.expected.lastInterface) << label;
  }
}

TEST_F(GatewaySettingsTest, TheLegacyKeyIsTakenOverByTheFirstStartAndDeletedByTheClose) {
  WriteValues(registry::Hive::CurrentUser, kGatewayLegacyKey, {{"Read Timeout", "2000"}, {"Name", "qxib7"}});
  // A sibling below the old vendor key keeps that key alive.
  WriteValues(registry::Hive::CurrentUser, "Software\\Merrowe-Castell\\Other", {{"x", "1"}});
  GatewaySettings settings;
  ReadGatewaySettings(settings, nullptr);
  EXPECT_EQ(settings.transfer.readTimeoutMs, 2000);
  EXPECT_EQ(settings.transfer.writeTimeoutMs, 500);
  EXPECT_EQ(settings.lastInterface, "qxib7");
  // The read only copies from the legacy key. It is the write that deletes it, once the values are
  // to be kept in the main key.
  EXPECT_TRUE(KeyExists(registry::Hive::CurrentUser, kGatewayLegacyKey));
  WriteGatewaySettings(settings);
  EXPECT_EQ(StoredSetting("Read Timeout"), "002000");
  EXPECT_FALSE(KeyExists(registry::Hive::CurrentUser, "Software\\Merrowe-Castell\\VYR"));
  EXPECT_TRUE(KeyExists(registry::Hive::CurrentUser, "Software\\Merrowe-Castell\\Other"));
  // The next start reads the main key.
  GatewaySettings again;
  // A fresh object can get 2000 only from the stored "002000", as the default is 500. It also
  // shows that the leading zeros do not make the number octal, which would give 1024.
  ReadGatewaySettings(again, nullptr);
  EXPECT_EQ(again.transfer.readTimeoutMs, 2000);
}

}  // namespace
