// scenario_test.cpp - modules and their scripts read from a scenario file
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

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

TEST(ScenarioTest, ModulesAnswerAsTheFileScriptsThem) {
  modulebus::Bus bus;
  const std::string path = WriteScenario(
      "# one module\n"
      "module VXI0 10 4095 708 1 4\n"
      "register16 VXI0 10 1 708   # model code\n"
      "on VXI0 10 400 8 read 272=3 statuses 2,1 error \"-300,device # error\"\n"
      "texts VXI0 10 \"Bios= 4.10\" \"UrBios= 2.01,SpBios= 1.23\"\n");
  std::string error;
  ASSERT_TRUE(modulebus::LoadScenario(bus, path, error)) << error;
  std::filesystem::remove(path);
  modulebus::SimModule module = bus.Module("VXI0", 10);
  EXPECT_EQ(module.Register16(1), 708);
  modulebus::FrameEntry entries[4];
  const char* message = nullptr;
  ASSERT_EQ(bus.ReadFrameInfo("VXI0", 4, entries, &message), 0);
  EXPECT_EQ(entries[0].model, 708);
  EXPECT_EQ(entries[0].slot, 4);
  EXPECT_EQ(entries[0].address, 10);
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
