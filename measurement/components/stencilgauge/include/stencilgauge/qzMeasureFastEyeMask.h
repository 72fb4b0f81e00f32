// qzMeasureFastEyeMask.h - the fast eye-mask control's dual interface: the base interface's
// members, then the mask set-up, the point queries, the verdicts and the display members in the
// order callers rely on; its class, events and type library
#pragma once

#include <cstdint>

#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzTavMeasureBase.h"
#include "stencilgauge/qzFEMEnums.h"

inline constexpr CLSID kMeasureFastEyeMaskClsid = {
    0xFD5A1968, 0x889E, 0x4AA3, {0x95, 0xAC, 0x7C, 0x07, 0xA7, 0x89, 0xE6, 0xEC}};
inline constexpr IID kMeasureFastEyeMaskEventsIid = {
    0x1A88A32A, 0xE996, 0x4F9F, {0x82, 0x35, 0x8D, 0x3D, 0xEA, 0xE2, 0x0C, 0xEA}};
// The type library QZ_FAST_EYE_MASK_Lib.
inline constexpr GUID kFastEyeMaskTypeLibrary = {
    0xBD331FF0, 0xE7A2, 0x4781, {0xA0, 0x69, 0xC6, 0x77, 0x90, 0xF0, 0x39, 0x97}};
constexpr const char* kMeasureFastEyeMaskProgId = "qzMeasure.FastEyeMask.1";

// A mask point by its number from 1, or -1 for all of them.
enum AnalysisFieldEnums : std::int32_t { AllAnalysis = -1, Point1 = 1, Point32 = 32 };

// DISPIDs of the fast eye-mask members beyond the setup's.
namespace femid {
constexpr DISPID kSetPoint = 4;
constexpr DISPID kGetPoint = 5;
constexpr DISPID kGetFEMDataPoint = 6;
constexpr DISPID kGetPortCalculatedValue = 8;
constexpr DISPID kGetTermCalculatedValue = 9;
constexpr DISPID kUseBERThreshold = 10;
constexpr DISPID kBERThreshold = 11;
constexpr DISPID kGetPortPassValue = 12;
constexpr DISPID kGetTermPassValue = 13;
constexpr DISPID kGetMeasPassValue = 14;
}  // namespace femid

struct IqzMeasureFastEyeMask : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0x49CFA04C, 0x5DED, 0x490A, {0x8A, 0xC4, 0xAE, 0x5B, 0x19, 0x92, 0x4B, 0xAF}};
  }
  virtual HRESULT get_ResolutionType(TimingUnitEnums* type) = 0;
  virtual HRESULT put_ResolutionType(TimingUnitEnums type) = 0;
  virtual HRESULT get_ThresholdInputType(ThresholdInputEnums* type) = 0;
  virtual HRESULT put_ThresholdInputType(ThresholdInputEnums type) = 0;
  virtual HRESULT get_NumberOfPoints(LONG* count) = 0;
  virtual HRESULT put_NumberOfPoints(LONG count) = 0;
  virtual HRESULT SetPoint(SHORT index, double delay, double threshold) = 0;
  virtual HRESULT GetPoint(SHORT index, ThresholdInputEnums type, double* delay, double* threshold) = 0;
  virtual HRESULT GetFEMDataPoint(SHORT portId, SHORT termId, LONG index, double* delay, double* threshold,
                                  double* comparedBits, double* erroneousBits, double* erroneousZeros,
                                  double* erroneousOnes, VARIANT_BOOL* extrapolated) = 0;
  virtual HRESULT GetPortCalculatedValue(SHORT portId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT get_UseBERThreshold(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseBERThreshold(VARIANT_BOOL use) = 0;
  virtual HRESULT get_BERThreshold(double* threshold) = 0;
  virtual HRESULT put_BERThreshold(double threshold) = 0;
  virtual HRESULT GetPortPassValue(SHORT portId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetMeasPassValue(AnalysisFieldEnums field, VARIANT_BOOL* pass) = 0;
  virtual HRESULT get_AnalyzeErrors(AnalyzeEnums* kind) = 0;
  virtual HRESULT put_AnalyzeErrors(AnalyzeEnums kind) = 0;
  virtual HRESULT get_DisplayTimingUnits(TimingUnitEnums* units) = 0;
  virtual HRESULT put_DisplayTimingUnits(TimingUnitEnums units) = 0;
  virtual HRESULT ShowExportFormatOptions() = 0;
  virtual HRESULT ShowExportOptions() = 0;
  // MeasTypeEnums and ThresholdUnitEnums as 32-bit values: the base interface's members.
  virtual HRESULT get_MeasurementType(LONG* type) = 0;
  virtual HRESULT put_MeasurementType(LONG type) = 0;
  virtual HRESULT get_DisplayThresholdUnits(LONG* units) = 0;
  virtual HRESULT put_DisplayThresholdUnits(LONG units) = 0;
  virtual HRESULT get_DataSetupThresholdUnits(ThresholdUnitEnums* units) = 0;
  virtual HRESULT put_DataSetupThresholdUnits(ThresholdUnitEnums units) = 0;
  virtual HRESULT CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                      BSTR delaySystem, double delay, MeasTypeEnums type) = 0;
  virtual HRESULT GetMeasThresholdPrecision(ThresholdUnitEnums units, double* value) = 0;
  virtual HRESULT GetMeasTimingPrecision(TimingUnitEnums units, double* value) = 0;
};
