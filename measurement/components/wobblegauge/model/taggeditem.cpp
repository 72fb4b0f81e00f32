// taggeditem.cpp - stream-only parts inside the framework's class tags
#include "wobblegauge/qzSPECJITTaggedItem.h"

namespace {

// Gives a stream-only part the framed item's calls.
struct PartCalls {
  IqzMeasurePersist& part;
  HRESULT PersistSave(IStream* stream, BOOL, long) { return part.PersistSave(stream); }
  HRESULT PersistLoad(IStream* stream, long) { return part.PersistLoad(stream); }
};

}  // namespace

namespace NqzSPECJIT {

HRESULT SaveTagged(IStream* stream, IqzMeasurePersist& part, const char* typeName) {
  PartCalls calls{part};
  return CqzPersistItem::Save(stream, FALSE, 0, calls, typeName);
}

HRESULT LoadTagged(IStream* stream, IqzMeasurePersist& part, const char* typeName) {
  PartCalls calls{part};
  return CqzPersistItem::Load(stream, 0, calls, typeName);
}

}  // namespace NqzSPECJIT
