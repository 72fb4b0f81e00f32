// qzMeasureDUTOutput.h - the output timing control's dual interface: the base interface's
// members, then the output timing's own settings, limits, clock terminals and queries in a fixed
// order that callers rely on; its class, events, type library, DISPIDs and failure codes
#pragma once

#include <cstdint>

#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzTavMeasureBase.h"
#include "skewgauge/qzDUTEnums.h"
#include "skewgauge/qzDUTTimingAnalysis.h"

using OLE_COLOR = DWORD;

enum AnalyzeEnums : std::int32_t { AllErrors = 0, ErrorsIf0s = 1, ErrorsIf1s = 2 };
enum CalcMeasEnums : std::int32_t { Errors = 0, BERThreshold = 1 };
enum ViewTypeEnums : std::int32_t { BERvsSampleDelay = 0, Jitter = 1 };
enum SamplingDelayEnums : std::int32_t { Relative = 0, Absolute = 1 };
enum ScaleEnums : std::int32_t { Logarithmic = 0, Linear = 1 };

inline constexpr CLSID kMeasureDUTOutputClsid = {
    0xA6C230CA, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
inline constexpr IID kMeasureDUTOutputEventsIid = {
    0xA6C230CB, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
// The type library QZ_DUT_OUTPUT_Lib.
inline constexpr GUID kDUTOutputTypeLibrary = {
    0xA6C230BC, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
constexpr const char* kMeasureDUTOutputProgId = "qzMeasure.DUTOutputTiming.1";

// The component's failure codes 0xE0120001 to 0xE0120004; their texts.
namespace dutcode {
constexpr HRESULT kGeneralFailure = static_cast<HRESULT>(0xE0120001u);
constexpr HRESULT kInvalidPassFailUse = static_cast<HRESULT>(0xE0120002u);
constexpr HRESULT kInvalidPassFailValue = static_cast<HRESULT>(0xE0120003u);
constexpr HRESULT kInvalidAnalysisTerm = static_cast<HRESULT>(0xE0120004u);
// The text of one of the codes, null for any other.
const char* Message(HRESULT code);
}  // namespace dutcode

// DISPIDs of the output timing members.
namespace dutdispid {
constexpr DISPID kSetTimingResolution = 1;
constexpr DISPID kGetTimingResolution = 2;
constexpr DISPID kDisplayedAbs = 3;
constexpr DISPID kUseEdgeResOptimization = 4;
constexpr DISPID kUseDUTOutputPassFail = 5;
constexpr DISPID kUseJitterPassFail = 6;
constexpr DISPID kUseClockToDataOut = 7;
constexpr DISPID kSetMinClockToDataOut = 8;
constexpr DISPID kGetMinClockToDataOut = 9;
constexpr DISPID kSetMaxClockToDataOut = 10;
constexpr DISPID kGetMaxClockToDataOut = 11;
constexpr DISPID kSetMaxSampleDelay = 12;
constexpr DISPID kGetMaxSampleDelay = 13;
constexpr DISPID kSetMinSampleDelay = 14;
constexpr DISPID kGetMinSampleDelay = 15;
constexpr DISPID kUseSampleDelay = 16;
constexpr DISPID kSetMaxSkew = 17;
constexpr DISPID kGetMaxSkew = 18;
constexpr DISPID kUseMaxSkew = 19;
constexpr DISPID kSetMinPhaseMargin = 20;
constexpr DISPID kGetMinPhaseMargin = 21;
constexpr DISPID kUseMinPhaseMargin = 22;
constexpr DISPID kUseMaxJitterRMS = 23;
constexpr DISPID kSetMaxJitterRMS = 24;
constexpr DISPID kGetMaxJitterRMS = 25;
constexpr DISPID kUseMaxJitterPtoP = 26;
constexpr DISPID kSetMaxJitterPtoP = 27;
constexpr DISPID kGetMaxJitterPtoP = 28;
constexpr DISPID kUseMeanValue = 29;
constexpr DISPID kSetMinMeanValue = 30;
constexpr DISPID kGetMinMeanValue = 31;
constexpr DISPID kSetMaxMeanValue = 32;
constexpr DISPID kGetMaxMeanValue = 33;
constexpr DISPID kAnalyzeErrors = 34;
constexpr DISPID kCalcMeasParams = 35;
constexpr DISPID kBERThreshold = 36;
constexpr DISPID kViewType = 37;
constexpr DISPID kSamplingDelay = 38;
constexpr DISPID kScale = 39;
constexpr DISPID kShowMarkers = 40;
constexpr DISPID kDisplayPoints = 41;
constexpr DISPID kTimingUnits = 42;
constexpr DISPID kSetClockTerminal = 43;
constexpr DISPID kGetClockTerminal = 44;
constexpr DISPID kGetPortCalculatedValue = 45;
constexpr DISPID kGetTermCalculatedValue = 46;
constexpr DISPID kGetPortPassValue = 47;
constexpr DISPID kGetTermPassValue = 48;
constexpr DISPID kGetDUTDataPoint = 49;
constexpr DISPID kBERMarkerColor = 50;
constexpr DISPID kGetMeasPassValue = 51;
constexpr DISPID kGetJitterDataPoint = 52;
constexpr DISPID kGetJitterMeasData = 53;
constexpr DISPID kSetPassFailUse = 54;
constexpr DISPID kGetPassFailUse = 55;
constexpr DISPID kSetPassFailValueTiming = 56;
constexpr DISPID kGetPassFailValueTiming = 57;
constexpr DISPID kMinBERForRJDJ = 58;
constexpr DISPID kResBERForTJ = 59;
}  // namespace dutdispid

struct IqzMeasureDUTOutput : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0xA6C230C9, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
  }
  virtual HRESULT get_BERMarkerColor(OLE_COLOR* color) = 0;
  virtual HRESULT put_BERMarkerColor(OLE_COLOR color) = 0;
  virtual HRESULT SetTimingResolution(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetTimingResolution(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT get_DisplayedAbs(VARIANT_BOOL* absolute) = 0;
  virtual HRESULT get_UseEdgeResOptimization(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseEdgeResOptimization(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseDUTOutputPassFail(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseDUTOutputPassFail(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseJitterPassFail(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseJitterPassFail(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseClockToDataOut(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseClockToDataOut(VARIANT_BOOL use) = 0;
  virtual HRESULT SetMinClockToDataOut(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMinClockToDataOut(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT SetMaxClockToDataOut(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMaxClockToDataOut(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT SetMaxSampleDelay(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMaxSampleDelay(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT SetMinSampleDelay(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMinSampleDelay(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT put_UseSampleDelay(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseSampleDelay(VARIANT_BOOL* use) = 0;
  virtual HRESULT SetMaxSkew(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMaxSkew(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT put_UseMaxSkew(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseMaxSkew(VARIANT_BOOL* use) = 0;
  virtual HRESULT SetMinPhaseMargin(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMinPhaseMargin(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT get_UseMinPhaseMargin(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseMinPhaseMargin(VARIANT_BOOL use) = 0;
  virtual HRESULT put_UseMaxJitterRMS(VARIANT_BOOL use) = 0;
  virtual HRESULT get_UseMaxJitterRMS(VARIANT_BOOL* use) = 0;
  virtual HRESULT SetMaxJitterRMS(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMaxJitterRMS(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT get_UseMaxJitterPtoP(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseMaxJitterPtoP(VARIANT_BOOL use) = 0;
  virtual HRESULT SetMaxJitterPtoP(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMaxJitterPtoP(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT get_UseMeanValue(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseMeanValue(VARIANT_BOOL use) = 0;
  virtual HRESULT SetMinMeanValue(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMinMeanValue(double* value, TimingUnitEnums* units) = 0;
  virtual HRESULT SetMaxMeanValue(double value, TimingUnitEnums units) = 0;
  virtual HRESULT GetMaxMeanValue(double* value, TimingUnitEnums* units) = 0;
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
  virtual HRESULT get_Scale(ScaleEnums* value) = 0;
  virtual HRESULT put_Scale(ScaleEnums value) = 0;
  virtual HRESULT get_ShowMarkers(VARIANT_BOOL* show) = 0;
  virtual HRESULT put_ShowMarkers(VARIANT_BOOL show) = 0;
  virtual HRESULT get_DisplayPoints(VARIANT_BOOL* display) = 0;
  virtual HRESULT put_DisplayPoints(VARIANT_BOOL display) = 0;
  virtual HRESULT get_TimingUnits(TimingUnitEnums* units) = 0;
  virtual HRESULT put_TimingUnits(TimingUnitEnums units) = 0;
  virtual HRESULT SetClockTerminal(SHORT dataPortId, SHORT clockPortId, SHORT clockTermId, ClockEdgeEnums edge) = 0;
  virtual HRESULT GetClockTerminal(SHORT dataPortId, SHORT* clockPortId, SHORT* clockTermId,
                                   ClockEdgeEnums* edge) = 0;
  virtual HRESULT GetPortCalculatedValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetPortPassValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetDUTDataPoint(SHORT portId, SHORT termId, LONG index, double* delay, double* comparedBits,
                                  double* erroneousBits, double* erroneousZeros, double* erroneousOnes,
                                  VARIANT_BOOL* extrapolated) = 0;
  virtual HRESULT GetMeasPassValue(AnalysisFieldEnums term, VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetJitterDataPoint(SHORT portId, SHORT termId, LONG index, double* delay, double* berDt,
                                     double* berDtZeros, double* berDtOnes, VARIANT_BOOL* extrapolated) = 0;
  virtual HRESULT GetJitterMeasData(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                                    VARIANT* data) = 0;
  virtual HRESULT ShowExportFormatOptions() = 0;
  virtual HRESULT ShowExportOptions() = 0;
  // MeasTypeEnums and ThresholdUnitEnums as 32-bit values: the same members as the custom
  // companion's, which one implementation answers for both.
  virtual HRESULT get_MeasurementType(LONG* type) = 0;
  virtual HRESULT put_MeasurementType(LONG type) = 0;
  virtual HRESULT get_DisplayThresholdUnits(LONG* units) = 0;
  virtual HRESULT put_DisplayThresholdUnits(LONG units) = 0;
  virtual HRESULT CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                      BSTR delaySystem, double delay, MeasTypeEnums type) = 0;
  virtual HRESULT GetMeasThresholdPrecision(ThresholdUnitEnums units, double* value) = 0;
  virtual HRESULT GetMeasTimingPrecision(TimingUnitEnums units, double* value) = 0;
  virtual HRESULT SetPassFailUse(PassFailUseEnums term, VARIANT_BOOL use) = 0;
  virtual HRESULT GetPassFailUse(PassFailUseEnums term, VARIANT_BOOL* use) = 0;
  virtual HRESULT SetPassFailValueTiming(PassFailValueEnums term, TimingUnitEnums units, double value) = 0;
  virtual HRESULT GetPassFailValueTiming(PassFailValueEnums term, TimingUnitEnums* units, double* value) = 0;
  virtual HRESULT get_MinBERForRJDJ(double* value) = 0;
  virtual HRESULT put_MinBERForRJDJ(double value) = 0;
  virtual HRESULT get_ResBERForTJ(TotalJitterEnums* level) = 0;
  virtual HRESULT put_ResBERForTJ(TotalJitterEnums level) = 0;
};
