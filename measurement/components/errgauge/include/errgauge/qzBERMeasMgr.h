// qzBERMeasMgr.h - the bit-error-ratio measurement manager: intervals fetched in blocks of 200,
// and the stored intervals given out singly or as arrays of variants
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "errgauge/qzBERPlugNPlay.h"
#include "qzframework/qzMeasMgrBase.h"

class CqzBERMeasModel;
class CqzBERDataTerminal;
struct VARIANT;

class CqzBERMeasMgr : public CqzMeasMgrBase_t<CqzBERMeasModel, CqzBERDataTerminal, CqzBERPlugNPlay, _ViBerData, 200> {
 public:
  using CqzMeasMgrBase_t::CqzMeasMgrBase_t;

  // Records first .. first + count - 1 (a negative count or one past the end: up to the last) as
  // rows of seven variants: resync flag, interval number, elapsed time, compared bits and the
  // three error counts.
  std::int32_t GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                           std::int32_t& returned, VARIANT* data) override;

  // One interval by index; an unknown terminal or an index outside the list sets the model's
  // last error and gives E_FAIL, the outputs untouched.
  HRESULT GetBERDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index, bool& resync,
                          std::int32_t& interval, double& elapsed, double& compared, double& errors,
                          double& errorZeros, double& errorOnes);
};
