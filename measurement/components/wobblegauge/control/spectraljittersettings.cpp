// spectraljittersettings.cpp - the spectral-jitter control's instrument settings (acquisition
// depth, sample point offset, FFT window) and display settings (view, reference, noise
// threshold, scale, units, markers, grid, dominant frequencies, axis, colours)
#include "com/bstr.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITErrors.h"

namespace id = sjdispid;

HRESULT CqzMeasureSpectralJitter::get_AcquisitionDepth(AcquisitionDepthEnums* depth) {
  return Read(depth, [&] { *depth = AcquisitionDepthEnums(model_->GetSetup().GetAcquisitionDepth()); });
}

HRESULT CqzMeasureSpectralJitter::put_AcquisitionDepth(AcquisitionDepthEnums depth) {
  return Guarded([&] {
    Check(depth, AD_32_Mbit, NqzSPECJIT::kAcquisitionDepthInvalid);
    return Change(id::kAcquisitionDepth, Kind::kSetup, [&] { model_->GetSetup().SetAcquisitionDepth(depth); });
  });
}

HRESULT CqzMeasureSpectralJitter::put_SamplePointOffset(double offset) {
  return Guarded([&] {
    return Change(id::kSamplePointOffset, Kind::kSetup, [&] { model_->GetSetup().SetSamplePointOffset(offset); });
  });
}

HRESULT CqzMeasureSpectralJitter::get_SamplePointOffset(double* offset) {
  return Read(offset, [&] { *offset = model_->GetSetup().GetSamplePointOffset(); });
}

HRESULT CqzMeasureSpectralJitter::get_FFTWindow(BSTR* window) {
  return Read(window, [&] { *window = com::BstrFromUtf8(model_->GetSetup().GetFFTWindow()); });
}

HRESULT CqzMeasureSpectralJitter::put_FFTWindow(BSTR window) {
  return Guarded([&] {
    return Change(id::kFFTWindow, Kind::kSetup,
                  [&] { model_->GetSetup().SetFFTWindow(com::Utf8FromBstr(window)); });
  });
}

HRESULT CqzMeasureSpectralJitter::get_FFTWindowList(BSTR* windows) {
  return Read(windows, [&] { *windows = com::BstrFromUtf8(model_->GetSetup().GetFFTWindowList()); });
}

HRESULT CqzMeasureSpectralJitter::get_ViewType(ViewTypeEnums* view) {
  return Read(view, [&] { *view = model_->GetAttributes().GetViewType().Value(); });
}

HRESULT CqzMeasureSpectralJitter::put_ViewType(ViewTypeEnums view) {
  return Guarded([&] {
    Check(view, RelRefPowerVsFreq, NqzSPECJIT::kViewTypeInvalid);
    auto& subject = model_->GetAttributes().GetViewType();
    if (subject.Value() == view) return S_OK;
    return Change(id::kViewType, Kind::kView, [&] { subject.SetValue(view); });
  });
}

HRESULT CqzMeasureSpectralJitter::get_RelativeReferenceFrequency(double* hertz) {
  return Read(hertz, [&] { *hertz = model_->GetAttributes().GetRelativeReferenceFrequency(); });
}

HRESULT CqzMeasureSpectralJitter::put_RelativeReferenceFrequency(double hertz) {
  return Guarded([&] {
    Attributes::CheckRelativeReferenceFrequency(hertz);
    Attributes& attributes = model_->GetAttributes();
    if (attributes.GetRelativeReferenceFrequency() == hertz) return S_OK;
    return Change(id::kRelativeReferenceFrequency, Kind::kPlain,
                  [&] { attributes.SetRelativeReferenceFrequency(hertz); });
  });
}

HRESULT CqzMeasureSpectralJitter::SetNoiseThreshold(double value, PowerUnitsEnums units) {
  return Guarded([&] {
    Check(units, PowerDB, NqzSPECJIT::kPowerUnitsInvalid);
    if (units == PowerLinear && !(value >= 0.0)) throw NqzSPECJIT::kNoiseThresholdNegative;
    return Change(id::kSetNoiseThreshold, Kind::kView,
                  [&] { model_->GetAttributes().SetNoiseThreshold(value, units); });
  });
}

HRESULT CqzMeasureSpectralJitter::GetNoiseThreshold(double* value, PowerUnitsEnums* units) {
  if (units == nullptr) return E_POINTER;
  return Read(value, [&] { model_->GetAttributes().GetNoiseThreshold(*value, *units); });
}

HRESULT CqzMeasureSpectralJitter::get_Scale(ScaleEnums* scale) {
  return Read(scale, [&] { *scale = model_->GetAttributes().GetLogScale().Value() ? Logarithmic : Linear; });
}

HRESULT CqzMeasureSpectralJitter::put_Scale(ScaleEnums scale) {
  return Guarded([&] {
    Check(scale, Linear, NqzSPECJIT::kScaleInvalid);
    return Change(id::kScale, Kind::kView,
                  [&] { model_->GetAttributes().GetLogScale().SetValue(scale == Logarithmic); });
  });
}

HRESULT CqzMeasureSpectralJitter::get_DisplayPowerUnits(PowerUnitsEnums* units) {
  return Read(units, [&] { *units = model_->GetAttributes().GetDisplayPowerUnits().Value(); });
}

