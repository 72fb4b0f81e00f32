// dutplugnplay.cpp - the output timing component's platform calls
#include "skewgauge/qzDUTPlugNPlay.h"

#include "com/comtypes.h"
#include "skewgauge/qzDUTOutTimData.h"

// Carries the output timing settings and records between the component and the platform library.
// Each method passes a function from the call table, together with that function's name as text,
// to a helper of the base class; names and pointers must therefore be changed in pairs. Flags and
// texts are read through helpers of their own, which take the caller's bool or string.
CqzDUTPlugNPlay::CqzDUTPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzDutCalls& dut,
                                 const QzRecordMeasCalls& records)
    : CqzCriteriaPlugNPlay(dut, "qx38655_measOutputTiming", sink, kFailureCode, calls, records,
                           "Out of memory for the output timing records") {}

CqzDUTPlugNPlay::~CqzDUTPlugNPlay() = default;

std::int32_t CqzDUTPlugNPlay::GetData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                      std::int32_t& count, _ViOutTimData* records) {
  // The base class fetches the records in its general form, and the function given here turns each
  // one into this component's record, with the flag as 1 or 0 and the last member set to 0.
  return FetchRecords(port, terminal, pending, count, records,
                      [](double delay, double compared, double errors, double zeros, double ones, bool flag) {
                        return _ViOutTimData{delay, compared, errors, zeros, ones, flag ? 1 : 0, 0};
                      });
}

std::int32_t CqzDUTPlugNPlay::SetResolution(double step) {
  return MeasCall("qx38655_measOutputTimingResolution", meas_.resolution, step);
}
std::int32_t CqzDUTPlugNPlay::GetResolution(double& step) {
  return MeasCall("qx38655_measOutputTimingResolution_Q", meas_.resolutionQuery, &step);
}

std::int32_t CqzDUTPlugNPlay::SetResolutionType(const char* type) {
  // The null test has to come first, as it keeps CheckEmptyName from seeing a null pointer. Either
  // refusal returns E_FAIL without a platform call.
  if (type == nullptr || CheckEmptyName(type)) return E_FAIL;
  return MeasCall("qx38655_measOutputTimingResolutionType", meas_.resolutionType, type);
}

std::int32_t CqzDUTPlugNPlay::GetResolutionType(std::string& type) {
  // The query's name has Reso where the setter's has Resolution; the platform function is spelled
  // that way.
  return MeasTextQuery("qx38655_measOutputTimingResoType_Q", meas_.resolutionTypeQuery, type);
}

std::int32_t CqzDUTPlugNPlay::GetDisplayedAbs(bool& absolute) {
  return MeasFlagQuery("qx38655_measOutputTimingDisplayedAbs_Q", meas_.displayedAbsQuery, absolute);
}

std::int32_t CqzDUTPlugNPlay::SetStepFixed(bool fixed) {
  return MeasCall("qx38655_measOutputTimingStepFixed", meas_.stepFixed, static_cast<std::int16_t>(fixed ? 1 : 0));
}
std::int32_t CqzDUTPlugNPlay::GetStepFixed(bool& fixed) {
  return MeasFlagQuery("qx38655_measOutputTimingStepFixed_Q", meas_.stepFixedQuery, fixed);
}

