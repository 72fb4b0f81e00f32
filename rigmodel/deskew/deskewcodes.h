// deskewcodes.h - the sub codes of the deskew handler's op-15 commands and
// queries
#pragma once

// Named apart: the files of a unity batch share one scope.
namespace deskewcode {

enum SetSub {
  kZeroDelay = 0,
  kCableDelay = 1,
  kRcDelay = 2,
  kRcDelayAttribute = 3,
  kRcChannel = 4,
  kProbeUse = 5,
  kAttenuation = 6,
  kAttenuationAttribute = 7,
  kProbeDelay = 8,
  kProbeDelayAttribute = 9,
  kSelfCalibration = 10
};
enum QuerySub { kWavePlotQuery = 8, kSelfAvailableQuery = 9 };

// The zero- and cable-delay measurements of a connector.
inline bool IsMeasurement(int subCode) { return subCode == kZeroDelay || subCode == kCableDelay; }

}  // namespace deskewcode
