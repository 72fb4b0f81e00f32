// engeditparse.cpp - the engineering edit's units and the parse of an entry into a scaled,
// rounded value
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <locale.h>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/qzUnits.h"

namespace {

// Numbers are read with the C locale's point whatever the process's locale is.
double ReadNumber(const std::string& text, std::size_t& used) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  char* end = nullptr;
  const double number = strtod_l(text.c_str(), &end, c);
  used = std::size_t(end - text.c_str());
  return number;
}

const std::string kDimensionless = "[-]";

}  // namespace

void CqzEngEdit::AddUnit(const std::string& unit, double step, const std::string& letters) {
  if (std::find(units_.begin(), units_.end(), unit) != units_.end()) return;
  units_.push_back(unit);
  unitSteps_[unit] = step;
  unitLetters_[unit] = letters;
  Rebuild();
}

void CqzEngEdit::RemoveUnit(const std::string& unit) {
  const auto found = std::find(units_.begin(), units_.end(), unit);
  if (found == units_.end()) return;
  units_.erase(found);
  unitSteps_.erase(unit);
  unitLetters_.erase(unit);
  Rebuild();
}

void CqzEngEdit::ClearUnits() {
  units_.clear();
  unitSteps_.clear();
  unitLetters_.clear();
  Rebuild();
}

void CqzEngEdit::SetDefaultMultipliers(const std::string& letters) {
  defaultLetters_ = letters;
  if (letterUnion_.find(letters) == std::string::npos) letterUnion_ += letters;
}

void CqzEngEdit::Rebuild() {
  unitsText_.clear();
  letterUnion_.clear();
  for (const std::string& unit : units_) {
    unitsText_ += (unitsText_.empty() ? "" : ",") + unit;
    const std::string& letters = unitLetters_[unit];
    if (letterUnion_.find(letters) == std::string::npos) letterUnion_ += letters;
  }
  if (letterUnion_.find(defaultLetters_) == std::string::npos) letterUnion_ += defaultLetters_;
}

std::string CqzEngEdit::LookupUnitText(const std::string& unit) const {
  const auto found = unitLetters_.find(unit);
  return found == unitLetters_.end() || found->second.empty() ? defaultLetters_ : found->second;
}

void CqzEngEdit::RoundToStep(double& value, const std::string& unit) const {
  if (!rounding_ || value == 0 || mode_ == 0) return;
  const auto found = unitSteps_.find(unit);
  const double step = found != unitSteps_.end() ? found->second : defaultStep_;
  if (step != 0) value = RoundToMultiple(value, step);
}

bool CqzEngEdit::Fail(int error) {
  change_.error = error;
  return false;
}

bool CqzEngEdit::Parse(const std::string& text) {
  change_.newValue = value_;
  change_.multiplier = 0;
  change_.reason = 0;
  if (dimensionless_) change_.unit.clear();
  const std::string entered = text.empty() && m_hWnd ? GetWindowText() : text;
  change_.enteredText = entered;
  change_.entryName = entryName_.empty() ? entered : entryName_;
  if (entered.empty()) return Fail(kErrorNoNumber);
  std::string compact;
  for (char c : entered)
    if (c != ' ') compact += c;
  std::size_t used = 0;
  const double number = ReadNumber(compact, used);
  if (number == 0 && compact.front() != '0') return Fail(kErrorNoNumber);
  change_.newValue = number;
  const std::string rest = compact.substr(used);
  if (rest.empty()) {
    if (dimensionless_) {
      change_.unit.clear();
      RoundToStep(change_.newValue, kDimensionless);
      return true;
    }
    RoundToStep(change_.newValue, change_.unit);
    return true;
  }
  // The unit at the end of the rest: the first listed unit found there; with none listed the
  // whole rest.
  long position = -1;
  if (!units_.empty()) {
    const auto found = std::find_if(units_.begin(), units_.end(), [&](const std::string& unit) {
      return unit.size() <= rest.size() && rest.compare(rest.size() - unit.size(), unit.size(), unit) == 0;
    });
    if (found == units_.end()) return Fail(kErrorImproperUnits);
    position = long(rest.size() - found->size());
  }
  const std::string unit = position < 0 ? rest : rest.substr(std::size_t(position));
  if (!units_.empty() && std::find(units_.begin(), units_.end(), unit) == units_.end())
    return Fail(kErrorImproperUnits);
  change_.unit = unit;
  if (position == 0) {
    RoundToStep(change_.newValue, unit);
    if (unit == kDimensionless) change_.unit.clear();
    return true;
  }
  if (position >= 2) return Fail(kErrorImproperUnits);
  const std::string allowed = LookupUnitText(unit);
  const auto letter = std::find_if(rest.begin(), rest.end(), [&](char c) { return allowed.find(c) != std::string::npos; });
  if (letter == rest.end()) return Fail(kErrorInvalidMultiplier);
  change_.newValue *= EngineeringMultiplierFactor(*letter);
  change_.multiplier = *letter;
  if (unit == kDimensionless) change_.unit.clear();
  RoundToStep(change_.newValue, change_.unit);
  return true;
}
