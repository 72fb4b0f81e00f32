// qzMeasureEyeOpeningControl.h - the eye-opening control: the control template over the eye's
// dual interface, its own settings, limits and queries on the eye model, the model's state as the
// control's storage, and its window side when a container puts it in place (the eye graph over the
// results grid) with the pages it names
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "irisgauge/qzEYEControlModel.h"
#include "irisgauge/qzMeasureEyeOpening.h"
#include "qzframework/control/qzMeasMemberLayers.h"
#include "qzframework/control/qzMeasResultQueries.h"
#include "qzframework/qzInPlaceMeasControl.h"

class CqzEYEGridWnd;
class CqzMeasureEyeOpening;

// The marker members change the model as plain settings, notified whatever they held.
inline constexpr QzMarkerMembers kEyeMarkerMembers{eyedispid::kShowMarkers, eyedispid::kDisplayPoints,
                                                   eyedispid::kBERMarkerColor, QzChangeKind::kPlain, true};

// The threshold scan's members take any unit the setup takes.
inline constexpr QzThresholdScanMembers<CqzEYEMeasSetupCore, double (CqzEYEMeasSetupCore::*)(ThresholdUnitEnums&)>
    kEyeScanMembers{{eyedispid::kSetThresholdResolution, eyedispid::kGetThresholdResolution,
                     &CqzEYEMeasSetupCore::SetThresholdResolution, &CqzEYEMeasSetupCore::GetThresholdResolution},
                    {eyedispid::kSetSampleLowLevelThreshold, eyedispid::kGetSampleLowLevelThreshold,
                     &CqzEYEMeasSetupCore::SetThresholdRangeLow, &CqzEYEMeasSetupCore::GetThresholdRangeLow},
                    {eyedispid::kSetSampleHighLevelThreshold, eyedispid::kGetSampleHighLevelThreshold,
                     &CqzEYEMeasSetupCore::SetThresholdRangeHigh, &CqzEYEMeasSetupCore::GetThresholdRangeHigh},
                    false};

// The timing members notify an optimisation set to the value it holds, and the resolution's unit
// may be left unread.
inline constexpr QzTimingSetupMembers<CqzEYEMeasSetupCore> kEyeTimingMembers{
    eyedispid::kSetTimingResolution,
    &CqzEYEMeasSetupCore::GetDisplayedAbs,
    true,
    {eyedispid::kUseEdgeResOptimization, &CqzEYEMeasSetupCore::PutUseEdgeResOptimization, true}};

// The analysis members change the model as plain settings.
inline constexpr QzAnalysisMembers<AnalyzeEnums, CalcMeasEnums, ViewTypeEnums> kEyeAnalysisMembers{
    eyedispid::kAnalyzeErrors, eyedispid::kCalcMeasParams, eyedispid::kViewType, ErrorsIf1s, BERThreshold,
    EqualBERatThreshold, QzChangeKind::kPlain};

// The framework's control with its member layers: the values and verdicts of ports, terminals and
// the measurement, the markers, the threshold scan, the timing setup and the analysis.
using CqzEyeOpeningMeasImpl = CqzMeasMemberLayers<
    CqzMeasResultQueries<CqzInPlaceMeasControl<CqzMeasureEyeOpening, IqzMeasureEyeOpening, &EyeOpeningDeclaration,
                                               &EyeOpeningEventsIid, &kMeasureEyeOpeningClsid, CqzEYEControlModel>,
                         AnalysisFieldEnums, QzResultFlags::kAnswersOnly>,
    kEyeMarkerMembers, kEyeScanMembers, kEyeTimingMembers, kEyeAnalysisMembers>;

class CqzMeasureEyeOpening : public CqzEyeOpeningMeasImpl, public MeasureEyeOpeningNames {
 public:
  // The control's dialog: the graph's place (48 dialog units high) over the results grid (Grid).
  static constexpr int kGraphItem = 201, kGridItem = 202, kGraphHeight = 48;
  using Grid = CqzEYEGridWnd;

  CqzMeasureEyeOpening();

  // The pages the control names (System, Outputs, Parameters, Pass/Fail, View and the standard colour page).
  std::vector<CLSID> PropertyPages();

  CqzEYEControlModel& GetEyeModel() { return *model_; }

  // IqzMeasureEyeOpening's members that the control answers itself.
  IQZMEASUREEYEOPENING_OWN_MEMBERS

 private:
  using Limits = CqzEYEDataPassFailAnalysis;

  void CheckResultTerm(std::int32_t term) override;
  HRESULT SetLimitFlag(DISPID dispid, bool Limits::*flag, VARIANT_BOOL value);
  HRESULT GetLimitFlag(bool Limits::*flag, VARIANT_BOOL* value);
  HRESULT SetTimeLimit(DISPID dispid, CqzValueFormat Limits::*limit, double value, TimingUnitEnums units);
  HRESULT GetTimeLimit(CqzValueFormat Limits::*limit, double* value, TimingUnitEnums* units);
  HRESULT SetThresholdLimit(DISPID dispid, CqzValueFormat Limits::*limit, double value, ThresholdUnitEnums units);
  HRESULT GetThresholdLimit(CqzValueFormat Limits::*limit, double* value, ThresholdUnitEnums* units);
};
