// qzOLEVMeasMgr.h - the output level component's measurement manager: result records fetched in
// blocks of 200, and the BER, derivative and Q points given out singly or as arrays of variants
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "qzframework/qzMeasMgrBase.h"
#include "swinggauge/qzOLEVPlugNPlay.h"

class CqzOLEVMeasModel;
class CqzOLEVDataTerminal;
struct VARIANT;

class CqzOLEVMeasMgr
    : public CqzMeasMgrBase_t<CqzOLEVMeasModel, CqzOLEVDataTerminal, CqzOLEVPlugNPlay, _ViOutputLevelData, 200> {
 public:
  using CqzMeasMgrBase_t::CqzMeasMgrBase_t;

  // The BER points' array.
  std::int32_t GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                           std::int32_t& returned, VARIANT* data) override;

  // One point by index; an unknown terminal or an index outside the list sets the model's last
  // error and gives E_FAIL, the outputs untouched.
  HRESULT GetBERDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index, double& threshold,
                          double& compared, double& errors, double& errorZeros, double& errorOnes,
                          bool& extrapolated);
  HRESULT GetDerivativeBERDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                    double& threshold, double& errors, double& errorZeros, double& errorOnes,
                                    bool& extrapolated);
  HRESULT GetQFactorDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index, double& threshold,
                              double& q);
  // Rows first .. first + count - 1 (count < 0: up to the last) of each list: BER points as
  // threshold, compared bits, the three error counts and the extrapolated flag; derivative
  // points as threshold, the three values and the flag; measured Q points as threshold and Q.
  // An unknown terminal gives 0xE0110006.
  HRESULT GetBERDataArray(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                          std::int32_t& returned, VARIANT* data);
  HRESULT GetDerivativeBERDataArray(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                    std::int32_t count, std::int32_t& returned, VARIANT* data);
  HRESULT GetQFactorDataArray(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                              std::int32_t& returned, VARIANT* data);

 private:
  // The terminal of a point member, or null after its failure text became the last error.
  const CqzOLEVDataTerminal* PointTerminal(const char* member, std::int16_t portId, std::int16_t terminalId);
  HRESULT IndexFailure(const char* member, std::int32_t index);
  template <int Numbers, bool Flagged, class List, class Fill>
  HRESULT Array(const char* member, std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                std::int32_t count, std::int32_t& returned, VARIANT* data, List list, Fill fill);
};
