// qzFEMMeasMgr.h - the fast eye-mask measurement manager: measured points fetched in blocks of
// 200, and the stored points given out singly or as arrays of variants in the display units
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "qzframework/qzMeasMgrBase.h"
#include "stencilgauge/qzFEMPlugNPlay.h"

class CqzFEMMeasModel;
class CqzFEMDataTerminal;
struct VARIANT;

class CqzFEMMeasMgr
    : public CqzMeasMgrBase_t<CqzFEMMeasModel, CqzFEMDataTerminal, CqzFEMPlugNPlay, _ViFastEyeMaskData, 200> {
 public:
  using CqzMeasMgrBase_t::CqzMeasMgrBase_t;

  // Points first .. first + count - 1 (a negative count or one past the end: up to the last) as
  // rows of ten variants: delay, threshold, compared bits, the three error counts, extrapolated,
  // delay again, second threshold, point type. Delays in the display timing unit, thresholds in
  // dBm while the display threshold units are dBm.
  std::int32_t GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                           std::int32_t& returned, VARIANT* data) override;

  // One point by index; an unknown terminal or an index outside its points sets the model's last
  // error and gives E_FAIL, the outputs untouched.
  HRESULT GetFEMDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index, double& delay,
                          double& threshold, double& compared, double& errors, double& errorZeros,
                          double& errorOnes, std::uint8_t& extrapolated);

 private:
  double DelayScale();
  double ShownThreshold(double threshold);
};
