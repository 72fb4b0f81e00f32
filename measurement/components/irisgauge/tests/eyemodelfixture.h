// eyemodelfixture.h - an initialised eye model with ports and terminals filled with synthetic
// eye records, as the measurement manager would fill them
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "componentmodelfixture.h"
#include "eyegrid.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEPlugNPlay.h"

struct EyeModelFixture : ComponentModelFixture<CqzEYEMeasModel> {
  EyeModelFixture() : ComponentModelFixture("Data In", "Data In") {}

  // steps x steps records over delays [0, 1] ns and thresholds [0, 1] V from a BER form.
  static std::vector<_ViEyeDiagramData> Records(int steps, const std::function<double(double, double)>& ber,
                                                double bits = 1e9) {
    std::vector<_ViEyeDiagramData> records;
    for (int row = 0; row < steps; ++row)
      for (int column = 0; column < steps; ++column) {
        const double delay = double(column) / (steps - 1);
        const double threshold = double(row) / (steps - 1);
        const double errors = ber(delay, threshold) * bits;
        records.push_back({{delay * 1e-9, threshold, bits, errors, errors, 0.0}, false});
      }
    return records;
  }
  static void Append(CqzEYEDataTerminal& terminal, const std::vector<_ViEyeDiagramData>& records) {
    terminal.DataAppend(records.data(), std::int32_t(records.size()));
  }
};
