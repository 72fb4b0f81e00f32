// olevplugnplay.cpp - the output level component's platform calls
#include "swinggauge/qzOLEVPlugNPlay.h"

#include "com/comtypes.h"

namespace {

// The record measurement's calls out of the output level table.
QzRecordMeasCalls RecordCalls(const QzOlevCalls& olev) {
  // Each call is paired with its name by position. The name is plain text that no compiler can
  // check against the pointer, so a pair has to be moved or changed as one.
  return {olev.create,         "qx38655_measCreateOutputLevel_Q",    olev.usedPorts, "qx38655_measOutputLevelUsedPorts",
          olev.usedPortsQuery, "qx38655_measOutputLevelUsedPorts_Q", olev.data,      "qx38655_measOutputLevelData_Q"};
}

}  // namespace

CqzOLEVPlugNPlay::CqzOLEVPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzOlevCalls& olev)
    : CqzThresholdScanPlugNPlay(olev, "qx38655_measOutputLevel", sink, kFailureCode, calls, RecordCalls(olev),
                                "Out of memory for the output level records") {}

CqzOLEVPlugNPlay::~CqzOLEVPlugNPlay() = default;

std::int32_t CqzOLEVPlugNPlay::GetOutputLevelData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                                  std::int32_t& count, _ViOutputLevelData* records) {
  // FetchRecords hands over the values of a record one by one, and the lambda puts them into the
  // layout the caller's array has.
  return FetchRecords(port, terminal, pending, count, records,
                      [](double threshold, double compared, double errors, double zeros, double ones, bool flag) {
                        return _ViOutputLevelData{threshold, compared, errors, zeros, ones, std::uint8_t(flag ? 1 : 0)};
                      });
}

// The setup reaches this through WriteNegated: switching the edge resolution optimization on
// arrives here as fixed = false and goes out as 0.
std::int32_t CqzOLEVPlugNPlay::SetThrStepFixed(bool fixed) {
  return MeasCall("qx38655_measOutputLevelThrStepFixed", meas_.thrStepFixed, static_cast<std::int16_t>(fixed ? 1 : 0));
}
std::int32_t CqzOLEVPlugNPlay::GetThrStepFixed(bool& fixed) {
  // The setup reads this through ReadNegated, so the negation has to stay on both sides or on
  // neither.
  return MeasFlagQuery("qx38655_measOutputLevelThrStepFixed_Q", meas_.thrStepFixedQuery, fixed);
}
