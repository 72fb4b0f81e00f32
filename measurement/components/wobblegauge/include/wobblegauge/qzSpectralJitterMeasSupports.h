// qzSpectralJitterMeasSupports.h - the spectral-jitter control's setup and export support: the
// members of bit-error measurements (compared bits, error limits, the bit-error export columns)
// answer E_NOTIMPL, everything else is the framework's
#pragma once

#include "qzframework/qzTavMeasurementBaseImpl.h"

// Neither changes anything nor writes its out argument.
class CqzSpectralJitterMeasSetupImpl : public CqzTavMeasSetupBaseImpl {
 public:
  HRESULT get_MaxComparedBits(double*) { return E_NOTIMPL; }
  HRESULT put_MaxComparedBits(double) { return E_NOTIMPL; }
  HRESULT get_MaxError(double*) { return E_NOTIMPL; }
  HRESULT put_MaxError(double) { return E_NOTIMPL; }
  HRESULT get_UseMaxError(VARIANT_BOOL*) { return E_NOTIMPL; }
  HRESULT put_UseMaxError(VARIANT_BOOL) { return E_NOTIMPL; }
  HRESULT get_MeasPeriod(double*) { return E_NOTIMPL; }
};

// Writing ExportDataType stays the framework's.
class CqzSpectralJitterMeasExportImpl : public CqzTavMeasExportBaseImpl {
 public:
  HRESULT get_ExportDataType(LONG*) override { return E_NOTIMPL; }
  HRESULT get_ExportUseAll1s0s(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT put_ExportUseAll1s0s(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_ExportUse1s(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT put_ExportUse1s(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_ExportUse0s(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT put_ExportUse0s(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_ExportUseExtrapolatedFlag(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT put_ExportUseExtrapolatedFlag(VARIANT_BOOL) override { return E_NOTIMPL; }
};

class CqzMeasureSpectralJitter;
template <>
struct QzControlSupports<CqzMeasureSpectralJitter> {
  using Setup = CqzSpectralJitterMeasSetupImpl;
  using Export = CqzSpectralJitterMeasExportImpl;
};
