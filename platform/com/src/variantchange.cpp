// variantchange.cpp - converting a variant between numbers, booleans and text
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "com/variant.h"

namespace {

// Converts between six types by way of a common form: a double for numeric and boolean targets,
// text for VT_BSTR. VariantChangeType checks both types, Convert builds the result in a separate
// variant through SourceNumber or SourceText, and only a finished result replaces the destination.
// A failed conversion thus leaves the destination untouched.
bool IsConvertible(VARTYPE vt) {
  return vt == VT_I2 || vt == VT_I4 || vt == VT_R4 || vt == VT_R8 || vt == VT_BOOL ||
         vt == VT_BSTR;
}

std::string Trimmed(std::string text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

// The word must be given in lower case, because only the text is folded.
bool EqualsIgnoringCase(const std::string& text, const char* word) {
  std::size_t i = 0;
  for (; i < text.size() && word[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  // Both must end together: "tru" runs out while the word still has its e, so it does not match.
  return i == text.size() && !word[i];
}

HRESULT ParseNumber(BSTR text, bool acceptWords, double& number) {
  std::string trimmed = Trimmed(com::Utf8FromBstr(text));
  // True is -1 here, the same number SourceNumber gives for a VT_BOOL.
  if (acceptWords && EqualsIgnoringCase(trimmed, "true")) return number = -1, S_OK;
  if (acceptWords && EqualsIgnoringCase(trimmed, "false")) return number = 0, S_OK;
  // Without this, strtod would stop where it started, which is also the end of an empty text, and
  // blank input would read as 0.
  if (trimmed.empty()) return DISP_E_TYPEMISMATCH;
  char* end = nullptr;
  number = std::strtod(trimmed.c_str(), &end);
  // The whole text has to be used up: "12 " passes because it was trimmed, "12x" does not.
  if (end != trimmed.c_str() + trimmed.size() || std::isnan(number)) return DISP_E_TYPEMISMATCH;
  // A number too large for a double, such as "1e999", arrives as infinity.
  return std::isinf(number) ? DISP_E_OVERFLOW : S_OK;
}

// The source as a number.
HRESULT SourceNumber(const VARIANT& source, bool targetIsBool, double& number) {
  switch (source.vt) {
    case VT_EMPTY: number = 0; return S_OK;
    case VT_I2: number = source.iVal; return S_OK;
    case VT_I4: number = source.lVal; return S_OK;
    case VT_R4: number = source.fltVal; return S_OK;
    case VT_R8: number = source.dblVal; return S_OK;
    case VT_BOOL: number = source.boolVal ? -1 : 0; return S_OK;
    case VT_BSTR: return ParseNumber(source.bstrVal, targetIsBool, number);
    default: return DISP_E_BADVARTYPE;
  }
}

// Writes numbers as text; a VT_BSTR source does not come here, since Convert copies it directly.
HRESULT SourceText(const VARIANT& source, USHORT flags, std::string& text) {
  char buffer[64];
  switch (source.vt) {
    case VT_EMPTY: text.clear(); return S_OK;
    case VT_I2: std::snprintf(buffer, sizeof buffer, "%d", source.iVal); break;
    case VT_I4: std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(source.lVal)); break;
    case VT_R4: std::snprintf(buffer, sizeof buffer, "%.7G", source.fltVal); break;
    // Fifteen digits hide binary rounding, so 0.1 prints as 0.1, and very large values take an
    // exponent, as in 1E+20.
    case VT_R8: std::snprintf(buffer, sizeof buffer, "%.15G", source.dblVal); break;
    case VT_BOOL:
      if (flags & VARIANT_ALPHABOOL)
        std::snprintf(buffer, sizeof buffer, "%s", source.boolVal ? "True" : "False");
      else
        std::snprintf(buffer, sizeof buffer, "%d", source.boolVal ? -1 : 0);
      break;
    default: return DISP_E_BADVARTYPE;
  }
  text = buffer;
  return S_OK;
}

// Rounds first and checks the range afterwards. In the default rounding mode ties go to the even
// number, so 2.5 gives 2 and 3.5 gives 4, while 32767.5 rounds to 32768 and overflows a VT_I2.
HRESULT ToInteger(double number, double lowest, double highest, LONG& out) {
  double rounded = std::nearbyint(number);
  // Written as a negation so that NaN, for which both comparisons are false, is refused before the
  // cast.
  if (!(rounded >= lowest && rounded <= highest)) return DISP_E_OVERFLOW;
  out = static_cast<LONG>(rounded);
  return S_OK;
}

// The result gets its tag last, so after a failure it is still VT_EMPTY and the caller has nothing
// to free.
HRESULT Convert(const VARIANT& source, USHORT flags, VARTYPE vt, VARIANT& result) {
  VariantInit(&result);
  if (vt == VT_BSTR) {
    if (source.vt == VT_BSTR) {
      result.bstrVal = SysAllocStringLen(source.bstrVal, SysStringLen(source.bstrVal));
      // A null result is an error only if there was text to copy; a null BSTR counts as an empty
      // string.
      if (!result.bstrVal && source.bstrVal) return E_OUTOFMEMORY;
    } else {
      std::string text;
      HRESULT made = SourceText(source, flags, text);
      if (FAILED(made)) return made;
      result.bstrVal = com::BstrFromUtf8(text);
      if (!result.bstrVal) return E_OUTOFMEMORY;
    }
    result.vt = VT_BSTR;
    return S_OK;
  }
  double number = 0;
  // The words true and false are accepted for a VT_BOOL target only; for VT_I4 the text "true" is
  // a type mismatch.
  HRESULT read = SourceNumber(source, vt == VT_BOOL, number);
  if (FAILED(read)) return read;
  LONG whole = 0;
  HRESULT converted = S_OK;
  switch (vt) {
    case VT_I2:
      converted = ToInteger(number, -32768, 32767, whole);
      result.iVal = static_cast<SHORT>(whole);
      break;
    case VT_I4:
      converted = ToInteger(number, -2147483648.0, 2147483647.0, whole);
      result.lVal = whole;
      break;
    case VT_R4:
      // Infinity is caught here too, while a NaN passes through to the float.
      if (std::fabs(number) > FLT_MAX) converted = DISP_E_OVERFLOW;
      result.fltVal = static_cast<FLOAT>(number);
      break;
    case VT_R8: result.dblVal = number; break;
    case VT_BOOL: result.boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
  }
  if (FAILED(converted)) return converted;
  result.vt = vt;
  return S_OK;
}

}  // namespace

HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, USHORT flags, VARTYPE vt) {
  if (!destination || !source) return E_INVALIDARG;
  if (!IsConvertible(vt)) return DISP_E_BADVARTYPE;
  // VT_EMPTY is allowed as a source, giving 0, false or empty text, but not as a target.
  if (source->vt != VT_EMPTY && !IsConvertible(source->vt)) return DISP_E_BADVARTYPE;
  VARIANT result;
  HRESULT converted = Convert(*source, flags, vt, result);
  if (FAILED(converted)) return converted;
  // The source is read completely before the destination, which may be the source, is cleared.
  VariantClear(destination);
  *destination = result;
  return S_OK;
}
