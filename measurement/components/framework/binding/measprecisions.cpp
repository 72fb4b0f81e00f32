// measprecisions.cpp - the measurement type (electrical, optical or all ports) and the
// instrument's resolution per display unit, cached once read
#include <cstddef>

#include "qzSubjectLock.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzPlugNPlayBase.h"

// The instrument's resolution quantity (qx38655_measResolution_Q: 0 SEC, 2 UINT, 3 VOLT, 4 WATT,
// 5 DBM, 6 RLIN, 7 RDB, 9 FREQ, 10 PLIN, 11 PDB) and the answer while not connected, per unit.
struct QzUnitQuantities {
  std::int32_t units;
  std::int32_t quantities[3];
  double defaults[3];
};

namespace {

constexpr QzUnitQuantities kThreshold{3, {3, 4, 5}, {0.001, 1e-07, 0.0001}};
constexpr QzUnitQuantities kTiming{2, {2, 0}, {1e-05, 1e-13}};
constexpr QzUnitQuantities kRatio{2, {6, 7}, {0.001, 0.001}};
constexpr QzUnitQuantities kPower{2, {10, 11}, {1e-06, 0.001}};
constexpr std::int32_t kFrequencyQuantity = 9;
constexpr double kFrequencyDefault = 1000.0;

const char* const kTypeKeywords[] = {"ELEC", "OPT", "ALL"};

bool SameIgnoringCase(const std::string& text, const char* keyword) {
  std::size_t at = 0;
  for (; at < text.size() && keyword[at] != '\0'; ++at) {
    const char c = text[at] >= 'a' && text[at] <= 'z' ? static_cast<char>(text[at] - 'a' + 'A') : text[at];
    if (c != keyword[at]) return false;
  }
  return at == text.size() && keyword[at] == '\0';
}

}  // namespace

void CqzMeasSetupBase::StoreType(MeasTypeEnums type) {
  NqzTools::CqzSimpleSubjectLock<NqzTools::CqzSimpleSubject<MeasTypeEnums>> lock(measurementType_);
  lock.Value() = type;
}

std::int32_t CqzMeasSetupBase::ApplyMeasurementType(MeasTypeEnums type) {
  std::int32_t status = 0;
  if (IsConnected() && type >= MeasTypeElectrical && type <= MeasTypeAll)
    status = Check(wrapper_.SetUsedPorts(kTypeKeywords[type]));
  StoreType(type);
  return status;
}

MeasTypeEnums CqzMeasSetupBase::ReadMeasurementType() {
  std::string ports;
  if (IsConnected()) Check(wrapper_.GetUsedPorts(ports));
  for (std::int32_t type = MeasTypeElectrical; type <= MeasTypeAll; ++type)
    if (SameIgnoringCase(ports, kTypeKeywords[type])) StoreType(static_cast<MeasTypeEnums>(type));
  return measurementType_.Value();
}

double CqzMeasSetupBase::Precision(std::map<std::int32_t, double>& cache, std::int32_t unit,
                                   const QzUnitQuantities& table) {
  const auto held = cache.find(unit);
  if (held != cache.end()) return held->second;
  double value = 0;
  if (unit >= 0 && unit < table.units) {
    value = table.defaults[unit];
    if (IsConnected()) Check(wrapper_.GetMeasResolution(table.quantities[unit], value));
  }
  cache[unit] = value;
  return value;
}

double CqzMeasSetupBase::GetThresholdPrecision(ThresholdUnitEnums unit) {
  return Precision(thresholdPrecisions_, unit, kThreshold);
}
double CqzMeasSetupBase::GetTimingPrecision(TimingUnitEnums unit) { return Precision(timingPrecisions_, unit, kTiming); }
double CqzMeasSetupBase::GetRatioPrecision(RatioUnitsEnums unit) { return Precision(ratioPrecisions_, unit, kRatio); }
double CqzMeasSetupBase::GetPowerPrecision(PowerUnitsEnums unit) { return Precision(powerPrecisions_, unit, kPower); }

// 0 means not read yet, so an answer of 0 is asked for again next time.
double CqzMeasSetupBase::GetFrequencyPrecision() {
  if (frequencyPrecision_ != 0) return frequencyPrecision_;
  double value = kFrequencyDefault;
  if (IsConnected()) Check(wrapper_.GetMeasResolution(kFrequencyQuantity, value));
  frequencyPrecision_ = value;
  return value;
}

std::int32_t CqzMeasSetupBase::UpdateAllUnits() {
  for (ThresholdUnitEnums unit : {Volts, Watts, dBm}) GetThresholdPrecision(unit);
  for (TimingUnitEnums unit : {UnitInterval, Seconds}) GetTimingPrecision(unit);
  return 0;
}
