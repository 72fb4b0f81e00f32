// olevplugnplay.cpp - the output level component's platform calls
#include "swinggauge/qzOLEVPlugNPlay.h"

#include "com/comtypes.h"

namespace {

// The record measurement's calls out of the output level table.
QzRecordMeasCalls RecordCalls(const QzOlevCalls& olev) {
  return {olev.create,         "qx38655_measCreateOutputLevel_Q",    olev.usedPorts, "qx38655_measOutputLevelUsedPorts",
          olev.usedPortsQuery, "qx38655_measOutputLevelUsedPorts_Q", olev.data,      "qx38655_measOutputLevelData_Q"};
}

}  // namespace

CqzOLEVPlugNPlay::CqzOLEVPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzOlevCalls& olev)
    : CqzRecordPlugNPlay(sink, kFailureCode, calls, RecordCalls(olev), "Out of memory for the output level records"),
      olev_(olev) {}

CqzOLEVPlugNPlay::~CqzOLEVPlugNPlay() = default;

std::int32_t CqzOLEVPlugNPlay::GetOutputLevelData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                                  std::int32_t& count, _ViOutputLevelData* records) {
  return FetchRecords(port, terminal, pending, count, records,
                      [](double threshold, double compared, double errors, double zeros, double ones, bool flag) {
                        return _ViOutputLevelData{threshold, compared, errors, zeros, ones, std::uint8_t(flag ? 1 : 0)};
                      });
}

std::int32_t CqzOLEVPlugNPlay::SetMaxCompBits(double bits) {
  return MeasCall("qx38655_measOutputLevelMaxCompBits", olev_.maxCompBits, bits);
}
std::int32_t CqzOLEVPlugNPlay::GetMaxCompBits(double& bits) {
  return MeasCall("qx38655_measOutputLevelMaxCompBits_Q", olev_.maxCompBitsQuery, &bits);
}
std::int32_t CqzOLEVPlugNPlay::SetMaxError(double errors) {
  return MeasCall("qx38655_measOutputLevelMaxError", olev_.maxError, errors);
}
std::int32_t CqzOLEVPlugNPlay::GetMaxError(double& errors) {
  return MeasCall("qx38655_measOutputLevelMaxError_Q", olev_.maxErrorQuery, &errors);
}

std::int32_t CqzOLEVPlugNPlay::SetMaxErrorMode(bool enabled) {
  return MeasCall("qx38655_measOutputLevelMaxErrorMode", olev_.maxErrorMode, enabled ? "ENAB" : "DIS");
}

std::int32_t CqzOLEVPlugNPlay::GetMaxErrorMode(bool& enabled) {
  std::string mode;
  const std::int32_t status = MeasTextQuery("qx38655_measOutputLevelMaxErrorMode_Q", olev_.maxErrorModeQuery, mode);
  enabled = mode != "DIS";
  return status;
}

std::int32_t CqzOLEVPlugNPlay::SetThrStepFixed(bool fixed) {
  return MeasCall("qx38655_measOutputLevelThrStepFixed", olev_.thrStepFixed, static_cast<std::int16_t>(fixed ? 1 : 0));
}
std::int32_t CqzOLEVPlugNPlay::GetThrStepFixed(bool& fixed) {
  return MeasFlagQuery("qx38655_measOutputLevelThrStepFixed_Q", olev_.thrStepFixedQuery, fixed);
}
std::int32_t CqzOLEVPlugNPlay::SetThrResolution(double step) {
  return MeasCall("qx38655_measOutputLevelThrResolution", olev_.thrResolution, step);
}
std::int32_t CqzOLEVPlugNPlay::GetThrResolution(double& step) {
  return MeasCall("qx38655_measOutputLevelThrResolution_Q", olev_.thrResolutionQuery, &step);
}
std::int32_t CqzOLEVPlugNPlay::SetThrRangeHigh(double high) {
  return MeasCall("qx38655_measOutputLevelThrRangeHigh", olev_.thrRangeHigh, high);
}
std::int32_t CqzOLEVPlugNPlay::GetThrRangeHigh(double& high) {
  return MeasCall("qx38655_measOutputLevelThrRangeHigh_Q", olev_.thrRangeHighQuery, &high);
}
std::int32_t CqzOLEVPlugNPlay::SetThrRangeLow(double low) {
  return MeasCall("qx38655_measOutputLevelThrRangeLow", olev_.thrRangeLow, low);
}
std::int32_t CqzOLEVPlugNPlay::GetThrRangeLow(double& low) {
  return MeasCall("qx38655_measOutputLevelThrRangeLow_Q", olev_.thrRangeLowQuery, &low);
}
