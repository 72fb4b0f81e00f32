// demoonbus.cpp - test fixture: system DEMO with a clock and one data module on the simulated bus
#include "demoonbus.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/transactions/transactionengine.h"
#include "../sessionconditions.h"

DemoOnBus::DemoOnBus() { setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1); }

DemoOnBus::~DemoOnBus() { unsetenv("VYRKESSNOBIOSVERSIONCHECKS"); }

void DemoOnBus::Build(KESS_DBInterface* database, const std::string& dataModule,
                      const std::string& dataType, unsigned modelCode,
                      const std::string& clockType, unsigned clockCode) {
  BuildDescribed(
      "SYSTEM DEMO { COMPONENTS { CLK1 " + dataModule + " } }\n",
      "INSTRUMENT CLK1 = " + clockType +
          " { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } }\n"
          "INSTRUMENT " + dataModule +
          " = " + dataType + " { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 2 } }\n",
      database, modelCode, clockCode);
}

void DemoOnBus::BuildDescribed(const std::string& systems, const std::string& instruments,
                               KESS_DBInterface* database, unsigned modelCode,
                               unsigned clockCode) {
  bus.Reset();
  bus.AddModule({"VXI0", 1, 4095, clockCode, 0, 0});
  bus.AddModule({"VXI0", 2, 4095, modelCode, 0, 0});
  description.Describe(systems, instruments);
  ASSERT_EQ(firmware.OpenSession(session, "demo on bus"), 0);
  ASSERT_EQ(firmware.BeginAdminTransaction(session), 0);
  ASSERT_EQ(firmware.ReadSystemConfiguration(description.Prefix().c_str(), session), 0)
      << Collected();
  ASSERT_EQ(firmware.AllocateSystemDynamic("DEMO", database, session), 0) << Collected();
  ASSERT_EQ(firmware.EndAdminTransaction(session), 0);
  ASSERT_EQ(firmware.ConnectSystem("DEMO", session), 0) << Collected();
  bus.ClearLog();
}

std::string DemoOnBus::Collected() { return TakeSessionTokenText(firmware, session); }

ExState DemoOnBus::Set(const char* property, const char* pin, const DataParcel& value) {
  bus.ClearLog();
  EXPECT_EQ(firmware.BeginTransaction(session), 0);
  EXPECT_EQ(firmware.SetProperty(property, pin, value, session), 0) << Collected();
  return firmware.EndTransaction(VcRcNewRecord, session);
}
