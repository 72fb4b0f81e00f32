// qzSPECJITReductionGrid.h - the 1500 x 1000 display grid a spectrum is reduced onto for one
// build: which cells are occupied and, when kept, each column's power envelope
#pragma once

#include <cstdint>
#include <vector>

class CqzSPECJITReductionGrid {
 public:
  static constexpr int kColumns = 1500;
  static constexpr int kRows = 1000;
  static constexpr int kBytesPerColumn = kRows / 8;

  // One axis's mapping onto its cells, small enough to copy into a loop's registers.
  struct CellAxis {
    double minimum;
    // (cells - 1) / range; 0 for a zero range.
    double scale;
    int cells;
    // trunc((v - minimum) x scale + 0.5) within 0 .. cells - 1; 0 for a zero range. Below 0 and
    // NaN give 0, from cells on cells - 1; in between the conversion truncates. Without a
    // branch, so that a loop over many values vectorises: a zero scale gives 0.5 or NaN.
    int Cell(double value) const {
      const double cell = (value - minimum) * scale + 0.5;
      const double above = cell >= 0.0 ? cell : 0.0;
      const double last = cells - 1;
      return static_cast<int>(above < last ? above : last);
    }
  };

  // Bounds in Hz and in linear power; a logarithmic grid maps log10 of the frequency.
  CqzSPECJITReductionGrid(double minFrequency, double maxFrequency, float minPower, float maxPower,
                          bool logFrequency, bool keepEnvelope);

  // log10 of the frequency on a logarithmic axis (0 for 0 Hz or less), else the frequency.
  double AxisValue(double frequency) const;
  // Whether a frequency (on the axis scale) and a power lie within the grid's bounds.
  bool Contains(double axisValue, float power) const;
  // The cell of a frequency (on the axis scale) and a power. Values beyond the bounds land in
  // the edge cells; a zero range maps everything to the first column or row.
  int Column(double axisValue) const { return columnAxis_.Cell(axisValue); }
  int Row(float power) const { return rowAxis_.Cell(power); }
  const CellAxis& RowAxis() const { return rowAxis_; }
  // Occupies the cell; true when it was empty. The key is column x 1000 + row. Inline: the
  // reduction marks most points of a spectrum.
  bool MarkCell(int column, int row, float power, int& key) {
    key = column * kRows + row;
    std::uint8_t& byte = occupied_[static_cast<std::size_t>(column) * kBytesPerColumn + static_cast<std::size_t>(row / 8)];
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << (row % 8));
    const bool wasEmpty = (byte & bit) == 0;
    byte |= bit;
    if (keepEnvelope_) TakeExtremes(column, power, power);
    return wasEmpty;
  }
  // Widens the column's envelope to the powers, as marking points of those powers would.
  void TakeExtremes(int column, float minimum, float maximum);
  // On the axis scale.
  double ColumnFrequency(int column) const;
  // An occupied column's frequency in Hz and its smallest or largest power; false for an empty
  // column or a grid without envelope.
  bool ColumnMinimum(int column, float& frequency, float& power) const;
  bool ColumnMaximum(int column, float& frequency, float& power) const;

  double GetMinFrequency() const { return minFrequency_; }
  double GetMaxFrequency() const { return maxFrequency_; }
  float GetMinPower() const { return minPower_; }
  float GetMaxPower() const { return maxPower_; }

 private:
  bool ColumnExtreme(int column, const std::vector<float>& extremes, float& frequency, float& power) const;

  double minFrequency_;
  double maxFrequency_;
  float minPower_;
  float maxPower_;
  bool logFrequency_;
  bool keepEnvelope_;
  CellAxis columnAxis_;
  CellAxis rowAxis_;
  std::vector<std::uint8_t> occupied_;
  // An empty column holds the largest float in both.
  std::vector<float> columnMinimum_;
  std::vector<float> columnMaximum_;
};
