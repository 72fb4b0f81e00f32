// qzStreamFields.h - little-endian fields of a persisted record read from and written to a
// stream one by one, with counts from outside checked against the bytes the stream still holds
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "com/comtypes.h"

struct IStream;

namespace NqzPersist {

constexpr HRESULT kDocfileCorrupt = static_cast<HRESULT>(0x80030109u);

HRESULT WriteBytes(IStream* stream, const void* bytes, std::uint32_t size);
HRESULT ReadBytes(IStream* stream, void* bytes, std::uint32_t size);

// The host is little-endian, as the records are: a value's bytes are its record bytes.
template <class T>
HRESULT Write(IStream* stream, const T& value) {
  return WriteBytes(stream, &value, sizeof value);
}
template <class T>
HRESULT Read(IStream* stream, T& value) {
  return ReadBytes(stream, &value, sizeof value);
}
// One byte, 0 or 1 when written; any non-zero byte reads as true.
HRESULT WriteBool(IStream* stream, bool value);
HRESULT ReadBool(IStream* stream, bool& value);

// Fields one after the other, bools as WriteBool and ReadBool have them, up to the first that
// fails; its status, else the last one's.
//   HRESULT result = NqzPersist::WriteFields(stream, colour_, logScale_, threshold_);
inline HRESULT WriteField(IStream* stream, bool value) { return WriteBool(stream, value); }
template <class T>
HRESULT WriteField(IStream* stream, const T& value) {
  return Write(stream, value);
}
inline HRESULT ReadField(IStream* stream, bool& value) { return ReadBool(stream, value); }
template <class T>
HRESULT ReadField(IStream* stream, T& value) {
  return Read(stream, value);
}
template <class... T>
HRESULT WriteFields(IStream* stream, const T&... values) {
  HRESULT result = S_OK;
  (void)(SUCCEEDED(result = WriteField(stream, values)) && ...);
  return result;
}
template <class... T>
HRESULT ReadFields(IStream* stream, T&... values) {
  HRESULT result = S_OK;
  (void)(SUCCEEDED(result = ReadField(stream, values)) && ...);
  return result;
}

// A field of value's type (by default the subject's own) read into a subject, which takes it,
// converted to its type, only when it was read; so observers hear of a change.
template <class Subject, class T = std::remove_cvref_t<decltype(std::declval<Subject&>().Value())>>
HRESULT ReadInto(IStream* stream, Subject& subject, T value = T{}) {
  const HRESULT result = ReadField(stream, value);
  if (SUCCEEDED(result)) subject.SetValue(static_cast<std::remove_cvref_t<decltype(subject.Value())>>(value));
  return result;
}

// The bytes between the stream's position and its end.
HRESULT BytesLeft(IStream* stream, std::uint64_t& left);
// kDocfileCorrupt unless count elements of elementSize bytes each fit into what is left.
HRESULT CheckCountFits(IStream* stream, std::uint64_t count, std::uint64_t elementSize);

// A name as a BSTR record: a 32-bit byte count including the terminating zero character, then
// the UTF-16 text; count 0 for an empty name. Names are kept as UTF-8. A count that is odd or
// longer than what is left is refused with kDocfileCorrupt before anything is allocated.
HRESULT WriteName(IStream* stream, const std::string& name);
HRESULT ReadName(IStream* stream, std::string& name);

}  // namespace NqzPersist
