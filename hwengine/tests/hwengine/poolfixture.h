// poolfixture.h - test fixture: a resource pool over description files of a temporary directory
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "descriptiondirectory.h"
#include "dstringtexts.h"
#include "hwengine/systems/resourcepool.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"

// Session 1 of a resource pool on a fresh simulated module bus, holding the administrative
// transaction while the fixture lives.
class PoolFixture : public ::testing::Test {
protected:
  static constexpr int kSession = 1;

  PoolFixture();
  ~PoolFixture() override;

  // Writes the two files and reads them; the result of ReadSystemConfiguration.
  ExState Describe(const std::string& systems, const std::string& instruments);
  ExState Allocate(const char* system);
  std::vector<std::string> ConditionTokens() const { return Tokens(conditions); }
  // The tokens as one text, for failure messages.
  std::string Why() const { return ::testing::PrintToString(ConditionTokens()); }

  registry::ScopedRegistryRoot root;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  DescriptionDirectory dir;
  ResourcePool pool;
  ConditionList conditions;
};

// Instrument statements of offline modules.
std::string OfflineInstrument(const std::string& name, const std::string& type,
                              const std::string& frontEnds = "");
