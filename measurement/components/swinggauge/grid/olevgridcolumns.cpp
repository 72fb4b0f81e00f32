// olevgridcolumns.cpp - the 26 columns of the output level results grid and their two sets of
// headings: one and zero level for optical measurements, high and low level (without the
// extinction ratio) for electrical ones
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "qzframework/qzMeasSetupBase.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "winlite/window.h"

namespace {

// Cell styles of the three column groups: the tree, the marks and the values.
constexpr int kTreeStyle = 0, kMarkStyle = 1, kValueStyle = 2;
constexpr int kValueWidth = 90;

// A heading that differs between the sets; a format where the heading carries the least R-squared.
struct Heading {
  int column;
  const char* optical;
  const char* electrical;
};

constexpr Heading kHeadings[] = {
    {0, "Port/Terminal \r\nOptical", "Port/Terminal \r\nElectrical"},
    {4, "One Level", "High Level"},
    {5, "Zero Level", "Low Level"},
    {7, "Optical Modulation \r\nAmplitude", "Amplitude"},
    {10, "One Level \r\nStd. Dev", "High Level \r\nStd. Dev"},
    {11, "Zero Level \r\nStd. Dev", "Low Level \r\nStd. Dev"},
    {18, "Q One Level", "Q High Level"},
    {19, "Q One Level \r\nStd. Dev", "Q High Level \r\nStd. Dev"},
    {20, "Q One Level \r\nNr. Points", "Q High Level \r\nNr. Points"},
    {21, "Q One Level \r\nR^2 ( >%1.2f )", "Q High Level \r\nR^2 ( >%1.2f )"},
    {22, "Q Zero Level", "Q Low Level"},
    {23, "Q Zero Level \r\nStd. Dev", "Q Low Level \r\nStd. Dev"},
    {24, "Q Zero Level \r\nNr. Points", "Q Low Level \r\nNr. Points"},
    {25, "Q Zero Level \r\nR^2 ( >%1.2f )", "Q Low Level \r\nR^2 ( >%1.2f )"},
};

const std::vector<sfttree::Column>& Columns() {
  static const std::vector<sfttree::Column> columns = {
      {"Port/Terminal \r\nOptical", 80, 0, 0, kTreeStyle},
      {"Show", 40, 0, 0, kMarkStyle},
      {"Color", 45, 0, 0, kMarkStyle},
      {"Copied", 50, 0, 0, kMarkStyle},
      {"One Level", kValueWidth, 0, 0, kValueStyle},
      {"Zero Level", kValueWidth, 0, 0, kValueStyle},
      {"Mean Level", kValueWidth, 0, 0, kValueStyle},
      {"Optical Modulation \r\nAmplitude", kValueWidth, 0, 0, kValueStyle},
      {"Threshold \r\nMargin", kValueWidth, 0, 0, kValueStyle},
      {"Extinction \r\nRatio", kValueWidth, 0, 0, kValueStyle},
      {"One Level \r\nStd. Dev", kValueWidth, 0, 0, kValueStyle},
      {"Zero Level \r\nStd. Dev", kValueWidth, 0, 0, kValueStyle},
      {"Peak Peak \r\nNoise", kValueWidth, 0, 0, kValueStyle},
      {"Signal/Noise \r\nRatio (RMS)", kValueWidth, 0, 0, kValueStyle},
      {"Signal/Noise \r\nRatio (Peak Peak)", kValueWidth, 0, 0, kValueStyle},
      {"Q Factor", kValueWidth, 0, 0, kValueStyle},
      {"Q Optimum \r\nThreshold", kValueWidth, 0, 0, kValueStyle},
      {"Q Residual \r\nBER", kValueWidth, 0, 0, kValueStyle},
      {"Q One Level", kValueWidth, 0, 0, kValueStyle},
      {"Q One Level \r\nStd. Dev", kValueWidth, 0, 0, kValueStyle},
      {"Q One Level \r\nNr. Points", kValueWidth, 0, 0, kValueStyle},
      {"Q One Level \r\nR^2", kValueWidth, 0, 0, kValueStyle},
      {"Q Zero Level", kValueWidth, 0, 0, kValueStyle},
      {"Q Zero Level \r\nStd. Dev", kValueWidth, 0, 0, kValueStyle},
      {"Q Zero Level \r\nNr. Points", kValueWidth, 0, 0, kValueStyle},
      {"Q Zero Level \r\nR^2", kValueWidth, 0, 0, kValueStyle},
  };
  return columns;
}

std::string WithMinRSquared(const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, CqzOLEVGridWnd::kMinRSquared);
  return text;
}

}  // namespace

void CqzOLEVGridWnd::DefineColumns() {
  SetColumns(Columns());
  SetLockedColumns(kFixedColumns);
}

void CqzOLEVGridWnd::UpdateColumnTitles() {
  CqzOLEVMeasModel* model = Model();
  if (!model) return;
  const int viewType = model->GetAttributes().GetViewType().Value();
  const MeasTypeEnums type = model->GetSetup().GetMeasurementTypeSubject().Value();
  SetColumnTitles(viewType, type != MeasTypeElectrical);
}

bool CqzOLEVGridWnd::SetColumnTitles(int viewType, bool optical) {
  std::vector<sfttree::Column> columns = GetColumns();
  if (columns.size() != std::size_t(kColumns)) return false;
  for (const Heading& heading : kHeadings) {
    const char* text = optical ? heading.optical : heading.electrical;
    columns[std::size_t(heading.column)].title = std::string(text).find('%') != std::string::npos ? WithMinRSquared(text) : text;
  }
  // A hidden column takes no width.
  columns[std::size_t(kExtinctionRatioColumn)].width = optical ? kValueWidth : 0;
  SetColumns(columns);
  SetPrintedColumns(viewType, optical);
  if (m_hWnd) winlite::InvalidateRect(m_hWnd);
  return RecalcSplitterOffset();
}

void CqzOLEVGridWnd::SetPrintedColumns(int, bool optical) {
  std::vector<int>& printed = OutputColumns();
  printed.clear();
  for (int column = 0; column < kColumns; ++column)
    if (optical || column != kExtinctionRatioColumn) printed.push_back(column);
}
