// dutattributes.cpp - the output timing settings' gates, their context edits and their part of
// the control's stream, with the records of older states
#include "skewgauge/qzDUTMeasModelAttributes.h"

#include <initializer_list>

#include "qzframework/persist/qzFramedItem.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"
#include "skewgauge/qzDUTPassFailTav4.h"

namespace {

// The struct and class names whose tags frame the context and the limits.
constexpr const char* kContextTag = "ConversionContext";
constexpr const char* kLimitsTag = "CqzDUTDataPassFailAnalysis";
// The version that stores the context and limits as tagged items and the jitter settings.
constexpr std::int32_t kTaggedVersion = 10;

}  // namespace

// The base attaches its own subjects first, then each setting added here gets the same gate. A new
// setting has to join this list as well as the save and load sequences below.
void CqzDUTMeasModelAttributes::PublishAll() {
  CqzMeasModelAttributesBase::PublishAll();
  NqzTools::CqzGate* gate = GetGatekeeper().GetGate();
  for (NqzTools::CqzSubjectBase* subject : std::initializer_list<NqzTools::CqzSubjectBase*>{
           &berMarkerColor_, &logScale_, &berThreshold_, &calcMeasParams_, &analyzeErrors_, &viewType_, &context_,
           &limits_, &minBERForRJDJ_, &resBERForTJ_})
    subject->AttachGate(gate);
}

// The order of the writes is the stream format, and PersistLoad reads in the same order. Each step
// runs only while the result is still a success, so the first failure skips the remaining writes
// and is the code returned.
HRESULT CqzDUTMeasModelAttributes::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result))
      result = NqzPersist::WriteFields(stream, berMarkerColor_.Value(), logScale_.Value(), berThreshold_.Value(),
                                       calcMeasParams_.Value(), analyzeErrors_.Value(), viewType_.Value());
    // The framed item works on this local, so the stored setting itself is not handed to the
    // persistence code. The limits below are handled the same way.
    CqzDUTDataFormatter::ConversionContext context = context_.Value();
    CqzFramedItem<CqzDUTDataFormatter::ConversionContext> framedContext{context};
    if (SUCCEEDED(result)) result = CqzPersistItem::SaveStruct(stream, clearDirty, version, framedContext, kContextTag);
    CqzDUTDataPassFailAnalysis limits = limits_.Value();
    CqzFramedItem<CqzDUTDataPassFailAnalysis> framedLimits{limits};
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, framedLimits, kLimitsTag);
    if (SUCCEEDED(result)) result = NqzPersist::WriteFields(stream, minBERForRJDJ_.Value(), resBERForTJ_.Value());
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

// Settings are taken over one after another as the stream is read, not at the end in one go. A
// failure halfway therefore leaves the earlier settings loaded and the later ones at their former
// values.
HRESULT CqzDUTMeasModelAttributes::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistLoad(stream, version);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, berMarkerColor_, std::uint32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, logScale_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, berThreshold_, 0.0);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, calcMeasParams_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, analyzeErrors_, std::int32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, viewType_, std::int32_t{0});
    if (FAILED(result)) return result;
    // States before version 10 hold the context and the limits as two untagged records of fixed
    // size, in that order. Version 9 takes this branch, version 10 goes on to the tagged items.
    if (version < kTaggedVersion) {
      unsigned char contextRecord[CqzDUTDataFormatter::ConversionContext::kLegacyRecordSize];
      result = NqzPersist::ReadBytes(stream, contextRecord, sizeof contextRecord);
      if (SUCCEEDED(result)) context_.SetValue(CqzDUTDataFormatter::ConversionContext::FromLegacyRecord(contextRecord));
      unsigned char limitsRecord[CqzDUTDataPassFailAnalysisTav4::kRecordSize];
      // The assignment inside the condition starts the second read only after the first one
      // succeeded, and keeps its failure in result for the return below.
      if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, limitsRecord, sizeof limitsRecord)))
        limits_.SetValue(CqzDUTDataPassFailAnalysis(CqzDUTDataPassFailAnalysisTav4(limitsRecord)));
      // Older states end here, so the two jitter settings are not read and keep the values they
      // had before the load.
      return result;
    }
    CqzDUTDataFormatter::ConversionContext context;
    CqzFramedItem<CqzDUTDataFormatter::ConversionContext> framedContext{context};
    result = CqzPersistItem::LoadStruct(stream, version, framedContext, kContextTag);
    // The setting is replaced only after the whole item was read, so a partly filled context never
    // reaches it.
    if (SUCCEEDED(result)) context_.SetValue(context);
    CqzDUTDataPassFailAnalysis limits;
    CqzFramedItem<CqzDUTDataPassFailAnalysis> framedLimits{limits};
    if (SUCCEEDED(result) && SUCCEEDED(result = CqzPersistItem::Load(stream, version, framedLimits, kLimitsTag)))
      limits_.SetValue(limits);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, minBERForRJDJ_, 0.0);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, resBERForTJ_, std::int32_t{0});
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
