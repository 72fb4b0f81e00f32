// femmeassetup.cpp - the fast eye-mask setup's run limits, mask kinds, browsable lists and
// persisted properties, and the refresh from the instrument
#include "stencilgauge/qzFEMMeasSetup.h"

#include <strings.h>

#include "stencilgauge/qzFEMPlugNPlay.h"

namespace {

// The setup's own starting value; the framework's is 1000.
constexpr double kMaxComparedBits = 10000.0;
// Indexed by the threshold input type in SetThresholdInputType, so the order must follow that
// enum.
constexpr const char* kInputKeywords[] = {"ABS", "OFFS", "PCT"};

}  // namespace

CqzFEMMeasSetupCore::CqzFEMMeasSetupCore(CqzFEMPlugNPlay& wrapper, CqzPlugNPlayState& state,
                                         IqzErrorSupport& errors)
    : CqzBitLimitsSetup(wrapper, state, errors) {
  // Assigned in the body because a base class member cannot be named in this class's initializer
  // list; it overrides what the base constructor set.
  maxComparedBits_ = kMaxComparedBits;
  CqzFEMMeasSetupCore::BuildPersistedDispids();
}

void CqzFEMMeasSetupCore::BuildPersistedDispids() {
  CqzMeasSetupBase::BuildPersistedDispids();
  for (std::int32_t dispid : {femdispid::kNumberOfPoints, femdispid::kResolutionType, femdispid::kDisplayTimingUnits,
                              femdispid::kThresholdInputType})
    AppendPersisted(dispid);
}

void CqzFEMMeasSetupCore::RebuildPredefinedStrings() {
  CqzMeasSetupBase::RebuildPredefinedStrings();
  for (std::int32_t dispid : {femdispid::kResolutionType, femdispid::kDisplayTimingUnits,
                              femdispid::kThresholdInputType, femdispid::kAnalyzeErrors,
                              femdispid::kDataSetupThresholdUnits})
    BuildPredefinedStrings(dispid);
}

// The base class gets the first chance and true means the list was stored. For an unknown id false
// comes back and nothing is stored here. The position in a list is the property's value: "Unit
// Interval" is 0 and "Seconds" 1, as SetResolutionType expects.
bool CqzFEMMeasSetupCore::BuildPredefinedStrings(std::int32_t dispid) {
  if (CqzMeasSetupBase::BuildPredefinedStrings(dispid)) return true;
  switch (dispid) {
    case femdispid::kResolutionType:
    case femdispid::kDisplayTimingUnits:
      return StoreList(dispid, {"Unit Interval", "Seconds"});
    case femdispid::kThresholdInputType:
      return StoreList(dispid, {"Absolute", "Offset", "Percentage"});
    case femdispid::kAnalyzeErrors:
      return StoreList(dispid, {"All Errors", "Errs if 1s expected", "Errs if 0s expected"});
    case femdispid::kDataSetupThresholdUnits:
      return StoreList(dispid, {"Volts", "Watts", "dBm"});
    default:
      return false;
  }
}

// The getters are called for their side effect: while connected they ask the instrument and keep
// the answer, so most results are ignored.
std::int32_t CqzFEMMeasSetupCore::UpdateAllUnits() {
  CqzMeasSetupBase::UpdateAllUnits();
  GetMaxComparedBits();
  RefreshTimeDisplayAbsolute();
  GetMaxError();
  GetUseMaxError();
  GetThresholdInputType();
  GetResolutionType();
  const std::int32_t count = GetNumberOfPoints();
  // Bounded by both numbers, because the instrument may report more points than the table holds.
  for (std::int32_t index = 0; index < count && index < kMaxPoints; ++index) {
    double delay = 0, threshold = 0;
    // Passing the current input type keeps GetPoint from switching the instrument back and forth.
    // The two outputs are dropped; GetPoint has already stored the point.
    GetPoint(index, GetThresholdInputType(), delay, threshold);
  }
  return 0;
}

std::int32_t CqzFEMMeasSetupCore::ApplyMeasurementType(MeasTypeEnums type) {
  const std::int32_t status = CqzMeasSetupBase::ApplyMeasurementType(type);
  // If the base class reports a failure, the threshold units stay as they are.
  if (status < 0) return status;
  const ThresholdUnitEnums units = DataSetupThresholdUnits();
  // The units follow the type the subject now holds, not the one asked for.
  const MeasTypeEnums applied = GetMeasurementTypeSubject().Value();
  if (applied == MeasTypeElectrical && units != Volts) SetDataSetupThresholdUnits(Volts);
  // Both watts and dBm suit an optical measurement, so a choice of dBm survives; only volts are
  // replaced.
  if (applied == MeasTypeOptical && units != Watts && units != dBm) SetDataSetupThresholdUnits(Watts);
  return status;
}

void CqzFEMMeasSetupCore::SetResolutionType(std::int32_t type) {
  // Any nonzero type is sent as "TIME".
  WriteCached(type != 0 ? "TIME" : "UINT", type, resolutionType_, &CqzFEMPlugNPlay::SetTimeResoType);
}

std::int32_t CqzFEMMeasSetupCore::GetResolutionType() {
  if (!IsConnected()) return resolutionType_;
  std::string type;
  Check(instrument_.GetTimeResoType(type));
  // Letter case is ignored, and every answer other than "UINT" counts as seconds.
  resolutionType_ = strcasecmp(type.c_str(), "UINT") == 0 ? 0 : 1;
  return resolutionType_;
}

void CqzFEMMeasSetupCore::SetThresholdInputType(std::int32_t type) {
  // A type other than absolute or offset uses the percentage keyword, which keeps the index inside
  // the three entries.
  WriteCached(kInputKeywords[type == ThreshAbsolute || type == ThreshOffset ? type : ThreshPercentage], type,
              thresholdInputType_, &CqzFEMPlugNPlay::SetThresInpType);
}

std::int32_t CqzFEMMeasSetupCore::GetThresholdInputType() {
  if (!IsConnected()) return thresholdInputType_;
  std::string type;
  Check(instrument_.GetThresInpType(type));
  // An unknown word is taken as percentage. The wrapper has already turned "OREL" into "ABS", so
  // that reply ends up as absolute.
  thresholdInputType_ = strcasecmp(type.c_str(), "ABS") == 0    ? ThreshAbsolute
                        : strcasecmp(type.c_str(), "OFFS") == 0 ? ThreshOffset
                                                                : ThreshPercentage;
  return thresholdInputType_;
}

void CqzFEMMeasSetupCore::SetNumberOfPoints(std::int32_t count) {
  // The instrument is asked before the subject changes, so observers hear of the count only after
  // it was sent.
  if (IsConnected()) Check(instrument_.SetNumberOfPoints(count));
  numberOfPoints_.SetValue(count);
}

std::int32_t CqzFEMMeasSetupCore::GetNumberOfPoints() {
  // Starts from the kept count, which is therefore the result if ReadCached does not fill in a new
  // one.
  std::int32_t count = numberOfPoints_.Value();
  ReadCached(count, &CqzFEMPlugNPlay::GetNumberOfPoints);
  numberOfPoints_.SetValue(count);
  return count;
}

bool CqzFEMMeasSetupCore::RefreshTimeDisplayAbsolute() {
  // The context's flag is the starting value, and the outcome is written back to the context, so
  // the member and the context agree afterwards.
  timeDisplayAbsolute_ = ContextDisplaysAbsolute();
  ReadCached(timeDisplayAbsolute_, &CqzFEMPlugNPlay::GetTimeDispAbs);
  SetContextDisplaysAbsolute(timeDisplayAbsolute_);
  return timeDisplayAbsolute_;
}
