// qzMeasureBer.h - the bit-error-ratio control's dual interface: the base interface's members,
// then the run settings, results, resets, pass/fail and log members in the order callers rely
// on; its class, events and type library
#pragma once

#include <cstdint>

#include "errgauge/qzBERPassFail.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzTavMeasureBase.h"

inline constexpr CLSID kMeasureBerClsid = {
    0xF2B74BB9, 0x1608, 0x4F6E, {0x97, 0x5D, 0x74, 0x00, 0x86, 0x4B, 0x0E, 0x5B}};
inline constexpr IID kMeasureBerEventsIid = {
    0x36483C9B, 0xBF4E, 0x406B, {0x92, 0x55, 0x39, 0xB0, 0x31, 0x98, 0xFE, 0x21}};
// The type library QZ_BER_Lib.
inline constexpr GUID kBerTypeLibrary = {0x71712428, 0x67D0, 0x4A36, {0xAA, 0x48, 0xEA, 0x92, 0x5F, 0x36, 0xC2, 0x1D}};
constexpr const char* kMeasureBerProgId = "qzMeasure.Ber.1";

enum RunModeEnums : std::int32_t { ModeSingle = 0, ModeRepetitive = 1 };

// DISPIDs of the bit-error-ratio members.
namespace berid {
constexpr DISPID kUseMaxComparedBits = 1;
constexpr DISPID kRunMode = 2;
constexpr DISPID kUseSingleMaxTimeMode = 3;
constexpr DISPID kSingleMaxTime = 4;
constexpr DISPID kRepetitiveMeasTime = 5;
constexpr DISPID kUseRepetitiveResyncMode = 6;
constexpr DISPID kRepetitiveResyncBER = 7;
constexpr DISPID kGetBERDataPoint = 8;
constexpr DISPID kGetPortCalculatedValue = 9;
constexpr DISPID kGetTermCalculatedValue = 10;
constexpr DISPID kGetMeasCalculatedValue = 11;
constexpr DISPID kResetPortCalculations = 12;
constexpr DISPID kResetTermCalculations = 13;
constexpr DISPID kResetMeasCalculations = 14;
constexpr DISPID kUseBERThreshold = 15;
constexpr DISPID kBERThreshold = 16;
constexpr DISPID kGetPortPassValue = 17;
constexpr DISPID kGetTermPassValue = 18;
constexpr DISPID kGetMeasPassValue = 19;
constexpr DISPID kUseLogFile = 20;
constexpr DISPID kLogFileName = 21;
constexpr DISPID kShowLogFile = 22;
// UseLogFile's value that switches the export sample to the log's layout, leaving UseLogFile.
constexpr LONG kLogFormatMode = -42;
}  // namespace berid

struct IqzMeasureBer : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0x6A61B733, 0xDAC3, 0x4D14, {0x86, 0x58, 0xB7, 0x4B, 0xC7, 0x75, 0x3E, 0xDA}};
  }
  virtual HRESULT get_UseMaxComparedBits(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseMaxComparedBits(VARIANT_BOOL use) = 0;
  virtual HRESULT get_RunMode(RunModeEnums* mode) = 0;
  virtual HRESULT put_RunMode(RunModeEnums mode) = 0;
  virtual HRESULT get_UseSingleMaxTimeMode(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseSingleMaxTimeMode(VARIANT_BOOL use) = 0;
  virtual HRESULT get_SingleMaxTime(double* seconds) = 0;
  virtual HRESULT put_SingleMaxTime(double seconds) = 0;
  virtual HRESULT get_RepetitiveMeasTime(double* seconds) = 0;
  virtual HRESULT put_RepetitiveMeasTime(double seconds) = 0;
  virtual HRESULT get_UseRepetitiveResyncMode(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseRepetitiveResyncMode(VARIANT_BOOL use) = 0;
  virtual HRESULT get_RepetitiveResyncBER(double* ratio) = 0;
  virtual HRESULT put_RepetitiveResyncBER(double ratio) = 0;
  virtual HRESULT GetBERDataPoint(SHORT portId, SHORT termId, LONG index, VARIANT_BOOL* resyncDone,
                                  LONG* intervalNr, double* elapsedTime, double* comparedBits, double* erroneousBits,
                                  double* erroneousZeros, double* erroneousOnes) = 0;
  virtual HRESULT GetPortCalculatedValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                         double* value) = 0;
  virtual HRESULT GetMeasCalculatedValue(MeasAnalysisFieldEnums term, VARIANT_BOOL* valid, double* value) = 0;
  virtual HRESULT ResetPortCalculations(SHORT portId) = 0;
  virtual HRESULT ResetTermCalculations(SHORT portId, SHORT termId) = 0;
  virtual HRESULT ResetMeasCalculations() = 0;
  virtual HRESULT get_UseBERThreshold(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseBERThreshold(VARIANT_BOOL use) = 0;
  virtual HRESULT get_BERThreshold(double* threshold) = 0;
  virtual HRESULT put_BERThreshold(double threshold) = 0;
  virtual HRESULT GetPortPassValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) = 0;
  virtual HRESULT GetMeasPassValue(AnalysisFieldEnums term, VARIANT_BOOL* pass) = 0;
  virtual HRESULT get_UseLogFile(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseLogFile(VARIANT_BOOL use) = 0;
  virtual HRESULT get_LogFileName(BSTR* name) = 0;
  virtual HRESULT put_LogFileName(BSTR name) = 0;
  virtual HRESULT ShowLogFile() = 0;
  virtual HRESULT ShowExportFormatOptions() = 0;
  virtual HRESULT ShowExportOptions() = 0;
  // MeasTypeEnums and ThresholdUnitEnums as 32-bit values: the base interface's members.
  virtual HRESULT get_MeasurementType(LONG* type) = 0;
  virtual HRESULT put_MeasurementType(LONG type) = 0;
  virtual HRESULT get_DisplayThresholdUnits(LONG* units) = 0;
  virtual HRESULT put_DisplayThresholdUnits(LONG units) = 0;
  virtual HRESULT CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                      BSTR delaySystem, double delay, MeasTypeEnums type) = 0;
  virtual HRESULT GetMeasThresholdPrecision(ThresholdUnitEnums units, double* value) = 0;
  virtual HRESULT GetMeasTimingPrecision(TimingUnitEnums units, double* value) = 0;
};
