// qzOLEVPlugNPlay.h - the output level component's platform wrapper: the output level calls
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzCriteriaPlugNPlay.h"
#include "qzframework/qzPlatformCalls.h"
#include "qzframework/qzRecordPlugNPlay.h"
#include "swinggauge/qzOLEVCalls.h"

// One threshold step of one terminal as the result query delivers it.
struct _ViOutputLevelData {
  double threshold;
  double comparedBits;
  double erroneousBits;
  double erroneousZeros;
  double erroneousOnes;
  std::uint8_t extrapolated;
};

// The output level platform calls on the analyzer session and the measurement handle, each
// traced and checked like the base's; failures become 0xE0110001.
class CqzOLEVPlugNPlay : public CqzThresholdScanPlugNPlay<CqzCriteriaPlugNPlay<CqzRecordPlugNPlay, QzOlevCalls>> {
 public:
  explicit CqzOLEVPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls = RigapiCalls(),
                            const QzOlevCalls& olev = RigapiOlevCalls());
  ~CqzOLEVPlugNPlay() override;

  // Used ports are "ELEC", "OPT" or "ALL".
  // Up to count records of the terminal into records (which must hold count); count becomes the
  // number delivered and pending tells whether more wait. Columns that cannot be had for count
  // records give E_OUTOFMEMORY without a platform call.
  std::int32_t GetOutputLevelData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                  std::int32_t& count, _ViOutputLevelData* records);
  // The same under the name the measurement manager template calls.
  std::int32_t FetchData(std::int32_t port, std::int32_t terminal, std::int16_t& pending, std::int32_t& count,
                         _ViOutputLevelData* records) {
    return GetOutputLevelData(port, terminal, pending, count, records);
  }

  std::int32_t SetThrStepFixed(bool fixed);
  std::int32_t GetThrStepFixed(bool& fixed);
};
