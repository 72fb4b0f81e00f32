// ccombstr.h - CComBSTR, a BSTR owned by its holder
#pragma once

#include <string_view>

#include "com/bstr.h"

class CComBSTR {
 public:
  CComBSTR() = default;
  explicit CComBSTR(LPCOLESTR text);
  explicit CComBSTR(std::string_view utf8);
  CComBSTR(const CComBSTR& other);
  CComBSTR(CComBSTR&& other) noexcept;
  CComBSTR& operator=(CComBSTR other) noexcept;
  ~CComBSTR();

  operator BSTR() const { return m_str; }  // NOLINT(google-explicit-constructor)
  // For out parameters: frees the held text first.
  BSTR* operator&();
  UINT Length() const;
  // E_OUTOFMEMORY when the longer text cannot be made; the old text stays.
  HRESULT Append(LPCOLESTR text, UINT length);
  HRESULT Append(const CComBSTR& text);
  void Empty();
  BSTR Copy() const;
  BSTR Detach();
  void Attach(BSTR text);

  BSTR m_str = nullptr;
};

bool operator==(const CComBSTR& left, const CComBSTR& right);
