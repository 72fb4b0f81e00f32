// eyeattributes.cpp - the eye settings' subjects, their context changes and their record
#include "irisgauge/qzEYEMeasModelAttributes.h"

#include <cstring>
#include <initializer_list>

#include "com/stream.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

CqzConversionContext InitialContext() {
  CqzConversionContext context;
  context.precision = 3;
  context.relativeDelay = 0;
  context.absolute = 1;
  context.unitInterval = 1.0;
  context.unitType = UnitInterval;
  return context;
}

}  // namespace

CqzEYEMeasModelAttributes::CqzEYEMeasModelAttributes() : CqzContextAttributes_t(InitialContext()) {}

void CqzEYEMeasModelAttributes::WriteContextRecord(const CqzConversionContext& context, unsigned char* record) {
  std::memset(record, 0, kContextRecordSize);
  std::memcpy(record, &context.precision, 4);
  record[4] = context.relativeDelay;
  record[5] = context.absolute;
  std::memcpy(record + 8, &context.unitInterval, 8);
  std::memcpy(record + 16, &context.unitType, 4);
}

CqzConversionContext CqzEYEMeasModelAttributes::ReadContextRecord(const unsigned char* record) {
  CqzConversionContext context;
  std::memcpy(&context.precision, record, 4);
  context.relativeDelay = record[4];
  context.absolute = record[5];
  std::memcpy(&context.unitInterval, record + 8, 8);
  std::memcpy(&context.unitType, record + 16, 4);
  return context;
}

void CqzEYEMeasModelAttributes::PublishAll() {
  CqzMeasModelAttributesBase::PublishAll();
  NqzTools::CqzGate* gate = GetGatekeeper().GetGate();
  for (NqzTools::CqzSubjectBase* subject : std::initializer_list<NqzTools::CqzSubjectBase*>{
           &traceColorState_, &berMarkerColor_, &berThreshold_, &calcMeasParams_, &analyzeErrors_, &viewType_,
           &context_, &limits_})
    subject->AttachGate(gate);
}

void CqzEYEMeasModelAttributes::SetRelativeDelay(bool relative) {
  NqzTools::CqzClassSubjectLock<ContextSubject> lock(context_);
  lock.GetObject().relativeDelay = relative ? 1 : 0;
}

std::uint32_t CqzEYEMeasModelAttributes::NextTraceColorState() {
  return traceColorState_.SetValue(traceColorState_.Value() + 1);
}

HRESULT CqzEYEMeasModelAttributes::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  HRESULT result = CqzMeasModelAttributesBase::PersistSave(stream, clearDirty, version);
  if (SUCCEEDED(result))
    result = NqzPersist::WriteFields(stream, berMarkerColor_.Value(), berThreshold_.Value(), calcMeasParams_.Value(),
                                     analyzeErrors_.Value(), viewType_.Value());
  unsigned char context[kContextRecordSize];
  WriteContextRecord(context_.Value(), context);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, context, kContextRecordSize);
  unsigned char limits[CqzEYEDataPassFailAnalysis::kRecordSize];
  limits_.Value().WriteRecord(limits);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, limits, CqzEYEDataPassFailAnalysis::kRecordSize);
  return result;
}

HRESULT CqzEYEMeasModelAttributes::PersistLoad(IStream* stream, std::int32_t version) {
  NqzTools::CqzSubjectLock<NqzTools::CqzGatekeeper> lock(GetGatekeeper());
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistLoad(stream, version);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, berMarkerColor_, std::uint32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, berThreshold_, 0.0);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, calcMeasParams_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, analyzeErrors_, std::int32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, viewType_, std::int32_t{0});
    unsigned char context[kContextRecordSize];
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, context, kContextRecordSize)))
      context_.SetValue(ReadContextRecord(context));
    unsigned char limits[CqzEYEDataPassFailAnalysis::kRecordSize];
    if (SUCCEEDED(result) &&
        SUCCEEDED(result = NqzPersist::ReadBytes(stream, limits, CqzEYEDataPassFailAnalysis::kRecordSize)))
      limits_.SetValue(CqzEYEDataPassFailAnalysis::FromRecord(limits));
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
