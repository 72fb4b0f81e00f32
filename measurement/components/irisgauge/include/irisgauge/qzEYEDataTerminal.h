// qzEYEDataTerminal.h - the points of one analyzer input, indexed as a grid, with the eye
// opening computed from them, the trace colour and the pass/fail record
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "irisgauge/qzEYEDataAnalysis.h"
#include "qzframework/model/qzLinkedTerminal.h"
#include "irisgauge/qzEYEDataPoint.h"
#include "irisgauge/qzEYEOpening.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"

class CqzEYEDataMgr;
class CqzEYEMeasModel;
struct _ViEyeDiagramData;

class CqzEYEDataTerminal : public CqzLinkedTerminal_t<IqzEYEDataAnalysis, CqzEYEDataMgr> {
 public:
  static constexpr const char* kClassName = "CqzEYEDataTerminal";

  // owner is the eye model.
  CqzEYEDataTerminal(const std::string& name, std::int32_t portId, std::int32_t terminalId, CqzMeasModelBase* owner);
  // Points, index, results, colour and pass/fail subjects (with a fresh all-passed saved record)
  // and the logger come along. The observers call the copy and observe nothing until Initalize
  // wires them, so that no notification reaches a source that may be gone by then.
  CqzEYEDataTerminal(const CqzEYEDataTerminal& other);
  ~CqzEYEDataTerminal() override;

  bool IsCalculable() const override;
  bool IsEmpty() const override { return points_.empty(); }
  bool IsShown() const override;
  void SetShow(bool show) override;
  void SetMarkedForCopy(bool value, bool recursive) override;

  double GetTimeEyeOpening() const override { return results_.timeOpening.span; }
  double GetThresholdEyeOpening() const override { return results_.thresholdOpening.span; }
  double GetOptimalSampleDelay(bool relative = false) const override;
  double GetOptimalSampleThreshold() const override { return results_.contourThreshold.GetSum() / 2; }
  bool AreResultsValid() const override;
  void SetClockOffset(double offset) override;
  double GetClockOffset() const override { return results_.clockOffset; }
  PassFailSubject& GetPassFailResultsSubject() override { return passFail_; }
  bool OnPopupColor() override;

  void Initalize() override;
  CqzOpeningSpan GetTimeOpening() const { return results_.timeOpening; }
  CqzOpeningSpan GetThresholdOpening() const { return results_.thresholdOpening; }
  CqzValueRange GetContourDelayRange() const { return results_.contourDelay; }
  CqzValueRange GetContourThresholdRange() const { return results_.contourThreshold; }
  bool SetDataCategory(std::int32_t category);
  // Switched on last: its show stamp is the model's trace state.
  bool IsCurrentTrace() const;

  // Appends the records as points and indexes them; a repeated delay and threshold names the
  // later point in the index.
  void DataAppend(const _ViEyeDiagramData* records, std::int32_t count);
  void ClearData();
  // Recomputes the eye opening while idle; warns once per data about an incomplete eye.
  void CalculateEyeOpening();
  bool InterpolateBER(double delay, double threshold, double& ber) const;
  void OnUpdatePassFail();

  const std::vector<CqzEYEDataPoint>& GetDataPoints() const { return points_; }
  std::int32_t GetPointCount() const { return std::int32_t(points_.size()); }
  // The point at index (below GetPointCount()), and all points, as the platform records them.
  _ViEyeDiagramData GetPoint(std::size_t index) const;
  std::vector<_ViEyeDiagramData> GetPoints() const;
  const CqzEYEOpeningResults& GetResults() const { return results_; }

 private:
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;

  void Reindex();
  void ApplyAnalyzeErrors();

  std::vector<CqzEYEDataPoint> points_;
  // The category of every point.
  std::int32_t category_ = AllErrors;
  NqzTools::CqzPointIndex index_;
  NqzTools::CqzObserverImpl<CqzEYEDataTerminal> categoryObserver_{this, &CqzEYEDataTerminal::ApplyAnalyzeErrors};
  NqzTools::CqzObserverImpl<CqzEYEDataTerminal> passFailObserver_{this, &CqzEYEDataTerminal::OnUpdatePassFail};
  NqzTools::CqzObserverImpl<CqzEYEDataTerminal> calculationObserver_{this, &CqzEYEDataTerminal::CalculateEyeOpening};
  CqzEYEOpeningResults results_;
  PassFailSubject passFail_;
  std::uint32_t showStamp_ = 0;
  CqzLogger logger_{"CqzEYEDataTerminal"};
};
