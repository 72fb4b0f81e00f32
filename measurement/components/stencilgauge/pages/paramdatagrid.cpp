// paramdatagrid.cpp - the Parameters page's mask-point table: its cells, its three editors, the
// conversions of times and thresholds, and the points read from and written to the control
#include "stencilgauge/qzFEMParamDataGrid.h"

#include "fempagehelpers.h"

#include <algorithm>
#include <cmath>

#include "com/comtypes.h"
#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzEngEditTexts.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/qzUnits.h"
#include "sfttree/cells.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"
#include "winlite/controls.h"
#include "winlite/msgbox.h"
#include "winlite/scrollbar.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

constexpr const char* kZero = "0.0";

double ToDbm(double watts) { return WattsToDbm(watts, -90); }

}  // namespace

bool CqzFEMParamDataGrid::Initialize(Owner owner, const Steps& steps) {
  owner_ = std::move(owner);
  steps_ = steps;
  std::vector<sfttree::Column> columns = {{"Points", 90}};
  for (int point = 1; point <= kPoints; ++point) columns.push_back({std::to_string(point), 70});
  SetColumns(columns);
  sfttree::DeleteAllRows(m_hWnd);
  AddRow("Relative Time", 0, nullptr);
  AddRow("Voltage(abs)", 0, nullptr);
  // The row captions stay in place while the point columns, far wider than the table, scroll
  // under them with the right pane's bar.
  SetLockedColumns(1);
  FitCaptions();
  for (int row : {kTimeRow, kThresholdRow})
    for (int column = 1; column <= kPoints; ++column) SetCellText(row, column, kZero);
  // Children of the table, placed over the cell in its own coordinates, telling it their keys.
  for (CqzEngEdit* editor : {&unitInterval_, &secondsEditor_, &threshold_}) {
    editor->SubclassWindow(CreateWindow(WC_EDIT, "", WS_CHILD | WS_BORDER, {0, 0, 60, 16}, m_hWnd, kEditorId));
    editor->SetInputMode(3);
    editor->SetKeepsEnter(true);
  }
  OnMessage(sfttree::kNotify, [this](WPARAM code, LPARAM) -> LRESULT {
    OnEditGesture(int(code));
    return 0;
  });
  // Typing in an editor makes the page dirty, so that the page's Apply commits the entry.
  OnMessage(QzEditMessageIds().valueChange, [this](WPARAM, LPARAM change) -> LRESULT {
    const auto* typed = reinterpret_cast<const SEngEditChange*>(change);
    if (typed != nullptr && typed->reason == CqzEngEdit::kReasonTyped && owner_.modified) owner_.modified();
    return 1;
  });
  // An editor hands the focus back on Enter: that commits its entry.
  OnMessage(WM_SETFOCUS, [this](WPARAM from, LPARAM flags) -> LRESULT {
    if (editRow_ >= 0 && reinterpret_cast<HWND>(from) == EditorOf(editRow_).m_hWnd) OnEditGesture(sfttree::kCommitEdit);
    return sfttree::DefaultProc(m_hWnd, WM_SETFOCUS, from, flags);
  });
  unitInterval_.AddUnit("UI", steps_.unitInterval, "");
  unitInterval_.AddUnit("ui", steps_.unitInterval, "");
  unitInterval_.SetUnitText("UI");
  secondsEditor_.AddUnit("s", steps_.seconds, "munpf");
  secondsEditor_.SetUnitText("s");
  SetThresholdEditorUnits();
  return true;
}

void CqzFEMParamDataGrid::FitCaptions() { SetSplitterPosition(GetHeaderCellRect(0).Width()); }

double CqzFEMParamDataGrid::Period() {
  double period = 0;
  if (object_ == nullptr || FAILED(object_->get_MeasPeriod(&period))) return 0;
  return period;
}

std::string CqzFEMParamDataGrid::CellText(int row, int column) const {
  sfttree::CellInfo cell;
  sfttree::GetCellInfo(m_hWnd, row, column, cell);
  return cell.text;
}

