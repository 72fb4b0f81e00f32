// flashtool_test_support.h - a scan-ready simulated system, S-record files, recorded boxes
#pragma once

#include "flashtool/module_record.h"
#include "flashtool/prompter.h"
#include "flashtool/update_engine.h"
#include "flashtool/update_log.h"
#include "flashtool/update_run.h"

#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"
#include "portlayer/wait_clock.h"

#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace flashtool_test {

// One S-record line of the type with a 2-byte (S1), 3-byte (S2) or 4-byte (S3) address.
inline std::string SRecord(int type, std::uint32_t address, const std::vector<std::uint8_t>& data) {
  int addressBytes = type == 2 ? 3 : type == 3 ? 4 : 2;
  std::vector<std::uint8_t> bytes;
  bytes.push_back(static_cast<std::uint8_t>(addressBytes + data.size() + 1));
  for (int i = addressBytes - 1; i >= 0; --i)
    bytes.push_back(static_cast<std::uint8_t>(address >> (8 * i)));
  bytes.insert(bytes.end(), data.begin(), data.end());
  unsigned sum = 0;
  for (std::uint8_t b : bytes) sum += b;
  bytes.push_back(static_cast<std::uint8_t>(~sum));
  std::string line = "S" + std::to_string(type);
  char hex[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(hex, sizeof hex, "%02X", b);
    line += hex;
  }
  return line;
}

// A record that packs into `packed` bytes (count + 2), S1 with zero data.
inline std::string PackedRecord(std::size_t packed, std::uint32_t address = 0) {
  return SRecord(1, address, std::vector<std::uint8_t>(packed - 5, 0));
}

// A BIOS file head whose first line carries the version digits ("0130" gives version 1.30).
inline std::string VersionLine(const std::string& digits) {
  return "S003" + digits + "CB";
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Milliseconds the test clock moves on every reading.
inline std::uint64_t& ClockStep() {
  static std::uint64_t step = 1000;
  return step;
}

// A clock that moves one step on every reading: long waits end after a few polls.
inline std::uint64_t SecondPerReading() {
  static std::uint64_t now = 0;
  return now += ClockStep();
}

// Boxes asked, with scripted answers (Ok, or Yes until told otherwise).
class RecordingPrompter : public flashtool::Prompter {
public:
  flashtool::BoxAnswer Show(const std::string& text, const std::string&, flashtool::BoxIcon,
                            flashtool::BoxButtons buttons) override {
    boxes.push_back(text);
    if (buttons == flashtool::BoxButtons::Ok) return flashtool::BoxAnswer::Ok;
    if (answers.empty()) return flashtool::BoxAnswer::Yes;
    flashtool::BoxAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::string AskModuleName(const std::string& address, const std::string&,
                            const std::string&) override {
    asked.push_back(address);
    return nameAnswer;
  }
  std::vector<std::string> boxes;
  std::vector<std::string> asked;
  std::deque<flashtool::BoxAnswer> answers;
  std::string nameAnswer = "R2318B";
};

class RecordingProgress : public flashtool::ProgressSink {
public:
  void Post(unsigned message, long first, long second) override {
    posted.push_back({message, first, second});
  }
  struct Message {
    unsigned message;
    long first;
    long second;
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> posted;
};

// A fresh registry, an empty bus, the log and BIOS folder below a temporary base folder, and
// an engine whose pauses and long waits pass at once.
class FlashtoolTest : public ::testing::Test {
protected:
  FlashtoolTest() {
    base_ = std::filesystem::path(root_.Directory()) / "base";
    std::filesystem::create_directories(base_ / "lib" / "bios");
    savedBase_ = std::getenv("VYRKESSBASEDIR") ? std::getenv("VYRKESSBASEDIR") : "";
    setenv("VYRKESSBASEDIR", base_.c_str(), 1);
    unsetenv("VYRKESSLOGDIR");
    bus.Reset();
    ClockStep() = 1000;
    previousClock_ = SetWaitClock(SecondPerReading);
    engine = std::make_unique<flashtool::UpdateEngine>(log, prompter);
    engine->pause = [this](unsigned ms) { paused.push_back(ms); };
    engine->now = [this] { return clock; };
  }
  ~FlashtoolTest() override {
    engine.reset();
    SetWaitClock(previousClock_);
    if (savedBase_.empty())
      unsetenv("VYRKESSBASEDIR");
    else
      setenv("VYRKESSBASEDIR", savedBase_.c_str(), 1);
  }

  // Marks the interfaces used in the registry.
  void ConfigureInterfaces(const std::vector<int>& vxi) {
    IoConfig config;
    for (int n : vxi) config.VXI_SetUsed(n, true);
    IoErrString errors;
    ASSERT_EQ(config.Interfaces_StoreToRegistry(errors, false), IoSuccess);
  }

  // A module that answers the scan: model code in register 1, the BIOS file digit, the access
  // mode and the version texts.
  modulebus::SimModule AddModule(const std::string& interface, unsigned long address, int code,
                                 unsigned long slot, const std::string& special,
                                 std::uint32_t fileDigit = 1) {
    modulebus::SimModule module = bus.AddModule({interface, address, 4095,
                                                  static_cast<unsigned long>(code), 0, slot});
    module.Set16(1, static_cast<unsigned short>(code));
    module.OnCommand(400, 8, {{}, {{272, fileDigit}}, {}, {}});
    module.OnCommand(400, 13, {{}, {{272, 0}}, {}, {}});
    module.OnCommand(402, 0, {{}, {}, {VersionAnswer("Bios= 4.10", "UrBios= 2.01,SpBios= " + special)}, {}});
    return module;
  }

  static std::vector<std::uint8_t> VersionAnswer(const std::string& first, const std::string& second) {
    std::vector<std::uint8_t> block;
    for (const std::string& text : {first, second}) {
      std::uint32_t n = static_cast<std::uint32_t>(text.size() + 1);
      for (int i = 3; i >= 0; --i) block.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
      std::string field = text;
      field.resize((n + 3) / 4 * 4, '\0');
      block.insert(block.end(), field.begin(), field.end());
    }
    return block;
  }

  std::filesystem::path BiosFolder() const { return base_ / "lib" / "bios"; }
  std::string LogText() const { return ReadFile(base_ / "modupd.log"); }
  bool Logged(const std::string& line) const {
    return LogText().find(line + "\r\n") != std::string::npos;
  }

  registry::ScopedRegistryRoot root_;
  std::filesystem::path base_;
  std::string savedBase_;
  WaitClock previousClock_ = nullptr;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  flashtool::UpdateLog log;
  RecordingPrompter prompter;
  std::unique_ptr<flashtool::UpdateEngine> engine;
  std::vector<unsigned> paused;
  std::time_t clock = 0;
};

}  // namespace flashtool_test
