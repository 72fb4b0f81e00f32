// serialtestersystem.h - test fixture: the serial tester system S275XA, offline or on the module bus
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "../../descriptiondirectory.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"

// The system S275XA of the serial tester's generator GEN (S2346A, front end FE_S2346A_LUMI)
// and analyzer ANA (S2349A, FE_S2349A_LUMI), allocated and connected by one session; on the bus
// they sit at VXI0 logical addresses 5 and 6 and identify as such.
class SerialTesterSystem : public ::testing::Test {
protected:
  static constexpr const char* kGeneratorPin = "GEN:GENERATOR1 Q";
  static constexpr const char* kAnalyzerPin = "ANA:ANALYZER1 IN";

  SerialTesterSystem();
  ~SerialTesterSystem() override;

  // Builds the system; call it from the test or SetUp. `onBus` puts both modules on the bus.
  void Build(bool onBus);
  // Scripts the modules' answers to the reads of the allocation; called by Build on the bus.
  virtual void ScriptModules() {}
  // The tokens of the conditions the session collected (and clears them).
  std::string Collected();
  // Sets the property at the signal in one transaction; the transaction's result.
  ExState Set(const char* property, const char* signal, const DataParcel& value);
  // The committed value (GetProperty) into `value`; the read's result.
  ExState Get(const char* property, const char* signal, DataParcel& value);

  registry::ScopedRegistryRoot root;
  DescriptionDirectory description;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  modulebus::SimModule generator{bus, "VXI0", 5};
  modulebus::SimModule analyzer{bus, "VXI0", 6};
  FirmwareInterface firmware;
  unsigned short session = 0;
};
