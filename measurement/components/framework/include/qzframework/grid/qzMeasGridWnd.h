// qzMeasGridWnd.h - the results grid every measurement component shows, over the component's
// model: its rows of data sets, ports and terminals rebuilt with the model's lists, its check and
// fail marks, its logger, the colours and texts its cells share, its initialisation, the model's
// menu outside the rows and the Show and Copied header tips; the component names its row
// classes, its columns, its copied data sets and the notices it follows
//   class CqzEYEGridWnd : public CqzMeasGridWnd<CqzEYEMeasModel, CqzEYEGridRowMeasure, CqzEYEGridRowPort,
//                                               CqzEYEGridRowTerminal> { ... };
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <utility>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridMarks.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "sfttree/cells.h"
#include "winlite/colorref.h"

namespace NqzMeasGridWnd {
// The window takes the focus and ends any capture of the pointer.
void TakeFocus(winlite::HWND window);
// The header tips of a grid with the Show column 1 and the Copied column 3; "" elsewhere.
std::string ShowAndCopiedHeaderTip(int area, int column);
}  // namespace NqzMeasGridWnd

// The rows live in the grid's lists, made in place: each keeps its own observers and logger.
template <class ModelT, class MeasureRow, class PortRow, class TerminalRow>
class CqzMeasGridWnd : public CqzGridWndBase, public NqzTools::CqzModelLinkageImpl<ModelT> {
 public:
  // The cell texts of values that cannot be shown.
  static constexpr const char* kNoData = NqzGridTips::kNoData;
  static constexpr const char* kInvalid = NqzGridTips::kInvalid;
  static constexpr const char* kNotApplicable = "<not applicable>";
  static constexpr winlite::COLORREF kOutOfSync = 0x0000EBEB;    // RGB(235, 235, 0)
  static constexpr winlite::COLORREF kButtonFace = 0x8000000Fu;  // system colour 15
  static constexpr winlite::COLORREF kPortBackground = 0x00E6E6E6;  // RGB(230, 230, 230)
  static constexpr int kFailBitmapId = 123;

  // The grid made ready over the model: its fonts and marks, then the component's columns and
  // notices, then the focus; a failure is logged and answered false.
  bool Initalize() override {
    if (!CqzGridWndBase::Initalize()) return false;
    try {
      logger_.Log(4, "Initalize()");
      CreateCellFonts("MS TImes New Roman");
      marks_.Create();
      InitializeGrid();
      if (m_hWnd) NqzMeasGridWnd::TakeFocus(m_hWnd);
      return true;
    } catch (...) {
      logger_.Log(0, "Initialize() failed - exception caught");
      return false;
    }
  }

  bool Finalize() override {
    logger_.Log(5, "Finalize()");
    listsBefore_.DisconnectAll();
    listsAfter_.DisconnectAll();
    DisconnectObservers();
    return CqzGridWndBase::Finalize();
  }

  // A right click outside the rows: the model's menu at the cursor.
  bool OnContextMenuOutsideRows() override {
    ModelT* model = this->Model();
    return model && NqzGridRowActions::TrackAtCursor(model->PopupMenu(), m_hWnd);
  }

  winlite::HBITMAP FailBitmap() const { return marks_.Fail(); }
  // The show box of a terminal shown or hidden.
  winlite::HBITMAP ShowMark(bool shown) const { return shown ? marks_.Checked() : marks_.Empty(); }

  // Every row's cells refreshed, unless the model's lists are being changed.
  void UpdateGridData() {
    ModelT* model = this->Model();
    if (model && model->GetUpdateListsSubject().IsLocked()) return;
    logger_.Log(0, "UpdateGridData()");
    if (!UpdateAllRows()) logger_.Log(9, "UpdateGridData - failed");
  }

  // The rows built again for the model's data sets, and filled.
  virtual void UpdateGridSetup() = 0;
  // The rows gone from the control and from the lists.
  virtual void ClearRows() {
    sfttree::DeleteAllRows(m_hWnd);
    measureRows_.clear();
    portRows_.clear();
    terminalRows_.clear();
  }

 protected:
  explicit CqzMeasGridWnd(const char* loggerName) : logger_(loggerName) {}

