// cextratio.h - extinction ratio kept both as a plain ratio and in dB
#pragma once

// Setting one representation computes the other, so both always describe the same ratio.
//   CExtRatio r;
//   r.Ratio(10);         // r.dB() == 10
class CExtRatio {
public:
  // ratio = r; dB = -90 for a ratio of exactly 0, else 10 log10(r).
  void Ratio(double r);
  // dB = d; ratio = 10^(d / 10).
  void dB(double d);
  double Ratio() const { return ratio_; }
  double dB() const { return dB_; }

private:
  double ratio_ = 0.0;
  double dB_ = -90.0;
};
