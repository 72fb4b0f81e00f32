// skewmodelfixture.h - an output timing model with one port of two data terminals and a clock
// terminal, swept over 0 to 100 ps: Gaussian eye edges of sigma 2 ps and a clock high in between
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTOutTimData.h"

constexpr double kPsec = 1e-12;
constexpr double kSweepBits = 1e12;

// An eye whose edges are Gaussian tails of sigma 2 ps centred at left and right, 1 ps steps.
inline std::vector<_ViOutTimData> SweptEye(double left, double right) {
  std::vector<_ViOutTimData> records;
  for (int k = 0; k <= 100; ++k) {
    const double t = k * kPsec, sigma = 2 * kPsec;
    const double ber = 0.5 * std::erfc((t - left) / (std::sqrt(2.0) * sigma)) +
                       0.5 * std::erfc((right - t) / (std::sqrt(2.0) * sigma));
    const double errors = std::floor(ber * kSweepBits);
    records.push_back({t, kSweepBits, errors, std::floor(errors / 2), errors - std::floor(errors / 2), 0, 0});
  }
  return records;
}

// A clock that is high (BER 1) from rise to fall.
inline std::vector<_ViOutTimData> SweptClock(double rise, double fall) {
  std::vector<_ViOutTimData> records;
  for (int k = 0; k <= 100; ++k) {
    const double t = k * kPsec;
    const double errors = t > rise && t < fall ? kSweepBits : 0;
    records.push_back({t, kSweepBits, errors, errors / 2, errors / 2, k % 7 == 0, 0});
  }
  return records;
}

// The delay where 0.5 erfc(x / (sqrt 2 sigma)) falls to 1e-6.
constexpr double kEdgeTail = 4.7534 * 2 * kPsec;

struct SkewModelFixture : ::testing::Test {
  CqzDUTMeasModel model;
  CqzDUTDataPort* port = nullptr;
  CqzDUTDataTerminal* early = nullptr;
  CqzDUTDataTerminal* late = nullptr;
  CqzDUTDataTerminal* clock = nullptr;

  void SetUp() override {
    model.Initalize();
    model.GetDUTAttributes().SetUnitInterval(100 * kPsec);
    CqzDUTDataMgr& data = model.GetDataMgr();
    port = data.AddPort("Bus", 1);
    early = data.AddTerminal(port, "D0", 0, true);
    late = data.AddTerminal(port, "D1", 1, true);
    clock = data.AddTerminal(port, "CLK", 2, true);
    Fill(*early, SweptEye(30 * kPsec, 70 * kPsec));
    Fill(*late, SweptEye(34 * kPsec, 72 * kPsec));
    Fill(*clock, SweptClock(20.5 * kPsec, 80.5 * kPsec));
  }
  // The third terminal clocks the port on its rising edge; the port's results are brought up to date.
  void ClockOnTheThirdTerminal() {
    ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
    port->OnUpdateCalculations();
  }
  static void Fill(CqzDUTDataTerminal& terminal, const std::vector<_ViOutTimData>& records) {
    terminal.DataAppend(std::int32_t(records.size()), records.data());
  }
};

