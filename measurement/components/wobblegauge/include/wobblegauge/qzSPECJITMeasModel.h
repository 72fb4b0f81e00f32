// qzSPECJITMeasModel.h - the spectral-jitter component's model: owns the measurement's data,
// instrument binding, measurement manager, setup, run state, export settings and attributes,
// persists them in one order and takes the terminals' progress reports
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzWindowlessSetupHost.h"
#include "qzframework/qzPlugNPlayState.h"
#include "wobblegauge/qzSPECJITDataMgr.h"
#include "wobblegauge/qzSPECJITMeasMgr.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"
#include "wobblegauge/qzSPECJITMeasSetup.h"
#include "wobblegauge/qzSPECJITPlugNPlay.h"
#include "wobblegauge/qzSPECJITProgress.h"
#include "winlite/types.h"

class IqzSPECJITExportProgress;

class CqzSPECJITMeasModel : public CqzMeasModelBase, public CqzWindowlessSetupHost, public IqzSPECJITProgress {
 public:
  static constexpr const char* kClipboardFormat = "SPECJIT Data Internal Format";
  static constexpr std::int32_t kSpecJitHelpId = 461752;

  explicit CqzSPECJITMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzSJCalls& sj = RigapiSJCalls());
  ~CqzSPECJITMeasModel() override;

  // Sync State, then setup, data, export settings and attributes as items, then the copied data
  // managers with their count; loading reports its six stages as progress and, while connected,
  // hands the loaded involvement to the instrument and asks it about its port list, all under one
  // gatekeeper hold.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // The progress bar around a load of the control's stream.
  HRESULT BeginLoadProgress();
  HRESULT EndLoadProgress();
  HRESULT OnStreamLoadBegin(IStream*) override { return BeginLoadProgress(); }
  HRESULT OnStreamLoadEnd(IStream*) override { return EndLoadProgress(); }

  // Publishes the attributes behind the model's gatekeeper, wires the data manager and delivers
  // what waited since construction.
  HRESULT Initalize();
  void Finalize();

  CqzSPECJITDataMgr& GetDataMgr() { return parts_.dataMgr; }
  CqzSPECJITPlugNPlay& GetPlugNPlay() { return parts_.plug; }
  CqzSPECJITMeasMgr& GetMeasMgr() { return parts_.measMgr; }
  CqzSPECJITMeasSetup& GetSetup() { return parts_.setup; }
  CqzPlugNPlayState& GetRunState() { return parts_.runState; }
  CqzPlugNPlayState& GetPlugNPlayState() { return parts_.runState; }
  CqzExportMgr& GetExportMgr() { return parts_.exportMgr; }
  // The data manager's export and its format sample (no data rows).
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override;
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override;
  // Where the export shows its progress and asks for Cancel; none without a window to show it
  // over.
  virtual std::unique_ptr<IqzSPECJITExportProgress> NewExportProgress();
  // The window that owns the model's dialogs (the colour dialog of ports and terminals); none
  // without the control's window.
  virtual winlite::HWND GetModelWindow() { return nullptr; }
  CqzSPECJITMeasModelAttributes& GetAttributes() { return parts_.attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_.attributes; }

  // The graph's library gives the factory of the model's graph; none until it does.
  static void SetGraphFactory(IqzGLDrawGraphSupportFactory* factory);
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override;

  bool IsIdle() override { return parts_.runState.IsIdle(); }
  bool CanShowProperties() override { return IsIdle(); }
  bool HasMeasuredData() override { return parts_.dataMgr.HasData(); }
  std::list<CqzSPECJITDataMgr>& GetCopiedData() { return parts_.copied; }

  // Copy and paste of marked spectra as "SPECJIT Data Internal Format"; copying is refused
  // quietly while a measurement runs. A failure becomes the last error and is shown in a box
  // ("CopyData to Clipboard Error", "PasteData from Clipboard Error").
  bool CanCopyData() override { return IsIdle(); }
  bool CanPasteData() override;
  bool HasCopiedData() const override { return !parts_.copied.empty(); }
  HRESULT CopyDataToClipboard() override;
  // Marks every port of every manager, then copies.
  HRESULT CopyAllToClipboard();
  // Appends the clipboard's managers to the copied data.
  HRESULT PasteData() override;
  HRESULT ClearCopiedData() override;
  // Records until the byte 0; a manager that fails to load is dropped again.
  HRESULT ReadCopiedData(IStream* stream);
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

  // What the setup and the measurement manager need.
  using CqzMeasModelBase::LockUpdates;
  void LockUpdates() { LockUpdates(true); }
  void UnlockUpdates() { LockUpdates(false); }
  IUnknown* GetControlUnknown() override { return control_; }
  CLSID GetClassId() override;
  // Where the control stores itself (not owned).
  IUnknown** GetControlSlot() { return &control_; }
  bool IsSilent() const { return GetSilentMode(); }

 private:
  struct Parts {
    Parts(CqzSPECJITMeasModel& model, const QzPlatformCalls& calls, const QzSJCalls& sj);
    CqzSPECJITDataMgr dataMgr;
    CqzSPECJITPlugNPlay plug;
    CqzSPECJITMeasMgr measMgr;
    CqzSPECJITMeasSetup setup;
    CqzPlugNPlayState runState;
    CqzExportMgr exportMgr;
    CqzSPECJITMeasModelAttributes attributes;
    std::list<CqzSPECJITDataMgr> copied;
  };

  HRESULT LoadParts(IStream* stream, std::int32_t version);
  // A failing clipboard transfer as the last error and in a box with the caption; the result.
  HRESULT ReportClipboardFailure(HRESULT result, const char* caption);

  IUnknown* control_ = nullptr;
  Parts parts_;
  NqzTools::CqzSimpleSubject<std::uint32_t> progressCount_{0};
  std::string progressText_;
  std::int32_t progressType_ = -1;
  double progressValue_ = 0.0;
};
