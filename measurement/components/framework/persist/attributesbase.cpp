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

// Reads a value and sets it through its subject, so that observers hear of a change.
template <class Subject, class Stored = std::remove_cvref_t<decltype(std::declval<Subject&>().Value())>>
HRESULT LoadInto(IStream* stream, Subject& subject) {
  Stored value{};
  const HRESULT result = Read(stream, value);
  if (SUCCEEDED(result)) subject.SetValue(value);
  return result;
}

HRESULT LoadFlag(IStream* stream, NqzTools::CqzSimpleSubject<bool>& subject) {
  bool value = false;
  const HRESULT result = ReadBool(stream, value);
  if (SUCCEEDED(result)) subject.SetValue(value);
  return result;
}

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
    HRESULT result = LoadInto(stream, foreColor_);
    if (SUCCEEDED(result)) result = LoadInto(stream, backColor_);
    for (FlagSubject* flag : {&displayPoints_, &showMarkers_, &showZoomGraph_, &spareFlag_, &zoomTracksMouse_})
      if (SUCCEEDED(result)) result = LoadFlag(stream, *flag);
    if (version >= 4) {
      if (SUCCEEDED(result)) result = LoadInto(stream, startTime_);
      if (SUCCEEDED(result)) result = LoadInto(stream, stopTime_);
    }
    if (version >= 8) {
      if (SUCCEEDED(result)) result = LoadFlag(stream, showBerThreshold_);
      if (SUCCEEDED(result)) result = LoadInto(stream, thresholdUnits_);
    }
    if (version >= 11 && SUCCEEDED(result)) result = LoadFlag(stream, showGridLines_);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
