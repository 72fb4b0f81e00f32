// olevattributes.cpp - the output level settings' gates and their part of the control's stream
#include "swinggauge/qzOLEVMeasModelAttributes.h"

#include <initializer_list>

#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVFramed.h"

namespace {

// Connects the output level settings to the model's gate and saves and loads them behind the base
// class's part of the stream. The single fields come first in a fixed order, followed by the
// pass/fail limits as a framed item under this tag. Saving and loading must keep the same order
// and tag, since the plain fields are read purely by position. Both turn exceptions into E_FAIL.
constexpr const char* kLimitsTag = "CqzOLEVDataPassFailAnalysis";

}  // namespace

void CqzOLEVMeasModelAttributes::PublishAll() {
  CqzMeasModelAttributesBase::PublishAll();
  // The subjects attached below share the one gate of the model's gatekeeper.
  NqzTools::CqzGate* gate = GetGatekeeper().GetGate();
  for (NqzTools::CqzSubjectBase* subject : std::initializer_list<NqzTools::CqzSubjectBase*>{
           &logScale_, &berMarkerColor_, &berThreshold_, &analyzeErrors_, &viewType_, &limits_,
           &thresholdAxisOrder_, &ratioUnits_, &gridPrecision_})
    subject->AttachGate(gate);
}

HRESULT CqzOLEVMeasModelAttributes::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    CqzMeasModelAttributesBase::PersistSave(stream, clearDirty, version);
    HRESULT result = NqzPersist::WriteFields(stream, berMarkerColor_.Value(), logScale_.Value(), berThreshold_.Value(),
                                             minBERforQ_.Value(), analyzeErrors_.Value(), viewType_.Value(),
                                             thresholdAxisOrder_.Value(), ratioUnits_.Value(), gridPrecision_.Value());
    // The framing wrapper works on a local copy, so the attribute's own limits stay out of its
    // reach.
    CqzOLEVDataPassFailAnalysis copy = limits_.Value();
    CqzOLEVFramed<CqzOLEVDataPassFailAnalysis> framed{copy};
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, framed, kLimitsTag);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzOLEVMeasModelAttributes::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    CqzMeasModelAttributesBase::PersistLoad(stream, version);
    // From here each read runs only if the one before succeeded. Fields already read are not
    // rolled back when a later one fails.
    HRESULT result = NqzPersist::ReadInto(stream, berMarkerColor_, std::uint32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, logScale_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, berThreshold_, 0.0);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, minBERforQ_, 0.0);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, analyzeErrors_, std::int32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, viewType_, std::int32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, thresholdAxisOrder_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, ratioUnits_, std::int32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, gridPrecision_, std::int32_t{0});
    // The limits are loaded into a local object and reach the attribute only after a complete
    // load; on failure the previous limits stay.
    CqzOLEVDataPassFailAnalysis limits;
    CqzOLEVFramed<CqzOLEVDataPassFailAnalysis> framed{limits};
    if (SUCCEEDED(result) && SUCCEEDED(result = CqzPersistItem::Load(stream, version, framed, kLimitsTag)))
      limits_.SetValue(limits);
    return result;
  } catch (...) {
    // Keeps exceptions from leaving a function whose callers expect an HRESULT.
    return E_FAIL;
  }
}
