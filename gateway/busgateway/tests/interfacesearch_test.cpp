// interfacesearch_test.cpp - the configured GPIB interfaces the gateway finds and those it leaves out
#include "busgateway/interfacesearch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gpibboard/logfile.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "logdirectory.h"

namespace {

// Fills a temporary registry with interface keys and checks which of them SearchInterfaces
// returns, in which order, and what it logs about the others. AddKey writes the values of one key,
// as text or as numbers, because the search has to take both. The records are compared while the
// log object exists, the log's text after it is gone.
void AddKey(const std::string& path, std::initializer_list<std::pair<const char*, const char*>> texts,
            std::initializer_list<std::pair<const char*, std::uint32_t>> numbers = {}) {
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, path, key), registry::Status::Ok);
  for (const auto& [name, text] : texts) ASSERT_EQ(key.WriteText(name, text), registry::Status::Ok);
  for (const auto& [name, number] : numbers) ASSERT_EQ(key.WriteNumber(name, number), registry::Status::Ok);
}

// Both paths end in a backslash, so that the "INTF<n>" name can be appended directly.
constexpr char kLibrary[] = "Software\\Velmora\\PortKit\\CurrentVersion\\";
constexpr char kOlder[] = "Software\\Merrowe-Castell\\WEXL\\CurrentVersion\\";

// Of seven keys three come back. Two are left out with a log line, "nobus" without one, and "old2"
// is hidden by the library's key of the same number.
TEST(InterfaceSearchTest, FindsUsableInterfacesInNumberOrderAndLogsSystemControllers) {
  registry::ScopedRegistryRoot registryRoot;
  LogDirectory logDir;
  {
    AddKey(std::string(kLibrary) + "INTF0", {{"Name", "gpib0"}, {"Interface", "gpibsim"}, {"SysCtl", "1"}, {"BusAddr", "0"}});
    // Numbers stored as such come back as decimal text: 14 is expected as "14", like an address
    // written as text.
    AddKey(std::string(kLibrary) + "INTF2", {{"Name", "qxib7"}, {"Interface", "gpibsim"}}, {{"SysCtl", 0}, {"BusAddr", 14}});
    // The longer spellings win over the short ones.
    AddKey(std::string(kLibrary) + "INTF3", {{"Name", "qxib9"}, {"Interface", "gpibsim"}, {"SystemController", "0"},
                                            {"SysCtl", "1"}, {"BusAddress", "9"}, {"BusAddr", "3"}});
    // A key without a bus address is passed over silently; the last check makes sure that its name
    // is not logged.
    AddKey(std::string(kLibrary) + "INTF4", {{"Name", "nobus"}, {"Interface", "gpibsim"}, {"SysCtl", "0"}});
    // An empty SysCtl is not taken for "0": the interface is refused as a system controller.
    AddKey(std::string(kLibrary) + "INTF5", {{"Name", "empty"}, {"Interface", "gpibsim"}, {"SysCtl", ""}, {"BusAddr", "1"}});
    // The older key is read only for numbers the library's key lacks.
    AddKey(std::string(kOlder) + "INTF2", {{"Name", "old2"}, {"Interface", "x"}, {"SysCtl", "0"}, {"BusAddr", "1"}});
    // The gap between 5 and 99 shows that a missing number does not end the search.
    AddKey(std::string(kOlder) + "INTF99", {{"Name", "old99"}, {"Interface", "x"}, {"SysCtl", "0"}, {"BusAddr", "2"}});
    CLogFile log;
    const std::vector<InterfaceRecord> records = SearchInterfaces(&log);
    // This must be an ASSERT: the loop below takes its length from records, and a fourth one would
    // index past the end of expected.
    ASSERT_EQ(records.size(), 3u);
    const InterfaceRecord expected[] = {{"INTF2", "qxib7", "gpibsim", "0", "14"},
                                        {"INTF3", "qxib9", "gpibsim", "0", "9"},
                                        {"INTF99", "old99", "x", "0", "2"}};
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].RegKey, expected[i].RegKey);
      EXPECT_EQ(records[i].DevName, expected[i].DevName);
      EXPECT_EQ(records[i].Board, expected[i].Board);
      EXPECT_EQ(records[i].SysCtl, expected[i].SysCtl);
      EXPECT_EQ(records[i].Address, expected[i].Address);
    }
  }
  const std::string text = logDir.Log();
  EXPECT_NE(text.find("Searching for installed interfaces..."), std::string::npos) << text;
  EXPECT_NE(text.find("  Can't use gpib0 because configured as system controller"), std::string::npos) << text;
  EXPECT_NE(text.find("  Can't use empty because configured as system controller"), std::string::npos) << text;
  EXPECT_EQ(text.find("nobus"), std::string::npos) << text;
}

}  // namespace
