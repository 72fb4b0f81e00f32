// gridwnd.cpp - the spectral-jitter results grid: fonts, marks and the 47 columns, the titles
// and widths that follow the measurement type, the frequency ranges and the dominant-frequency
// count, and the rows rebuilt on every change of the port and terminal lists
#include <cstdio>

#include "qzframework/grid/qzGridMarks.h"
#include "sfttree/cells.h"
#include "winlite/messages.h"
#include "winlite/controls/tooltip.h"
#include "winlite/window.h"
#include "wobblegauge/qzSPECJITDataMgr.h"
#include "wobblegauge/qzSPECJITDataPort.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"
#include "wobblegauge/qzSPECJITGridWnd.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

namespace {

// The widths of a visible range column and a visible dominant-frequency column. Such a column is
// hidden by a width of 0, so its index never shifts.
constexpr int kRangeWidth = 90, kTopWidth = 80;
constexpr int kLeft = 0, kCentre = 1, kRight = 2;

// The format must hold exactly one integer conversion. A result of more than 63 characters would
// be cut off.
std::string Numbered(const char* format, int number) {
  char text[64];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

}  // namespace

CqzSPECJITGridWnd::CqzSPECJITGridWnd()
    : CqzMeasGridWnd("CqzSPECJITGridWnd"),
      measurementType_(this, &CqzSPECJITGridWnd::SetMeasurementTypeTitle),
      freqRanges_(this, &CqzSPECJITGridWnd::OnFreqRangesChanged),
      topFrequencies_(this, &CqzSPECJITGridWnd::OnTopFrequencyCountChanged) {}

CqzSPECJITGridWnd::~CqzSPECJITGridWnd() {
  // Finalize() comes first, while the row objects still exist; they are dropped only afterwards.
  Finalize();
  measureRows_.clear();
  portRows_.clear();
  terminalRows_.clear();
}

void CqzSPECJITGridWnd::InitializeGrid() {
  // The columns have to exist before the rows are made and before the observers act, since the
  // handlers below return early on a missing or short column list.
  BuildColumns();
  // Rows at once for the data the model already holds (a control put in place after its run or
  // its load), then at every list change.
  FollowLists();
  if (CqzSPECJITMeasModel* model = Model()) {
    CqzSPECJITMeasModelAttributes& a = model->GetAttributes();
    measurementType_.Observe(&a.GetViewType());
    measurementType_.Observe(&a.GetFlag3(), true);
    freqRanges_.Observe(&a.GetFreqRanges(), true);
    topFrequencies_.Observe(&a.GetTopFrequencyCountSubject(), true);
  } else {
    // Without a model there is nothing to observe, yet the title and the output columns still have
    // to be set up, so the handler is called directly.
    SetMeasurementTypeTitle();
  }
}

void CqzSPECJITGridWnd::DisconnectObservers() {
  for (NqzTools::CqzObserverImpl<CqzSPECJITGridWnd>* observer :
       {&measurementType_, &freqRanges_, &topFrequencies_})
    observer->DisconnectAll();
}

bool CqzSPECJITGridWnd::GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const {
  return MarkResource(bitmap, kCheckedBitmapId, kEmptyBitmapId, module, id);
}

void CqzSPECJITGridWnd::BuildColumns() {
  std::vector<sfttree::Column> columns = {
      {"Port/Terminal \r\nElectrical", 80, 0, 0, kLeft}, {"Show", 40, 0, 0, kCentre},
      {"Color", 45, 0, 0, kCentre},                      {"Copied", 50, 0, 0, kCentre},
      {"Bit Error Rate", 90, 0, 0, kRight},              {"Total Power", 90, 0, 0, kRight},
      {"Noise Power", 90, 0, 0, kRight}};
  // The band in this title is a placeholder until OnFreqRangesChanged() writes the real limits.
  for (int n = 1; n <= 8; ++n) columns.push_back({Numbered("Freq Range %d\r\n10Hz - 100MHz", n), kRangeWidth, 0, 0, kRight});
  // Each dominant frequency takes two neighbouring columns, frequency then power, and the rows
  // write them at 2 * i and 2 * i + 1. With 7 fixed and 8 range columns this makes 7 + 8 + 32 =
  // 47, which has to agree with kColumns.
  for (int n = 1; n <= 16; ++n) {
    columns.push_back({Numbered("Top Freq %d\r\n ", n), kTopWidth, 0, 0, kRight});
    columns.push_back({Numbered("Top Freq %d\r\nPower", n), kTopWidth, 0, 0, kRight});
  }
  SetColumns(columns);
  // The four descriptive columns are locked, so the row's name and marks stay in view while the
  // values scroll.
  SetLockedColumns(4);
}

void CqzSPECJITGridWnd::ApplyColumns(std::vector<sfttree::Column>& columns) {
  SetColumns(columns);
  // Column widths may just have changed, so the splitter is worked out again from the new ones
  // before the repaint. The grid can also be set up before its window exists, hence the check of
  // the handle.
  RecalcSplitterOffset();
  if (m_hWnd) winlite::InvalidateRect(m_hWnd);
}

void CqzSPECJITGridWnd::SetMeasurementTypeTitle() {
  CqzSPECJITMeasModel* model = Model();
  // Without a model the type is taken to be electrical.
  const MeasTypeEnums type = model ? model->GetSetup().ReadMeasurementType() : MeasTypeElectrical;
  std::vector<sfttree::Column> columns = GetColumns();
  if (columns.empty()) return;
  columns[0].title = type == MeasTypeElectrical ? "Port/Terminal \r\nElectrical" : "Port/Terminal \r\nOptical";
  BuildOutputColumns();
  ApplyColumns(columns);
}

void CqzSPECJITGridWnd::BuildOutputColumns() {
  // The list is rebuilt on every title change, so it has to be emptied first or the columns would
  // pile up as duplicates. It takes in all columns, including those hidden by zero width.
  OutputColumns().clear();
  for (int column = 0; column < kColumns; ++column) OutputColumns().push_back(column);
}

void CqzSPECJITGridWnd::OnFreqRangesChanged() {
  CqzSPECJITMeasModel* model = Model();
  std::vector<sfttree::Column> columns = GetColumns();
  // A change can arrive before the columns are built. Indexing below reaches into the range
  // columns, so a short list is left alone.
  if (!model || int(columns.size()) < kColumns) return;
  CqzSPECJITMeasModelAttributes& a = model->GetAttributes();
  const CqzSPECJITFreqRangeAttributes& ranges = a.GetFreqRanges().Value();
  const int precision = a.GetPrecision();
  const auto edge = [precision](double hertz) {
    CqzSPECJITDataFormatter formatter;
    formatter.SetValueOfKind(hertz, CqzSPECJITDataFormatter::Frequency);
    return formatter.FormatSignificant(precision, true);
  };
  for (int i = 0; i < ranges.GetCount() && i < 8; ++i) {
    sfttree::Column& column = columns[std::size_t(kFirstRangeColumn + i)];
    const CqzSPECJITFreqRange& range = ranges.GetRange(i);
    // A disabled range is hidden but keeps its old title, which is written anew once the range is
    // enabled again.
    column.width = range.enabled ? kRangeWidth : 0;
    if (!range.enabled) continue;
    char title[128];
    // Ranges are indexed from 0 and titled from 1. The limits use the same formatter and precision
    // as the frequency cells, so a title changes with the precision only when the ranges are next
    // notified.
    std::snprintf(title, sizeof title, "Freq Range %d\r\n%s - %s", i + 1, edge(range.minFrequency).c_str(),
                  edge(range.maxFrequency).c_str());
    column.title = title;
  }
  ApplyColumns(columns);
}

void CqzSPECJITGridWnd::OnTopFrequencyCountChanged() {
  CqzSPECJITMeasModel* model = Model();
  std::vector<sfttree::Column> columns = GetColumns();
  if (!model || int(columns.size()) < kColumns) return;
  const int shown = 2 * model->GetAttributes().GetTopFrequencyCount();
  // Two columns per frequency: a count of 3 shows the first 6 of the 32 and gives the other 26 a
  // width of 0.
  for (int k = 0; k < 32; ++k) columns[std::size_t(kFirstTopColumn + k)].width = k < shown ? kTopWidth : 0;
  ApplyColumns(columns);
}

// The rows are made anew rather than adjusted, so row code must not use its own object after a
// change that leads here, as the measurement row's Delete() observes.
void CqzSPECJITGridWnd::UpdateGridSetup() { RebuildRows(&CqzSPECJITMeasModel::GetCopiedData, false); }