HRESULT CqzMeasureSpectralJitter::put_DisplayPowerUnits(PowerUnitsEnums units) {
  return Guarded([&] {
    Check(units, PowerDB, NqzSPECJIT::kPowerUnitsInvalid);
    auto& subject = model_->GetAttributes().GetDisplayPowerUnits();
    if (subject.Value() == units) return S_OK;
    return Change(id::kDisplayPowerUnits, Kind::kView, [&] { subject.SetValue(units); });
  });
}

HRESULT CqzMeasureSpectralJitter::get_ShowMarkers(VARIANT_BOOL* show) {
  return GetFlag(show, [&] { return model_->GetAttributes().GetShowMarkers().Value(); });
}

HRESULT CqzMeasureSpectralJitter::put_ShowMarkers(VARIANT_BOOL show) {
  return SetFlagSubjectIfChanged(id::kShowMarkers, model_->GetAttributes().GetShowMarkers(), show, Kind::kView);
}

HRESULT CqzMeasureSpectralJitter::get_ShowGrid(VARIANT_BOOL* show) {
  return GetFlag(show, [&] { return model_->GetAttributes().GetShowGridLines().Value(); });
}

HRESULT CqzMeasureSpectralJitter::put_ShowGrid(VARIANT_BOOL show) {
  return SetFlagSubjectIfChanged(id::kShowGrid, model_->GetAttributes().GetShowGridLines(), show, Kind::kView);
}

HRESULT CqzMeasureSpectralJitter::get_TopFrequencyCount(SHORT* count) {
  return Read(count, [&] { *count = SHORT(model_->GetAttributes().GetTopFrequencyCount()); });
}

HRESULT CqzMeasureSpectralJitter::put_TopFrequencyCount(SHORT count) {
  return Guarded([&] {
    Check(count, Attributes::kMaxTopFrequencies, NqzSPECJIT::kTopFrequencyCountInvalid);
    return Change(id::kTopFrequencyCount, Kind::kView, [&] { model_->GetAttributes().SetTopFrequencyCount(count); });
  });
}

HRESULT CqzMeasureSpectralJitter::SetFreqAxisRange(double minimum, double maximum) {
  return Guarded([&] {
    Attributes::CheckFreqAxisRange(minimum, maximum);
    return Change(id::kSetFreqAxisRange, Kind::kView,
                  [&] { model_->GetAttributes().SetFreqAxisRange(minimum, maximum); });
  });
}

HRESULT CqzMeasureSpectralJitter::GetFreqAxisRange(double* minimum, double* maximum) {
  if (maximum == nullptr) return E_POINTER;
  return Read(minimum, [&] { model_->GetAttributes().GetFreqAxisRange(*minimum, *maximum); });
}

HRESULT CqzMeasureSpectralJitter::get_FreqAxisRangeType(AxisFreqRangeTypeEnums* type) {
  return Read(type, [&] { *type = AxisFreqRangeTypeEnums(model_->GetAttributes().GetFreqAxisRangeType()); });
}

HRESULT CqzMeasureSpectralJitter::put_FreqAxisRangeType(AxisFreqRangeTypeEnums type) {
  return Guarded([&] {
    Check(type, AFT_ZoomMinMax, NqzSPECJIT::kAxisRangeTypeInvalid);
    return Change(id::kFreqAxisRangeType, Kind::kView, [&] { model_->GetAttributes().SetFreqAxisRangeType(type); });
  });
}

HRESULT CqzMeasureSpectralJitter::SetColor(DISPID dispid, CqzMeasModelAttributesBase::ColorSubject& subject,
                                           OLE_COLOR color) {
  return Guarded([&] {
    const OLE_COLOR stored = StoredControlColour(color);
    return Change(dispid, Kind::kView, [&] { subject.SetValue(stored); });
  });
}

HRESULT CqzMeasureSpectralJitter::GetColor(CqzMeasModelAttributesBase::ColorSubject& subject, OLE_COLOR* color) {
  return Read(color, [&] { *color = subject.Value(); });
}

HRESULT CqzMeasureSpectralJitter::get_PowerMarkerColor(OLE_COLOR* color) {
  return GetColor(model_->GetAttributes().GetPowerMarkerColor(), color);
}

HRESULT CqzMeasureSpectralJitter::put_PowerMarkerColor(OLE_COLOR color) {
  return SetColor(id::kPowerMarkerColor, model_->GetAttributes().GetPowerMarkerColor(), color);
}

HRESULT CqzMeasureSpectralJitter::get_FreqRangesColor(OLE_COLOR* color) {
  return GetColor(model_->GetAttributes().GetFreqRangesColor(), color);
}

HRESULT CqzMeasureSpectralJitter::put_FreqRangesColor(OLE_COLOR color) {
  return SetColor(id::kFreqRangesColor, model_->GetAttributes().GetFreqRangesColor(), color);
}

HRESULT CqzMeasureSpectralJitter::get_GridColor(OLE_COLOR* color) {
  return GetColor(model_->GetAttributes().GetGridColor(), color);
}

HRESULT CqzMeasureSpectralJitter::put_GridColor(OLE_COLOR color) {
  return SetColor(id::kGridColor, model_->GetAttributes().GetGridColor(), color);
}
