// femmodelfixture.h - a fast eye-mask model without an instrument, holding one port with two
// terminals, and measured mask points made from their counts
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oneportmodelfixture.h"
#include "qzSubjectLock.h"
#include "stencilgauge/qzFEMMeasModel.h"

// A measured point at a delay with errors split evenly between expected 0s and 1s.
inline _ViFastEyeMaskData MaskResult(double delay, double compared, double errors, std::int32_t platformType = 0) {
  _ViFastEyeMaskData record{};
  record.delay = delay + 1e-9;
  record.threshold = 0.1;
  record.comparedBits = compared;
  record.erroneousBits = errors;
  record.erroneousZeros = errors / 2;
  record.erroneousOnes = errors / 2;
  record.relativeDelay = delay;
  record.enteredThreshold = 50;
  record.thresholdInputType = platformType;
  return record;
}

class FemModelFixture
    : public OnePortModelFixture<CqzFEMMeasModel, CqzFEMDataPort, CqzFEMDataTerminal, _ViFastEyeMaskData> {
 protected:
  // Both halves of the BER threshold's use on, with the threshold.
  void JudgeAgainst(double threshold, bool compare = true) {
    CqzFEMMeasModelAttributes::PassFailLock lock(model.GetAttributes().GetPassFailAnalysis());
    lock.GetObject().judgePoints = true;
    lock.GetObject().compare = compare;
    lock.GetObject().SetThreshold(threshold);
  }
  void UsePoints(std::int32_t count) { model.GetSetup().SetNumberOfPoints(count); }
};
