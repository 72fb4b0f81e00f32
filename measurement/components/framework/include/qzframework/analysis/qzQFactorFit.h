// qzQFactorFit.h - Q values of bit error ratios and the least-squares line through Q points,
// shared by the components that fit the Gaussian tails of a BER curve
#pragma once

#include <vector>

// One point of a Q-factor line: x is the swept value (a delay or a decision threshold).
struct QFactorDataPoint {
  double x = 0;
  double q = 0;
};

using zQFactorDataSet = std::vector<QFactorDataPoint>;

// 1.192 - 0.6681 L - 0.0162 L^2 with L = log10(ber); 0 for a BER that is not positive.
double QFactorFromBER(double ber);

// A least-squares line through Q points; level is where the line reaches 0, stdDev |1/slope|.
struct CqzLineFit {
  // Whether points that all share one Q value are refused or fitted with a flat line.
  enum class FlatQ { Refuse, Fit };

  double intercept = 0;
  double slope = 0;
  double correlation = 0;
  double numPoints = 0;
  double level = 0;
  double stdDev = 0;

  // No points leave the record as it is. Points all at one x, and with FlatQ::Refuse points all
  // at one Q, throw false and leave the record as it is; otherwise all six fields are written.
  void Fit(const zQFactorDataSet& points, FlatQ flatQ = FlatQ::Refuse);
  double RSquared() const { return correlation * correlation; }
  double At(double x) const { return intercept + slope * x; }
};