winlite::DWORD CqzFEMParamDataGrid::CellBack(int row, int column) const {
  sfttree::CellInfo cell;
  sfttree::GetCellInfo(m_hWnd, row, column, cell);
  return cell.backColor;
}

void CqzFEMParamDataGrid::SetCellText(int row, int column, const std::string& text) {
  sfttree::CellInfo cell;
  sfttree::GetCellInfo(m_hWnd, row, column, cell);
  cell.text = text;
  sfttree::SetCellInfo(m_hWnd, row, column, cell);
}

void CqzFEMParamDataGrid::GreyColumns(int valid) {
  for (int row : {kTimeRow, kThresholdRow})
    for (int column = 1; column <= kPoints; ++column) {
      sfttree::CellInfo cell;
      sfttree::GetCellInfo(m_hWnd, row, column, cell);
      cell.backColor = column <= valid ? sfttree::kCellDefault : kGreyed;
      sfttree::SetCellInfo(m_hWnd, row, column, cell);
    }
}

std::string CqzFEMParamDataGrid::Format(CqzEngEdit& editor, double value) {
  std::string text;
  QzFormatEngEditValue(editor, value, text);
  return text;
}

double CqzFEMParamDataGrid::Parse(CqzEngEdit& editor, int row, int column) {
  const std::string text = CellText(row, column);
  if (text.empty() || !editor.Parse(text)) return 0;
  return editor.Change().newValue;
}

CqzEngEdit& CqzFEMParamDataGrid::EditorOf(int row) {
  if (row == kThresholdRow) return threshold_;
  return seconds_ ? secondsEditor_ : unitInterval_;
}

winlite::HWND CqzFEMParamDataGrid::OpenEditor() { return editRow_ >= 0 ? EditorOf(editRow_).m_hWnd : nullptr; }

void CqzFEMParamDataGrid::SetThresholdEditorUnits() {
  threshold_.ClearUnits();
  if (type_ == ThreshPercentage) {
    threshold_.AddUnit("%", 0, "");
    threshold_.SetUnitText("%");
    return;
  }
  const char* names[][2] = {{"V", "v"}, {"W", "w"}, {"dBm", "dbm"}};
  const int k = units_ == Watts ? 1 : units_ == dBm ? 2 : 0;
  for (const char* name : names[k]) threshold_.AddUnit(name, steps_.threshold[k], units_ == dBm ? "" : "munpf");
  threshold_.SetUnitText(names[k][0]);
}

void CqzFEMParamDataGrid::LoadPoints(IUnknown* object) {
  com::ComPtr<IqzMeasureFastEyeMask> control = fempage::FastEyeMaskOf(object);
  if (writing_ || !control) return;
  object_ = control.Get();
  for (int row : {kTimeRow, kThresholdRow})
    for (int column = 1; column <= kPoints; ++column) SetCellText(row, column, kZero);
  ThresholdUnitEnums units = Volts;
  TimingUnitEnums resolution = UnitInterval;
  ThresholdInputEnums type = ThreshAbsolute;
  if (FAILED(control->get_DataSetupThresholdUnits(&units)) || FAILED(control->get_ResolutionType(&resolution)) ||
      FAILED(control->get_ThresholdInputType(&type)))
    return;
  units_ = units;
  seconds_ = resolution == Seconds;
  SetThresholdType(type);
}

