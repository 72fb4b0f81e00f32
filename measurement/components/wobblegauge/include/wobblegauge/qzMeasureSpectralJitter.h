// qzMeasureSpectralJitter.h - the spectral-jitter control's dual interface: the base interface's
// members, then the spectral-jitter settings, display options, frequency ranges, pass/fail
// limits and data access in a fixed order that callers rely on
#pragma once

#include <cstdint>

#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzTavMeasureBase.h"
#include "wobblegauge/qzSPECJITControlIds.h"
#include "wobblegauge/qzSPECJITEnums.h"

using OLE_COLOR = DWORD;

// DISPIDs of the spectral-jitter members.
namespace sjdispid {
constexpr DISPID kAcquisitionDepth = 1;
constexpr DISPID kSamplePointOffset = 2;
constexpr DISPID kFFTWindow = 3;
constexpr DISPID kFFTWindowList = 4;
constexpr DISPID kGetMeasPowerPrecision = 5;
constexpr DISPID kGetMeasFreqPrecision = 6;
constexpr DISPID kViewType = 7;
constexpr DISPID kRelativeReferenceFrequency = 8;
constexpr DISPID kSetNoiseThreshold = 9;
constexpr DISPID kGetNoiseThreshold = 10;
constexpr DISPID kScale = 11;
constexpr DISPID kDisplayPowerUnits = 12;
constexpr DISPID kShowMarkers = 13;
constexpr DISPID kShowGrid = 14;
constexpr DISPID kSetFreqRangeEnable = 15;
constexpr DISPID kGetFreqRangeEnable = 16;
constexpr DISPID kSetFreqRange = 17;
constexpr DISPID kGetFreqRange = 18;
constexpr DISPID kTopFrequencyCount = 19;
constexpr DISPID kSetFreqAxisRange = 20;
constexpr DISPID kGetFreqAxisRange = 21;
constexpr DISPID kFreqAxisRangeType = 22;
constexpr DISPID kPowerMarkerColor = 23;
constexpr DISPID kFreqRangesColor = 24;
constexpr DISPID kGridColor = 25;
constexpr DISPID kGetTermCalculatedValue = 26;
constexpr DISPID kGetPowerDataPoint = 27;
constexpr DISPID kGetPowerDataPointCount = 28;
constexpr DISPID kGetPowerDataArray = 29;
constexpr DISPID kGetPowerDataArrayFreqRes = 30;
constexpr DISPID kGetTopFreqPowerValue = 31;
constexpr DISPID kSetPassFailUse = 32;
constexpr DISPID kGetPassFailUse = 33;
constexpr DISPID kSetPassFailValue = 34;
constexpr DISPID kGetPassFailValue = 35;
constexpr DISPID kSetPassFailValuePower = 36;
constexpr DISPID kGetPassFailValuePower = 37;
constexpr DISPID kGetTermPassValue = 38;
constexpr DISPID kGetPortPassValue = 39;
constexpr DISPID kGetMeasPassValue = 40;
constexpr DISPID kGridPrecision = 15214;
}  // namespace sjdispid

