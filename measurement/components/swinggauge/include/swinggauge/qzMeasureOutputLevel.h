// qzMeasureOutputLevel.h - the output level control's dual interface: the base interface's
// members, then the output level's own setup, view, limit and result members in a fixed order
// that callers rely on; its class, events, type library and error codes
#pragma once

#include <cstdint>

#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzTavMeasureBase.h"
#include "swinggauge/qzOLEVEnums.h"

using OLE_COLOR = DWORD;

inline constexpr CLSID kMeasureOutputLevelClsid = {
    0xD83A0231, 0xC32D, 0x4FB4, {0x85, 0x16, 0x39, 0x07, 0xB5, 0x3A, 0x6D, 0x1C}};
inline constexpr IID kMeasureOutputLevelEventsIid = {
    0x036EE12E, 0xF5A0, 0x4134, {0x9A, 0xB4, 0xD0, 0xEE, 0xBA, 0x64, 0x68, 0x2C}};
// The type library QZ_OUTPUT_LEVEL_Lib.
inline constexpr GUID kOutputLevelTypeLibrary = {
    0x2EF3DD57, 0x399F, 0x4E02, {0x8E, 0x2F, 0x84, 0x1E, 0xA3, 0x71, 0x2C, 0x27}};
constexpr const char* kMeasureOutputLevelProgId = "qzMeasure.OutputLevel.1";
constexpr const char* kMeasureOutputLevelIndependentProgId = "qzMeasure.OutputLevel";

// The component's failure codes 0xE0120001 to 0xE0120009; their texts.
namespace olevcode {
constexpr HRESULT kInvalidAnalysisTerm = static_cast<HRESULT>(0xE0120006u);
constexpr HRESULT kInvalidPassFailUse = static_cast<HRESULT>(0xE0120008u);
constexpr HRESULT kInvalidPassFailValue = static_cast<HRESULT>(0xE0120009u);
// The text of one of the codes, null for any other.
const char* Message(HRESULT code);
}  // namespace olevcode

// DISPIDs of the output level members.
namespace olevdispid {
constexpr DISPID kSetThresholdResolution = 1;
constexpr DISPID kGetThresholdResolution = 2;
constexpr DISPID kSetSampleLowLevelThreshold = 3;
constexpr DISPID kGetSampleLowLevelThreshold = 4;
constexpr DISPID kSetSampleHighLevelThreshold = 5;
constexpr DISPID kGetSampleHighLevelThreshold = 6;
constexpr DISPID kUseEdgeResOptimization = 7;
constexpr DISPID kGetMeasRatioPrecision = 8;
constexpr DISPID kViewType = 9;
constexpr DISPID kBERThreshold = 0xA;
constexpr DISPID kMinBERforQ = 0xB;
constexpr DISPID kScale = 0xC;
constexpr DISPID kDisplayRatioUnits = 0xD;
constexpr DISPID kShowMarkers = 0xE;
constexpr DISPID kDisplayPoints = 0xF;
constexpr DISPID kBERMarkerColor = 0x10;
constexpr DISPID kGetPortCalculatedValue = 0x11;
constexpr DISPID kGetTermCalculatedValue = 0x12;
constexpr DISPID kGetBERDataPoint = 0x13;
constexpr DISPID kGetDerivativeBERDataPoint = 0x14;
constexpr DISPID kGetQFactorDataPoint = 0x15;
constexpr DISPID kGetBERDataPointCount = 0x16;
constexpr DISPID kGetDerivativeBERDataPointCount = 0x17;
constexpr DISPID kGetQFactorDataPointCount = 0x18;
constexpr DISPID kGetBERDataArray = 0x19;
constexpr DISPID kGetDerivativeBERDataArray = 0x1A;
constexpr DISPID kGetQFactorDataArray = 0x1B;
constexpr DISPID kSetPassFailUse = 0x1C;
constexpr DISPID kGetPassFailUse = 0x1D;
constexpr DISPID kSetPassFailValueThreshold = 0x1E;
constexpr DISPID kGetPassFailValueThreshold = 0x1F;
constexpr DISPID kSetPassFailValueRatio = 0x20;
constexpr DISPID kGetPassFailValueRatio = 0x21;
constexpr DISPID kGetTermPassValue = 0x22;
constexpr DISPID kGetPortPassValue = 0x23;
constexpr DISPID kGetMeasPassValue = 0x24;
}  // namespace olevdispid

