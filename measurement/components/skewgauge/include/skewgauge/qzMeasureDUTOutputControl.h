// qzMeasureDUTOutputControl.h - the output timing control: the control template over the output
// timing's dual interface, its settings, limits, clock terminals and queries on the output timing
// model, and the model's state as the control's storage; used without a window by programs, or
// put in place by a container with the graph over the results grid
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qzframework/control/qzMeasMemberLayers.h"
#include "qzframework/control/qzMeasResultQueries.h"
#include "qzframework/qzInPlaceMeasControl.h"
#include "skewgauge/qzDUTControlModel.h"
#include "skewgauge/qzMeasureDUTOutput.h"

class CqzDUTGridWnd;
class CqzMeasureDUTOutput;

// The marker members change the model as setup settings, only when their value changes.
inline constexpr QzMarkerMembers kDUTMarkerMembers{dutdispid::kShowMarkers, dutdispid::kDisplayPoints,
                                                   dutdispid::kBERMarkerColor, QzChangeKind::kSetup, false};

// The timing members ask for and notify an optimisation only when it changes, and the
// resolution's unit must be read.
inline constexpr QzTimingSetupMembers<CqzDUTMeasSetupCore> kDUTTimingMembers{
    dutdispid::kSetTimingResolution,
    &CqzDUTMeasSetupCore::RefreshDisplayedAbs,
    false,
    {dutdispid::kUseEdgeResOptimization, &CqzDUTMeasSetupCore::SetUseEdgeResOptimization, false}};

// The analysis members change the model as setup settings.
inline constexpr QzAnalysisMembers<AnalyzeEnums, CalcMeasEnums, ViewTypeEnums> kDUTAnalysisMembers{
    dutdispid::kAnalyzeErrors, dutdispid::kCalcMeasParams, dutdispid::kViewType, ErrorsIf1s, BERThreshold, Jitter,
    QzChangeKind::kSetup};

// The framework's control with its member layers: the values and verdicts of ports, terminals and
// the measurement, the markers, the timing setup and the analysis.
using CqzDUTOutputMeasImpl = CqzMeasMemberLayers<
    CqzMeasResultQueries<CqzInPlaceMeasControl<CqzMeasureDUTOutput, IqzMeasureDUTOutput, &DUTOutputDeclaration,
                                               &DUTOutputEventsIid, &kMeasureDUTOutputClsid, CqzDUTControlModel>,
                         AnalysisFieldEnums, QzResultFlags::kAnswersOnly>,
    kDUTMarkerMembers, kDUTTimingMembers, kDUTAnalysisMembers>;

class CqzMeasureDUTOutput : public CqzDUTOutputMeasImpl, public MeasureDUTOutputNames {
 public:
  // The control's dialog: the graph's place (48 dialog units high) over the results grid (Grid).
  static constexpr int kGraphItem = 202, kGridItem = 204, kGraphHeight = 48;
  using Grid = CqzDUTGridWnd;

  // The pages the control names (System, Outputs, Parameters, Pass/Fail, View and the stock colour page).
  std::vector<CLSID> PropertyPages();

  CqzDUTControlModel& GetDUTModel() { return *model_; }

  // IqzMeasureDUTOutput's members that the control answers itself.
  IQZMEASUREDUTOUTPUT_OWN_MEMBERS

 private:
  using Limits = CqzDUTDataPassFailAnalysis;

  // The named checks: the code with its text as the model's last error, thrown.
  void CheckResultTerm(std::int32_t term) override;
  void CheckPassFailUseTerm(PassFailUseEnums term);
  void CheckPassFailValueTerm(PassFailValueEnums term);
  // A change of the limits under one edit lock (its observers hear of it once); a refusal of
  // the limits is thrown.
  HRESULT ChangeLimits(DISPID dispid, const std::function<HRESULT(Limits&)>& change);
  // A use flag: W= for the flags that answer unchanged values, W for the others.
  HRESULT SetUse(DISPID dispid, PassFailUseEnums term, VARIANT_BOOL use, bool ifChanged);
  HRESULT GetUse(PassFailUseEnums term, VARIANT_BOOL* use);
  // A dedicated timing limit: units UnitInterval or Seconds, else E_INVALIDARG.
  HRESULT SetLimit(DISPID dispid, PassFailValueEnums term, double value, TimingUnitEnums units);
  HRESULT GetLimit(PassFailValueEnums term, double* value, TimingUnitEnums* units);
  // A change of the conversion context under its edit lock.
  HRESULT ChangeContext(DISPID dispid, const std::function<void(CqzDUTDataFormatter::ConversionContext&)>& change);
};
