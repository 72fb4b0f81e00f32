// qzPersistPart.h - a stream-only persisted part (IqzMeasurePersist) framed by the class tag of
// its most derived class, so that a record of another class is refused
#pragma once

#include <string>
#include <typeinfo>

#include "com/comtypes.h"

class IqzMeasurePersist;
struct IStream;

// The class name without namespaces, e.g. "CqzGLDrawWindow" for NqzTools::CqzGLDrawWindow.
std::string QzClassNameOf(const std::type_info& type);
HRESULT QzSavePart(IStream* stream, IqzMeasurePersist& part);
// CqzPersistItem::kDocfileCorrupt when the record's tag is another class's.
HRESULT QzLoadPart(IStream* stream, IqzMeasurePersist& part);
// The same under a tag of the given class name, e.g. "CqzSPECJITDataFormatter".
HRESULT QzSavePart(IStream* stream, IqzMeasurePersist& part, const char* typeName);
HRESULT QzLoadPart(IStream* stream, IqzMeasurePersist& part, const char* typeName);