void CqzFEMParamDataGrid::ReadPoints() {
  if (object_ == nullptr) return;
  TimingUnitEnums resolution = UnitInterval;
  ThresholdUnitEnums units = Volts;
  if (FAILED(object_->get_ResolutionType(&resolution)) || FAILED(object_->get_DataSetupThresholdUnits(&units))) return;
  const double period = Period();
  for (int point = 1; point <= kPoints; ++point) {
    double t = 0, v = 0;
    if (FAILED(object_->GetPoint(SHORT(point), type_, &t, &v))) return;
    if (resolution == Seconds && !seconds_) t = period != 0 ? std::clamp(t / period, -1.0, 1.0) : 0.0;
    if (resolution == UnitInterval && seconds_) t *= period;
    SetCellText(kTimeRow, point, Format(EditorOf(kTimeRow), t));
    if (type_ != ThreshPercentage) {
      if (units == dBm && units_ == Watts) v = DbmToWatts(v);
      if (units == Watts && units_ == dBm) v = ToDbm(v);
    }
    SetCellText(kThresholdRow, point, Format(threshold_, v));
  }
}

void CqzFEMParamDataGrid::SetThresholdType(ThresholdInputEnums type) {
  type_ = type;
  SetThresholdEditorUnits();
  const char* suffix = type == ThreshOffset ? "(offs)" : type == ThreshPercentage ? "(%)" : "(abs)";
  sfttree::CellInfo caption;
  sfttree::GetCellInfo(m_hWnd, kThresholdRow, 0, caption);
  caption.text = std::string(units_ == Watts || units_ == dBm ? "Power" : "Voltage") + suffix;
  sfttree::SetCellInfo(m_hWnd, kThresholdRow, 0, caption);
  FitCaptions();
  ReadPoints();
  modified_ = false;
}

void CqzFEMParamDataGrid::SetThresholdUnit(ThresholdUnitEnums units) {
  const ThresholdUnitEnums previous = units_;
  units_ = units;
  if (type_ != ThreshPercentage && previous != units && (units == Watts || units == dBm) &&
      (previous == Watts || previous == dBm)) {
    for (int column = 1; column <= kPoints; ++column) {
      const double x = Parse(threshold_, kThresholdRow, column);
      const double converted = units == Watts ? DbmToWatts(x) : ToDbm(x);
      SetThresholdEditorUnits();
      SetCellText(kThresholdRow, column, Format(threshold_, converted));
      units_ = previous;
      SetThresholdEditorUnits();
      units_ = units;
    }
  }
  SetThresholdEditorUnits();
}

void CqzFEMParamDataGrid::SetTimeEditor(bool seconds) {
  if (seconds == seconds_) return;
  const double period = Period();
  CqzEngEdit& previous = EditorOf(kTimeRow);
  for (int column = 1; column <= kPoints; ++column) {
    const double t = Parse(previous, kTimeRow, column);
    const double converted = seconds ? t * period : (period != 0 ? std::clamp(t / period, -1.0, 1.0) : 0.0);
    seconds_ = seconds;
    SetCellText(kTimeRow, column, Format(EditorOf(kTimeRow), converted));
    seconds_ = !seconds;
  }
  seconds_ = seconds;
}

bool CqzFEMParamDataGrid::BeginEdit(int row, int column) {
  if (row < kTimeRow || row > kThresholdRow || column < 1 || column > kPoints) return false;
  editRow_ = row;
  editColumn_ = column;
  if (owner_.columnEdit) owner_.columnEdit(column);
  ScrollIntoView(column);
  CqzEngEdit& editor = EditorOf(row);
  PlaceEditor();
  editor.SetWindowText(CellText(row, column));
  editor.ShowWindow(SW_SHOW);
  winlite::SetFocus(editor.m_hWnd);
  editor.SendMessage(EM_SETSEL, 0, -1);
  return true;
}

bool CqzFEMParamDataGrid::PointsShown(int& left, int& right) const {
  const HWND pane = GetRightPane();
  if (pane == nullptr || !winlite::IsScrollBarShown(pane, winlite::SB_HORZ)) return false;
  left = winlite::GetWindowRect(pane).left;
  right = left + winlite::GetClientRect(pane).right;
  return true;
}

