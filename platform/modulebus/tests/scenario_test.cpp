// scenario_test.cpp - modules and their scripts read from a scenario file
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "modulebus/module_bus.h"
#include "modulebus/scenario.h"

namespace {

std::string WriteScenario(const std::string& text) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("scenario_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(path) << text;
  return path.string();
}

// Loads the scenario text into the bus from a file of its own; what went wrong, or "".
std::string LoadText(modulebus::Bus& bus, const std::string& text) {
  const std::string path = WriteScenario(text);
  std::string error;
  if (!modulebus::LoadScenario(bus, path, error) && error.empty()) error = "not loaded";
  std::filesystem::remove(path);
  return error;
}

TEST(ScenarioTest, ModulesAnswerAsTheFileScriptsThem) {
  modulebus::Bus bus;
  ASSERT_EQ(LoadText(bus,
                     "# one module\n"
                     "module VXI0 10 4095 708 1 4\n"
                     "register16 VXI0 10 1 708   # model code\n"
                     "on VXI0 10 400 8 read 272=3 statuses 2,1 error \"-300,device # error\"\n"
                     "texts VXI0 10 \"Bios= 4.10\" \"UrBios= 2.01,SpBios= 1.23\"\n"),
            "");
  modulebus::SimModule module = bus.Module("VXI0", 10);
  EXPECT_EQ(module.Register16(1), 708);
  modulebus::FrameEntry entries[4];
  const char* message = nullptr;
  ASSERT_EQ(bus.ReadFrameInfo("VXI0", 4, entries, &message), 0);
  EXPECT_EQ(entries[0].model, 708);
  EXPECT_EQ(entries[0].slot, 4);
  EXPECT_EQ(entries[0].address, 10);
}

// The block the module answers a complex write of the command with the parameter with.
std::vector<std::uint8_t> AnswerBlock(modulebus::Bus& bus, unsigned long command, unsigned long parameter) {
  void* handle = nullptr;
  int mode = 1;
  const char* message = nullptr;
  unsigned long status = 0;
  std::vector<std::uint8_t> block(256);
  unsigned long count = 0;
  if (bus.Open(handle, "VXI0", 10, mode, &message) != 0 ||
      bus.WriteComplex(handle, command, parameter, 0, nullptr, 0, status, &message) != 0 ||
      bus.ReadBlock(handle, count, block.data(), block.size(), status, &message) != 0)
    return {};
  bus.Close(handle, &message);
  block.resize(count);
  return block;
}

// A length word counting the terminating zero, then the text padded with zeros to whole words.
std::vector<std::uint8_t> Field(const std::string& text) {
  const std::size_t n = text.size() + 1;
  std::vector<std::uint8_t> field = {0, 0, 0, static_cast<std::uint8_t>(n)};
  field.insert(field.end(), text.begin(), text.end());
  field.resize(4 + (n + 3) / 4 * 4, 0);
  return field;
}

TEST(ScenarioTest, TextReactionsAnswerAsBlocksOfLengthPrefixedFields) {
  modulebus::Bus bus;
  ASSERT_EQ(LoadText(bus,
                     "module VXI0 10 4095 688 1 2\n"
                     "on VXI0 10 402 1 text \"<Velmora, R2318A, # 1>\"\n"
                     "on VXI0 10 402 16 text \"DE1\" text \"second\"\n"
                     "texts VXI0 10 \"Bios= 4.10\" \"UrBios= 2.01,SpBios= 1.23\"\n"),
            "");
  const struct {
    unsigned long parameter;
    std::vector<std::string> texts;
  } cases[] = {
      {1, {"<Velmora, R2318A, # 1>"}},
      {16, {"DE1", "second"}},
      {0, {"Bios= 4.10", "UrBios= 2.01,SpBios= 1.23"}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> expected;
    for (const std::string& text : c.texts) {
      const std::vector<std::uint8_t> field = Field(text);
      expected.insert(expected.end(), field.begin(), field.end());
    }
    EXPECT_EQ(AnswerBlock(bus, 402, c.parameter), expected) << c.parameter;
  }
  EXPECT_EQ(AnswerBlock(bus, 402, 18), std::vector<std::uint8_t>{});
}

TEST(ScenarioTest, AnUnreadableLineIsNamed) {
  modulebus::Bus bus;
  const std::string path = WriteScenario("module VXI0 10 4095 708 1 4\nregister16 VXI0 ten 1 2\n");
  std::string error;
  EXPECT_FALSE(modulebus::LoadScenario(bus, path, error));
  std::filesystem::remove(path);
  EXPECT_NE(error.find(":2: cannot read"), std::string::npos) << error;
  EXPECT_FALSE(modulebus::LoadScenario(bus, path, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
