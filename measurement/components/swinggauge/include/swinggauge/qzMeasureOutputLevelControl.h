// qzMeasureOutputLevelControl.h - the output level control: the control template over the output
// level's dual interface, its setup, view, limit, result and export members on the output level
// model, and the model's state as the control's storage; used without a window by programs, or
// put in place by a container with the graph over the results grid
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "swinggauge/qzOutputLevelMeasImpl.h"

class CqzOLEVGridWnd;

class CqzMeasureOutputLevel : public CqzOutputLevelMeasImpl<CqzMeasureOutputLevel>, public MeasureOutputLevelNames {
 public:
  // The control's dialog: the graph's place (48 dialog units high) over the results grid (Grid).
  static constexpr int kGraphItem = 202, kGridItem = 204, kGraphHeight = 48;
  using Grid = CqzOLEVGridWnd;

  // The pages the control names (System, Outputs, Parameters, Pass/Fail, View and the stock colour page).
  std::vector<CLSID> PropertyPages();

  CqzOLEVControlModel& GetOutputLevelModel() { return *model_; }

  // IqzMeasureOutputLevel's members that the control answers itself.
  IQZMEASUREOUTPUTLEVEL_OWN_MEMBERS

 private:
  using Limits = CqzOLEVDataPassFailAnalysis;

  HRESULT SetDouble(DISPID dispid, NqzTools::CqzSimpleSubject<double>& subject, double value);
  // The terms are checked against their ranges with the component's codes.
  void CheckResultTerm(std::int32_t term) override;
  void CheckUseTerm(PassFailUseEnums term);
  void CheckValueTerm(PassFailValueEnums term);
  // A change of the limits under their lock; the analysis' refusal becomes E_INVALIDARG with
  // its text.
  HRESULT ChangeLimits(DISPID dispid, const std::function<void(Limits&)>& change);
  HRESULT ReadLimits(const void* out, const std::function<void(const Limits&)>& read);
  // A value limit in the units of its kind (threshold or ratio), through the limits' setter, or
  // their getter with the units the formatter holds.
  template <class Units>
  HRESULT SetValueLimit(DISPID dispid, PassFailValueEnums term, Units units, double value,
                        void (Limits::*set)(PassFailValueEnums, Units, double));
  template <class Units>
  HRESULT GetValueLimit(PassFailValueEnums term, Units* units, double* value,
                        CqzOLEVDataFormatter (Limits::*get)(PassFailValueEnums) const,
                        Units (CqzOLEVDataFormatter::*unitsOf)() const);
  // A count of one of a terminal's lists; E_FAIL for a terminal that is not there.
  HRESULT PointCount(SHORT portId, SHORT termId, LONG* count,
                     const std::function<std::size_t(const CqzOLEVDataTerminal&)>& size);
};
