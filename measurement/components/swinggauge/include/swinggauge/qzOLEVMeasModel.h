// qzOLEVMeasModel.h - the output level component's model: the framework's component model over
// its part types, its export and the limits' unit
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzframework/model/qzComponentModel.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVMeasMgr.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"
#include "swinggauge/qzOLEVMeasSetup.h"
#include "swinggauge/qzOLEVPlugNPlay.h"

class CqzOLEVMeasModel;
using CqzOLEVMeasSetup = CqzOLEVMeasSetup_t<CqzOLEVMeasModel, CqzOLEVDataTerminal>;

using CqzOLEVModelTypes =
    NqzModelParts::Types<CqzOLEVDataMgr, CqzOLEVPlugNPlay, CqzOLEVMeasMgr, CqzOLEVMeasSetup,
                         CqzOLEVMeasModelAttributes, false, false>;

class CqzOLEVMeasModel : public CqzComponentModel_t<CqzOLEVMeasModel, CqzOLEVModelTypes> {
 public:
  static constexpr const char* kSetupTag = "CqzOLEVMeasSetup";
  static constexpr const char* kClipboardFormat = "OLEV Data Internal Format";
  static constexpr std::int32_t kOlevHelpId = 0x709C4;

  explicit CqzOLEVMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzOlevCalls& olev = RigapiOlevCalls());
  ~CqzOLEVMeasModel() override;

  std::list<CqzOLEVDataMgr>& GetCopiedDataSets() { return GetCopiedData(); }
  const std::list<CqzOLEVDataMgr>& GetCopiedDataSets() const { return Parts().copied; }

  // The caption of a message box that names none: the component's name.
  std::string GetDefaultCaption() override { return "swinggauge"; }
  CLSID GetClassId() override;
  // The live data as delimited text, and its header and titles as the format example.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override;
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override;

  // Every level limit takes the unit, under the limits' lock.
  void ApplyLimitUnits(ThresholdUnitEnums unit);
};

extern template class CqzComponentModel_t<CqzOLEVMeasModel, CqzOLEVModelTypes>;
