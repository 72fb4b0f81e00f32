// qzMeasureDUTOutputControl.h - the output timing control: the control template over the output
// timing's dual interface, its settings, limits, clock terminals and queries on the output timing
// model, and the model's state as the control's storage; used without a window by programs, or
// put in place by a container with the graph over the results grid
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "qzframework/control/qzMeasMemberLayers.h"
#include "qzframework/control/qzMeasResultQueries.h"
#include "qzframework/qzInPlaceMeasControl.h"
#include "skewgauge/qzDUTControlModel.h"
#include "skewgauge/qzMeasureDUTOutput.h"

const com::InterfaceDecl& DUTOutputDeclaration();
const IID& DUTOutputEventsIid();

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

class CqzMeasureDUTOutput : public CqzDUTOutputMeasImpl {
 public:
  static constexpr const char16_t* kCoClassName = u"MeasureDUTOutput";
  static constexpr const char16_t* kEventsName = u"_IqzMeasureDUTOutputEvents";

  // The control's dialog: the graph's place (48 dialog units high) over the results grid (Grid);
  // its full user type name.
  static constexpr int kGraphItem = 202, kGridItem = 204, kGraphHeight = 48;
  static constexpr const char16_t* kFullTypeName = u"DUT Output Timing - Jitter";
  using Grid = CqzDUTGridWnd;

  CqzMeasureDUTOutput();
  ~CqzMeasureDUTOutput() override;

  // The pages the control names (System, Outputs, Parameters, Pass/Fail, View and the stock colour page).
  std::vector<CLSID> PropertyPages();

  // The enumerated properties the setup persists by DISPID as 32-bit numbers.
  static std::span<const NumberProperty> NumberProperties();
  CqzDUTControlModel& GetDUTModel() { return *model_; }

  // IqzMeasureDUTOutput.
  HRESULT get_UseDUTOutputPassFail(VARIANT_BOOL* use) override;
  HRESULT put_UseDUTOutputPassFail(VARIANT_BOOL use) override;
  HRESULT get_UseJitterPassFail(VARIANT_BOOL* use) override;
  HRESULT put_UseJitterPassFail(VARIANT_BOOL use) override;
  HRESULT get_UseClockToDataOut(VARIANT_BOOL* use) override;
  HRESULT put_UseClockToDataOut(VARIANT_BOOL use) override;
  HRESULT SetMinClockToDataOut(double value, TimingUnitEnums units) override;
  HRESULT GetMinClockToDataOut(double* value, TimingUnitEnums* units) override;
  HRESULT SetMaxClockToDataOut(double value, TimingUnitEnums units) override;
  HRESULT GetMaxClockToDataOut(double* value, TimingUnitEnums* units) override;
  HRESULT SetMaxSampleDelay(double value, TimingUnitEnums units) override;
  HRESULT GetMaxSampleDelay(double* value, TimingUnitEnums* units) override;
  HRESULT SetMinSampleDelay(double value, TimingUnitEnums units) override;
  HRESULT GetMinSampleDelay(double* value, TimingUnitEnums* units) override;
  HRESULT put_UseSampleDelay(VARIANT_BOOL use) override;
  HRESULT get_UseSampleDelay(VARIANT_BOOL* use) override;
  HRESULT SetMaxSkew(double value, TimingUnitEnums units) override;
  HRESULT GetMaxSkew(double* value, TimingUnitEnums* units) override;
  HRESULT put_UseMaxSkew(VARIANT_BOOL use) override;
  HRESULT get_UseMaxSkew(VARIANT_BOOL* use) override;
  HRESULT SetMinPhaseMargin(double value, TimingUnitEnums units) override;
  HRESULT GetMinPhaseMargin(double* value, TimingUnitEnums* units) override;
  HRESULT get_UseMinPhaseMargin(VARIANT_BOOL* use) override;
  HRESULT put_UseMinPhaseMargin(VARIANT_BOOL use) override;
  HRESULT put_UseMaxJitterRMS(VARIANT_BOOL use) override;
  HRESULT get_UseMaxJitterRMS(VARIANT_BOOL* use) override;
  HRESULT SetMaxJitterRMS(double value, TimingUnitEnums units) override;
  HRESULT GetMaxJitterRMS(double* value, TimingUnitEnums* units) override;
  HRESULT get_UseMaxJitterPtoP(VARIANT_BOOL* use) override;
  HRESULT put_UseMaxJitterPtoP(VARIANT_BOOL use) override;
  HRESULT SetMaxJitterPtoP(double value, TimingUnitEnums units) override;
  HRESULT GetMaxJitterPtoP(double* value, TimingUnitEnums* units) override;
  HRESULT get_UseMeanValue(VARIANT_BOOL* use) override;
  HRESULT put_UseMeanValue(VARIANT_BOOL use) override;
  HRESULT SetMinMeanValue(double value, TimingUnitEnums units) override;
  HRESULT GetMinMeanValue(double* value, TimingUnitEnums* units) override;
  HRESULT SetMaxMeanValue(double value, TimingUnitEnums units) override;
  HRESULT GetMaxMeanValue(double* value, TimingUnitEnums* units) override;
  HRESULT get_BERThreshold(double* value) override;
  HRESULT put_BERThreshold(double value) override;
  HRESULT get_SamplingDelay(SamplingDelayEnums* value) override;
  HRESULT put_SamplingDelay(SamplingDelayEnums value) override;
  HRESULT get_Scale(ScaleEnums* value) override;
  HRESULT put_Scale(ScaleEnums value) override;
  HRESULT get_TimingUnits(TimingUnitEnums* units) override;
  HRESULT put_TimingUnits(TimingUnitEnums units) override;
  HRESULT SetClockTerminal(SHORT dataPortId, SHORT clockPortId, SHORT clockTermId, ClockEdgeEnums edge) override;
  HRESULT GetClockTerminal(SHORT dataPortId, SHORT* clockPortId, SHORT* clockTermId, ClockEdgeEnums* edge) override;
  HRESULT GetDUTDataPoint(SHORT portId, SHORT termId, LONG index, double* delay, double* comparedBits,
                          double* erroneousBits, double* erroneousZeros, double* erroneousOnes,
                          VARIANT_BOOL* extrapolated) override;
  HRESULT GetJitterDataPoint(SHORT portId, SHORT termId, LONG index, double* delay, double* berDt,
                             double* berDtZeros, double* berDtOnes, VARIANT_BOOL* extrapolated) override;
  HRESULT GetJitterMeasData(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                            VARIANT* data) override;
  HRESULT SetPassFailUse(PassFailUseEnums term, VARIANT_BOOL use) override;
  HRESULT GetPassFailUse(PassFailUseEnums term, VARIANT_BOOL* use) override;
  HRESULT SetPassFailValueTiming(PassFailValueEnums term, TimingUnitEnums units, double value) override;
  HRESULT GetPassFailValueTiming(PassFailValueEnums term, TimingUnitEnums* units, double* value) override;
  HRESULT get_MinBERForRJDJ(double* value) override;
  HRESULT put_MinBERForRJDJ(double value) override;
  HRESULT get_ResBERForTJ(TotalJitterEnums* level) override;
  HRESULT put_ResBERForTJ(TotalJitterEnums level) override;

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
