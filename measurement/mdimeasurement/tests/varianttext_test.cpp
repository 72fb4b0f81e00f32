// varianttext_test.cpp - the trace texts of variant types and values
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "com/bstr.h"
#include "mdimeasurement/qzVariantText.h"

namespace {

// The cases sit on the edges of the gaps in the numbering, such as 13 and 16 around the unnamed 14
// and 15. Flag bits are not stripped: 8195 is VT_ARRAY (0x2000) plus 3 and 0x4003 is VT_BYREF plus
// 3, and both give their whole number instead of the name of type 3.
TEST(VarTypeNameTest, NamedTypesGiveTheirStandardNameAndOthersTheirNumber) {
  const struct {
    VARTYPE type;
    const char* name;
  } cases[] = {
      {0, "VT_EMPTY"},        {8, "VT_BSTR"},          {13, "VT_UNKNOWN"},     {14, "Unknown (14)"},
      {15, "Unknown (15)"},   {16, "VT_I1"},           {31, "VT_LPWSTR"},      {32, "Unknown (32)"},
      {64, "VT_FILETIME"},    {72, "VT_CLSID"},        {73, "Unknown (73)"},   {8195, "Unknown (8195)"},
      {0x4003, "Unknown (16387)"}, {65535, "Unknown (65535)"},
  };
  for (const auto& c : cases) EXPECT_STREQ(VarTypeName(c.type), c.name) << c.type;
}

TEST(VariantValueTextTest, EachTypeHasItsTextRule) {
  // The value members of a VARIANT share one address, so copying the bytes to dblVal fills
  // whichever member the type reads. Only the field's own size is copied, so its C++ type must
  // match the width of the variant type, hence the casts in the table.
  auto make = [](VARTYPE type, auto field) {
    VARIANT value;
    VariantInit(&value);
    value.vt = type;
    std::memcpy(&value.dblVal, &field, sizeof field);
    return value;
  };
  // Currency shows its raw scaled integer, error codes show eight hex digits with leading zeros,
  // and 1.125, an exact tie, rounds to the even digit as 1.12.
  const struct {
    VARIANT value;
    const char* text;
  } cases[] = {
      {make(0, 0), "(empty)"},
      {make(24, 0), "(empty)"},
      {make(1, 0), "(null)"},
      {make(2, static_cast<std::int16_t>(-12)), "-12"},
      {make(3, static_cast<std::int32_t>(-70000)), "-70000"},
      {make(4, 1.125f), "1.12"},
      {make(5, 2.5), "2.50"},
      {make(6, static_cast<std::int64_t>(123450000)), "123450000"},
      {make(20, static_cast<std::int64_t>(-5000000000)), "-5000000000"},
      {make(7, 45000.0), "(date)"},
      {make(11, static_cast<std::int16_t>(-1)), "TRUE"},
      {make(11, static_cast<std::int16_t>(0)), "FALSE"},
      {make(10, static_cast<std::uint32_t>(0x80004005)), "80004005"},
      {make(25, static_cast<std::uint32_t>(0x10)), "00000010"},
      {make(16, static_cast<std::int8_t>(-3)), "-3"},
      {make(17, static_cast<std::uint8_t>(200)), "200"},
      {make(18, static_cast<std::uint16_t>(60000)), "60000"},
      {make(19, static_cast<std::uint32_t>(4000000000u)), "4000000000"},
      {make(65, 0), "(Binary data)"},
      {make(70, 0), "(Binary data)"},
  };
  for (const auto& c : cases) EXPECT_STREQ(VariantValueText(c.value), c.text) << c.value.vt;
}

TEST(VariantValueTextTest, TextsShowTheTextAndTypesWithoutARuleKeepThePreviousText) {
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = com::BstrFromUtf8("Acquiring");
  EXPECT_STREQ(VariantValueText(text), "Acquiring");
  // The string is freed here, so the text expected below must come from storage that
  // VariantValueText keeps itself.
  VariantClear(&text);
  VARIANT array;
  VariantInit(&array);
  array.vt = static_cast<VARTYPE>(VT_ARRAY | VT_I4);
  // This has to follow the BSTR call with no other conversion between them, since the result is
  // whatever text was produced last.
  EXPECT_STREQ(VariantValueText(array), "Acquiring");
}

}  // namespace
