// startsetup_test_support.h - a simulated system of frames, a temporary registry and directories
#pragma once

#include "startsetup/config_log.h"
#include "startsetup/system_builder.h"

#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"
#include "portlayer/wait_clock.h"

#include "modulebus/module_bus.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace startsetup_test {

// 3 February 2003, 09:05:07 UTC.
inline std::time_t FixedTime() {
  return 1044263107;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A clock that moves a second on every reading, so long module waits end after a few polls.
inline std::uint64_t SecondPerReading() {
  static std::uint64_t now = 0;
  return now += 1000;
}

// An identification string of seven plain fields, the options list and front-end fields.
inline std::string IdString(const std::string& model, const std::string& options = "-",
                            const std::vector<std::string>& frontEnds = {}) {
  std::string text = "<Velmora, " + model + ", DE12345678, " + options +
                     ", 1.30, Module " + model + ", Bios 2.01";
  for (const std::string& frontEnd : frontEnds) text += ", " + frontEnd;
  return text + ">";
}

// The answer block of a complex request: a length word, then the text and its terminator.
inline std::vector<std::uint8_t> TextBlock(const std::string& text) {
  std::vector<std::uint8_t> block;
  const std::uint32_t n = static_cast<std::uint32_t>(text.size() + 1);
  for (int shift = 24; shift >= 0; shift -= 8) block.push_back(static_cast<std::uint8_t>(n >> shift));
  block.insert(block.end(), text.begin(), text.end());
  block.push_back(0);
  return block;
}

// A fresh registry, an empty bus, a configuration directory and the log below a temporary
// folder; local time is UTC and the builder's clock stands still.
class BuilderTest : public ::testing::Test {
protected:
  BuilderTest() {
    savedTimeZone_ = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    base_ = std::filesystem::path(root_.Directory()) / "base";
    configDir_ = base_ / "cfg";
    std::filesystem::create_directories(configDir_);
    bus.Reset();
    previousClock_ = SetWaitClock(SecondPerReading);
    log.clock = FixedTime;
    log.OpenAt((base_ / "sysConfig.log").string());
    builder = std::make_unique<startsetup::CSystemBuilder>(log);
    builder->clock = FixedTime;
  }
  ~BuilderTest() override {
    builder.reset();
    log.Close();
    SetWaitClock(previousClock_);
    if (savedTimeZone_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", savedTimeZone_.c_str(), 1);
    tzset();
  }

  void ConfigureInterfaces(const std::vector<int>& vxi) {
    IoConfig config;
    for (int n : vxi) config.VXI_SetUsed(n, true);
    ASSERT_EQ(config.Interfaces_StoreToRegistry(errors_, false), IoSuccess);
  }

  // Keeps the I/O layer from falling back to the simulated bus: no transport library.
  static void SwitchOffSimulatedBus() {
    registry::Key key;
    registry::Key::Create(registry::Hive::LocalMachine,
                          "Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces", key);
    key.WriteNumber("SimBusIntfAvailable", 0);
  }

  // A module of the maker that answers its identification and its access capability.
  modulebus::SimModule AddModule(const std::string& interface, unsigned long address, int code,
                                 int slot, const std::string& id, std::uint32_t access = 0) {
    modulebus::SimModule module =
        bus.AddModule({interface, address, 4095, static_cast<unsigned long>(code), 0,
                       static_cast<unsigned long>(slot)});
    module.OnCommand(402, 1, {{}, {}, {TextBlock(id)}, {}});
    module.OnCommand(400, 13, {{}, {{272, access}}, {}, {}});
    return module;
  }

  // One frame: an R2353A, eight R2318B (32-bit access) with two R2316B front ends each and an
  // R2313B, on VXI0.
  void PlaceMultiplexerFrame() {
    AddModule("VXI0", 32, 703, 1, IdString("R2353A"));
    for (int slot = 2; slot <= 9; ++slot)
      AddModule("VXI0", static_cast<unsigned long>(31 + slot), 708, slot,
                IdString("R2318B", "-", {"<R2316B, 1-2>", "<R2316B, 3-4>"}), 1);
    AddModule("VXI0", 41, 717, 10, IdString("R2313B"));
  }

  // The log's lines without their time stamps.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(base_ / "sysConfig.log"));
    std::string line;
    while (std::getline(text, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t open = line.find(" <");
      lines.push_back(open == std::string::npos ? line : line.substr(open + 1));
    }
    return lines;
  }
  bool Logged(const std::string& entry) const {
    for (const std::string& line : LogLines())
      if (line == entry) return true;
    return false;
  }

  static std::vector<std::string> Lines(const DstringList& list) {
    std::vector<std::string> lines;
    for (unsigned long i = 0; i < list.length(); ++i) lines.emplace_back(list[i].c_str());
    return lines;
  }

  registry::ScopedRegistryRoot root_;
  std::filesystem::path base_;
  std::filesystem::path configDir_;
  std::string savedTimeZone_;
  WaitClock previousClock_ = nullptr;
  IoErrString errors_;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  startsetup::ConfigLog log;
  std::unique_ptr<startsetup::CSystemBuilder> builder;
};

}  // namespace startsetup_test
