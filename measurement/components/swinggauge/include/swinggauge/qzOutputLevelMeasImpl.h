// qzOutputLevelMeasImpl.h - the output level's own layer of its control: the framework's control
// over the output level interface, with the setup support that has no measurement period
#pragma once

#include "qzframework/control/qzMeasMemberLayers.h"
#include "qzframework/control/qzMeasResultQueries.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/qzInPlaceMeasControl.h"
#include "swinggauge/qzMeasureOutputLevel.h"
#include "swinggauge/qzOLEVControlModel.h"

// The framework's setup support, except that an output level measurement has no period.
class CqzOutputLevelMeasSetupImpl : public CqzTavMeasSetupBaseImpl {
 public:
  // E_NOTIMPL, without error information.
  HRESULT get_MeasPeriod(double* period);
};

// The marker members change the model as plain settings, only when their value changes.
inline constexpr QzMarkerMembers kOutputLevelMarkerMembers{olevdispid::kShowMarkers, olevdispid::kDisplayPoints,
                                                           olevdispid::kBERMarkerColor, QzChangeKind::kPlain, false};

// The threshold scan's members refuse a unit outside Volts .. dBm.
using CqzOLEVScanQuery = void (CqzOLEVMeasSetupCore::*)(double&, ThresholdUnitEnums&);
inline constexpr QzThresholdScanMembers<CqzOLEVMeasSetupCore, CqzOLEVScanQuery> kOutputLevelScanMembers{
    {olevdispid::kSetThresholdResolution, olevdispid::kGetThresholdResolution,
     &CqzOLEVMeasSetupCore::SetThresholdResolution, &CqzOLEVMeasSetupCore::GetThresholdResolution},
    {olevdispid::kSetSampleLowLevelThreshold, olevdispid::kGetSampleLowLevelThreshold,
     &CqzOLEVMeasSetupCore::SetSampleLowLevelThreshold, &CqzOLEVMeasSetupCore::GetSampleLowLevelThreshold},
    {olevdispid::kSetSampleHighLevelThreshold, olevdispid::kGetSampleHighLevelThreshold,
     &CqzOLEVMeasSetupCore::SetSampleHighLevelThreshold, &CqzOLEVMeasSetupCore::GetSampleHighLevelThreshold},
    true};

// The edge optimisation is asked for and notified only when it changes.
inline constexpr QzEdgeOptimisationMembers<CqzOLEVMeasSetupCore> kOutputLevelEdgeMembers{
    olevdispid::kUseEdgeResOptimization, &CqzOLEVMeasSetupCore::SetUseEdgeResOptimization, false};

// T: the control class. The values and verdicts of ports, terminals and the measurement come
// from the framework's result members, the markers, the threshold scan and the edge optimisation
// from its member layers.
template <class T>
class CqzOutputLevelMeasImpl
    : public CqzMeasMemberLayers<
          CqzMeasResultQueries<CqzInPlaceMeasControl<T, IqzMeasureOutputLevel, &OutputLevelDeclaration,
                                                     &OutputLevelEventsIid, &kMeasureOutputLevelClsid,
                                                     CqzOLEVControlModel>,
                               AnalysisFieldEnums, QzResultFlags::kHandedIn>,
          kOutputLevelMarkerMembers, kOutputLevelScanMembers, kOutputLevelEdgeMembers> {
 public:
  CqzOutputLevelMeasImpl() {
    IqzTavMeasurementBaseSupport* self = this;
    outputLevelSetup_.SetModel(self);
  }

  HRESULT get_MeasPeriod(double* period) override { return outputLevelSetup_.get_MeasPeriod(period); }

 private:
  CqzOutputLevelMeasSetupImpl outputLevelSetup_;
};
