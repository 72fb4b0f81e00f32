// qzEyeStrips.cpp - triangle strips between neighbouring threshold rows of an eye point index
#include "qzframework/graphics/qzEyeStrips.h"

#include <iterator>
#include <limits>

namespace NqzTools {
namespace {

// A row's points in delay order with its current position.
struct StripRow {
  std::vector<double> delays;
  std::vector<int> positions;
  std::size_t current = 0;

  explicit StripRow(const std::map<double, int>& row) {
    for (const auto& [delay, position] : row) {
      delays.push_back(delay);
      positions.push_back(position);
    }
  }
  bool HasCurrent() const { return current < delays.size(); }
  // The delays of the current and the look-ahead point; a row without look-ahead loses every
  // comparison.
  double Sum() const {
    if (current + 1 >= delays.size()) return std::numeric_limits<double>::infinity();
    return delays[current] + delays[current + 1];
  }
};

std::vector<int> ZipRows(StripRow a, StripRow b) {
  std::vector<int> strip{b.positions[b.current]};
  bool turnOfA = true;
  while (a.HasCurrent() && b.HasCurrent()) {
    strip.push_back(turnOfA ? a.positions[a.current] : b.positions[b.current]);
    const bool aAhead = a.Sum() > b.Sum();
    if (aAhead && turnOfA) ++b.current;
    if (!aAhead && !turnOfA) ++a.current;
    turnOfA = !turnOfA;
  }
  const StripRow& done = a.HasCurrent() ? b : a;
  const StripRow& rest = a.HasCurrent() ? a : b;
  for (std::size_t k = rest.current + 1; k < rest.positions.size(); ++k) {
    strip.push_back(done.positions.back());
    strip.push_back(rest.positions[k]);
  }
  return strip;
}

}  // namespace

std::vector<std::vector<int>> BuildTriangleStrips(const CqzPointIndex& index) {
  std::vector<std::vector<int>> strips;
  if (index.empty()) return strips;
  for (auto row = index.begin(), next = std::next(row); next != index.end(); ++row, ++next) {
    if (row->second.size() < 2 || next->second.empty()) continue;
    strips.push_back(ZipRows(StripRow(row->second), StripRow(next->second)));
  }
  return strips;
}

}  // namespace NqzTools
