// attributesbase.cpp - the shared display attributes: system colours at start, gating and the
// versioned record
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "com/stream.h"
#include "qzSubjectLock.h"
#include "qzframework/qzMeasModelAttributesBase.h"
#include "qzframework/persist/qzStreamFields.h"
#include "winlite/colorref.h"
#include "winlite/gdi.h"

namespace {

using NqzPersist::Read;
using NqzPersist::ReadBool;
using NqzPersist::Write;
using NqzPersist::WriteBool;


}  // namespace

CqzMeasModelAttributesBase::CqzMeasModelAttributesBase()
    : foreColor_(winlite::ColorRef(winlite::GetSysColor(winlite::COLOR_WINDOWTEXT))),
      backColor_(winlite::ColorRef(winlite::GetSysColor(winlite::COLOR_WINDOW))) {}

void CqzMeasModelAttributesBase::PublishAll() {
  NqzTools::CqzGate* gate = gatekeeper_.GetGate();
  for (NqzTools::CqzSubjectBase* subject :
       std::initializer_list<NqzTools::CqzSubjectBase*>{&foreColor_, &backColor_, &displayPoints_, &showMarkers_,
                                                         &showBerThreshold_, &showZoomGraph_, &spareFlag_,
                                                         &zoomTracksMouse_, &showGridLines_, &startTime_,
                                                         &stopTime_, &thresholdUnits_})
    subject->AttachGate(gate);
}

HRESULT CqzMeasModelAttributesBase::PersistSave(IStream* stream, BOOL, std::int32_t version) {
  HRESULT result = Write(stream, foreColor_.Value());
  if (SUCCEEDED(result)) result = Write(stream, backColor_.Value());
  for (FlagSubject* flag : {&displayPoints_, &showMarkers_, &showZoomGraph_, &spareFlag_, &zoomTracksMouse_})
    if (SUCCEEDED(result)) result = WriteBool(stream, flag->Value());
  if (version >= 4) {
    if (SUCCEEDED(result)) result = Write(stream, startTime_.Value());
    if (SUCCEEDED(result)) result = Write(stream, stopTime_.Value());
  }
  if (version >= 8) {
    if (SUCCEEDED(result)) result = WriteBool(stream, showBerThreshold_.Value());
    if (SUCCEEDED(result) && FAILED(Write(stream, thresholdUnits_.Value()))) result = E_FAIL;
  }
  if (version >= 11 && SUCCEEDED(result)) result = WriteBool(stream, showGridLines_.Value());
  return result;
}

HRESULT CqzMeasModelAttributesBase::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = NqzPersist::ReadInto(stream, foreColor_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, backColor_);
    for (FlagSubject* flag : {&displayPoints_, &showMarkers_, &showZoomGraph_, &spareFlag_, &zoomTracksMouse_})
      if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, *flag);
    if (version >= 4) {
      if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, startTime_);
      if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, stopTime_);
    }
    if (version >= 8) {
      if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, showBerThreshold_);
      if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, thresholdUnits_);
    }
    if (version >= 11 && SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, showGridLines_);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