struct IqzMeasureOutputLevel : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0xC07E9B20, 0xBCFA, 0x4B5F, {0x93, 0x7A, 0xD8, 0x64, 0xEC, 0x19, 0xEA, 0x5C}};
  }
  virtual HRESULT SetThresholdResolution(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetThresholdResolution(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT SetSampleLowLevelThreshold(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetSampleLowLevelThreshold(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT SetSampleHighLevelThreshold(double value, ThresholdUnitEnums units) = 0;
  virtual HRESULT GetSampleHighLevelThreshold(double* value, ThresholdUnitEnums* units) = 0;
  virtual HRESULT get_UseEdgeResOptimization(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseEdgeResOptimization(VARIANT_BOOL use) = 0;
  // MeasTypeEnums, ThresholdUnitEnums and RatioUnitsEnums as 32-bit values: the same members as
  // the custom companion's, which one implementation answers for both.
  virtual HRESULT get_MeasurementType(LONG* type) = 0;
  virtual HRESULT put_MeasurementType(LONG type) = 0;
  virtual HRESULT CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                      BSTR delaySystem, double delay, MeasTypeEnums type) = 0;
  virtual HRESULT GetMeasThresholdPrecision(ThresholdUnitEnums units, double* value) = 0;
  virtual HRESULT GetMeasRatioPrecision(LONG units, double* precision) = 0;
  virtual HRESULT get_ViewType(ViewTypeEnums* value) = 0;
  virtual HRESULT put_ViewType(ViewTypeEnums value) = 0;
  virtual HRESULT get_BERThreshold(double* value) = 0;
  virtual HRESULT put_BERThreshold(double value) = 0;
  virtual HRESULT get_MinBERforQ(double* value) = 0;
  virtual HRESULT put_MinBERforQ(double value) = 0;
  virtual HRESULT get_Scale(ScaleEnums* value) = 0;
  virtual HRESULT put_Scale(ScaleEnums value) = 0;
  virtual HRESULT get_DisplayThresholdUnits(LONG* units) = 0;
  virtual HRESULT put_DisplayThresholdUnits(LONG units) = 0;
  virtual HRESULT get_DisplayRatioUnits(RatioUnitsEnums* units) = 0;
  virtual HRESULT put_DisplayRatioUnits(RatioUnitsEnums units) = 0;
  virtual HRESULT get_ShowMarkers(VARIANT_BOOL* show) = 0;
  virtual HRESULT put_ShowMarkers(VARIANT_BOOL show) = 0;
  virtual HRESULT get_DisplayPoints(VARIANT_BOOL* display) = 0;
  virtual HRESULT put_DisplayPoints(VARIANT_BOOL display) = 0;
  virtual HRESULT get_BERMarkerColor(OLE_COLOR* color) = 0;
  virtual HRESULT put_BERMarkerColor(OLE_COLOR color) = 0;
  virtual HRESULT GetPortCalculatedValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetBERDataPoint(SHORT portId, SHORT termId, LONG index, double* threshold, double* comparedBits,
                                  double* erroneousBits, double* erroneousZeros, double* erroneousOnes,
                                  VARIANT_BOOL* extrapolated) = 0;
  virtual HRESULT GetDerivativeBERDataPoint(SHORT portId, SHORT termId, LONG index, double* threshold,
                                            double* erroneousBits, double* erroneousZeros, double* erroneousOnes,
                                            VARIANT_BOOL* extrapolated) = 0;
  virtual HRESULT GetQFactorDataPoint(SHORT portId, SHORT termId, LONG index, double* threshold, double* q) = 0;
  virtual HRESULT GetBERDataArray(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                                  VARIANT* data) = 0;
  virtual HRESULT GetBERDataPointCount(SHORT portId, SHORT termId, LONG* count) = 0;
  virtual HRESULT GetDerivativeBERDataPointCount(SHORT portId, SHORT termId, LONG* count) = 0;
  virtual HRESULT GetQFactorDataPointCount(SHORT portId, SHORT termId, LONG* count) = 0;
  virtual HRESULT GetDerivativeBERDataArray(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                                            VARIANT* data) = 0;
  virtual HRESULT GetQFactorDataArray(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                                      VARIANT* data) = 0;
  virtual HRESULT ShowExportFormatOptions() = 0;
  virtual HRESULT ShowExportOptions() = 0;
  virtual HRESULT SetPassFailUse(PassFailUseEnums term, VARIANT_BOOL use) = 0;
  virtual HRESULT GetPassFailUse(PassFailUseEnums term, VARIANT_BOOL* use) = 0;
  virtual HRESULT SetPassFailValueThreshold(PassFailValueEnums term, ThresholdUnitEnums units, double value) = 0;
  virtual HRESULT GetPassFailValueThreshold(PassFailValueEnums term, ThresholdUnitEnums* units, double* value) = 0;
  virtual HRESULT SetPassFailValueRatio(PassFailValueEnums term, RatioUnitsEnums units, double value) = 0;
  virtual HRESULT GetPassFailValueRatio(PassFailValueEnums term, RatioUnitsEnums* units, double* value) = 0;
  virtual HRESULT GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetPortPassValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetMeasPassValue(AnalysisFieldEnums term, VARIANT_BOOL* pass) = 0;
};
