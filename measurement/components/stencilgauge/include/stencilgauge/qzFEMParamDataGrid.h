// qzFEMParamDataGrid.h - the Parameters page's mask-point table: one column per mask point, the
// relative times in row 0 and the thresholds in row 1, edited in place through engineering edits,
// converted when the time unit, the threshold unit or the threshold type change, read from and
// written to a fast eye-mask control
//   grid.SubclassDlgItem(245, page);  grid.Initialize(owner, steps);  grid.LoadPoints(control);
#pragma once

#include <functional>
#include <string>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/qzMeasSetupBase.h"
#include "sfttree/sfttree.h"
#include "stencilgauge/qzFEMEnums.h"

struct IUnknown;
struct IqzMeasureFastEyeMask;

class CqzFEMParamDataGrid : public CSftTreeSplit {
 public:
  // The three editors share kEditorId.
  static constexpr int kPoints = 32, kEditorId = 5052, kTimeRow = 0, kThresholdRow = 1;
  static constexpr winlite::DWORD kGreyed = 0x00C0C0C0u;

  // What the table asks of its page: the column the user begins to edit, a modified or typed
  // entry, and a message box (its answer).
  struct Owner {
    std::function<void(int column)> columnEdit;
    std::function<void()> modified;
    std::function<int(const std::string& text, const std::string& caption, unsigned type)> box;
  };

  // The rounding steps of the editors' units: unit intervals, seconds, and volts, watts, dBm.
  struct Steps {
    double unitInterval = 0;
    double seconds = 0;
    double threshold[3] = {0, 0, 0};
  };

  // The columns, the two rows of "0.0" cells and the three editors, children of the table.
  bool Initialize(Owner owner, const Steps& steps);
  // Nothing while writing or for an object that is not a fast eye-mask control.
  void LoadPoints(IUnknown* object);
  // Every valid point of the object from the table, the object's drawing paused meanwhile; false
  // when the entry being edited is invalid.
  bool WritePoints(IUnknown* object);
  // Row 0 converted between unit intervals and seconds (the object's period) when the unit changes.
  void SetTimeEditor(bool seconds);
  // Row 1 converted between watts and dBm when the unit changes (not for percentages).
  void SetThresholdUnit(ThresholdUnitEnums units);
  // The threshold editor's units and row 1's caption for the type; the points read again.
  void SetThresholdType(ThresholdInputEnums type);
  // Columns 1 .. valid on the table's own ground, the others grey.
  void GreyColumns(int valid);

  // The editor over the cell, the cell's column first scrolled whole into view.
  bool BeginEdit(int row, int column);
  // The editor's entry into the cell when it is valid (a time within plus or minus 1 UI); an
  // entry the editor cannot read is explained in the engineering-edit box over the page.
  bool CommitEdit();
  // The editor hidden, the focus back to the table when the editor had it.
  void CancelEdit();
  // The control's editing gestures: a click or a double click edits the current cell (after
  // committing the one being edited), Escape cancels, Enter commits and gives the table the focus;
  // a scroll of the point columns moves the open editor with its cell.
  void OnEditGesture(int code);
  CqzEngEdit& EditorOf(int row);
  // The editor open over a cell; null while none is.
  winlite::HWND OpenEditor();

  bool IsModified() const { return modified_; }
  bool IsSeconds() const { return seconds_; }
  ThresholdUnitEnums GetThresholdUnit() const { return units_; }
  ThresholdInputEnums GetThresholdType() const { return type_; }
  std::string CellText(int row, int column) const;
  winlite::DWORD CellBack(int row, int column) const;
  void SetCellText(int row, int column, const std::string& text);

 private:
  void SetThresholdEditorUnits();
  // The splitter right of the captions' column, as wide as its texts show.
  void FitCaptions();
  // The span of the point columns' pane in the table while its bar scrolls them; false without
  // the bar.
  bool PointsShown(int& left, int& right) const;
  // A point column cut by the captions or by the pane's edge scrolled whole into view.
  void ScrollIntoView(int column);
  // The open editor over its cell, cut to the part of it the pane shows (the captions and the
  // table's edge stay uncovered when the columns scroll).
  void PlaceEditor();
  void ReadPoints();
  std::string Format(CqzEngEdit& editor, double value);
  // The cell's number in the editor's units (0 for an empty or invalid text).
  double Parse(CqzEngEdit& editor, int row, int column);
  double Period();

  Owner owner_;
  Steps steps_;
  IqzMeasureFastEyeMask* object_ = nullptr;
  CqzEngEdit unitInterval_;
  CqzEngEdit secondsEditor_;
  CqzEngEdit threshold_;
  int editRow_ = -1, editColumn_ = -1;
  ThresholdUnitEnums units_ = Volts;
  ThresholdInputEnums type_ = ThreshAbsolute;
  bool seconds_ = false;
  bool modified_ = false;
  bool writing_ = false;
};
