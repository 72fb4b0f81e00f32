// srecord_roundtrip_test.cpp - the download blocks a module received, rebuilt into S-records,
// compare equal to the BIOS file (files made and compared with the srecord tools)
#include "flashtool_test_support.h"

#include "flashtool/module_scan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace flashtool_test {
namespace {

// The S-record text of every record packed in the blocks, in order.
std::string RebuildRecords(const std::vector<std::vector<std::uint8_t>>& blocks) {
  std::string text;
  char hex[3];
  for (const std::vector<std::uint8_t>& block : blocks) {
    const std::uint32_t records = std::uint32_t{block[4]} << 24 | std::uint32_t{block[5]} << 16 |
                                  std::uint32_t{block[6]} << 8 | block[7];
    std::size_t at = 32;
    for (std::uint32_t r = 0; r < records && at + 2 <= block.size(); ++r) {
      const std::size_t count = block[at + 1];
      text += "S" + std::to_string(block[at]);
      for (std::size_t i = 1; i < count + 2 && at + i < block.size(); ++i) {
        std::snprintf(hex, sizeof hex, "%02X", block[at + i]);
        text += hex;
      }
      text += "\n";
      at += count + 2;
    }
  }
  return text;
}

int Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str());
}

TEST_F(FlashtoolTest, BlocksRebuiltIntoSRecordsCompareEqualToTheBiosFile) {
  const std::filesystem::path made = BiosFolder() / "made.xs";
  const std::filesystem::path original = BiosFolder() / "r2318b_P1.xs";
  const std::filesystem::path rebuilt = BiosFolder() / "rebuilt.xs";
  ASSERT_EQ(Shell("srec_cat -generate 0x0000 0x18000 -repeat-string flash -o " + made.string() +
                " -Motorola"),
            0);
  // The header record carries the version digits 0130 in its address field.
  std::string text = ReadFile(made);
  text = SRecord(0, 0x0130, {'H', 'D', 'R'}) + text.substr(text.find('\n'));
  WriteFile(original, text);
  ASSERT_EQ(Shell("srec_info " + original.string()), 0);

  ConfigureInterfaces({0});
  modulebus::SimModule module = AddModule("VXI0", 10, 708, 4, "1.23");
  flashtool::ModuleList modules;
  ASSERT_EQ(flashtool::RefreshModuleList(*engine, false, modules), 1);
  EXPECT_EQ(modules[0].biosFileVersion.substr(modules[0].biosFileVersion.size() - 4), "1.30");
  bus.ClearLog();
  flashtool::AbortFlag abort{false};
  RecordingProgress progress;
  flashtool::UpdateModules(*engine, modules, flashtool::UpdateChoice::Essential, abort, progress);
  engine->CloseAllModules(modules);

  std::vector<std::vector<std::uint8_t>> blocks;
  for (const modulebus::Call& call : module.Calls())
    if (call.op == modulebus::Op::WriteComplex && call.reg == 77) blocks.push_back(call.data);
  EXPECT_GE(blocks.size(), 2u);
  WriteFile(rebuilt, RebuildRecords(blocks));
  EXPECT_EQ(Shell("srec_cmp " + original.string() + " " + rebuilt.string()), 0);
  // Every record went: the rebuilt file has as many lines as the original.
  const std::string back = ReadFile(rebuilt);
  EXPECT_EQ(std::count(back.begin(), back.end(), '\n'), std::count(text.begin(), text.end(), '\n'));
}

}  // namespace
}  // namespace flashtool_test
