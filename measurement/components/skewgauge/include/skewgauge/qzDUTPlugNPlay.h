// qzDUTPlugNPlay.h - the output timing component's platform wrapper: the output timing calls
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzCriteriaPlugNPlay.h"
#include "qzframework/qzPlatformCalls.h"
#include "qzframework/qzRecordPlugNPlay.h"
#include "skewgauge/qzDUTCalls.h"

struct _ViOutTimData;

// The output timing platform calls on the analyzer session and the measurement handle, each
// traced and checked like the base's; failures become 0xE0110001.
class CqzDUTPlugNPlay : public CqzCriteriaPlugNPlay<CqzRecordPlugNPlay, QzDutCalls> {
 public:
  explicit CqzDUTPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls = RigapiCalls(),
                           const QzDutCalls& dut = RigapiDutCalls(),
                           const QzRecordMeasCalls& records = RigapiDutRecordCalls());
  ~CqzDUTPlugNPlay() override;

  // Up to count records of the terminal into records (which must hold count); count becomes the
  // number delivered and pending tells whether more wait. Columns that cannot be had for count
  // records give E_OUTOFMEMORY without a platform call.
  std::int32_t GetData(std::int32_t port, std::int32_t terminal, std::int16_t& pending, std::int32_t& count,
                       _ViOutTimData* records);
  // The measurement manager's name for GetData.
  std::int32_t FetchData(std::int32_t port, std::int32_t terminal, std::int16_t& pending, std::int32_t& count,
                         _ViOutTimData* records) {
    return GetData(port, terminal, pending, count, records);
  }

  std::int32_t SetResolution(double step);
  std::int32_t GetResolution(double& step);
  // "TIME" or "UINT"; a missing or blank text gives E_FAIL without a call.
  std::int32_t SetResolutionType(const char* type);
  std::int32_t GetResolutionType(std::string& type);
  // Whether the instrument shows the sample delay absolute.
  std::int32_t GetDisplayedAbs(bool& absolute);
  std::int32_t SetStepFixed(bool fixed);
  std::int32_t GetStepFixed(bool& fixed);
};
