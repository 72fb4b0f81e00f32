// graphpersist.cpp - the graph's 80-byte record: marker colours and fractions, zoom centre and
// factor, and the positions of the zoom and readout windows
#include <cstdint>

#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/persist/qzStreamFields.h"

using namespace NqzTools;
using NqzPersist::Read;
using NqzPersist::Write;

namespace {

// The four persisted markers: the first two of arrays 0 and 1, in that order.
bool PersistedMarkers(CqzGLMarkers& markers, CqzGLLinkedMarker* out[4]) {
  for (int axis : {0, 1}) {
    auto& array = markers.Markers(axis);
    if (array.size() < 2) return false;
    out[axis * 2] = &array[0];
    out[axis * 2 + 1] = &array[1];
  }
  return true;
}

}  // namespace

HRESULT CqzGLDrawGraphBase::PersistSave(IStream* stream) {
  try {
    CqzGLLinkedMarker* markers[4];
    if (!stream || !PersistedMarkers(markers_, markers)) return E_UNEXPECTED;
    HRESULT hr = S_OK;
    for (CqzGLLinkedMarker* marker : markers)
      if (FAILED(hr = Write(stream, std::uint32_t(marker->colour.Get().ToColorRef())))) return hr;
    for (CqzGLLinkedMarker* marker : markers)
      if (FAILED(hr = Write(stream, marker->PositionFraction()))) return hr;
    const double zoom[3] = {zoomMatrix_.CentreX(), zoomMatrix_.CentreY(), zoomMatrix_.zoom};
    for (double value : zoom)
      if (FAILED(hr = Write(stream, value))) return hr;
    if (FAILED(hr = Write(stream, std::int32_t(zoomViewport_.Current())))) return hr;
    return Write(stream, std::int32_t(readoutViewport_.Current()));
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzGLDrawGraphBase::PersistLoad(IStream* stream) {
  try {
    if (!stream) return E_POINTER;
    CreateDefaultMarkers();
    CqzGLLinkedMarker* markers[4];
    if (!PersistedMarkers(markers_, markers)) return E_UNEXPECTED;
    HRESULT hr = S_OK;
    for (CqzGLLinkedMarker* marker : markers) {
      std::uint32_t colour = 0;
      if (FAILED(hr = Read(stream, colour))) return hr;
      marker->colour.Get().Assign(colour, true);
    }
    for (CqzGLLinkedMarker* marker : markers) {
      double fraction = 0;
      if (FAILED(hr = Read(stream, fraction))) return hr;
      marker->SetPositionFraction(fraction);
    }
    double centreX = 0, centreY = 0, factor = 0;
    if (FAILED(hr = Read(stream, centreX)) || FAILED(hr = Read(stream, centreY))) return hr;
    zoomMatrix_.SetCentre(centreX, centreY);
    if (FAILED(hr = Read(stream, factor))) return hr;
    zoomMatrix_.zoom = factor;
    std::int32_t zoomPosition = 0, readoutPosition = 0;
    if (FAILED(hr = Read(stream, zoomPosition))) return hr;
    zoomViewport_.Select(zoomPosition % 5);
    if (FAILED(hr = Read(stream, readoutPosition))) return hr;
    readoutViewport_.Select(readoutPosition % 5);
    return hr;
  } catch (...) {
    return E_FAIL;
  }
}
