// qzFEMPlugNPlay.h - the fast eye-mask component's platform wrapper: the run limits, the mask's
// timing and threshold kinds, its points, and the fetch of the measured points
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzframework/qzCriteriaPlugNPlay.h"
#include "qzframework/qzPlatformCalls.h"
#include "qzframework/qzRecordPlugNPlay.h"
#include "stencilgauge/qzFEMCalls.h"

// One measured mask point of one terminal as the platform delivers it and the component stores
// it (80 bytes, little-endian). The threshold input type is in the platform's numbering: 0
// absolute, 1 percentage, 2 offset.
struct _ViFastEyeMaskData {
  double delay;
  double threshold;
  double comparedBits;
  double erroneousBits;
  double erroneousZeros;
  double erroneousOnes;
  std::uint8_t extrapolated;
  std::uint8_t reserved1[7];
  double relativeDelay;
  double enteredThreshold;
  std::int32_t thresholdInputType;
  std::int32_t reserved2;
};
static_assert(sizeof(_ViFastEyeMaskData) == 80);

// Each call traced and checked like the base's; failures become 0xE0110001 with the platform's
// text.
class CqzFEMPlugNPlay : public CqzCriteriaPlugNPlay<CqzRecordPlugNPlay, QzFemCalls> {
 public:
  explicit CqzFEMPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls = RigapiCalls(),
                           const QzFemCalls& fem = RigapiFemCalls());
  ~CqzFEMPlugNPlay() override;

  // Up to count points of the terminal into records (which must hold count); count becomes the
  // number delivered and pending tells whether more wait. Arrays that cannot be had for count
  // records give E_OUTOFMEMORY without a platform call.
  std::int32_t FetchData(std::int32_t port, std::int32_t terminal, std::int16_t& pending, std::int32_t& count,
                         _ViFastEyeMaskData* records);

  // "TIME" for seconds, "UINT" for unit intervals; "UINT" in any case reads as unit intervals.
  std::int32_t SetTimeResoType(const char* type);
  std::int32_t GetTimeResoType(std::string& type);
  // "ABS", "OFFS" or "PCT"; the answer "OREL" reads as "ABS".
  std::int32_t SetThresInpType(const char* type);
  std::int32_t GetThresInpType(std::string& type);
  std::int32_t GetTimeDispAbs(bool& absolute);
  std::int32_t SetNumberOfPoints(std::int32_t count);
  std::int32_t GetNumberOfPoints(std::int32_t& count);
  // Mask points by their number from 1.
  std::int32_t SetPoint(std::int32_t number, double delay, double threshold);
  std::int32_t GetPoint(std::int32_t number, double& delay, double& threshold);

 private:
  // Delay, threshold, compared bits, the three error counts, relative delay and second
  // threshold, with the extrapolated flags and the point types.
  CqzFetchColumns<8, 1> columns_;
};
