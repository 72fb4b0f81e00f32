// serialtestersystem.cpp - test fixture: the serial tester system S275XA, offline or on the module bus
#include "serialtestersystem.h"

#include <cstdlib>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "hwengine/transactions/transactionengine.h"
#include "../../sessionconditions.h"

namespace {

std::vector<std::uint8_t> Identity(const char* product, const char* frontEnd) {
  const std::string text = std::string("<VELMORA TECHNOLOGIES, ") + product +
                           ",00, <>, \"\",Module Software Version = 0.00, Boot Loader Version = "
                           "0.0,<" + frontEnd + ",00, <>, \"\">>";
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string Module(const char* name, const char* type, const char* frontEnd, bool onBus,
                   int address) {
  const std::string connect =
      onBus ? "vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = " + std::to_string(address) + " }"
            : std::string("offline { FRONTENDS_offline = { ") + frontEnd + " } }";
  return std::string("INSTRUMENT ") + name + " = " + type + " { CONNECT " + connect + " }\n";
}

}  // namespace

SerialTesterSystem::SerialTesterSystem() { setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1); }

SerialTesterSystem::~SerialTesterSystem() { unsetenv("VYRKESSNOBIOSVERSIONCHECKS"); }

void SerialTesterSystem::Build(bool onBus) {
  bus.Reset();
  if (onBus) {
    bus.AddModule({"VXI0", 5, 4095, 754, 0, 0});
    bus.AddModule({"VXI0", 6, 4095, 755, 0, 0});
    generator.OnCommand(402, 1, {{}, {}, {Identity("S2346A", "FE_S2346A_LUMI")}, {}});
    analyzer.OnCommand(402, 1, {{}, {}, {Identity("S2349A", "FE_S2349A_LUMI")}, {}});
    ScriptModules();
  }
  description.Describe("SYSTEM S275XA { COMPONENTS { GEN ANA } }\n",
                       Module("GEN", "S2346A", "FE_S2346A_LUMI", onBus, 5) +
                           Module("ANA", "S2349A", "FE_S2349A_LUMI", onBus, 6));
  ASSERT_EQ(firmware.OpenSession(session, "serial tester"), 0);
  ASSERT_EQ(firmware.BeginAdminTransaction(session), 0);
  ASSERT_EQ(firmware.ReadSystemConfiguration(description.Prefix().c_str(), session), 0)
      << Collected();
  ASSERT_LT(firmware.AllocateSystemDynamic("S275XA", nullptr, session), 2) << Collected();
  ASSERT_EQ(firmware.EndAdminTransaction(session), 0);
  ASSERT_LT(firmware.ConnectSystem("S275XA", session), 2) << Collected();
  Collected();
  bus.ClearLog();
}

std::string SerialTesterSystem::Collected() { return TakeSessionTokenText(firmware, session); }

ExState SerialTesterSystem::Set(const char* property, const char* signal, const DataParcel& value) {
  EXPECT_EQ(firmware.BeginTransaction(session), 0);
  EXPECT_EQ(firmware.SetProperty(property, signal, value, session), 0) << Collected();
  return firmware.EndTransaction(VcRcNewRecord, session);
}

ExState SerialTesterSystem::Get(const char* property, const char* signal, DataParcel& value) {
  value = DataParcel();
  return firmware.GetProperty(property, signal, value, 0, session);
}
