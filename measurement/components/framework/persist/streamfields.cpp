// streamfields.cpp - little-endian record fields on a stream, with counts checked before use
#include "qzframework/persist/qzStreamFields.h"

#include "com/bstr.h"
#include "com/stream.h"

namespace NqzPersist {

HRESULT WriteBytes(IStream* stream, const void* bytes, std::uint32_t size) {
  return com::WriteAll(stream, bytes, size);
}

HRESULT ReadBytes(IStream* stream, void* bytes, std::uint32_t size) {
  return com::ReadAll(stream, bytes, size);
}

HRESULT WriteBool(IStream* stream, bool value) {
  const std::uint8_t byte = value ? 1 : 0;
  return WriteBytes(stream, &byte, 1);
}

HRESULT ReadBool(IStream* stream, bool& value) {
  std::uint8_t byte = 0;
  const HRESULT result = ReadBytes(stream, &byte, 1);
  if (SUCCEEDED(result)) value = byte != 0;
  return result;
}

HRESULT BytesLeft(IStream* stream, std::uint64_t& left) {
  ULARGE_INTEGER position{};
  HRESULT result = stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &position);
  if (FAILED(result)) return result;
  STATSTG stat{};
  result = stream->Stat(&stat, STATFLAG_NONAME);
  if (FAILED(result)) return result;
  left = stat.cbSize.QuadPart > position.QuadPart ? stat.cbSize.QuadPart - position.QuadPart : 0;
  return S_OK;
}

HRESULT CheckCountFits(IStream* stream, std::uint64_t count, std::uint64_t elementSize) {
  std::uint64_t left = 0;
  const HRESULT result = BytesLeft(stream, left);
  if (FAILED(result)) return result;
  if (elementSize != 0 && count > left / elementSize) return kDocfileCorrupt;
  return S_OK;
}

HRESULT WriteName(IStream* stream, const std::string& name) {
  if (name.empty()) return Write(stream, std::uint32_t{0});
  const std::u16string text = com::Utf16FromUtf8(name);
  const auto bytes = static_cast<std::uint32_t>((text.size() + 1) * sizeof(char16_t));
  HRESULT result = Write(stream, bytes);
  if (SUCCEEDED(result)) result = WriteBytes(stream, text.c_str(), bytes);
  return result;
}

HRESULT ReadName(IStream* stream, std::string& name) {
  std::uint32_t bytes = 0;
  HRESULT result = Read(stream, bytes);
  if (FAILED(result)) return result;
  if (bytes == 0) {
    name.clear();
    return S_OK;
  }
  if (bytes % 2 != 0) return kDocfileCorrupt;
  result = CheckCountFits(stream, bytes, 1);
  if (FAILED(result)) return result;
  std::u16string text(bytes / 2, u'\0');
  result = ReadBytes(stream, text.data(), bytes);
  if (FAILED(result)) return result;
  // The terminating zero character, and anything a foreign writer put after an embedded one.
  const std::size_t end = text.find(u'\0');
  if (end != std::u16string::npos) text.resize(end);
  name = com::Utf8FromUtf16(text);
  return S_OK;
}

}  // namespace NqzPersist
