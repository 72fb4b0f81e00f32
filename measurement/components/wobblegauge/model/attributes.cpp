// attributes.cpp - the spectral-jitter settings' checks, gates and stored record
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "qzSubjectLock.h"
#include "qzframework/persist/qzStreamFields.h"
#include "winlite/colorref.h"
#include "winlite/gdi.h"
#include "wobblegauge/qzSPECJITErrors.h"
#include "wobblegauge/qzSPECJITTaggedItem.h"

// Keeps the spectral-jitter settings, each in a subject of its own, and moves them to and from a
// stream. Where a setter checks its input, it does so before it touches the subject, so a refused
// value leaves the old one in place. Settings made of several fields are changed under a subject
// lock. PublishAll hands the subjects the gatekeeper's gate, and PersistSave and PersistLoad
// handle the fields in one shared order, after the base class's own record.
CqzSPECJITMeasModelAttributes::CqzSPECJITMeasModelAttributes()
    : gridColor_(winlite::ColorRef(winlite::GetSysColor(winlite::COLOR_SCROLLBAR))) {
  GetShowGridLines().SetValue(true);
  noiseThreshold_.SetValue(CqzSPECJITDataFormatter(0.0001, CqzSPECJITDataFormatter::LinearPower));
}

void CqzSPECJITMeasModelAttributes::PublishAll() {
  CqzMeasModelAttributesBase::PublishAll();
  NqzTools::CqzGate* gate = GetGatekeeper().GetGate();
  // Reset refills the list with default ranges, so calling PublishAll discards ranges set earlier.
  freqRanges_.Value().Reset();
  // The subjects hold different value types, so the loop reaches them through their common base. A
  // new setting must be added to this list, or it gets no gate here.
  for (NqzTools::CqzSubjectBase* subject : std::initializer_list<NqzTools::CqzSubjectBase*>{
           &logScale_, &powerMarkerColor_, &freqRangesColor_, &gridColor_, &noiseThreshold_, &viewType_,
           &relativeReferenceFrequency_, &limits_, &swapAxes_, &displayPowerUnits_, &precision_, &freqRanges_, &topFrequencyCount_, &freqAxisRange_})
    subject->AttachGate(gate);
}

void CqzSPECJITMeasModelAttributes::SetPrecision(std::int32_t digits) { precision_.SetValue(digits); }

void CqzSPECJITMeasModelAttributes::SetNoiseThreshold(double value, std::int32_t unit) {
  // An unknown unit is ignored without an error, and the threshold stays as it was.
  if (unit != PowerLinear && unit != PowerDB) return;
  // Only a linear threshold has to be zero or more, since a decibel value is a logarithm and may
  // be negative: -40 dB stands for 0.0001. The negated comparison also refuses NaN, which "value <
  // 0.0" would let through.
  if (unit == PowerLinear && !(value >= 0.0)) throw NqzSPECJIT::kNoiseThresholdInvalid;
  NqzTools::CqzClassSubjectLock<FormatterSubject> lock(noiseThreshold_);
  lock.GetObject().SetPowerValue(value, unit);
}

double CqzSPECJITMeasModelAttributes::GetNoiseThresholdLinear() const {
  const CqzSPECJITDataFormatter& threshold = noiseThreshold_.Value();
  // Ten decibels make one power of ten, so a stored -40 gives 10 to the -4, or 0.0001, the same
  // level the constructor sets in linear form. A linear threshold is returned unchanged.
  return threshold.IsDecibel() ? std::pow(10.0, threshold.GetValue() / 10.0) : threshold.GetValue();
}

void CqzSPECJITMeasModelAttributes::CheckRelativeReferenceFrequency(double hertz) {
  // Zero is accepted. NaN fails every comparison, so the negated form throws for it as well as for
  // negative input.
  if (!(hertz >= 0.0)) throw NqzSPECJIT::kRelativeReferenceInvalid;
}

void CqzSPECJITMeasModelAttributes::SetRelativeReferenceFrequency(double hertz) {
  CheckRelativeReferenceFrequency(hertz);
  relativeReferenceFrequency_.SetValue(hertz);
}

void CqzSPECJITMeasModelAttributes::SetTopFrequencyCount(std::int32_t count) {
  // Both ends are allowed: 0 and kMaxTopFrequencies itself pass.
  if (count < 0 || count > kMaxTopFrequencies) throw NqzSPECJIT::kTopFrequencyCountInvalid;
  topFrequencyCount_.SetValue(count);
}

