// qzDUTMeasModel.h - the output timing component's model: the framework's component model over
// its part types and the check of absolute delays after a run
#pragma once

#include <cstdint>
#include <list>

#include "qzframework/model/qzComponentModel.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasMgr.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"
#include "skewgauge/qzDUTMeasSetup.h"
#include "skewgauge/qzDUTPlugNPlay.h"

using CqzDUTModelTypes =
    NqzModelParts::Types<CqzDUTDataMgr, CqzDUTPlugNPlay, CqzDUTMeasMgr, CqzDUTMeasSetup, CqzDUTMeasModelAttributes>;

class CqzDUTMeasModel : public CqzComponentModel_t<CqzDUTMeasModel, CqzDUTModelTypes> {
 public:
  static constexpr const char* kSetupTag = "CqzDUTMeasSetup";
  static constexpr const char* kClipboardFormat = "DUT Data Internal Format";
  static constexpr std::int32_t kDutHelpId = 459252;

  explicit CqzDUTMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzDutCalls& dut = RigapiDutCalls(),
                           const QzRecordMeasCalls& records = RigapiDutRecordCalls());
  ~CqzDUTMeasModel() override;

  CqzDUTMeasModelAttributes& GetDUTAttributes() { return GetAttributes(); }
  const CqzDUTMeasModelAttributes& GetDUTAttributes() const { return GetAttributes(); }

  // The live data's export and its format sample.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return GetDataMgr().Export(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override { return GetDataMgr().ExportSample(archive); }

  CLSID GetClassId() override;
  // Message boxes that bring no caption show the component's name.
  std::string GetDefaultCaption() override { return "skewgauge"; }

  // Any failure is E_FAIL; the sets read whole before it stay.
  HRESULT PasteData() override;
  // After a run: tells the user when absolute delays were asked for and cannot be shown.
  void OnRunStateChanged();

  CqzDUTMeasSetupCore::ContextSubject& GetConversionContextSubject() { return GetAttributes().GetConversionContext(); }
  CqzDUTMeasSetupCore::FlagSubject& GetLogScaleSubject() { return GetAttributes().GetLogScale(); }

 private:
  friend CqzComponentModel_t;
  // The run state is watched from the start; after a load while connected the instrument takes
  // each terminal's own involvement and is asked about its port list, whose answer is not used.
  void OnInitalize();
  void OnFinalize() { runObserver_.DisconnectAll(); }
  HRESULT AfterLoad();

  NqzTools::CqzObserverImpl<CqzDUTMeasModel> runObserver_;
};

extern template class CqzComponentModel_t<CqzDUTMeasModel, CqzDUTModelTypes>;
