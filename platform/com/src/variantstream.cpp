// variantstream.cpp - writing and reading variants in their persisted form
#include <cstring>

#include "com/stream.h"

namespace com {
namespace {

// Little-endian on every machine this runs on; the value bytes are copied as they lie.
constexpr std::uint32_t kMaxTextBytes = 1u << 20;

// The size of the value in the stream. The -1 marks types without a fixed size; VT_BSTR gets it as
// well, so callers test for that type separately.
std::size_t ValueSize(VARTYPE vt) {
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL: return 0;
    case VT_UI1: return 1;
    case VT_I2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_R8: return 8;
    default: return static_cast<std::size_t>(-1);
  }
}

// The bytes between the stream's position and its end.
HRESULT Remaining(IStream* stream, std::uint64_t& remaining) {
  ULARGE_INTEGER here{}, end{};
  HRESULT result = stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &here);
  if (SUCCEEDED(result)) result = stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, &end);
  if (FAILED(result)) return result;
  // Measuring moved the stream to its end, and the caller's next read must continue where it was.
  result = stream->Seek(LARGE_INTEGER{static_cast<LONGLONG>(here.QuadPart)}, STREAM_SEEK_SET,
                        nullptr);
  // A position beyond the end counts as nothing left instead of wrapping to a huge number.
  remaining = end.QuadPart > here.QuadPart ? end.QuadPart - here.QuadPart : 0;
  return result;
}

}  // namespace

// A stream may succeed after taking fewer bytes, which is turned into an error here.
HRESULT WriteAll(IStream* stream, const void* bytes, ULONG size) {
  ULONG written = 0;
  HRESULT result = stream->Write(bytes, size, &written);
  return FAILED(result) ? result : (written == size ? S_OK : STG_E_MEDIUMFULL);
}

// Likewise a short read is a failure, so callers can rely on a full buffer after success.
HRESULT ReadAll(IStream* stream, void* bytes, ULONG size) {
  ULONG read = 0;
  HRESULT result = stream->Read(bytes, size, &read);
  return FAILED(result) ? result : (read == size ? S_OK : E_FAIL);
}

// Writes a four-byte count and then the text with its terminator. "ab" has count 6, an empty
// string 2 and a null BSTR 0, which keeps the last two apart.
HRESULT WriteText(IStream* stream, BSTR text) {
  std::uint32_t bytes = text ? SysStringByteLen(text) + 2 : 0;
  HRESULT result = WriteAll(stream, &bytes, sizeof bytes);
  if (SUCCEEDED(result) && bytes) result = WriteAll(stream, text, bytes);
  return result;
}

HRESULT ReadText(IStream* stream, BSTR& text) {
  std::uint32_t bytes = 0;
  HRESULT result = ReadAll(stream, &bytes, sizeof bytes);
  if (FAILED(result)) return result;
  text = nullptr;
  if (bytes == 0) return S_OK;
  std::uint64_t remaining = 0;
  result = Remaining(stream, remaining);
  if (FAILED(result)) return result;
  // Checked before allocating, so a damaged count cannot ask for more than the stream holds. An
  // even count other than 0 is at least 2, which keeps the length below from wrapping.
  if (bytes % 2 != 0 || bytes > kMaxTextBytes || bytes > remaining) return E_FAIL;
  // The count includes the terminator, which the BSTR supplies itself.
  text = SysAllocStringLen(nullptr, bytes / 2 - 1);
  if (!text) return E_OUTOFMEMORY;
  result = ReadAll(stream, text, bytes - 2);
  OLECHAR terminator = 0;
  // Reading the terminator leaves the stream at the start of the next item.
  if (SUCCEEDED(result)) result = ReadAll(stream, &terminator, sizeof terminator);
  if (FAILED(result)) {
    SysFreeString(text);
    text = nullptr;
  }
  return result;
}

HRESULT WriteVariantToStream(IStream* stream, const VARIANT& variant) {
  if (!stream) return E_POINTER;
  std::size_t size = ValueSize(variant.vt);
  // Unsupported types are refused before the tag is written, so the stream gets no partial record.
  if (variant.vt != VT_BSTR && size == static_cast<std::size_t>(-1)) return DISP_E_BADVARTYPE;
  HRESULT result = WriteAll(stream, &variant.vt, sizeof variant.vt);
  if (FAILED(result)) return result;
  // The members of the union share one address, so bVal is where the value starts whatever its
  // type.
  if (variant.vt != VT_BSTR) return WriteAll(stream, &variant.bVal, static_cast<ULONG>(size));
  return WriteText(stream, variant.bstrVal);
}

HRESULT ReadVariantFromStream(IStream* stream, VARIANT* variant) {
  if (!stream || !variant) return E_POINTER;
  VARTYPE vt = VT_EMPTY;
  HRESULT result = ReadAll(stream, &vt, sizeof vt);
  if (FAILED(result)) return result;
  std::size_t size = ValueSize(vt);
  if (vt != VT_BSTR && size == static_cast<std::size_t>(-1)) return DISP_E_BADVARTYPE;
  // Reading into a local keeps the caller's variant unchanged until everything has arrived.
  VARIANT read;
  VariantInit(&read);
  if (vt == VT_BSTR)
    result = ReadText(stream, read.bstrVal);
  else
    result = ReadAll(stream, &read.bVal, static_cast<ULONG>(size));
  if (FAILED(result)) return result;
  // The tag is set only after the value was read in full.
  read.vt = vt;
  VariantClear(variant);
  *variant = read;
  return S_OK;
}

}  // namespace com
