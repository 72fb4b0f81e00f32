// graphreadouttable.cpp - the marker readout table of the graphs over time, voltage and BER, the
// text of a marker pair and their two persisted drawing flags
#include <utility>

#include "qzframework/graph/qzGLGraphReadout.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

struct ReadoutCell {
  const char* text;
  double x, y, alignment;
};

// Headings and row titles first, then the cells row by row; headings and cells right-aligned.
constexpr ReadoutCell kReadoutCells[CqzGLGraphReadout::kLabels] = {
    {"Time", 2, 3, 1},        {"Voltage", 3, 3, 1}, {"BER", 4, 3, 1},   {"Markers", 0.5, 3, 0},
    {"Lower Left:", 0.5, 1, 0}, {"Upper Right:", 0.5, 2, 0}, {"Delta:", 0.5, 0, 0}, {"min t", 2, 1, 1},
    {"min v", 3, 1, 1},       {"min b", 4, 1, 1},   {"max t", 2, 2, 1}, {"max v", 3, 2, 1},
    {"max b", 4, 2, 1},       {"del t", 2, 0, 1},   {"del v", 3, 0, 1}, {"del b", 4, 0, 1},
};
constexpr int kTitles = 7;
// Right of the BER column's right-aligned cells at 4.
constexpr double kBERColumnEdge = 4.1;

std::string CellName(const char* row, char column) { return std::string(row) + " " + column; }

}  // namespace

CqzGLGraphReadout::CqzGLGraphReadout(NqzTools::CqzGLFontWrapper* font) {
  labels_.reserve(kLabels);
  for (const ReadoutCell& cell : kReadoutCells)
    labels_.emplace_back(font, cell.text, NqzTools::CqzGLVertex4d(cell.x, cell.y, 0.0, 1.0), cell.alignment, 0, false);
}

void CqzGLGraphReadout::AddItems(CqzGLDrawList& list, NqzTools::IqzGLDraw* rowColour) {
  for (int k = 0; k < kTitles; ++k) list.Append(&labels_[std::size_t(k)]);
  for (const char* row : {"min", "max", "del"}) {
    list.Append(rowColour);
    for (char column : {'t', 'v', 'b'}) list.Append(Cell(CellName(row, column)));
  }
}

void CqzGLGraphReadout::FitProjection(NqzTools::CqzGLOrthographicMatrix& projection) {
  projection.GetAxis(0).Include(kBERColumnEdge);
}

NqzTools::CqzGLLabel* CqzGLGraphReadout::Cell(const std::string& initialText) {
  for (std::size_t k = 0; k < labels_.size(); ++k)
    if (initialText == kReadoutCells[k].text) return &labels_[k];
  return nullptr;
}

void CqzGLGraphReadout::SetSpan(char column, double first, double second,
                                const std::function<std::string(double)>& text) {
  if (second < first) std::swap(first, second);
  Cell(CellName("min", column))->SetText(text(first));
  Cell(CellName("max", column))->SetText(text(second));
  Cell(CellName("del", column))->SetText(text(second - first));
}

void CqzGLGraphReadout::SetNotAvailable(char column) {
  for (const char* row : {"min", "max", "del"}) Cell(CellName(row, column))->SetText("N/A");
}

std::string QzMarkerPairText(const char* firstWord, const std::string* first, const char* secondWord,
                             const std::string* second) {
  if (first && second) return "{" + std::string(firstWord) + " = " + *first + ", " + secondWord + " = " + *second + "}";
  if (first) return "{" + std::string(firstWord) + " = " + *first + "}";
  if (second) return "{" + std::string(secondWord) + " = " + *second + "}";
  return "<Invalid>";
}

HRESULT QzSaveDrawingFlags(IStream* stream, bool preferSpeed, bool updateWhileRunning) {
  HRESULT result = NqzPersist::WriteBool(stream, preferSpeed);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, updateWhileRunning);
  return result;
}

HRESULT QzLoadDrawingFlags(IStream* stream, bool& preferSpeed, bool& updateWhileRunning) {
  HRESULT result = NqzPersist::ReadBool(stream, preferSpeed);
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, updateWhileRunning);
  return result;
}
