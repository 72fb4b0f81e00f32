// qzSPECJITMeasMgr.h - the spectral-jitter component's measurement manager: reads each involved
// terminal's spectrum with its resolution, powers, bit error ratio and dominant frequencies from
// the instrument in blocks of 8000 values, and answers the control's data queries
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "com/comtypes.h"
#include "com/variant.h"
#include "qzframework/qzMeasControl.h"
#include "qzframework/qzMeasMgrBase.h"
#include "qzframework/qzMeasMgrServices.h"
#include "wobblegauge/qzSPECJITPlugNPlay.h"

// A progress value to the nearest 0.001, halves away from zero.
inline double QzRoundToThousandth(double value) { return std::round(value / 0.001) * 0.001; }

// Besides the base's and SyncPortListWithInstrument's needs, Model gives OnMeasurementProgress(type, text,
// value); a Terminal gives IsEmpty(), GetPointCount(), GetSpectrum() (resolution and points),
// GetReferencePower(), GetData().topFrequencies and Fill (the fetched spectrum at once).
template <class Model, class Terminal>
class CqzSPECJITMeasMgr_t : public CqzMeasMgrBase_t<Model, Terminal, CqzSPECJITPlugNPlay, _ViSpectralJitterData, 1> {
  using Base = CqzMeasMgrBase_t<Model, Terminal, CqzSPECJITPlugNPlay, _ViSpectralJitterData, 1>;

 public:
  static constexpr std::int32_t kBlockSize = 8000;
  static constexpr std::int32_t kTopFrequencies = 16;
  // Half the largest acquisition depth's bits: the most values a spectrum has.
  static constexpr std::int32_t kLargestCount =
      CqzSPECJITPlugNPlay::DepthBits(CqzSPECJITPlugNPlay::kLargestDepthValue) / 2;
  static constexpr std::int32_t kUnknownTopTerminal = static_cast<std::int32_t>(0xE012001Du);
  static constexpr std::int32_t kUnknownPointTerminal = static_cast<std::int32_t>(0xE012001Eu);
  static constexpr std::int32_t kBadPointIndex = static_cast<std::int32_t>(0xE012001Fu);

  using Base::Base;

  // A pending terminal that holds no points yet: the data count, the scalars, the values 1 to
  // count - 1 in blocks (index 0 is never read), the bit error ratio and 16 dominant frequencies.
  // A count of 0 leaves the terminal pending; a negative one or one beyond the largest spectrum
  // fails with E_FAIL. Any failing query ends the fetch with its status
  // and stores nothing; a block read with a positive status adds nothing.
  std::int32_t FetchTerminalData(Terminal& terminal, bool& dataPending, bool& newData) override {
    if (!terminal.IsDataPending() || !terminal.IsEmpty()) return 0;
    const std::int32_t port = terminal.GetPortId();
    const std::int32_t id = terminal.GetTerminalId();
    CqzSPECJITPlugNPlay& plug = this->wrapper_;
    std::int32_t count = 0;
    const std::int32_t counted = plug.GetDataCount(port, id, count);
    if (counted < 0) return counted;
    // A count no acquisition depth gives is refused before anything is reserved.
    if (count < 0 || count > kLargestCount) return E_FAIL;
    if (count == 0) {
      dataPending = true;
      newData = false;
      return counted;
    }
    const std::int32_t values = count - 1;
    std::vector<float> powers;
    powers.reserve(static_cast<std::size_t>(values > 0 ? values : 0));
    double resolution = 0;
    float minimum = 0, maximum = 0, total = 0;
    std::int32_t status = plug.GetFrequencyResolution(port, id, resolution);
    if (status >= 0) status = plug.GetMinimumPower(port, id, minimum);
    if (status >= 0) status = plug.GetMaximumPower(port, id, maximum);
    if (status >= 0) status = plug.GetTotalPower(port, id, total);
    if (status < 0) return status;

    const std::string label = "[" + std::to_string(port) + ":" + std::to_string(id) + "]";
    this->model_.OnMeasurementProgress(MPT_BeginProgressBar, "Retrieving Firmware Server Data " + label, 0.0);
    const std::int32_t step = values / 20;
    std::int32_t sinceReport = 0;
    std::int32_t first = 1;
    std::int32_t remaining = values;
    bool firstBlock = true;
    do {
      const std::int32_t block = remaining < kBlockSize ? remaining : kBlockSize;
      status = plug.GetValues(port, id, first, block, buffer_);
      if (status < 0) return status;
      sinceReport += block;
      if (sinceReport >= step && values != 0) {
        sinceReport = 0;
        char text[160];
        std::snprintf(text, sizeof text, "Retrieving Firmware Server Data %s   %ld of %ld", label.c_str(),
                      static_cast<long>(first), static_cast<long>(values));
        this->model_.OnMeasurementProgress(MPT_StatusProgressBar, text,
                                           QzRoundToThousandth(static_cast<double>(first) / values));
      }
      if (status == 0 && block > 0) powers.insert(powers.end(), buffer_, buffer_ + block);
      if (firstBlock) newData = block > 0;
      firstBlock = false;
      first += block;
      remaining -= block;
    } while (remaining != 0);
    this->model_.OnMeasurementProgress(MPT_StatusProgressBar, "Data Retrieval Complete " + label, 1.0);

    double ber = 0;
    status = plug.GetBER(port, id, ber);
    if (status < 0) return status;
    double frequencies[kTopFrequencies] = {};
    double topPowers[kTopFrequencies] = {};
    std::int32_t top = kTopFrequencies;
    status = plug.GetDominantFrequencies(port, id, top, frequencies, topPowers);
    if (status < 0) return status;
    dataPending = false;
    terminal.Fill(static_cast<float>(resolution), minimum, maximum, total, powers.data(),
                  static_cast<std::int64_t>(powers.size()), ber, top, frequencies, topPowers);
    return counted;
  }

