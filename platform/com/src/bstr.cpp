// bstr.cpp - allocation of length-prefixed strings
#include "com/bstr.h"

#include <cstdint>
#include <cstring>

#include "com/memory.h"

namespace {

constexpr std::size_t kPrefix = sizeof(std::uint32_t);
// Byte counts are 32-bit; keep a margin for the prefix and the terminator.
constexpr std::size_t kMaxBytes = 0x7FFFFFF0;

std::uint32_t* Prefix(BSTR text) { return reinterpret_cast<std::uint32_t*>(text) - 1; }

BSTR AllocateBytes(const void* bytes, std::size_t byteCount) {
  if (byteCount > kMaxBytes) return nullptr;
  auto* block = static_cast<char*>(CoTaskMemAlloc(kPrefix + byteCount + sizeof(OLECHAR) + 1));
  if (!block) return nullptr;
  std::uint32_t count = static_cast<std::uint32_t>(byteCount);
  std::memcpy(block, &count, kPrefix);
  if (bytes)
    std::memcpy(block + kPrefix, bytes, byteCount);
  else
    std::memset(block + kPrefix, 0, byteCount);
  // A zero character after the text, also when the byte count is odd.
  std::memset(block + kPrefix + byteCount, 0, sizeof(OLECHAR) + 1);
  return reinterpret_cast<BSTR>(block + kPrefix);
}

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, static_cast<UINT>(std::char_traits<OLECHAR>::length(text)));
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  return AllocateBytes(text, std::size_t{length} * sizeof(OLECHAR));
}

BSTR SysAllocStringByteLen(const char* bytes, UINT length) { return AllocateBytes(bytes, length); }

void SysFreeString(BSTR text) {
  if (text) CoTaskMemFree(Prefix(text));
}

UINT SysStringLen(BSTR text) { return text ? *Prefix(text) / sizeof(OLECHAR) : 0; }

UINT SysStringByteLen(BSTR text) { return text ? *Prefix(text) : 0; }

namespace com {

BSTR BstrFromUtf8(std::string_view text) {
  std::u16string wide = Utf16FromUtf8(text);
  return AllocateBytes(wide.data(), wide.size() * sizeof(OLECHAR));
}

std::string Utf8FromBstr(BSTR text) { return Utf8FromUtf16(View(text)); }

std::u16string_view View(BSTR text) { return {text ? text : u"", SysStringLen(text)}; }

}  // namespace com
