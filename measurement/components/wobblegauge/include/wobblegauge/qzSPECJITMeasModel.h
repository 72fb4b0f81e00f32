// qzSPECJITMeasModel.h - the spectral-jitter component's model: owns the measurement's data,
// run state, export settings and attributes and takes the terminals' progress reports
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "wobblegauge/qzSPECJITDataMgr.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"
#include "wobblegauge/qzSPECJITProgress.h"

class CqzSPECJITMeasModel : public CqzMeasModelBase, public IqzSPECJITProgress {
 public:
  static constexpr const char* kClipboardFormat = "SPECJIT Data Internal Format";

  CqzSPECJITMeasModel();
  ~CqzSPECJITMeasModel() override;

  // Publishes the attributes behind the model's gatekeeper, wires the data manager and delivers
  // what waited since construction.
  HRESULT Initalize();
  void Finalize();

  CqzSPECJITDataMgr& GetDataMgr() { return parts_.dataMgr; }
  CqzPlugNPlayState& GetRunState() { return parts_.runState; }
  CqzExportMgr& GetExportMgr() { return parts_.exportMgr; }
  CqzSPECJITMeasModelAttributes& GetAttributes() { return parts_.attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_.attributes; }

  bool IsIdle() override { return parts_.runState.IsIdle(); }
  bool CanShowProperties() override { return IsIdle(); }
  // The property pages come with the control's window.
  HRESULT ShowProperties() override { return E_FAIL; }
  bool HasMeasuredData() override { return parts_.dataMgr.HasData(); }
  std::list<CqzSPECJITDataMgr>& GetCopiedData() { return parts_.copied; }

  // Copy and paste of marked spectra as "SPECJIT Data Internal Format"; copying is refused
  // quietly while a measurement runs.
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
  // The spectrum points of the live measurement's terminals.
  double GetTotalPointCount();

  // Progress of long terminal operations; the last report is kept for whoever shows it.
  void ReportProgress(const std::string& text, std::int32_t type, double value) override;
  NqzTools::CqzSimpleSubject<std::uint32_t>& GetProgressSubject() { return progressCount_; }
  const std::string& GetProgressText() const { return progressText_; }
  std::int32_t GetProgressType() const { return progressType_; }
  double GetProgressValue() const { return progressValue_; }

 private:
  struct Parts {
    CqzSPECJITDataMgr dataMgr;
    CqzPlugNPlayState runState;
    CqzExportMgr exportMgr;
    CqzSPECJITMeasModelAttributes attributes;
    std::list<CqzSPECJITDataMgr> copied;
  };

  Parts parts_;
  NqzTools::CqzSimpleSubject<std::uint32_t> progressCount_{0};
  std::string progressText_;
  std::int32_t progressType_ = -1;
  double progressValue_ = 0.0;
};
