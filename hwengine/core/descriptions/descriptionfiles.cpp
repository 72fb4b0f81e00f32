// descriptionfiles.cpp - opening, parsing and checking the two description files
#include "hwengine/descriptions/descriptionfiles.h"

#include "core/descriptions/descriptionparser.h"
#include "core/descriptions/lumihardwaredetection.h"

#include "basetypes/conditionreport.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/descriptions/systemdescription.h"
#include "hwengine/drivers/simulateddut.h"
#include "hwengine/firmwareinterface/lumiprocess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// Names the first simulated device under test file a system names, from the folder of the
// systems file unless absolute; none when no system names one.
void NameDeviceUnderTest(const DescriptionPool& pool, const Dstring& systemsPath) {
  std::string named;
  for (unsigned long i = 0; pool.GetSystemName(i).length() != 0 && named.empty(); ++i)
    named = pool.GetDeviceUnderTest(i).c_str();
  if (!named.empty() && named.front() != '/') {
    const std::filesystem::path folder = std::filesystem::path(systemsPath.c_str()).parent_path();
    named = (folder / named).string();
  }
  simulateddut::SetNamedFile(named);
}

std::string ReadWhole(std::ifstream& file) {
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Names occur once, records are consistent; then every system's own check.
ExState CheckDescription(DescriptionPool& pool, ConditionList& conditions) {
  ExState worst = 0;
  std::set<Dstring> instrumentNames;
  for (unsigned long i = 0; i < pool.GetInstrumentCount(); ++i) {
    if (!instrumentNames.insert(pool.GetInstrument(i)->GetName()).second) {
      worst =
          Report(conditions, 2, "FW_INSTRUMENT_TWICE_DEFINED", pool.GetInstrument(i)->GetName());
    }
  }
  for (unsigned long i = 0; i < pool.GetInstrumentCount(); ++i)
    worst = std::max(worst, pool.GetInstrument(i)->Check(conditions));
  std::set<Dstring> systemNames;
  for (unsigned long i = 0; pool.GetSystemName(i).length() != 0; ++i) {
    if (!systemNames.insert(pool.GetSystemName(i)).second) {
      worst = Report(conditions, 2, "FW_SYSTEM_TWICE_DEFINED", pool.GetSystemName(i));
    }
  }
  if (worst != 0) return 2;
  for (unsigned long i = 0; pool.GetSystemName(i).length() != 0; ++i)
    worst = std::max(worst, CheckSystem(pool, pool.GetSystemName(i), conditions));
  return worst;
}

}  // namespace

ExState ReadDescriptionFiles(DescriptionPool& pool, const Dstring& systemsPath,
                             const Dstring& instrumentsPath, ModuleIo* moduleIo,
                             ConditionList& conditions) {
  pool.Clear();
  pool.SetModuleIo(moduleIo);
  std::ifstream systems(systemsPath.c_str(), std::ios::binary);
  std::ifstream instruments(instrumentsPath.c_str(), std::ios::binary);
  if (!systems.is_open()) {
    if (!instruments.is_open() && IsLumiFirmwareProcess()) {
      if (DetectLumiHardware(pool, moduleIo, conditions) >= 2) return 2;
      return CheckDescription(pool, conditions);
    }
    return Report(conditions, 2, "FW_INIT_RESRC_POOL", systemsPath);
  }
  if (!instruments.is_open()) {
    return Report(conditions, 2, "FW_INIT_RESRC_POOL", instrumentsPath);
  }
  const std::string systemsText = ReadWhole(systems);
  const std::string instrumentsText = ReadWhole(instruments);
  const ExState systemsSyntax = ParseSystemsFile(systemsText, pool, conditions);
  const ExState instrumentsSyntax = ParseInstrumentsFile(instrumentsText, pool, conditions);
  if (systemsSyntax != 0 || instrumentsSyntax != 0) return 2;
  NameDeviceUnderTest(pool, systemsPath);
  return CheckDescription(pool, conditions);
}

ExState CheckSystem(const DescriptionPool& pool, const Dstring& systemName,
                    ConditionList& conditions) {
  SystemDescription system(systemName.c_str());
  for (unsigned long i = 0; pool.GetComponentName(systemName, i).length() != 0; ++i)
    system.AddComponent(pool.GetComponentName(systemName, i).c_str());
  if (system.CheckComponents(conditions) != 0) return 2;

  ExState worst = 0;
  for (unsigned long i = 0; i < system.GetNumComponents(); ++i) {
    const Dstring component = system.GetComponent(i);
    const Instrument* instrument = pool.FindInstrument(component);
    if (instrument == nullptr) {
      worst = Report(conditions, 2, "FW_COMPONENT_NOT_DEFINED", systemName, component);
      continue;
    }
    if (instrument->GetLogicalAddress() == 0) continue;
    for (unsigned long j = 0; j < i; ++j) {
      const Instrument* earlier = pool.FindInstrument(system.GetComponent(j));
      if (earlier == nullptr || earlier->GetLogicalAddress() != instrument->GetLogicalAddress() ||
          earlier->GetFrame() != instrument->GetFrame())
        continue;
      worst = Report(conditions, 2, "FW_VXI_LA_TWICE_USED", systemName, earlier->GetName(),
                     component, instrument->GetLogicalAddress());
    }
  }
  return worst;
}