struct IqzMeasureSpectralJitter : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0x190C801A, 0xFA99, 0x4D85, {0xB0, 0x04, 0x01, 0xE7, 0x16, 0xC2, 0x84, 0xE7}};
  }
  virtual HRESULT get_AcquisitionDepth(AcquisitionDepthEnums* depth) = 0;
  virtual HRESULT put_AcquisitionDepth(AcquisitionDepthEnums depth) = 0;
  virtual HRESULT put_SamplePointOffset(double offset) = 0;
  virtual HRESULT get_SamplePointOffset(double* offset) = 0;
  virtual HRESULT get_FFTWindow(BSTR* window) = 0;
  virtual HRESULT put_FFTWindow(BSTR window) = 0;
  virtual HRESULT get_FFTWindowList(BSTR* windows) = 0;
  // MeasTypeEnums and PowerUnitsEnums as 32-bit values: the same members as the custom
  // companion's, which one implementation answers for both.
  virtual HRESULT get_MeasurementType(LONG* type) = 0;
  virtual HRESULT put_MeasurementType(LONG type) = 0;
  virtual HRESULT CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                      BSTR delaySystem, double delay, MeasTypeEnums type) = 0;
  virtual HRESULT GetMeasPowerPrecision(LONG units, double* precision) = 0;
  virtual HRESULT GetMeasFreqPrecision(double* precision) = 0;
  virtual HRESULT get_ViewType(ViewTypeEnums* view) = 0;
  virtual HRESULT put_ViewType(ViewTypeEnums view) = 0;
  virtual HRESULT get_RelativeReferenceFrequency(double* hertz) = 0;
  virtual HRESULT put_RelativeReferenceFrequency(double hertz) = 0;
  virtual HRESULT SetNoiseThreshold(double value, PowerUnitsEnums units) = 0;
  virtual HRESULT GetNoiseThreshold(double* value, PowerUnitsEnums* units) = 0;
  virtual HRESULT get_Scale(ScaleEnums* scale) = 0;
  virtual HRESULT put_Scale(ScaleEnums scale) = 0;
  virtual HRESULT get_DisplayPowerUnits(PowerUnitsEnums* units) = 0;
  virtual HRESULT put_DisplayPowerUnits(PowerUnitsEnums units) = 0;
  virtual HRESULT get_ShowMarkers(VARIANT_BOOL* show) = 0;
  virtual HRESULT put_ShowMarkers(VARIANT_BOOL show) = 0;
  virtual HRESULT get_ShowGrid(VARIANT_BOOL* show) = 0;
  virtual HRESULT put_ShowGrid(VARIANT_BOOL show) = 0;
  virtual HRESULT SetFreqRangeEnable(SHORT index, VARIANT_BOOL enable) = 0;
  virtual HRESULT GetFreqRangeEnable(SHORT index, VARIANT_BOOL* enable) = 0;
  virtual HRESULT SetFreqRange(SHORT index, FreqRangeTypeEnums type, FreqRangePowerEnums power, double first,
                               double second) = 0;
  virtual HRESULT GetFreqRange(SHORT index, FreqRangeTypeEnums* type, FreqRangePowerEnums* power, double* first,
                               double* second) = 0;
  virtual HRESULT get_TopFrequencyCount(SHORT* count) = 0;
  virtual HRESULT put_TopFrequencyCount(SHORT count) = 0;
  virtual HRESULT SetFreqAxisRange(double minimum, double maximum) = 0;
  virtual HRESULT GetFreqAxisRange(double* minimum, double* maximum) = 0;
  virtual HRESULT get_FreqAxisRangeType(AxisFreqRangeTypeEnums* type) = 0;
  virtual HRESULT put_FreqAxisRangeType(AxisFreqRangeTypeEnums type) = 0;
  virtual HRESULT get_PowerMarkerColor(OLE_COLOR* color) = 0;
  virtual HRESULT put_PowerMarkerColor(OLE_COLOR color) = 0;
  virtual HRESULT get_FreqRangesColor(OLE_COLOR* color) = 0;
  virtual HRESULT put_FreqRangesColor(OLE_COLOR color) = 0;
  virtual HRESULT get_GridColor(OLE_COLOR* color) = 0;
  virtual HRESULT put_GridColor(OLE_COLOR color) = 0;
  virtual HRESULT GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetPowerDataPoint(SHORT portId, SHORT termId, LONG index, double* frequency, double* power) = 0;
  virtual HRESULT GetPowerDataPointCount(SHORT portId, SHORT termId, LONG* count) = 0;
  virtual HRESULT GetPowerDataArray(SHORT portId, SHORT termId, LONG start, LONG count, LONG* returned,
                                    VARIANT* data) = 0;
  virtual HRESULT GetPowerDataArrayFreqRes(SHORT portId, SHORT termId, double* resolution) = 0;
  virtual HRESULT GetTopFreqPowerValue(SHORT portId, SHORT termId, LONG index, double* frequency, double* power) = 0;
  virtual HRESULT ShowExportFormatOptions() = 0;
  virtual HRESULT ShowExportOptions() = 0;
  virtual HRESULT SetPassFailUse(PassFailUseEnums use, VARIANT_BOOL flag) = 0;
  virtual HRESULT GetPassFailUse(PassFailUseEnums use, VARIANT_BOOL* flag) = 0;
  virtual HRESULT SetPassFailValue(PassFailValueEnums which, double value) = 0;
  virtual HRESULT GetPassFailValue(PassFailValueEnums which, double* value) = 0;
  virtual HRESULT SetPassFailValuePower(PassFailValueEnums which, PowerUnitsEnums units, double value) = 0;
  virtual HRESULT GetPassFailValuePower(PassFailValueEnums which, PowerUnitsEnums* units, double* value) = 0;
  virtual HRESULT GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetPortPassValue(SHORT portId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetMeasPassValue(AnalysisFieldEnums field, VARIANT_BOOL* pass) = 0;
};
