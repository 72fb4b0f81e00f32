// paramtext.cpp - value, prefix and unit attribute texts of the numeric parameter fields
#include "panelcore/paramtext.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "panelcore/unitsdialog.h"
#include "parser/parserexpression.h"

namespace {

// The instrument's answer for a value it does not have.
constexpr double kNoValue = 9.91e37;

// By exponent / 3 from -4 (pico) to 3 (giga).
constexpr const char* kPrefixes[] = {"p", "n", "u", "m", " ", "k", "M", "G"};

void ReportBadItem(ConditionList& conditions, const Dstring& answer) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("GUI_ATTR_QUERY_BAD_FORMAT");
  loader.ConditionArgument(answer);
  loader.ConditionDone();
}

// The item at index when it is of kind, read as T.
template <class T>
bool ReadItem(DataParcel& items, unsigned long index, DataItemType kind, T& out) {
  return index < items.length() && items[index].ValueType() == kind && items[index].GetValue(out) == 0;
}

// A step is a float or a double item.
bool ReadStep(DataParcel& items, double& step) {
  float single = 0;
  if (!ReadItem(items, 4, DIfloatT, single)) return ReadItem(items, 4, DIdoubleT, step);
  step = single;
  return true;
}

int NearestToOne(int minExponent, int maxExponent) {
  if (minExponent < 0 && maxExponent < 0) return maxExponent;
  if (minExponent > 0 && maxExponent > 0) return minExponent;
  return 0;
}

}  // namespace

const char* UnitPrefix(int exponent) {
  if (exponent < -14 || exponent > 11) return " ";
  return kPrefixes[exponent / 3 + 4];
}

Dstring FormatValue(double value, int exponent, int precision) {
  const double scaled = value / std::pow(10.0, exponent);
  Dstring text;
  text.sprintf("%.*E", precision, scaled);
  const std::string printed = text.c_str();
  const std::string::size_type e = printed.find('E');
  const short decimalExponent = static_cast<short>(std::atoi(printed.c_str() + e + 1));
  if (decimalExponent >= -3 && decimalExponent <= 3) {
    text.sprintf("%.*G", precision, scaled);
    return text;
  }
  std::string mantissa = printed.substr(0, e);
  const std::string::size_type lastDigit = mantissa.find_last_of("123456789");
  mantissa = lastDigit == std::string::npos ? std::string() : mantissa.substr(0, lastDigit + 1);
  if (mantissa.empty()) text.sprintf("0e%i", static_cast<int>(decimalExponent));
  else text.sprintf("%se%i", mantissa.c_str(), static_cast<int>(decimalExponent));
  return text;
}

int ReadUnitsAttributes(const Dstring& answer, UnitsData& units, ConditionList& conditions) {
  DataParcel items;
  ConditionList parserConditions;  // a text that does not parse shows as bad items
  ParserExpression(answer, parserConditions).Parse(items);
  int result = 0;
  auto bad = [&] {
    ReportBadItem(conditions, answer);
    result = 1;
  };
  Dstring unit;
  if (!ReadItem(items, 0, DIstringT, unit)) {
    unit = Dstring("");
    bad();
  }
  long exponents[3] = {0, 0, kUnknownExponent};
  for (unsigned long i = 0; i < 3; ++i) {
    long read = 0;
    if (ReadItem(items, i + 1, DIintT, read)) exponents[i] = read;
    else bad();
  }
  double step = kNoValue;
  if (!ReadStep(items, step)) bad();
  units.unit = unit;
  units.minExponent = static_cast<int>(exponents[0]);
  units.maxExponent = static_cast<int>(exponents[1]);
  units.exponent = static_cast<int>(exponents[2]);
  if (units.exponent == kUnknownExponent) units.exponent = NearestToOne(units.minExponent, units.maxExponent);
  // A float item holds the no-value mark only to float precision.
  units.step = static_cast<float>(step) == static_cast<float>(kNoValue) ? 1 : step;
  return result;
}

Dstring UnitsAttributesText(const UnitsData& units) {
  Dstring text;
  text.sprintf("(\"%s\",%d,%d,%d,%fd)", units.unit.c_str(), units.minExponent, units.maxExponent, units.exponent,
               units.step);
  return text;
}

Dstring UnitLabelText(const UnitsData& units) {
  Dstring text("");
  if (units.exponent != kUnknownExponent) text.sprintf("%s%s", UnitPrefix(units.exponent), units.unit.c_str());
  return text;
}

Dstring EnteredValueText(const char* typed, int direction, const UnitsData& units) {
  const double entered = std::strtod(typed, nullptr);
  Dstring text;
  text.sprintf("%.12E", (entered + direction * units.step) * std::pow(10.0, units.exponent));
  return text;
}
