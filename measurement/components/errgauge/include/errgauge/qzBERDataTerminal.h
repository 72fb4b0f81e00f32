// qzBERDataTerminal.h - one analyzer terminal of a bit-error-ratio measurement: the latest block
// of intervals, their accumulation since the last reset, its verdict and colour
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "errgauge/qzBERDataAnalysis.h"
#include "qzframework/model/qzLinkedTerminal.h"
#include "qzObserver.h"

class CqzBERDataMgr;
class CqzBERMeasModel;
struct _ViBerData;

class CqzBERDataTerminal : public CqzLinkedTerminal_t<IqzBERDataAnalysis, CqzBERDataMgr> {
 public:
  static constexpr const char* kClassName = "CqzBERDataTerminal";

  using CqzLinkedTerminal_t::CqzLinkedTerminal_t;
  // Points, totals, verdict and colour come along; observers are wired afresh by Initalize.
  CqzBERDataTerminal(const CqzBERDataTerminal& other);

  bool IsCalculable() const override { return hasData_ && IsPartOfCalculation(); }
  bool IsEmpty() const override { return !hasData_; }

  void ResetCalculations(bool doThrow) override;
  bool CanResetCalculations(bool doThrow) override;
  const CqzBERDataPoint* GetActualPoint() const override { return points_.empty() ? nullptr : &points_.back(); }
  const CqzBERDataPoint& GetAccumulatedPoint() const override { return accumulated_; }
  PassFailSubject& GetPassFailSubject() override { return passFail_; }

  // Colour from the port or the manager's table; observers of the model's settings.
  void Initalize() override;
  // The block replaces the points and is added to the accumulated point at once, so that every
  // block of a fetch counts however the notifications are batched.
  void DataAppend(const _ViBerData* records, std::int32_t count);
  std::int32_t GetPointCount() const { return std::int32_t(points_.size()); }
  const std::vector<CqzBERDataPoint>& GetPoints() const { return points_; }
  // Stamps every point; the accumulation stays as it is.
  bool SetDataCategory(std::int32_t category);
  void ClearData();
  void OnUpdatePassFail();

 private:
  // After the shared part: the point count and points, has data, the accumulated point as an
  // item, the colour.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;
  // Loaded or not, the calculations are told.
  void AfterLoad(HRESULT) override { NotifyCalculationsUpdated(); }

  void UpdateDataCategory();

  std::vector<CqzBERDataPoint> points_;
  NqzTools::CqzObserverImpl<CqzBERDataTerminal> categoryObserver_{this, &CqzBERDataTerminal::UpdateDataCategory};
  NqzTools::CqzObserverImpl<CqzBERDataTerminal> passFailObserver_{this, &CqzBERDataTerminal::OnUpdatePassFail};
  bool hasData_ = false;
  CqzBERDataPoint accumulated_;
  PassFailSubject passFail_;
};