  // The component's columns and the notices of its model the grid follows.
  virtual void InitializeGrid() = 0;
  // The component's own observers let go of their subjects.
  virtual void DisconnectObservers() {}
  // The rows built again, then filled: the model's live data set's and those of the copied sets
  // copiedSets (a member of the model, or a call on it) gives, a copied set without ports left out
  // unless emptyCopies; each set's rows through addSet, by default AddDataSetRows.
  template <class CopiedSets, class AddSet>
  void RebuildRows(CopiedSets copiedSets, bool emptyCopies, AddSet addSet) {
    logger_.Log(0, "UpdateGridSetup()");
    ClearRows();
    if (ModelT* model = this->Model()) {
      addSet(model->GetDataMgr());
      for (auto& copied : std::invoke(copiedSets, *model))
        if (emptyCopies || !copied.GetPortList().empty()) addSet(copied);
    }
    UpdateGridData();
    RecalcSplitterOffset();
  }
  template <class CopiedSets>
  void RebuildRows(CopiedSets copiedSets, bool emptyCopies) {
    RebuildRows(copiedSets, emptyCopies, [this](auto& data) { AddDataSetRows(data); });
  }
  // A data set's row, then for each port with involved terminals the port's row and a row per
  // involved terminal, in the port's order.
  template <class Data>
  void AddDataSetRows(Data& data) {
    AddMeasureRow(data, 0);
    for (auto& port : data.GetPortList()) {
      const auto& terminals = port.GetTerminalList();
      if (std::none_of(terminals.begin(), terminals.end(), [](const auto* t) { return t->IsInvolved(); })) continue;
      AddPortRow(port, 1);
      for (auto* terminal : terminals)
        if (terminal->IsInvolved()) AddTerminalRow(*terminal, 2);
    }
  }
  // A row made in place in its list for a data set, port or terminal at the level, and put into
  // the control.
  template <class Data>
  MeasureRow& AddMeasureRow(Data& data, int level) {
    return AddRow(measureRows_, data, level, data.GetName());
  }
  template <class Port>
  PortRow& AddPortRow(Port& port, int level) {
    return AddRow(portRows_, port, level, port.GetDisplayName());
  }
  template <class Terminal>
  TerminalRow& AddTerminalRow(Terminal& terminal, int level) {
    return AddRow(terminalRows_, terminal, level, terminal.GetDisplayName());
  }

  // The rows follow the model's lists: gone before a change, built again after it, and built at
  // once for the data the model already holds.
  void FollowLists() {
    ModelT* model = this->Model();
    if (!model) return;
    listsBefore_.Observe(model->GetUpdateListsSubject().GetPreNotifySubject(), true);
    listsAfter_.Observe(model->GetUpdateListsSubject().GetPostNotifySubject(), true);
  }

  // A cell picture's resource for printing, for the fail mark (kFailBitmapId) and the checked and
  // empty boxes under the component's resource ids; false for any other picture.
  bool MarkResource(winlite::HBITMAP bitmap, int checkedId, int emptyId, HINSTANCE& module, int& id) const {
    id = bitmap == marks_.Fail()      ? kFailBitmapId
         : bitmap == marks_.Checked() ? checkedId
         : bitmap == marks_.Empty()   ? emptyId
                                      : 0;
    return marks_.Resource(bitmap, id, module);
  }

  CqzGridMarkSet marks_;
  CqzLogger logger_;
  std::list<MeasureRow> measureRows_;
  std::list<PortRow> portRows_;
  std::list<TerminalRow> terminalRows_;

 private:
  template <class Row, class Object>
  Row& AddRow(std::list<Row>& rows, Object& object, int level, std::string text) {
    rows.emplace_back(static_cast<typename Row::GridType*>(this), &object, level, std::move(text));
    rows.back().InsertRow();
    return rows.back();
  }

  NqzTools::CqzObserverImpl<CqzMeasGridWnd> listsBefore_{this, &CqzMeasGridWnd::ClearRows};
  NqzTools::CqzObserverImpl<CqzMeasGridWnd> listsAfter_{this, &CqzMeasGridWnd::UpdateGridSetup};
};
