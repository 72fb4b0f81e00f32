// qfactorfit.cpp - Q from BER and the straight-line fit of Q points
#include "qzframework/analysis/qzQFactorFit.h"

#include <algorithm>
#include <cmath>

double QFactorFromBER(double ber) {
  if (!(ber > 0)) return 0;
  const double l = std::log10(ber);
  return 1.192 - 0.6681 * l - 0.0162 * l * l;
}

void CqzLineFit::Fit(const zQFactorDataSet& points, FlatQ flatQ) {
  const double n = static_cast<double>(points.size());
  if (n == 0) return;
  // Equal values are told from the values themselves: sums of squares lose them in rounding
  // (three equal Q values can leave a spread below 0, and a square root of it).
  const auto allEqual = [&points](double QFactorDataPoint::*value) {
    return std::all_of(points.begin(), points.end(),
                       [&](const QFactorDataPoint& p) { return p.*value == points.front().*value; });
  };
  if (allEqual(&QFactorDataPoint::x)) throw false;  // every point at one x: no line
  const bool flat = allEqual(&QFactorDataPoint::q);
  if (flat && flatQ == FlatQ::Refuse) throw false;
  double mx = 0, my = 0;
  for (const QFactorDataPoint& p : points) {
    mx += p.x;
    my += p.q;
  }
  mx /= n;
  my /= n;
  // Sums about the means, which stay at 0 or above.
  double cxy = 0, cxx = 0, cyy = 0;
  for (const QFactorDataPoint& p : points) {
    cxy += (p.x - mx) * (p.q - my);
    cxx += (p.x - mx) * (p.x - mx);
    cyy += (p.q - my) * (p.q - my);
  }
  const double b = flat ? 0 : cxy / cxx;
  const double a = my - mx * b;
  // A flat line explains no spread; rounding must not take r past 1.
  const double r = flat || !(cxx * cyy > 0) ? 0 : std::min(1.0, std::sqrt(cxy * cxy / (cxx * cyy)));
  intercept = a;
  slope = b;
  correlation = r;
  numPoints = n;
  level = -(a / b);
  stdDev = std::fabs(1 / b);
}
