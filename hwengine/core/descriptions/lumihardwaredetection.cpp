// lumihardwaredetection.cpp - building the serial tester's description from the frame's modules
#include "core/descriptions/lumihardwaredetection.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/descriptions/systemdescription.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/moduleio/moduleupdatehooks.h"
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"

#include <memory>
#include <vector>

namespace {

constexpr char kSystemName[] = "S275XA";
constexpr long kManufacturer = 4095;

struct LumiModule {
  const char* name;
  const char* type;
  long modelCode;
  const char* offlineFrontEnd;
};
// The generator, then the analyzer.
constexpr LumiModule kModules[2] = {{"S2758A_GEN", "S2346A", 754, "FE_S2346A_LUMI"},
                                    {"S2758A_ANA", "S2349A", 755, "FE_S2349A_LUMI"}};

// "VXI0" with USB, else the first used VXI interface of the stored configuration; "" for none.
Dstring DetectionInterface() {
  IoConfig config;
  int usb = 0;
  config.Lumivane_UsbAvailable(usb);
  if (usb) return Dstring("VXI0");
  IoErrString errors;
  if (config.Interfaces_ReadFromRegistry(errors, false) != IoSuccess) return Dstring("");
  for (int i = 0; i < IoConfig::kInterfaces; ++i) {
    if (!config.VXI_Used(i)) continue;
    Dstring name;
    name.sprintf("VXI%d", i);
    return name;
  }
  return Dstring("");
}

Instrument* MakeInstrument(const LumiModule& module) {
  auto* instrument = new Instrument(module.name);
  instrument->SetType(module.type, 0);
  return instrument;
}

}  // namespace

ExState DetectLumiHardware(DescriptionPool& pool, ModuleIo* moduleIo, ConditionList& conditions) {
  std::vector<_INSTR_IN_FRAME> frame;
  const Dstring interface = moduleIo != nullptr ? DetectionInterface() : Dstring("");
  if (interface.length() != 0) {
    Instrument scratch("JustForFrameInfoList");
    scratch.SetIoPathToken(IoPathVxiRbDirect, 0);
    scratch.SetInterface(interface.c_str(), 0);
    ConditionList frameConditions;
    if (moduleIo->RdFrameInfo(scratch, frame, frameConditions) >= 2) {
      if (!GetContinueOfflineAfterFailedDetection()) {
        conditions.append(frameConditions);
        return 2;
      }
      frame.clear();
    }
  }

  auto system = std::make_unique<SystemDescription>(kSystemName);
  bool found[2] = {false, false};
  for (const _INSTR_IN_FRAME& entry : frame) {
    if (entry.ManufactureId != kManufacturer) continue;
    for (int k = 0; k < 2; ++k) {
      if (entry.ModelCode != kModules[k].modelCode || found[k]) continue;
      found[k] = true;
      Instrument* instrument = MakeInstrument(kModules[k]);
      instrument->SetIoPathToken(IoPathVxiRbDirect, 0);
      instrument->SetInterface("VXI0", 0);
      instrument->SetLogicalAddress(entry.LogicalAddress, 0);
      instrument->SetModuleInfo(static_cast<unsigned>(entry.ManufactureId),
                                static_cast<unsigned>(entry.ModelCode));
      pool.AddInstrument(instrument);
      system->AddComponent(kModules[k].name);
    }
  }
  if (!found[0] && !found[1]) {
    for (const LumiModule& module : kModules) {
      Instrument* instrument = MakeInstrument(module);
      instrument->SetIoPathToken(IoPathOffline, 0);
      instrument->AddFrontEnd(module.offlineFrontEnd);
      pool.AddInstrument(instrument);
      system->AddComponent(module.name);
    }
  }
  pool.AddSystem(system.release());
  return 0;
}