void CqzSPECJITMeasModelAttributes::CheckFreqAxisRange(double minimum, double maximum) {
  // Equal edges pass, so 0 to 0 is a valid range, while 5 to 3 throws. A NaN in either edge makes
  // the condition false and throws too.
  if (!(minimum >= 0.0 && maximum >= 0.0 && maximum >= minimum)) throw NqzSPECJIT::kAxisRangeInvalid;
}

void CqzSPECJITMeasModelAttributes::SetFreqAxisRange(double minimum, double maximum) {
  // The check comes before the lock is taken, so a throw leaves the stored range untouched.
  CheckFreqAxisRange(minimum, maximum);
  // One lock spans both assignments, so the two edges change together as a single update of the
  // subject.
  NqzTools::CqzClassSubjectLock<AxisRangeSubject> lock(freqAxisRange_);
  lock.GetObject().minFrequency = minimum;
  lock.GetObject().maxFrequency = maximum;
}

void CqzSPECJITMeasModelAttributes::GetFreqAxisRange(double& minimum, double& maximum) const {
  minimum = freqAxisRange_.Value().minFrequency;
  maximum = freqAxisRange_.Value().maxFrequency;
}

// Changes the type alone and keeps the stored edges; the type is stored as given.
void CqzSPECJITMeasModelAttributes::SetFreqAxisRangeType(std::int32_t type) {
  NqzTools::CqzClassSubjectLock<AxisRangeSubject> lock(freqAxisRange_);
  lock.GetObject().rangeType = type;
}

// Each step runs only while the result is still a success, so the first failure ends the writing
// and is the code returned. An exception from any step becomes E_FAIL. Adding or moving a field
// here needs the same change in PersistLoad.
HRESULT CqzSPECJITMeasModelAttributes::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result))
      result = NqzPersist::WriteFields(stream, powerMarkerColor_.Value(), freqRangesColor_.Value(), gridColor_.Value(),
                                       logScale_.Value());
    if (SUCCEEDED(result)) result = NqzSPECJIT::SaveTagged(stream, noiseThreshold_.Value(), NqzSPECJIT::kFormatterName);
    // The enum values are cast to 32 bits, which fixes their width in the stream whatever type the
    // enums have.
    if (SUCCEEDED(result))
      result = NqzPersist::WriteFields(stream, static_cast<std::int32_t>(viewType_.Value()),
                                       relativeReferenceFrequency_.Value(), swapAxes_.Value(),
                                       static_cast<std::int32_t>(displayPowerUnits_.Value()), precision_.Value(),
                                       topFrequencyCount_.Value());
    if (SUCCEEDED(result)) result = NqzSPECJIT::SaveTagged(stream, limits_.Value(), NqzSPECJIT::kPassFailName);
    if (SUCCEEDED(result)) result = NqzSPECJIT::SaveTagged(stream, freqRanges_.Value(), NqzSPECJIT::kFreqRangesName);
    const sFreqAxisRange& axis = freqAxisRange_.Value();
    if (SUCCEEDED(result)) result = NqzPersist::WriteFields(stream, axis.minFrequency, axis.maxFrequency, axis.rangeType);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

// Simple values and the pass/fail limits notify as they are read; the threshold, the ranges
// and the axis range are read into their subjects' values without notice (the model holds its
// gatekeeper over the whole load).
HRESULT CqzSPECJITMeasModelAttributes::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistLoad(stream, version);
    // The reads must follow PersistSave's order exactly, or later fields would be filled from the
    // wrong bytes. A failure skips the remaining reads but does not undo the ones already done.
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, powerMarkerColor_, std::uint32_t{});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, freqRangesColor_, std::uint32_t{});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, gridColor_, std::uint32_t{});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, logScale_);
    if (SUCCEEDED(result)) result = NqzSPECJIT::LoadTagged(stream, noiseThreshold_.Value(), NqzSPECJIT::kFormatterName);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, viewType_, std::int32_t{});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, relativeReferenceFrequency_, double{});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, swapAxes_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, displayPowerUnits_, std::int32_t{});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, precision_, std::int32_t{});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, topFrequencyCount_, std::int32_t{});
    // The limits are loaded into a local and handed to the subject only after a full read, so a
    // failed read leaves the current limits alone.
    CqzSPECJITDataPassFailAnalysis limits;
    // The assignment inside the condition keeps the load's failure code in result, which then
    // stops the steps below and is returned.
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzSPECJIT::LoadTagged(stream, limits, NqzSPECJIT::kPassFailName)))
      limits_.SetValue(limits);
    if (SUCCEEDED(result)) result = NqzSPECJIT::LoadTagged(stream, freqRanges_.Value(), NqzSPECJIT::kFreqRangesName);
    sFreqAxisRange& axis = freqAxisRange_.Value();
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, axis.minFrequency);
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, axis.maxFrequency);
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, axis.rangeType);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
