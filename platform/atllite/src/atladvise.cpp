// atladvise.cpp - AtlAdvise and AtlUnadvise through the object's connection point container
#include "atllite/atladvise.h"

#include "com/connection.h"

namespace {

// Connects and disconnects event sinks for callers that know just the interface id of the wanted
// events. Both entry points go through FindPoint, which asks the object for its container and the
// container for the point of that id. A failure on that path is returned unchanged, so callers can
// tell an object without connection points from an id it does not offer.
HRESULT FindPoint(IUnknown* object, REFIID iid, com::ComPtr<IConnectionPoint>& point) {
  if (object == nullptr) return E_INVALIDARG;
  com::ComPtr<IConnectionPointContainer> container;
  const HRESULT found = object->QueryInterface(IConnectionPointContainer::Iid(), container.ReceiveVoid());
  if (FAILED(found)) return found;
  return container->FindConnectionPoint(iid, point.Receive());
}

}  // namespace

// The cookie pointer is checked before the object is touched; the cookie that comes back is what
// AtlUnadvise needs, together with the same interface id.
HRESULT AtlAdvise(IUnknown* object, IUnknown* sink, REFIID iid, DWORD* cookie) {
  if (cookie == nullptr) return E_POINTER;
  com::ComPtr<IConnectionPoint> point;
  const HRESULT found = FindPoint(object, iid, point);
  if (FAILED(found)) return found;
  return point->Advise(sink, cookie);
}

HRESULT AtlUnadvise(IUnknown* object, REFIID iid, DWORD cookie) {
  com::ComPtr<IConnectionPoint> point;
  const HRESULT found = FindPoint(object, iid, point);
  if (FAILED(found)) return found;
  return point->Unadvise(cookie);
}
