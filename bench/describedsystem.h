// describedsystem.h - benchmark helper: a system described in a temporary directory, allocated and connected
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "registry/scopedregistryroot.h"

// Writes vyrsys.txt and vyrits.txt into a temporary directory, then allocates and connects the
// system in one session of its own firmware interface; Ready() tells whether that worked.
class DescribedSystem {
public:
  DescribedSystem(const char* system, const std::string& systems, const std::string& instruments) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vyrbenchsystem-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    directory_ = pattern;
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    std::ofstream(directory_ + "/vyrsys.txt") << systems;
    std::ofstream(directory_ + "/vyrits.txt") << instruments;
    ExState state = firmware.OpenSession(session, "benchmark");
    state = std::max(state, firmware.BeginAdminTransaction(session));
    state = std::max(state, firmware.ReadSystemConfiguration((directory_ + "/").c_str(), session));
    state = std::max(state, firmware.AllocateSystemDynamic(system, session));
    state = std::max(state, firmware.EndAdminTransaction(session));
    state = std::max(state, firmware.ConnectSystem(system, session));
    ready_ = state < 2;
  }
  ~DescribedSystem() {
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }
  DescribedSystem(const DescribedSystem&) = delete;
  DescribedSystem& operator=(const DescribedSystem&) = delete;

  bool Ready() const { return ready_; }
  void ForgetConditions() {
    ConditionList conditions;
    firmware.GetConditionList(conditions, session);
  }

private:
  registry::ScopedRegistryRoot root_;
  std::string directory_;
  bool ready_ = false;

public:
  FirmwareInterface firmware;
  unsigned short session = 0;
};
