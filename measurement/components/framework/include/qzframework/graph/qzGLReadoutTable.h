// qzGLReadoutTable.h - the marker readout table of twelve cells: three heads and three row names,
// then the lower-left, upper-right and delta rows of two value cells, each cell found by its
// initial text
//   CqzGLReadoutTable table(&graph.GetFont(), kReadoutCells);
//   table.AddItems(list, &graph.GetForeColor());  table.Cell("min t")->SetText(text);
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "qzframework/graph/qzGLDrawGraphSupport.h"
#include "qzframework/graphics/qzGLFont.h"

// One cell of the readout table: its initial text, where it sits and how it aligns.
struct CqzGLReadoutCell {
  const char* text;
  double x, y, alignment;
};

class CqzGLReadoutTable {
 public:
  // The heads and row names first, then the value cells row by row.
  CqzGLReadoutTable(NqzTools::CqzGLFontWrapper* font, std::span<const CqzGLReadoutCell> cells) {
    for (const CqzGLReadoutCell& cell : cells)
      labels_.emplace_back(cell.text, NqzTools::CqzGLLabel(font, cell.text, NqzTools::CqzGLVertex4d(cell.x, cell.y, 0.0, 1.0),
                                                           cell.alignment, 0, false));
  }

  // The heads and row names, then each row's colour and its two value cells.
  void AddItems(CqzGLDrawList& list, NqzTools::IqzGLDraw* rowColour) {
    for (std::size_t k = 0; k < kNames; ++k) list.Append(&labels_[k].second);
    for (std::size_t row = 0; row < 3; ++row) {
      list.Append(rowColour);
      list.Append(&labels_[kNames + 2 * row].second);
      list.Append(&labels_[kNames + 2 * row + 1].second);
    }
  }
  // A cell by its initial text; null for none.
  NqzTools::CqzGLLabel* Cell(const std::string& initialText) {
    for (auto& [text, label] : labels_)
      if (text == initialText) return &label;
    return nullptr;
  }

 private:
  static constexpr std::size_t kNames = 6;

  std::vector<std::pair<std::string, NqzTools::CqzGLLabel>> labels_;
};
