// qzSPECJITMeasModel.h - the spectral-jitter component's model: the framework's component model
// over its part types, its load with progress and the terminals' progress reports
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "qzframework/model/qzComponentModel.h"
#include "wobblegauge/qzSPECJITDataMgr.h"
#include "wobblegauge/qzSPECJITMeasMgr.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"
#include "wobblegauge/qzSPECJITMeasSetup.h"
#include "wobblegauge/qzSPECJITPlugNPlay.h"
#include "wobblegauge/qzSPECJITProgress.h"
#include "winlite/types.h"

class IqzSPECJITExportProgress;

// A copy keeps the clipboard's other formats; a paste with nothing of the format does nothing.
using CqzSPECJITModelTypes =
    NqzModelParts::Types<CqzSPECJITDataMgr, CqzSPECJITPlugNPlay, CqzSPECJITMeasMgr, CqzSPECJITMeasSetup,
                         CqzSPECJITMeasModelAttributes, false, false>;

class CqzSPECJITMeasModel : public CqzComponentModel_t<CqzSPECJITMeasModel, CqzSPECJITModelTypes>,
                            public IqzSPECJITProgress {
 public:
  static constexpr const char* kSetupTag = "CqzSPECJITMeasSetup";
  static constexpr const char* kClipboardFormat = "SPECJIT Data Internal Format";
  static constexpr std::int32_t kSpecJitHelpId = 461752;

  explicit CqzSPECJITMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzSJCalls& sj = RigapiSJCalls());
  ~CqzSPECJITMeasModel() override;

  // The shared parts' load, reporting its six stages as progress and, while connected, handing
  // the loaded involvement to the instrument and asking it about its port list, all under one
  // gatekeeper hold.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  // The progress bar around a load of the control's stream.
  HRESULT BeginLoadProgress();
  HRESULT EndLoadProgress();
  HRESULT OnStreamLoadBegin(IStream*) override { return BeginLoadProgress(); }
  HRESULT OnStreamLoadEnd(IStream*) override { return EndLoadProgress(); }

  CqzPlugNPlayState& GetRunState() { return GetPlugNPlayState(); }
  // The data manager's export and its format sample (no data rows).
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override;
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override;
  // Where the export shows its progress and asks for Cancel; none without a window to show it
  // over.
  virtual std::unique_ptr<IqzSPECJITExportProgress> NewExportProgress();
  // The window that owns the model's dialogs (the colour dialog of ports and terminals); none
  // without the control's window.
  virtual winlite::HWND GetModelWindow() { return nullptr; }


  // A failure of copy or paste becomes the last error and is shown in a box ("CopyData to
  // Clipboard Error", "PasteData from Clipboard Error").
  HRESULT CopyDataToClipboard() override;
  HRESULT PasteData() override;
  // The spectrum points of the live measurement's terminals; the export's disk-space check asks
  // for them.
  double GetTotalPointCount();
  HRESULT GetRequiredSpace(double& count) override {
    count = GetTotalPointCount();
    return S_OK;
  }

  // A component code's message leads the detail.
  void SetLastError(std::int32_t code, const std::string& detail) override;
  // The caption of a box that brings none.
  std::string GetDefaultCaption() override { return "wobblegauge"; }

  // Progress of long terminal operations; the last report is kept for whoever shows it.
  void ReportProgress(const std::string& text, std::int32_t type, double value) override;
  // The measurement manager's progress; the control fires it as its event.
  virtual void OnMeasurementProgress(std::int32_t type, const std::string& text, double value) {
    ReportProgress(text, type, value);
  }
  NqzTools::CqzSimpleSubject<std::uint32_t>& GetProgressSubject() { return progressCount_; }
  const std::string& GetProgressText() const { return progressText_; }
  std::int32_t GetProgressType() const { return progressType_; }
  double GetProgressValue() const { return progressValue_; }

  CLSID GetClassId() override;

 private:
  HRESULT LoadParts(IStream* stream, std::int32_t version);
  // A failing clipboard transfer as the last error and in a box with the caption; the result.
  HRESULT ReportClipboardFailure(HRESULT result, const char* caption);

  NqzTools::CqzSimpleSubject<std::uint32_t> progressCount_{0};
  std::string progressText_;
  std::int32_t progressType_ = -1;
  double progressValue_ = 0.0;
};

extern template class CqzComponentModel_t<CqzSPECJITMeasModel, CqzSPECJITModelTypes>;
