// specjitmodelfixture.h - an initialised spectral-jitter model with ports and terminals filled
// as the measurement manager fills them
#pragma once

#include <string>
#include <vector>

#include "componentmodelfixture.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

struct SpecJitModelFixture : ComponentModelFixture<CqzSPECJITMeasModel> {
  SpecJitModelFixture() : ComponentModelFixture("Analyzer", "In") {}
  // powers at 100 Hz steps; the scalars as the instrument would report them.
  static void Fill(CqzSPECJITDataTerminal& terminal, const std::vector<float>& powers, double ber = 1e-9) {
    float minimum = powers.empty() ? 0.0f : powers.front(), maximum = minimum;
    double total = 0;
    for (float power : powers) {
      total += power;
      minimum = power < minimum ? power : minimum;
      maximum = power > maximum ? power : maximum;
    }
    const double frequencies[] = {1e3, 2e3};
    const double topPowers[] = {0.5, 0.25};
    terminal.Fill(100.0f, minimum, maximum, static_cast<float>(total), powers.data(),
                  static_cast<std::int64_t>(powers.size()), ber, 2, frequencies, topPowers);
  }
};

// Port 1 with terminals 1 and 2, to be filled by the test.
struct SpecJitTwoTerminals : SpecJitModelFixture {
  CqzSPECJITDataPort* port = AddPort(1);
  CqzSPECJITDataTerminal* first = AddTerminal(port, 1);
  CqzSPECJITDataTerminal* second = AddTerminal(port, 2);
};
