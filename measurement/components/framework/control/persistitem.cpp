// persistitem.cpp - writing and checking the class tags around a persisted item
#include <cstdint>
#include <cstring>
#include <string>

#include "com/stream.h"
#include "qzframework/persist/qzPersistItem.h"

namespace {

// Frames a persisted item in a stream between two copies of a class tag, so that loading notices
// when another class was stored there or when the item's reading did not end at the closing tag.
// SaveFramed and LoadFramed build the same tag with MakeTag and run the item's call between the
// two tags, with whatever it throws turned into a status. The stream holds tag, item, tag, and
// must be read in that order.
constexpr unsigned kComparedTagBytes = 15;

// Runs the item; a thrown status is its result, anything else thrown gives otherFailure.
HRESULT RunItem(HRESULT (*call)(void*), void* context, HRESULT otherFailure) {
  try {
    return call(context);
  } catch (std::int32_t status) {
    return status;
  } catch (...) {
    return otherFailure;
  }
}

}  // namespace

void CqzPersistItem::MakeTag(const char* typeName, char (&tag)[kTagSize], const char* prefix) {
  const std::string decorated = std::string(prefix) + typeName + "@@";
  std::memset(tag, 0, kTagSize);
  // At most 15 bytes are copied and the rest stays zero: prefix "P" with "Abc" gives "PAbc@@" and
  // then zeros, while longer names agreeing in their first 15 decorated bytes share a tag.
  std::memcpy(tag, decorated.data(), decorated.size() < kComparedTagBytes ? decorated.size() : kComparedTagBytes);
}

HRESULT CqzPersistItem::SaveFramed(IStream* stream, const char* typeName, ItemCall call, void* context,
                                   const char* prefix) {
  char tag[kTagSize];
  MakeTag(typeName, tag, prefix);
  HRESULT result = com::WriteAll(stream, tag, kTagSize);
  if (FAILED(result)) return result;
  result = RunItem(call, context, kUnknownFailure);
  if (FAILED(result)) return result;
  return com::WriteAll(stream, tag, kTagSize);
}

HRESULT CqzPersistItem::LoadFramed(IStream* stream, const char* typeName, ItemCall call, void* context,
                                   const char* prefix) {
  char expected[kTagSize];
  MakeTag(typeName, expected, prefix);
  char read[kTagSize];
  HRESULT result = com::ReadAll(stream, read, kTagSize);
  if (FAILED(result)) return result;
  // Only the first 15 bytes count here; the closing tag must match over its full size, zero fill
  // included.
  if (std::memcmp(read, expected, kComparedTagBytes) != 0) return kDocfileCorrupt;
  result = RunItem(call, context, kDocfileCorrupt);
  if (FAILED(result)) return result;
  result = com::ReadAll(stream, read, kTagSize);
  if (FAILED(result)) return result;
  if (std::memcmp(read, expected, kTagSize) != 0) return kDocfileCorrupt;
  return result;
}
