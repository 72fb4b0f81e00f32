// qzFEMDataTerminal.h - one analyzer terminal of a fast eye-mask measurement: its measured mask
// points, their verdicts and its colour
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzObserver.h"
#include "stencilgauge/qzFEMDataAnalysis.h"
#include "qzframework/model/qzLinkedTerminal.h"

class CqzFEMDataMgr;
class CqzFEMMeasModel;
struct _ViFastEyeMaskData;

class CqzFEMDataTerminal : public CqzLinkedTerminal_t<IqzFEMDataAnalysis, CqzFEMDataMgr> {
 public:
  static constexpr const char* kClassName = "CqzFEMDataTerminal";

  using CqzLinkedTerminal_t::CqzLinkedTerminal_t;
  // Points, verdicts and colour come along; observers are wired afresh by Initalize.
  CqzFEMDataTerminal(const CqzFEMDataTerminal& other);

  bool IsEmpty() const override { return points_.empty(); }

  double GetPointThreshold(std::int32_t index) const override { return points_[std::size_t(index)].GetThreshold(); }
  double GetPointBER(std::int32_t index) const override { return points_[std::size_t(index)].GetSelectedBER(); }
  std::int16_t GetPointCount() const override { return std::int16_t(points_.size()); }
  PassFailSubject& GetPassFailResults() override { return passFail_; }
  const PassFailSubject& GetPassFailResults() const override { return passFail_; }

  // Colour from the port or the manager's table while none is held; observers of the model's
  // error kind, pass/fail setting, conversion context and run state.
  void Initalize() override;
  // One point per record, in order; then every point takes the model's error kind.
  void DataAppend(const _ViFastEyeMaskData* records, std::int32_t count);
  // Erases every point; observers of the data are told.
  void DataClear();
  // The data manager's name for DataClear.
  void ClearData() { DataClear(); }
  bool SetDataCategory(std::int32_t kind);
  void OnUpdatePassFail();
  const std::vector<CqzFEMDataPoint>& GetPoints() const { return points_; }

 private:
  // After the shared part: the point count, each point's flag byte and record, the colour and
  // a spare byte.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;
  // Loaded or not, the observers of the data are told.
  void AfterLoad(HRESULT) override { NotifyDataUpdated(); }

  void OnErrorKindChanged();
  void OnCalculationInput();

  std::vector<CqzFEMDataPoint> points_;
  NqzTools::CqzObserverImpl<CqzFEMDataTerminal> errorKindObserver_{this, &CqzFEMDataTerminal::OnErrorKindChanged};
  NqzTools::CqzObserverImpl<CqzFEMDataTerminal> passFailObserver_{this, &CqzFEMDataTerminal::OnUpdatePassFail};
  NqzTools::CqzObserverImpl<CqzFEMDataTerminal> calculationObserver_{this, &CqzFEMDataTerminal::OnCalculationInput};
  PassFailSubject passFail_;
};
