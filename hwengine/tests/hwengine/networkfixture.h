// networkfixture.h - test fixture: one system with one VXI instrument on the simulated module bus
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "oneitemparcel.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/systems/system.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"

class DataItem;
class HardwareDriver;
class Pin;
class Property;
class PropertyHandler;

// A system "SYS" with the instrument "DG1" (VXI0, logical address 24) on a fresh simulated bus,
// and helpers that build the property network the way the descriptor tables do.
class NetworkFixture : public ::testing::Test {
protected:
  NetworkFixture();

  // A pin of DG1 with the next system index and its full name "DG1:<name>".
  Pin* AddPin(const char* name, int pinNumber, Instrument* owner = nullptr);
  // Hands the property to the system and anchors it at each pin with the handler and driver
  // (each handed to the system once, when given).
  Property* Anchor(Property* property, std::initializer_list<Pin*> pins,
                   PropertyHandler* handler = nullptr, HardwareDriver* driver = nullptr);
  // A float property, reset value 0.
  Property* FloatProperty(const char* name, std::initializer_list<Pin*> pins,
                          PropertyHandler* handler = nullptr, HardwareDriver* driver = nullptr);

  // The item becomes the property's new value, without a transaction; a refusal's conditions
  // are dropped.
  static void Set(Property* property, const DataItem& value);

  // Register writes of DG1, oldest first, since the last ClearLog.
  std::vector<modulebus::RegisterWrite> Writes() const { return module.Writes(); }
  std::vector<std::string> ConditionTokens() const { return Tokens(conditions); }

  registry::ScopedRegistryRoot root;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  ModuleIo io;
  Instrument instrument{"DG1"};
  // Empty unless a test describes "SYS": the system's instruments, unlocked after transactions.
  DescriptionPool description;
  System system{"SYS", &io, nullptr, &description};
  modulebus::SimModule module{bus, "VXI0", 24};
  ConditionList conditions;

private:
  std::vector<const void*> owned_;
};
