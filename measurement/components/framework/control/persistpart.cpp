// persistpart.cpp - stream-only parts inside the class tags of their most derived classes
#include "qzframework/persist/qzPersistPart.h"

#include <cxxabi.h>
#include <cstdlib>

#include "qzframework/persist/qzMeasurePersist.h"
#include "qzframework/persist/qzPersistItem.h"

namespace {

// Gives a stream-only part the framed item's calls.
struct PartCalls {
  IqzMeasurePersist& part;
  // The part's calls take neither the flag nor the number, so both are dropped here.
  HRESULT PersistSave(IStream* stream, BOOL, long) { return part.PersistSave(stream); }
  HRESULT PersistLoad(IStream* stream, long) { return part.PersistLoad(stream); }
};

}  // namespace

// Falls back to the raw name when demangling fails. The scope search starts at the first "<" and
// goes backwards, so scopes inside template arguments survive: a::B<c::D> gives B<c::D>.
std::string QzClassNameOf(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangled buffer comes from malloc and belongs to the caller; after a failure it is null,
  // which free accepts.
  std::free(demangled);
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

HRESULT QzSavePart(IStream* stream, IqzMeasurePersist& part, const char* typeName) {
  PartCalls calls{part};
  return CqzPersistItem::Save(stream, FALSE, 0, calls, typeName);
}

HRESULT QzLoadPart(IStream* stream, IqzMeasurePersist& part, const char* typeName) {
  PartCalls calls{part};
  return CqzPersistItem::Load(stream, 0, calls, typeName);
}

HRESULT QzSavePart(IStream* stream, IqzMeasurePersist& part) {
  // typeid looks through the reference to the object's dynamic class, so a part must be loaded
  // into an object of the class that saved it.
  return QzSavePart(stream, part, QzClassNameOf(typeid(part)).c_str());
}

HRESULT QzLoadPart(IStream* stream, IqzMeasurePersist& part) {
  return QzLoadPart(stream, part, QzClassNameOf(typeid(part)).c_str());
}