void CqzFEMParamDataGrid::ScrollIntoView(int column) {
  int left = 0, right = 0;
  if (column < GetLockedColumns() || !PointsShown(left, right)) return;
  const RECT cell = GetHeaderCellRect(column);
  const int by = cell.left < left ? cell.left - left : cell.right > right ? std::min(cell.right - right, cell.left - left) : 0;
  if (by == 0) return;
  SetHorizontalScroll(winlite::GetScrollPos(GetRightPane(), winlite::SB_HORZ) + by);
  winlite::InvalidateRect(GetRightPane());
}

void CqzFEMParamDataGrid::PlaceEditor() {
  RECT cell = sfttree::GetCellRects(m_hWnd, editRow_, editColumn_).cell;
  int left = 0, right = 0;
  if (PointsShown(left, right)) {
    cell.left = std::clamp(cell.left, left, right);
    cell.right = std::clamp(cell.right, left, right);
  }
  EditorOf(editRow_).MoveWindow(cell);
}

bool CqzFEMParamDataGrid::CommitEdit() {
  if (editRow_ < 0) return false;
  CqzEngEdit& editor = EditorOf(editRow_);
  const std::string text = editor.GetWindowText();
  if (!text.empty() && !editor.Parse(text)) {
    QzReportEngEditFailure(GetParent(m_hWnd), editor.Change().error, editor.Change());
    return false;
  }
  const double value = text.empty() ? 0.0 : editor.Change().newValue;
  if (editRow_ == kTimeRow && !seconds_ && (value > 1.0 || value < -1.0)) {
    if (owner_.box)
      owner_.box("Value exceeds allowable range.\nPlease enter a value between -1.0 UI and 1.0 UI.",
                 "Relative time change", MB_OK | MB_ICONINFORMATION);
    return false;
  }
  const int row = editRow_, column = editColumn_;
  editRow_ = editColumn_ = -1;
  editor.ShowWindow(SW_HIDE);
  SetCellText(row, column, text.empty() ? std::string(kZero) : Format(editor, value));
  modified_ = true;
  if (owner_.modified) owner_.modified();
  return true;
}

void CqzFEMParamDataGrid::CancelEdit() {
  if (editRow_ < 0) return;
  CqzEngEdit& editor = EditorOf(editRow_);
  const bool focused = winlite::GetFocus() == editor.m_hWnd;
  editRow_ = editColumn_ = -1;
  editor.ShowWindow(SW_HIDE);
  if (focused) winlite::SetFocus(m_hWnd);
}

void CqzFEMParamDataGrid::OnEditGesture(int code) {
  switch (code) {
    case sfttree::kTextClickLeft:
    case sfttree::kTextClickRight:
    case sfttree::kBeginEditLeft:
    case sfttree::kBeginEditRight:
      if (editRow_ < 0 || CommitEdit()) BeginEdit(GetCurrentRow(), GetCurrentColumn());
      break;
    case sfttree::kCancelEdit: CancelEdit(); break;
    case sfttree::kColumnsScrolled:
      if (editRow_ >= 0) PlaceEditor();
      break;
    case sfttree::kCommitEdit:
      if (CommitEdit()) winlite::SetFocus(m_hWnd);
      break;
    default: break;
  }
}

bool CqzFEMParamDataGrid::WritePoints(IUnknown* object) {
  com::ComPtr<IqzMeasureFastEyeMask> control = fempage::FastEyeMaskOf(object);
  if (!control) return false;
  if (editRow_ >= 0 && !CommitEdit()) return false;
  writing_ = true;
  bool written = true;
  {
    const CqzRedrawingOff paused(control.Get());
    LONG valid = 0;
    if (SUCCEEDED(control->get_NumberOfPoints(&valid))) {
      for (int point = 1; point <= std::min<LONG>(valid, kPoints) && written; ++point)
        written = SUCCEEDED(control->SetPoint(SHORT(point), Parse(EditorOf(kTimeRow), kTimeRow, point),
                                              Parse(threshold_, kThresholdRow, point)));
    }
  }
  writing_ = false;
  modified_ = false;
  return written;
}
