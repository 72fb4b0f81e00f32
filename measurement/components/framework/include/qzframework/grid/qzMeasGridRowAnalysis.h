// qzMeasGridRowAnalysis.h - the port and terminal rows of a component's results grid: the
// analysis row over the component's grid and analysis interface (its object's remembered
// expansion, menu, colour dialog, copy and cell tips, the values held back while live, the
// observer that refreshes it), the row of one port or terminal over the component's analysis
// row, the port's background and the terminal's show box, colours and clicks; the component
// fills the values and names what its rows follow
//   class CqzEYEGridRowDataAnalysis : public CqzMeasGridRowAnalysis<CqzEYEGridWnd, IqzEYEDataAnalysis> { ... };
//   class CqzEYEGridRowPort : public CqzMeasGridRowPort<CqzEYEGridRowDataAnalysis, CqzEYEDataPort> { ... };
//   class CqzEYEGridRowTerminal : public CqzMeasGridRowTerminal<CqzEYEGridRowDataAnalysis, CqzEYEDataTerminal> { ... };
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "qzframework/grid/qzGridRowTips.h"

// The colour column and the first value column are where the component's grid has them.
template <class GridT, class AnalysisT, int ColourColumn = 2, int FirstValue = 4>
class CqzMeasGridRowAnalysis : public CqzGridRowBase {
 public:
  using GridType = GridT;
  using Analysis = AnalysisT;
  static constexpr int kColourColumn = ColourColumn, kFirstValue = FirstValue;

  // The port or terminal the row stands for.
  virtual AnalysisT* GetAnalysis() const = 0;

  bool IsRememberedExpanded() const override {
    const AnalysisT* analysis = GetAnalysis();
    return !analysis || analysis->IsExpanded();
  }
  void RememberExpanded(bool expanded) override {
    if (AnalysisT* analysis = GetAnalysis()) analysis->SetExpanded(expanded);
  }
  // Column 0: the object's menu at the cursor; the colour column: its colour dialog.
  void OnContextMenu(int column, winlite::HWND window) override {
    AnalysisT* analysis = GetAnalysis();
    if (!analysis) return;
    if (column == ColourColumn) return ChooseColour();
    if (column == 0) NqzGridRowActions::TrackAtCursor(analysis->PopupMenu(), window);
  }
  // The colour column: the object's colour dialog.
  void OnLButtonDown(int column, winlite::HWND) override {
    if (column == ColourColumn) ChooseColour();
  }
  // The component's own tip for the cell's text where it has one, else why a fixed text stands
  // there, the object's system, port and terminal in the name and copy columns, what the Show and
  // Color columns do, or the text.
  std::string GetToolTipText(int column) override {
    const std::string text = GetCellText(column);
    const AnalysisT* analysis = GetAnalysis();
    if (!analysis) return text;
    if (std::string own = OwnTip(column, text, *analysis); !own.empty()) return own;
    auto* model = GridModel();
    const std::string system = model ? model->GetPlugNPlay().GetAnalyzerSystem() : std::string();
    return NqzGridRowActions::CellTip(text, column, system, *analysis, 3, ColourColumn);
  }
  // The data can be copied while the model allows it.
  bool IsCopyAvailable() override {
    auto* model = GridModel();
    return model && model->CanCopyData();
  }
  // Marks the object (a port with its terminals, a terminal with its port) and copies the marked
  // data through the model.
  HRESULT Copy(bool) override {
    AnalysisT* analysis = GetAnalysis();
    auto* model = GridModel();
    if (!analysis || !model) return S_FALSE;
    analysis->SetMarkedForCopy(true, true);
    return SUCCEEDED(model->CopyDataToClipboard()) ? S_OK : S_FALSE;
  }

 protected:
  CqzMeasGridRowAnalysis(GridT* window, int level, std::string text) : CqzGridRowBase(window, level, std::move(text)) {}

  GridT* Grid() const { return static_cast<GridT*>(Model()); }
  // The component's model, null without a grid or a model.
  auto* GridModel() const { return Grid() ? Grid()->Model() : nullptr; }

  // The component's tip for a cell showing text, "" for the shared one.
  virtual std::string OwnTip(int, const std::string&, const AnalysisT&) const { return {}; }

