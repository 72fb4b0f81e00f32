// qzEYEMeasModel.h - the eye-opening component's model: the framework's component model over its
// part types, the check of absolute delays after a run and what its setup asks of the attributes
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasMgr.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "irisgauge/qzEYEMeasSetup.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzframework/model/qzComponentModel.h"

class CqzEYEMeasModel;
using CqzEYEMeasMgr = CqzEYEMeasMgr_t<CqzEYEMeasModel, CqzEYEDataTerminal>;
using CqzEYEMeasSetup = CqzEYEMeasSetup_t<CqzEYEMeasModel, CqzEYEDataTerminal>;

using CqzEYEModelTypes =
    NqzModelParts::Types<CqzEYEDataMgr, CqzEYEPlugNPlay, CqzEYEMeasMgr, CqzEYEMeasSetup, CqzEYEMeasModelAttributes,
                         true>;

class CqzEYEMeasModel : public CqzComponentModel_t<CqzEYEMeasModel, CqzEYEModelTypes> {
 public:
  static constexpr const char* kSetupTag = "CqzEYEMeasSetup";
  static constexpr const char* kClipboardFormat = "EYE Data Internal Format";
  static constexpr std::int32_t kEyeHelpId = 0x703E8;

  explicit CqzEYEMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzEyeCalls& eye = RigapiEyeCalls());
  ~CqzEYEMeasModel() override;


  CqzPlugNPlayState& GetRunState() { return GetPlugNPlayState(); }

  // The live data's export and its format sample.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return GetDataMgr().Export(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override { return GetDataMgr().ExportSample(archive); }

  CLSID GetClassId() override;
  // The caption of a message box that brings none: the component's name.
  std::string GetDefaultCaption() override { return "irisgauge"; }
  // After a run: falls back to relative delays when absolute ones cannot be shown.
  void CheckAbsoluteDisplay();

  // What the setup and the measurement manager need.
  const CqzConversionContext& GetConversionContext() { return GetAttributes().GetConversionContext().Value(); }
  NqzTools::CqzClassSubject<CqzConversionContext>& GetConversionContextSubject() {
    return GetAttributes().GetConversionContext();
  }
  double GetMeasPeriod() { return GetAttributes().GetUnitInterval(); }
  int GetThresholdUnit() { return GetAttributes().GetThresholdUnits().Value(); }
  // The three threshold-valued pass/fail limits at the value in the unit; their observers are
  // not told.
  void SetThresholdLimits(double value, ThresholdUnitEnums unit);

 private:
  friend CqzComponentModel_t;
  // The run state is watched from the start; after a load while connected the instrument takes
  // each terminal's own involvement and is asked whether its port list still holds.
  void OnInitalize();
  void OnFinalize() { runObserver_.DisconnectAll(); }
  HRESULT AfterLoad();

  NqzTools::CqzObserverImpl<CqzEYEMeasModel> runObserver_;
};

extern template class CqzComponentModel_t<CqzEYEMeasModel, CqzEYEModelTypes>;
