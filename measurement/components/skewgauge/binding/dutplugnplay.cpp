// dutplugnplay.cpp - the output timing component's platform calls
#include "skewgauge/qzDUTPlugNPlay.h"

#include "com/comtypes.h"
#include "skewgauge/qzDUTOutTimData.h"

CqzDUTPlugNPlay::CqzDUTPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzDutCalls& dut,
                                 const QzRecordMeasCalls& records)
    : CqzRecordPlugNPlay(sink, kFailureCode, calls, records, "Out of memory for the output timing records"),
      dut_(dut) {}

CqzDUTPlugNPlay::~CqzDUTPlugNPlay() = default;

std::int32_t CqzDUTPlugNPlay::GetData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                      std::int32_t& count, _ViOutTimData* records) {
  return FetchRecords(port, terminal, pending, count, records,
                      [](double delay, double compared, double errors, double zeros, double ones, bool flag) {
                        return _ViOutTimData{delay, compared, errors, zeros, ones, flag ? 1 : 0, 0};
                      });
}

std::int32_t CqzDUTPlugNPlay::SetMaxCompBits(double bits) {
  return MeasCall("qx38655_measOutputTimingMaxCompBits", dut_.maxCompBits, bits);
}
std::int32_t CqzDUTPlugNPlay::GetMaxCompBits(double& bits) {
  return MeasCall("qx38655_measOutputTimingMaxCompBits_Q", dut_.maxCompBitsQuery, &bits);
}
std::int32_t CqzDUTPlugNPlay::SetMaxError(double errors) {
  return MeasCall("qx38655_measOutputTimingMaxError", dut_.maxError, errors);
}
std::int32_t CqzDUTPlugNPlay::GetMaxError(double& errors) {
  return MeasCall("qx38655_measOutputTimingMaxError_Q", dut_.maxErrorQuery, &errors);
}
std::int32_t CqzDUTPlugNPlay::SetResolution(double step) {
  return MeasCall("qx38655_measOutputTimingResolution", dut_.resolution, step);
}
std::int32_t CqzDUTPlugNPlay::GetResolution(double& step) {
  return MeasCall("qx38655_measOutputTimingResolution_Q", dut_.resolutionQuery, &step);
}

std::int32_t CqzDUTPlugNPlay::SetResolutionType(const char* type) {
  if (type == nullptr || CheckEmptyName(type)) return E_FAIL;
  return MeasCall("qx38655_measOutputTimingResolutionType", dut_.resolutionType, type);
}

std::int32_t CqzDUTPlugNPlay::GetResolutionType(std::string& type) {
  return MeasTextQuery("qx38655_measOutputTimingResoType_Q", dut_.resolutionTypeQuery, type);
}

std::int32_t CqzDUTPlugNPlay::GetDisplayedAbs(bool& absolute) {
  return MeasFlagQuery("qx38655_measOutputTimingDisplayedAbs_Q", dut_.displayedAbsQuery, absolute);
}

std::int32_t CqzDUTPlugNPlay::SetStepFixed(bool fixed) {
  return MeasCall("qx38655_measOutputTimingStepFixed", dut_.stepFixed, static_cast<std::int16_t>(fixed ? 1 : 0));
}
std::int32_t CqzDUTPlugNPlay::GetStepFixed(bool& fixed) {
  return MeasFlagQuery("qx38655_measOutputTimingStepFixed_Q", dut_.stepFixedQuery, fixed);
}

std::int32_t CqzDUTPlugNPlay::SetMaxErrorMode(bool enabled) {
  return MeasCall("qx38655_measOutputTimingMaxErrorMode", dut_.maxErrorMode, enabled ? "ENAB" : "DIS");
}

std::int32_t CqzDUTPlugNPlay::GetMaxErrorMode(bool& enabled) {
  std::string mode;
  const std::int32_t status = MeasTextQuery("qx38655_measOutputTimingMaxErrorMode_Q", dut_.maxErrorModeQuery, mode);
  enabled = mode != "DIS";
  return status;
}