  // The copy mark in column 3 and column 0's own picture; then, while the object's values are not
  // shown (live data during a run, or an object outside the calculation), the value columns up to
  // end hold "<no data>" for an object without data, else nothing, and the answer is false.
  bool ShowsValues(const AnalysisT& analysis, bool running, int end) {
    SetCellText(3, analysis.IsCopied() ? "X" : "");
    SetCellBitmap(0, GetDefaultBitmap(0), 0);
    if ((!running || analysis.IsCopied()) && analysis.IsPartOfCalculation()) return true;
    FillCells(FirstValue, end, analysis.IsEmpty() ? NqzGridTips::kNoData : "");
    return false;
  }

  // The colour dialog over the grid, preset with the object's colour; the chosen one goes to the
  // object (a port hands it on to its terminals).
  virtual void ChooseColour() {
    AnalysisT* analysis = GetAnalysis();
    if (!analysis || !Grid()) return;
    std::uint32_t colour = analysis->GetColor();
    if (NqzGridRowActions::PickColour(Grid()->m_hWnd, colour)) analysis->SetColor(colour);
  }

  // The row's observer follows exactly these subjects; each change refreshes the row.
  void Observe(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) { ObserveAll(subjects); }
  template <class Subjects>
  void ObserveAll(const Subjects& subjects) {
    observer_.SetCallback(this, &CqzMeasGridRowAnalysis::OnObserved);
    observer_.DisconnectAll();
    for (NqzTools::CqzSubjectBase* subject : subjects) observer_.Observe(subject);
  }

 private:
  void OnObserved() { Update(); }

  NqzTools::CqzObserverImpl<CqzMeasGridRowAnalysis> observer_;
};

// The row of one port or terminal ObjectT over the component's analysis row Base.
template <class Base, class ObjectT>
class CqzMeasGridRowObject : public Base {
 public:
  typename Base::Analysis* GetAnalysis() const override { return object_; }
  CqzLogger& GetLogger() override { return logger_; }

 protected:
  CqzMeasGridRowObject(typename Base::GridType* window, ObjectT* object, int level, std::string text,
                       const char* loggerName)
      : Base(window, level, std::move(text)), logger_(loggerName), object_(object) {}

  CqzLogger logger_;
  ObjectT* object_;
};

// A port's row: the colour column, the columns a port leaves blank and, for a port outside the
// calculation, the value columns in the face colour; the rest in the port background.
template <class Base, class PortT>
class CqzMeasGridRowPort : public CqzMeasGridRowObject<Base, PortT> {
 public:
  winlite::COLORREF GetDefaultBackColor(int column) override {
    if (column == Base::kColourColumn || IsBlankColumn(column)) return Base::GridType::kButtonFace;
    if (column < Base::kFirstValue) return Base::GridType::kPortBackground;
    return this->object_ && this->object_->IsPartOfCalculation() ? Base::GridType::kPortBackground
                                                                 : Base::GridType::kButtonFace;
  }

 protected:
  using CqzMeasGridRowObject<Base, PortT>::CqzMeasGridRowObject;
  // The columns that stay empty on a port's row.
  virtual bool IsBlankColumn(int) const { return false; }
};

// A terminal's row: its show box in column 1 and its colour on its name and in the colour column
// over the shared values; a click on the show box (or the Space key) shows or hides it.
template <class Base, class TerminalT>
class CqzMeasGridRowTerminal : public CqzMeasGridRowObject<Base, TerminalT> {
 public:
  bool Update() override {
    Base::Update();
    RefreshShowBox();
    RefreshColours();
    return true;
  }
  // Column 1, or the Space key: the terminal shown or hidden; the colour column: its colour.
  void OnLButtonDown(int column, winlite::HWND window) override {
    if ((column == 1 || column == -1) && this->object_) ToggleShow();
    else Base::OnLButtonDown(column, window);
  }
  // The colour column and, for a terminal outside the calculation, the value columns in the face
  // colour.
  winlite::COLORREF GetDefaultBackColor(int column) override {
    const bool outside = column >= Base::kFirstValue && this->object_ && !this->object_->IsPartOfCalculation();
    return column == Base::kColourColumn || outside ? Base::GridType::kButtonFace : CqzGridRowBase::kDefaultBackColor;
  }

  virtual void RefreshShowBox() {
    if (this->object_ && this->Grid()) this->SetCellBitmap(1, this->Grid()->ShowMark(this->object_->IsShown()), 1);
  }
  void RefreshColours() {
    if (!this->object_) return;
    this->SetCellTextColor(0, this->object_->GetColor());
    this->SetCellBackColor(Base::kColourColumn, this->object_->GetColor());
  }

 protected:
  using CqzMeasGridRowObject<Base, TerminalT>::CqzMeasGridRowObject;
  virtual void ToggleShow() { this->object_->SetShow(!this->object_->IsShown()); }
};
