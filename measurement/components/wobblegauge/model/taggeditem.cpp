// taggeditem.cpp - stream-only parts inside the framework's class tags
#include "qzframework/persist/qzPersistPart.h"
#include "wobblegauge/qzSPECJITTaggedItem.h"

namespace NqzSPECJIT {

HRESULT SaveTagged(IStream* stream, IqzMeasurePersist& part, const char* typeName) {
  return QzSavePart(stream, part, typeName);
}

HRESULT LoadTagged(IStream* stream, IqzMeasurePersist& part, const char* typeName) {
  return QzLoadPart(stream, part, typeName);
}

}  // namespace NqzSPECJIT
