// ccombstr.cpp - CComBSTR's copies, appends and hand-overs
#include "atllite/ccombstr.h"

#include <string>
#include <utility>

// Owns one BSTR, or null, and frees it when it is replaced or the holder dies. Copies allocate a
// string of their own, while moves, Detach and Attach pass the pointer on without allocating.
// Changes of the held string go through Empty and Attach, or a swap.
CComBSTR::CComBSTR(LPCOLESTR text) : m_str(SysAllocString(text)) {}

CComBSTR::CComBSTR(std::string_view utf8) : m_str(com::BstrFromUtf8(utf8)) {}

CComBSTR::CComBSTR(const CComBSTR& other) : m_str(other.Copy()) {}

CComBSTR::CComBSTR(CComBSTR&& other) noexcept : m_str(std::exchange(other.m_str, nullptr)) {}

// The argument is already a copy or a moved value, so swapping suffices, self-assignment works and
// the old string dies with the argument.
CComBSTR& CComBSTR::operator=(CComBSTR other) noexcept {
  std::swap(m_str, other.m_str);
  return *this;
}

CComBSTR::~CComBSTR() { Empty(); }

// Frees the held string first, since a callee writing through the pointer would otherwise leak it.
BSTR* CComBSTR::operator&() {
  Empty();
  return &m_str;
}

UINT CComBSTR::Length() const { return SysStringLen(m_str); }

HRESULT CComBSTR::Append(LPCOLESTR text, UINT length) {
  if (!text && length > 0) return E_POINTER;
  // The joined text is built before Attach frees m_str, so a string can be appended to itself, and
  // a failed allocation leaves the old text in place.
  std::u16string joined(com::View(m_str));
  if (length > 0) joined.append(text, length);
  BSTR longer = SysAllocStringLen(joined.data(), static_cast<UINT>(joined.size()));
  if (!longer) return E_OUTOFMEMORY;
  Attach(longer);
  return S_OK;
}

HRESULT CComBSTR::Append(const CComBSTR& text) { return Append(text.m_str, text.Length()); }

void CComBSTR::Empty() { SysFreeString(std::exchange(m_str, nullptr)); }

// Copies by length, not up to the first null character, so embedded nulls survive.
BSTR CComBSTR::Copy() const { return m_str ? SysAllocStringLen(m_str, Length()) : nullptr; }

BSTR CComBSTR::Detach() { return std::exchange(m_str, nullptr); }

// Takes ownership: the caller must not free the text afterwards.
void CComBSTR::Attach(BSTR text) {
  Empty();
  m_str = text;
}

bool operator==(const CComBSTR& left, const CComBSTR& right) { return com::View(left.m_str) == com::View(right.m_str); }
