// qzUnits.h - engineering multipliers, value, duration and time-stamp texts, unit names and
// decibel conversions of the measurement components
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// The multiplier letter for value ('a' 1e-18 up to 'G' 1e9; a blank for none or out of range);
// value is rescaled to it in place: 0.00047 gives 'u' and 470.
char GetEngineeringMultiplier(double& value);
// The factor of a multiplier letter: 'G' 1e9, 'M' 1e6, 'K' and 'k' 1e3, 'm' 1e-3 down to 'a'
// 1e-18; 1 for any other character.
double EngineeringMultiplierFactor(char letter);
// "4.70 uV" for (0.0000047, "V", precision 2); "12.0 Hz" without a multiplier.
const std::string& FormatValueWithUnit(double value, const std::string& unit, std::string& out,
                                       int precision);
// "59.00s", "500.00ms", "01:30min" (minutes, seconds), "01:00hr" (hours modulo 24, minutes).
const std::string& FormatDuration(double seconds, std::string& out);
// The same for milliseconds into a character buffer of the given size (always terminated).
const char* FormatDurationMs(double milliseconds, char* out, std::size_t size);
// The local time of day base + ms as "HH:MM:SS.mmm" into a buffer (always terminated).
const char* FormatTimeStamp(std::time_t base, std::uint32_t milliseconds, char* out,
                            std::size_t size);
// Halves round up: 2.5 gives 3, -2.5 gives -2, -2.7 gives -3.
double RoundHalfUp(double x);
// The multiple of step nearest to value, halves away from zero; 0 for a zero step or value.
double RoundToMultiple(double value, double step);
// The display form of a unit the instrument reports in capitals ("VDC" gives "Vdc", "SEC" "s");
// other texts are copied as they are (the comparison is case-sensitive).
const std::string& NormaliseUnitName(const std::string& unit, std::string& out);
double DbmToWatts(double dbm);
// otherwise is the answer for a power that is not positive.
double WattsToDbm(double watts, double otherwise);
double DbToRatio(double db);
double RatioToDb(double ratio, double otherwise);
