// qfactorfit.cpp - Q from BER and the straight-line fit of Q points
#include "qzframework/analysis/qzQFactorFit.h"

#include <cmath>

double QFactorFromBER(double ber) {
  if (!(ber > 0)) return 0;
  const double l = std::log10(ber);
  return 1.192 - 0.6681 * l - 0.0162 * l * l;
}

void CqzLineFit::Fit(const zQFactorDataSet& points, FlatQ flatQ) {
  const double n = static_cast<double>(points.size());
  if (n == 0) return;
  double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
  for (const QFactorDataPoint& p : points) {
    sx += p.x;
    sy += p.q;
    sxy += p.x * p.q;
    sxx += p.x * p.x;
    syy += p.q * p.q;
  }
  const double cxy = sxy - sx * sy / n;
  const double cxx = sxx - sx * sx / n;
  const double cyy = syy - sy * sy / n;
  if (cxx == 0) throw false;  // every point at one x: no line
  if (cyy == 0 && flatQ == FlatQ::Refuse) throw false;
  const double b = cxy / cxx;
  const double a = sy / n - (sx / n) * b;
  double r = 0;
  if (n > 1) r = std::sqrt(cxy * cxy / (cxx * cyy));
  intercept = a;
  slope = b;
  correlation = r;
  numPoints = n;
  level = -(a / b);
  stdDev = std::fabs(1 / b);
}
