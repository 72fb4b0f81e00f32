// qzSPECJITTerminalData.h - what one spectral-jitter terminal holds besides its identity: the
// spectrum with the instrument's scalar values, the dominant frequencies and the evaluation, and
// the record in which the terminal stores them
#pragma once

#include <cstdint>
#include <vector>

#include "com/comtypes.h"
#include "wobblegauge/qzSPECJITDataPoint.h"
#include "wobblegauge/qzSPECJITSpectrum.h"
#include "wobblegauge/qzSPECJITSpectrumAnalysis.h"

struct IStream;
class IqzSPECJITProgress;

struct CqzSPECJITTerminalData {
  static constexpr std::uint32_t kNoColour = 0xFF000000u;
  // Values per block of the stored spectrum.
  static constexpr std::uint32_t kBlockValues = 4000;

  // Empties the dominant-frequency list and takes count pairs.
  void SetTopFrequencies(std::int32_t count, const double* frequencies, const double* powers);
  // Frequency or power of dominant frequency i; 0 outside the list.
  double GetTopFrequency(std::int32_t index) const;
  double GetTopFrequencyPower(std::int32_t index) const;
  // Room for eight range results, eight zeroed results appended.
  void ReserveFreqRangeData();

  // BER, resolution, minimum, maximum and total power, the spectrum in blocks, the range
  // results, the dominant frequencies, noise power, power above threshold and the colour.
  // Progress reports name the terminal by its ids.
  HRESULT Save(IStream* stream, std::uint32_t colour, std::int32_t portId, std::int32_t terminalId,
               IqzSPECJITProgress* progress) const;
  // A count that is negative or longer than the stream holds fails the load as a corrupt
  // document before anything is reserved. colour is set only when read.
  HRESULT Load(IStream* stream, std::uint32_t& colour, std::int32_t portId, std::int32_t terminalId,
               IqzSPECJITProgress* progress);

  CqzSPECJITSpectrum spectrum;
  double ber = 0.0;
  std::vector<CqzSPECJITTopFreqData> topFrequencies;
  CqzSPECJITSpectrumValues values;
};
