// qzBERGridWnd.h - the bit-error-ratio results grid: per data set a measurement row, under it a
// row per port with involved terminals and a row per involved terminal, each with its reset
// button, resyncs, copy mark and the actual and accumulated BER, compared bits and errors (all,
// 0s, 1s) with their pass/fail marks
//   CqzBERGridWnd grid;  grid.SetModel(&model);  grid.SubclassDlgItem(202, dialog);
#pragma once
#include <list>
#include <string>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridMarks.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "qzframework/grid/qzMeasGridRowAnalysis.h"
#include "qzframework/grid/qzMeasGridWnd.h"

class CqzBERDataMgr;
class CqzBERDataPort;
class CqzBERDataTerminal;
class CqzBERGridWnd;
class CqzBERMeasModel;
class IqzBERDataAnalysis;

// The reset button a row shows in the reset column while its data are live: pressed on a press,
// released, with the reset due, when the button comes up.
class CqzBERResetButton {
 public:
  // The picture for the column: none outside the reset column or for copied data.
  winlite::HBITMAP Image(int column, bool live, const CqzBERGridWnd* grid) const;
  // A press (pressed true) or a release in the row's cell; true when it was the live button's.
  bool Press(CqzGridRowBase& row, int column, bool live, const CqzBERGridWnd* grid, bool pressed);

 private:
  bool pressed_ = false;
};

// The top row of a data set: the out-of-sync colour of live data, the set's fail marks and its
// reset button.
class CqzBERGridRowMeasure : public CqzGridRowBase {
 public:
  using GridType = CqzBERGridWnd;

  CqzBERGridRowMeasure(CqzBERGridWnd* window, CqzBERDataMgr* data, int level, std::string text);

  bool IsRememberedExpanded() const override;
  void RememberExpanded(bool expanded) override;
  bool InsertRow() override;
  bool Update() override;
  // Column 0: the data set's menu followed by the model's.
  void OnContextMenu(int column, winlite::HWND window) override;
  // Column 1 of live data: the button pressed, and on release every port's accumulation reset.
  void OnLButtonDown(int column, winlite::HWND window) override;
  void OnLButtonUp(int column, winlite::HWND window) override;
  std::string GetToolTipText(int column) override;
  CqzLogger& GetLogger() override { return logger_; }

  // The reset button in column 1 of live data, else none.
  winlite::HBITMAP GetCellImage(int column) const;
  void RefreshColours();
  void RefreshPassFail();

 private:
  CqzBERGridWnd* Grid() const;
  bool IsLive() const;
  bool IsOutOfSync() const;

  CqzLogger logger_{"CqzBERGridRowMeasure"};
  NqzTools::CqzObserverImpl<CqzBERGridRowMeasure> syncObserver_;
  NqzTools::CqzObserverImpl<CqzBERGridRowMeasure> resultsObserver_;
  CqzBERDataMgr* data_;
  CqzBERResetButton button_;
};

// What port and terminal rows share: their values with the verdicts, or why there are none, the
// copy mark, the reset button, menus and tips. The colour column is 5, the values start at 6.
class CqzBERGridRowDataAnalysis : public CqzMeasGridRowAnalysis<CqzBERGridWnd, IqzBERDataAnalysis, 5, 6> {
 public:
  // A row copies only its cells.
  HRESULT Copy(bool) override { return S_OK; }
  bool Update() override;
  // Column 1 of a live object: the button pressed.
  void OnLButtonDown(int column, winlite::HWND window) override;
  // Column 1 of a live object: the button released and its accumulation reset.
  void OnLButtonUp(int column, winlite::HWND window) override;
  std::string GetToolTipText(int column) override;

  winlite::HBITMAP GetCellImage(int column) const;

 protected:
  using CqzMeasGridRowAnalysis::CqzMeasGridRowAnalysis;
  bool IsLive() const;
  // The error component's colour dialog of the object.
  void ChooseColour() override;
  // Resets the object's accumulation (a refusal leaves it) after the button came up.
  virtual void ResetCalculations();

 private:
  CqzBERResetButton button_;
};

class CqzBERGridRowPort : public CqzMeasGridRowPort<CqzBERGridRowDataAnalysis, CqzBERDataPort> {
 public:
  CqzBERGridRowPort(CqzBERGridWnd* window, CqzBERDataPort* port, int level, std::string text);
  bool InsertRow() override;
  // The shared values; a port shows no resync count.
  bool Update() override;

 protected:
  // The reset and resync columns.
  bool IsBlankColumn(int column) const override;
};

class CqzBERGridRowTerminal : public CqzMeasGridRowObject<CqzBERGridRowDataAnalysis, CqzBERDataTerminal> {
 public:
  CqzBERGridRowTerminal(CqzBERGridWnd* window, CqzBERDataTerminal* terminal, int level, std::string text);
  bool InsertRow() override;
  // The shared values and the terminal's colour on its name and colour cells.
  bool Update() override;
  winlite::COLORREF GetDefaultBackColor(int column) override;
  // The terminal's Show flag inverted and the cell's box to match.
  void ToggleShow(int column);

 protected:
  // The accumulation reset, then the resync count reads "0".
  void ResetCalculations() override;
};

class CqzBERGridWnd : public CqzMeasGridWnd<CqzBERMeasModel, CqzBERGridRowMeasure, CqzBERGridRowPort, CqzBERGridRowTerminal> {
 public:
  static constexpr winlite::COLORREF kButtonText = 0x80000012u;      // system colour 18
  static constexpr winlite::COLORREF kWindow = 0x80000005u;          // system colour 5
  static constexpr int kColumns = 20;
  static constexpr int kResetColumn = 1, kResyncColumn = 3, kCopiedColumn = 4, kColourColumn = 5, kFirstValue = 6;
  static constexpr int kResetWidth = 40, kResyncWidth = 70, kResyncMinimum = 50;
  static constexpr int kCheckedBitmapId = 121, kUncheckedBitmapId = 122, kFailBitmapId = 123;

  CqzBERGridWnd();
  ~CqzBERGridWnd() override;

  // The check boxes and the fail mark, by their resource numbers.
  bool GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const override;

  void UpdateGridSetup() override;
  // One column's width, fixed width and minimum; the grid laid out again.
  void SetColumnLayout(int width, int fixed, int minimum, int column);
  // The reset column while a reset is possible, the resync column while resyncs apply.
  void UpdateRunColumns();
  winlite::HBITMAP GetResetImage(bool pressed) const;
  // The printed header: the output columns' and, while the window shows it, the reset column's,
  // whose cells print empty (its buttons belong to the screen) but keep their title.
  bool DrawHeader(winlite::HDC dc, winlite::HDC reference, const winlite::RECT& client, const winlite::RECT& bounds,
                  const std::vector<int>& columns) override;
  IqzBERDataAnalysis* GetDataAnalysis(int row) const;

  winlite::HBITMAP CheckedBitmap() const { return ShowMark(true); }
  winlite::HBITMAP UncheckedBitmap() const { return ShowMark(false); }

 private:
  void InitializeGrid() override;
  void DisconnectObservers() override;

  NqzTools::CqzObserverImpl<CqzBERGridWnd> runObserver_;
};
