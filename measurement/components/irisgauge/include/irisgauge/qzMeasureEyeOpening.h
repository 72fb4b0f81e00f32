// qzMeasureEyeOpening.h - the eye-opening control's dual interface: the base interface's members,
// then the eye's own settings, limits and queries in a fixed order that callers rely on
#pragma once

#include <cstdint>

#include "irisgauge/qzEYEEnums.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzTavMeasureBase.h"

using OLE_COLOR = DWORD;

enum SamplingDelayEnums : std::int32_t { Relative = 0, Absolute = 1 };

// The class of the control and the interface of its events.
inline constexpr CLSID kMeasureEyeOpeningClsid = {
    0x3371F789, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
inline constexpr IID kMeasureEyeOpeningEventsIid = {
    0x3371F78B, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
constexpr const char* kMeasureEyeOpeningProgId = "QZ.MeasureEyeOpening.1";

// DISPIDs of the eye members.
namespace eyedispid {
constexpr DISPID kDisplayedAbs = 1;
constexpr DISPID kUseEdgeResOptimization = 2;
constexpr DISPID kSetTimingResolution = 3;
constexpr DISPID kGetTimingResolution = 4;
constexpr DISPID kVoltageResolution = 5;
constexpr DISPID kSampleLowLevelVoltage = 6;
constexpr DISPID kSampleHighLevelVoltage = 7;
constexpr DISPID kUseEyeOpeningPassFail = 8;
constexpr DISPID kUseMinTimeEyeOpening = 9;
constexpr DISPID kSetMinTimeEyeOpening = 10;
constexpr DISPID kGetMinTimeEyeOpening = 11;
constexpr DISPID kUseMinVoltsEyeOpening = 12;
constexpr DISPID kMinVoltsEyeOpening = 13;
constexpr DISPID kSetMaxSampleDelay = 14;
constexpr DISPID kGetMaxSampleDelay = 15;
constexpr DISPID kSetMinSampleDelay = 16;
constexpr DISPID kGetMinSampleDelay = 17;
constexpr DISPID kUseSampleDelay = 18;
constexpr DISPID kUseSampleVoltage = 19;
constexpr DISPID kMinSampleVoltage = 20;
constexpr DISPID kMaxSampleVoltage = 21;
constexpr DISPID kAnalyzeErrors = 22;
constexpr DISPID kCalcMeasParams = 23;
constexpr DISPID kBERThreshold = 24;
constexpr DISPID kViewType = 25;
constexpr DISPID kSamplingDelay = 26;
constexpr DISPID kShowMarkers = 27;
constexpr DISPID kDisplayPoints = 28;
constexpr DISPID kTimingUnits = 29;
constexpr DISPID kGetPortCalculatedValue = 32;
constexpr DISPID kGetTermCalculatedValue = 33;
constexpr DISPID kGetPortPassValue = 34;
constexpr DISPID kGetTermPassValue = 35;
constexpr DISPID kGetEYEDataPoint = 36;
constexpr DISPID kBERMarkerColor = 37;
constexpr DISPID kGetMeasPassValue = 38;
constexpr DISPID kUseSampleThreshold = 40;
constexpr DISPID kUseMinThresholdEyeOpening = 41;
constexpr DISPID kSetThresholdResolution = 42;
constexpr DISPID kGetThresholdResolution = 43;
constexpr DISPID kSetSampleLowLevelThreshold = 44;
constexpr DISPID kGetSampleLowLevelThreshold = 45;
constexpr DISPID kSetSampleHighLevelThreshold = 46;
constexpr DISPID kGetSampleHighLevelThreshold = 47;
constexpr DISPID kSetMinSampleThreshold = 48;
constexpr DISPID kGetMinSampleThreshold = 49;
constexpr DISPID kSetMaxSampleThreshold = 50;
constexpr DISPID kGetMaxSampleThreshold = 51;
constexpr DISPID kSetMinThresholdEyeOpening = 52;
constexpr DISPID kGetMinThresholdEyeOpening = 53;
}  // namespace eyedispid

struct IqzMeasureEyeOpening : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0x3371F78A, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
  }
  virtual HRESULT get_BERMarkerColor(OLE_COLOR* color) = 0;
  virtual HRESULT put_BERMarkerColor(OLE_COLOR color) = 0;
  virtual HRESULT SetTimingResolution(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetTimingResolution(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT get_VoltageResolution(double* value) = 0;
  virtual HRESULT put_VoltageResolution(double value) = 0;
  virtual HRESULT get_SampleLowLevelVoltage(double* value) = 0;
  virtual HRESULT put_SampleLowLevelVoltage(double value) = 0;
  virtual HRESULT get_SampleHighLevelVoltage(double* value) = 0;
  virtual HRESULT put_SampleHighLevelVoltage(double value) = 0;
  virtual HRESULT get_DisplayedAbs(VARIANT_BOOL* absolute) = 0;
  virtual HRESULT get_UseEdgeResOptimization(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseEdgeResOptimization(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseEyeOpeningPassFail(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseEyeOpeningPassFail(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseMinTimeEyeOpening(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseMinTimeEyeOpening(VARIANT_BOOL use) = 0;
  virtual HRESULT SetMinTimeEyeOpening(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMinTimeEyeOpening(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT get_UseMinVoltsEyeOpening(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseMinVoltsEyeOpening(VARIANT_BOOL use) = 0;
  virtual HRESULT get_MinVoltsEyeOpening(double* value) = 0;
  virtual HRESULT put_MinVoltsEyeOpening(double value) = 0;
  virtual HRESULT SetMinSampleDelay(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMinSampleDelay(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT SetMaxSampleDelay(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMaxSampleDelay(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT get_UseSampleVoltage(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseSampleVoltage(VARIANT_BOOL use) = 0;
  virtual HRESULT get_MinSampleVoltage(double* value) = 0;
  virtual HRESULT put_MinSampleVoltage(double value) = 0;
  virtual HRESULT get_MaxSampleVoltage(double* value) = 0;
  virtual HRESULT put_MaxSampleVoltage(double value) = 0;
  virtual HRESULT put_UseSampleDelay(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseSampleDelay(VARIANT_BOOL* use) = 0;
  virtual HRESULT get_AnalyzeErrors(AnalyzeEnums* value) = 0;
  virtual HRESULT put_AnalyzeErrors(AnalyzeEnums value) = 0;
  virtual HRESULT get_CalcMeasParams(CalcMeasEnums* value) = 0;
  virtual HRESULT put_CalcMeasParams(CalcMeasEnums value) = 0;
  virtual HRESULT get_ViewType(ViewTypeEnums* value) = 0;
  virtual HRESULT put_ViewType(ViewTypeEnums value) = 0;
  virtual HRESULT get_BERThreshold(double* value) = 0;
  virtual HRESULT put_BERThreshold(double value) = 0;
  virtual HRESULT get_SamplingDelay(SamplingDelayEnums* value) = 0;
  virtual HRESULT put_SamplingDelay(SamplingDelayEnums value) = 0;
  virtual HRESULT get_ShowMarkers(VARIANT_BOOL* show) = 0;
  virtual HRESULT put_ShowMarkers(VARIANT_BOOL show) = 0;
  virtual HRESULT get_DisplayPoints(VARIANT_BOOL* display) = 0;
  virtual HRESULT put_DisplayPoints(VARIANT_BOOL display) = 0;
  virtual HRESULT get_TimingUnits(TimingUnitEnums* units) = 0;
  virtual HRESULT put_TimingUnits(TimingUnitEnums units) = 0;
  virtual HRESULT GetPortCalculatedValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetPortPassValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetEYEDataPoint(SHORT portId, SHORT termId, LONG index, double* delay, double* threshold,
                                  double* comparedBits, double* erroneousBits, double* erroneousZeros,
                                  double* erroneousOnes, VARIANT_BOOL* extrapolated) = 0;
  virtual HRESULT GetMeasPassValue(AnalysisFieldEnums term, VARIANT_BOOL* pass) = 0;
  virtual HRESULT ShowExportFormatOptions() = 0;
  virtual HRESULT ShowExportOptions() = 0;
  // MeasTypeEnums and ThresholdUnitEnums as 32-bit values: the same members as the custom
  // companion's, which one implementation answers for both.
  virtual HRESULT get_MeasurementType(LONG* type) = 0;
  virtual HRESULT put_MeasurementType(LONG type) = 0;
  virtual HRESULT get_DisplayThresholdUnits(LONG* units) = 0;
  virtual HRESULT put_DisplayThresholdUnits(LONG units) = 0;
  virtual HRESULT get_UseSampleThreshold(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseSampleThreshold(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseMinThresholdEyeOpening(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseMinThresholdEyeOpening(VARIANT_BOOL use) = 0;
  virtual HRESULT SetThresholdResolution(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetThresholdResolution(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT SetSampleHighLevelThreshold(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetSampleHighLevelThreshold(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT SetSampleLowLevelThreshold(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetSampleLowLevelThreshold(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT SetMinSampleThreshold(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetMinSampleThreshold(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT SetMaxSampleThreshold(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetMaxSampleThreshold(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT SetMinThresholdEyeOpening(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetMinThresholdEyeOpening(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                      BSTR delaySystem, double delay, MeasTypeEnums type) = 0;
  virtual HRESULT GetMeasThresholdPrecision(ThresholdUnitEnums units, double* value) = 0;
  virtual HRESULT GetMeasTimingPrecision(TimingUnitEnums units, double* value) = 0;
};
