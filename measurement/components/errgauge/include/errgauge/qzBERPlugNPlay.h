// qzBERPlugNPlay.h - the bit-error-ratio component's platform wrapper: the run mode, the single
// run's stop criteria, the repetitive run's interval and resynchronisation, and the interval fetch
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "errgauge/qzBERCalls.h"
#include "qzframework/qzCriteriaPlugNPlay.h"
#include "qzframework/qzFetchColumns.h"
#include "qzframework/qzPlatformCalls.h"
#include "qzframework/qzRecordPlugNPlay.h"

// One interval of one terminal as the component stores it (48 bytes, little-endian).
struct _ViBerData {
  std::int32_t resyncDone;
  std::uint32_t intervalNumber;
  double elapsedTime;
  double comparedBits;
  double erroneousBits;
  double erroneousZeros;
  double erroneousOnes;
};
static_assert(sizeof(_ViBerData) == 48);

// Each call traced and checked like the base's; failures become 0xE0110001 with the platform's
// text. Switches go out as "ENAB"/"DIS" and read back true unless exactly "DIS".
class CqzBERPlugNPlay : public CqzCriteriaPlugNPlay<CqzRecordPlugNPlay, QzBerCalls> {
 public:
  explicit CqzBERPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls = RigapiCalls(),
                           const QzBerCalls& ber = RigapiBerCalls());
  ~CqzBERPlugNPlay() override;

  // Up to count intervals of the terminal into records (which must hold count); count becomes
  // the number delivered and pending tells whether more wait. Columns that cannot be had for
  // count records give E_OUTOFMEMORY without a platform call.
  std::int32_t FetchData(std::int32_t port, std::int32_t terminal, std::int16_t& pending, std::int32_t& count,
                         _ViBerData* records);

  // "REP" for repetitive, else "SING"; repetitive reads back unless exactly "SING".
  std::int32_t SetMode(bool repetitive);
  std::int32_t GetMode(bool& repetitive);
  std::int32_t SetMaxCompBitsMode(bool enabled);
  std::int32_t GetMaxCompBitsMode(bool& enabled);
  std::int32_t SetMaxTime(double seconds);
  std::int32_t GetMaxTime(double& seconds);
  std::int32_t SetMaxTimeMode(bool enabled);
  std::int32_t GetMaxTimeMode(bool& enabled);
  std::int32_t SetRepMeasTime(double seconds);
  std::int32_t GetRepMeasTime(double& seconds);
  std::int32_t SetRepResyncBER(double ratio);
  std::int32_t GetRepResyncBER(double& ratio);
  std::int32_t SetRepResyncMode(bool enabled);
  std::int32_t GetRepResyncMode(bool& enabled);

 private:
  // Elapsed time, compared bits and the three error counts, with the resynchronised flags and
  // the interval numbers.
  CqzFetchColumns<5, 1> columns_;
};
