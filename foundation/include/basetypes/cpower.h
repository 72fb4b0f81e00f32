// cpower.h - optical power kept both in watts and in dBm
#pragma once

// Setting one representation computes the other, so both always describe the same power.
//   CPower p;
//   p.dBm(-15);          // p.Watt() is about 3.16e-5
class CPower {
public:
  // watts = w; dBm = -90 for exactly 0 W, else 10 log10(w * 1000).
  void Watt(double w);
  // dBm = d; watts = 10^(d / 10) / 1000.
  void dBm(double d);
  double Watt() const { return watt_; }
  double dBm() const { return dBm_; }

private:
  double watt_ = 0.0;
  double dBm_ = -90.0;
};
