// varianttext.cpp - trace texts of automation values: a variant type's name and a value's text
#include "mdimeasurement/qzVariantText.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

struct TypeName {
  VARTYPE type;
  const char* name;
};

// The types with a standard name, in ascending order; modifier bits have none.
constexpr TypeName kTypeNames[] = {
    {0, "VT_EMPTY"},     {1, "VT_NULL"},           {2, "VT_I2"},          {3, "VT_I4"},
    {4, "VT_R4"},        {5, "VT_R8"},             {6, "VT_CY"},          {7, "VT_DATE"},
    {8, "VT_BSTR"},      {9, "VT_DISPATCH"},       {10, "VT_ERROR"},      {11, "VT_BOOL"},
    {12, "VT_VARIANT"},  {13, "VT_UNKNOWN"},       {16, "VT_I1"},         {17, "VT_UI1"},
    {18, "VT_UI2"},      {19, "VT_UI4"},           {20, "VT_I8"},         {21, "VT_UI8"},
    {22, "VT_INT"},      {23, "VT_UINT"},          {24, "VT_VOID"},       {25, "VT_HRESULT"},
    {26, "VT_PTR"},      {27, "VT_SAFEARRAY"},     {28, "VT_CARRAY"},     {29, "VT_USERDEFINED"},
    {30, "VT_LPSTR"},    {31, "VT_LPWSTR"},        {64, "VT_FILETIME"},   {65, "VT_BLOB"},
    {66, "VT_STREAM"},   {67, "VT_STORAGE"},       {68, "VT_STREAMED_OBJECT"},
    {69, "VT_STORED_OBJECT"}, {70, "VT_BLOB_OBJECT"}, {71, "VT_CF"},   {72, "VT_CLSID"},
};

char unknownName[32];
char valueText[256];

// The value field's first bytes as the given type.
template <class T>
T FieldAs(const VARIANT& value) {
  T field;
  std::memcpy(&field, &value.dblVal, sizeof field);
  return field;
}

}  // namespace

const char* VarTypeName(VARTYPE type) {
  for (const TypeName& entry : kTypeNames)
    if (entry.type == type) return entry.name;
  std::snprintf(unknownName, sizeof unknownName, "Unknown (%u)", static_cast<unsigned>(type));
  return unknownName;
}

const char* VariantValueText(const VARIANT& value) {
  switch (value.vt) {
    case 0:
    case 24:
      std::snprintf(valueText, sizeof valueText, "(empty)");
      break;
    case 1:
      std::snprintf(valueText, sizeof valueText, "(null)");
      break;
    case 2:
      std::snprintf(valueText, sizeof valueText, "%d", value.iVal);
      break;
    case 3:
      std::snprintf(valueText, sizeof valueText, "%ld", static_cast<long>(value.lVal));
      break;
    case 4:
      std::snprintf(valueText, sizeof valueText, "%.2f", static_cast<double>(value.fltVal));
      break;
    case 5:
      std::snprintf(valueText, sizeof valueText, "%.2f", value.dblVal);
      break;
    case 6:
    case 20:
    case 21:
      std::snprintf(valueText, sizeof valueText, "%" PRId64, FieldAs<std::int64_t>(value));
      break;
    case 7:
      std::snprintf(valueText, sizeof valueText, "(date)");
      break;
    case 8:
      // The text itself: the progress event's status text is traced this way.
      std::snprintf(valueText, sizeof valueText, "%s", com::Utf8FromBstr(value.bstrVal).c_str());
      break;
    case 9:
    case 13:
      std::snprintf(valueText, sizeof valueText, "%p", static_cast<void*>(value.punkVal));
      break;
    case 10:
    case 25:
    case 71:
      std::snprintf(valueText, sizeof valueText, "%8.8X", static_cast<unsigned>(value.scode));
      break;
    case 11:
      std::snprintf(valueText, sizeof valueText, "%s", value.boolVal != 0 ? "TRUE" : "FALSE");
      break;
    case 16:
      std::snprintf(valueText, sizeof valueText, "%d", static_cast<int>(FieldAs<std::int8_t>(value)));
      break;
    case 17:
      std::snprintf(valueText, sizeof valueText, "%u", static_cast<unsigned>(value.bVal));
      break;
    case 18:
      std::snprintf(valueText, sizeof valueText, "%u", static_cast<unsigned>(FieldAs<std::uint16_t>(value)));
      break;
    case 19:
      std::snprintf(valueText, sizeof valueText, "%u", static_cast<unsigned>(FieldAs<std::uint32_t>(value)));
      break;
    case 65:
    case 66:
    case 67:
    case 68:
    case 69:
    case 70:
      std::snprintf(valueText, sizeof valueText, "(Binary data)");
      break;
    default:
      break;
  }
  return valueText;
}