  // The point's frequency ((index + 1) resolutions) and its power relative to the terminal's
  // reference.
  std::int32_t GetPowerDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                 double& frequency, double& power) {
    const Terminal* terminal = this->model_.GetDataMgr().GetTerminal(portId, terminalId);
    if (terminal == nullptr) return Fail(kUnknownPointTerminal, Ids(portId, terminalId));
    const auto& spectrum = terminal->GetSpectrum();
    if (index < 0 || index >= spectrum.Count()) return Fail(kBadPointIndex, "= " + std::to_string(index));
    frequency = (index + 1) * static_cast<double>(spectrum.resolution);
    power = spectrum.points[static_cast<std::size_t>(index)].power / terminal->GetReferencePower();
    return 0;
  }

  // Relative powers of points first .. first + count - 1 (count < 0 or beyond the end: up to the
  // last) as a count x 1 array of VT_R8 variants; nothing to give: 0 returned, S_OK, data empty.
  std::int32_t GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                           std::int32_t& returned, VARIANT* data) override {
    return TerminalMeasData(
        *this, this->model_, portId, terminalId, first, count,
        "GetPowerDataArray() - failed.\nInvalid terminal: " + Ids(portId, terminalId) + ".",
        [&](const Terminal& terminal, const QzMeasDataRange& range) {
          const auto& points = terminal.GetSpectrum().points;
          const double reference = terminal.GetReferencePower();
          return FillMeasDataArray<1, false>(range, returned, data, [&](std::int32_t index, double* values, bool&) {
            values[0] = points[static_cast<std::size_t>(index)].power / reference;
          });
        });
  }
  std::int32_t GetPowerDataArray(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                 std::int32_t count, std::int32_t& returned, VARIANT* data) {
    return GetMeasData(portId, terminalId, first, count, returned, data);
  }

  // The dominant frequency of that rank and its power.
  std::int32_t GetTopFreqPowerValue(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                    double& frequency, double& power) {
    const Terminal* terminal = this->model_.GetDataMgr().GetTerminal(portId, terminalId);
    if (terminal == nullptr) return Fail(kUnknownTopTerminal, Ids(portId, terminalId));
    const auto& top = terminal->GetData().topFrequencies;
    if (index < 0 || static_cast<std::size_t>(index) >= top.size())
      return Fail(E_FAIL, "GetTopFreqPowerValue() - failed.\nInvalid data index: = " + std::to_string(index));
    frequency = top[static_cast<std::size_t>(index)].frequency;
    power = top[static_cast<std::size_t>(index)].power;
    return 0;
  }

  std::int32_t GetDataCount(std::int16_t portId, std::int16_t terminalId, std::int32_t& count) {
    return this->DataAvailable(portId, terminalId, count);
  }


 private:
  static std::string Ids(std::int16_t portId, std::int16_t terminalId) {
    return "PortId = " + std::to_string(portId) + "  TermId = " + std::to_string(terminalId);
  }
  std::int32_t Fail(std::int32_t code, const std::string& detail) {
    this->model_.SetLastError(code, detail);
    return code;
  }

  float buffer_[kBlockSize] = {};
};

class CqzSPECJITMeasModel;
class CqzSPECJITDataTerminal;
// The spectral-jitter model's measurement manager.
using CqzSPECJITMeasMgr = CqzSPECJITMeasMgr_t<CqzSPECJITMeasModel, CqzSPECJITDataTerminal>;
