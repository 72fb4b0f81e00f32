// variant.h - VARIANT with the VT_ numbers, its copy, clearing and type changes, and variants made
// of a number or a reference
#pragma once

#include "com/bstr.h"
#include "com/unknown.h"

using VARTYPE = USHORT;
using VARIANT_BOOL = SHORT;
using FLOAT = float;
using DOUBLE = double;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  // Types a type description may name that no variant here holds.
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_UI1 = 17,
  // Further types only type descriptions name.
  VT_I1 = 16,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  VT_PTR = 26,
  VT_USERDEFINED = 29,
  VT_ARRAY = 0x2000,
  // The variant holds a pointer to a value of the type in the low bits, which it does not own.
  VT_BYREF = 0x4000,
};

struct SAFEARRAY;

struct VARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  union {
    BYTE bVal;
    SHORT iVal;
    LONG lVal;
    FLOAT fltVal;
    DOUBLE dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    SAFEARRAY* parray;
    void* byref;
  };
};

void VariantInit(VARIANT* variant);
// Frees what the variant owns (its BSTR, array or reference) and makes it VT_EMPTY.
HRESULT VariantClear(VARIANT* variant);
// A deep copy: new BSTR and array, one more reference of an interface.
HRESULT VariantCopy(VARIANT* destination, const VARIANT* source);

// Writes booleans as "True" and "False" instead of "-1" and "0".
constexpr USHORT VARIANT_ALPHABOOL = 0x2;

// Converts between VT_EMPTY (as source), VT_I2, VT_I4, VT_R4, VT_R8, VT_BOOL and VT_BSTR;
// destination may be the source. Numbers round half to even into integers; a value out of the
// target's range gives DISP_E_OVERFLOW, a text that is not a number DISP_E_TYPEMISMATCH, other
// types DISP_E_BADVARTYPE. VT_R8 becomes text by one fixed rule: up to 15 significant digits,
// exponent form (1E+20) where printf's %G uses it.
HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, USHORT flags, VARTYPE vt);

namespace com {

// Variants of a 16-bit and a 32-bit number, a double, a flag (VARIANT_TRUE or VARIANT_FALSE),
// and of a reference (VT_BYREF with the type) to a value the caller keeps and the callee may write.
VARIANT ShortVariant(SHORT value);
VARIANT LongVariant(LONG value);
VARIANT DoubleVariant(double value);
VARIANT FlagVariant(bool value);
VARIANT RefVariant(VARTYPE vt, void* pointer);

}  // namespace com
