// demoonbus.h - test fixture: system DEMO with a clock and one data module on the simulated bus
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "../descriptiondirectory.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"

class DataParcel;
class KESS_DBInterface;

// The system DEMO of the clock module CLK1 (VXI0, logical address 1; an R2350B unless the
// test names another) and an R2318A data module (VXI0, logical address 2, its standard
// generator and analyzer front ends), both on the simulated module bus, allocated with the
// given settings database and connected by one session.
class DemoOnBus : public ::testing::Test {
protected:
  DemoOnBus();
  ~DemoOnBus() override;

  // Allocates the system with the data module named `dataModule` of the given type and bus
  // model code behind a clock module of the given type and code; call it from SetUp.
  void Build(KESS_DBInterface* database, const std::string& dataModule = "DATA1",
             const std::string& dataType = "R2318A", unsigned modelCode = 688,
             const std::string& clockType = "R2350B", unsigned clockCode = 698);
  // The same for a system DEMO of its own description, with the two bus modules in place.
  void BuildDescribed(const std::string& systems, const std::string& instruments,
                      KESS_DBInterface* database, unsigned modelCode = 688,
                      unsigned clockCode = 698);
  // The tokens of the conditions the session collected (and clears them).
  std::string Collected();
  // Sets the property at the pin in one transaction; the transaction's result.
  ExState Set(const char* property, const char* pin, const DataParcel& value);

  registry::ScopedRegistryRoot root;
  DescriptionDirectory description;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  modulebus::SimModule clock{bus, "VXI0", 1};
  modulebus::SimModule module{bus, "VXI0", 2};
  FirmwareInterface firmware;
  unsigned short session = 0;
};
