// formatting.cpp - texts of values with units, durations and time stamps
#include <cstdio>
#include <cstring>
#include <ctime>

#include "qzframework/qzUnits.h"

namespace {

// Writes a printf text into a string.
template <typename... Args>
const std::string& Assign(std::string& out, const char* format, Args... args) {
  // Text beyond 255 characters is cut off here, which a long unit name could reach.
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  out = buffer;
  return out;
}

void CopyInto(const std::string& text, char* out, std::size_t size) {
  // A null or zero-sized buffer is left alone. Otherwise the text is cut to size - 1 characters,
  // so the terminator fits.
  if (!out || size == 0) return;
  std::size_t length = text.size() < size ? text.size() : size - 1;
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
}

}  // namespace

const std::string& FormatValueWithUnit(double value, const std::string& unit, std::string& out,
                                       int precision) {
  // The call also rescales value in place, so it has to come before the printing: 0.0025 with unit
  // V becomes 2.5 and 'm', printed as "2.50 mV" at precision 2.
  char letter = GetEngineeringMultiplier(value);
  if (letter == ' ') return Assign(out, "%.*lf %s", precision, value, unit.c_str());
  return Assign(out, "%.*lf %c%s", precision, value, letter, unit.c_str());
}

const std::string& FormatDuration(double seconds, std::string& out) {
  // Above 59 s the text turns into a clock and fractions are dropped: 59.5 gives "00:59min", while
  // 59 itself still gives "59.00s". From an hour on the seconds go too, so 3725 gives "01:02hr".
  if (seconds > 59) {
    long whole = static_cast<long>(seconds);
    long hours = whole / 3600;
    long minutes = whole % 3600 / 60;
    if (hours == 0) return Assign(out, "%.02ld:%.02ldmin", minutes, whole % 60);
    return Assign(out, "%.02ld:%.02ldhr", hours % 24, minutes);
  }
  char letter = GetEngineeringMultiplier(seconds);
  if (letter == ' ') return Assign(out, "%.*lfs", 2, seconds);
  return Assign(out, "%.*lf%cs", 2, seconds, letter);
}

const char* FormatDurationMs(double milliseconds, char* out, std::size_t size) {
  std::string text;
  CopyInto(FormatDuration(milliseconds / 1000, text), out, size);
  return out;
}

const char* FormatTimeStamp(std::time_t base, std::uint32_t milliseconds, char* out,
                            std::size_t size) {
  // Whole seconds move the clock and only the remainder is printed as the fraction: 1500 ms adds
  // one second and ends in ".500".
  std::time_t when = base + static_cast<std::time_t>(milliseconds / 1000);
  std::tm local{};
  char clock[32] = "";
  // If the conversion to local time fails, clock stays empty and just the fraction is written.
  if (localtime_r(&when, &local)) std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
  std::string text;
  Assign(text, "%s.%.03u", clock, static_cast<unsigned>(milliseconds % 1000));
  CopyInto(text, out, size);
  return out;
}

const std::string& NormaliseUnitName(const std::string& unit, std::string& out) {
  static const struct {
    const char* reported;
    const char* shown;
  } kNames[] = {{"VDC", "Vdc"}, {"VAC", "Vac"}, {"OHM", "Ohm"}, {"HZ", "Hz"}, {"SEC", "s"}};
  // Names that are not in the table pass through unchanged; the match is exact, including case.
  out = unit;
  for (const auto& name : kNames)
    if (unit == name.reported) out = name.shown;
  return out;
}
