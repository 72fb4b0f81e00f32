// qzOLEVAnalysisFigures.h - what the pass/fail limits read of a data terminal or data port
#pragma once

// Copies the verdict inputs of a terminal or port into plain values, so that limit checks can work
// on them without holding the measured object. Of fills the copy in one pass through the source's
// getters; later recalculation of the source leaves the copy as it was, so a fresh one is needed
// after each.
struct CqzOLEVAnalysisFigures {
  bool partOfCalculation = false;
  bool calculable = false;
  bool port = false;
  bool qFactorValid = false;
  double oneLevel = 0;
  double zeroLevel = 0;
  double meanLevel = 0;
  double opticalModAmp = 0;
  double thresholdMargin = 0;
  double extinctionRatio = 0;
  double peakPeakNoise = 0;
  double signalNoiseRatioRMS = 0;
  double signalNoiseRatioPP = 0;
  double qFactor = 0;
  double qOptimumThreshold = 0;
  double residualBER = 0;

  // Analysis is a template parameter, so any type with these const getters fits and this header
  // needs no include.
  template <class Analysis>
  static CqzOLEVAnalysisFigures Of(const Analysis& analysis) {
    CqzOLEVAnalysisFigures f;
    f.partOfCalculation = analysis.IsPartOfCalculation();
    f.calculable = analysis.IsCalculable();
    f.port = analysis.IsPort();
    // Copied beside qFactor because a port reports false here, and its Q figures of 0 are then
    // absent results, not measured ones.
    f.qFactorValid = analysis.IsQFactorValid();
    f.oneLevel = analysis.GetOneLevel();
    f.zeroLevel = analysis.GetZeroLevel();
    f.meanLevel = analysis.GetMeanLevel();
    f.opticalModAmp = analysis.GetOpticalModAmp();
    f.thresholdMargin = analysis.GetThresholdMargin();
    f.extinctionRatio = analysis.GetExtinctionRatio();
    f.peakPeakNoise = analysis.GetPeakPeakNoise();
    f.signalNoiseRatioRMS = analysis.GetSignalNoiseRatioRMS();
    f.signalNoiseRatioPP = analysis.GetSignalNoiseRatioPP();
    f.qFactor = analysis.GetQFactor();
    f.qOptimumThreshold = analysis.GetQOptimumThreshold();
    f.residualBER = analysis.ResidualBERFromQ();
    return f;
  }
};
