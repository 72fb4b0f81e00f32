// qzFEMGridWnd.h - the fast eye-mask results grid: per data set a measurement row, the mask's
// relative times and thresholds, a row per involved port and per involved terminal with its
// bit error ratio at each mask point and its absolute thresholds, with the fail marks
//   CqzFEMGridWnd grid;  grid.SetModel(&model);  grid.SubclassDlgItem(202, dialog);
#pragma once
#include <list>
#include <string>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridMarks.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "qzframework/grid/qzMeasGridWnd.h"

class CqzFEMDataMgr;
class CqzFEMDataPort;
class CqzFEMDataTerminal;
class CqzFEMGridWnd;
class CqzFEMMeasModel;
class IqzFEMDataAnalysis;

// What every row of the grid shares: the grid, its model, the copy mark and the tips.
class CqzFEMGridRow : public CqzGridRowBase {
 public:
  using GridType = CqzFEMGridWnd;

  CqzFEMGridRow(CqzFEMGridWnd* window, int level, std::string text);
  CqzLogger& GetLogger() override { return logger_; }

 protected:
  CqzFEMGridWnd* Grid() const;
  CqzFEMMeasModel* FemModel() const;
  // The refresh every observed subject calls.
  void UpdateFromObserver() { Update(); }

  NqzTools::CqzObserverImpl<CqzFEMGridRow> observer_;

 private:
  CqzLogger logger_{"CqzFEMGridRow"};
};

// The top row of a data set: the out-of-sync colour of live data and the set's fail marks.
class CqzFEMGridRowMeasure : public CqzFEMGridRow {
 public:
  CqzFEMGridRowMeasure(CqzFEMGridWnd* window, CqzFEMDataMgr* data, int level, std::string text);
  bool IsRememberedExpanded() const override;
  void RememberExpanded(bool expanded) override;
  bool InsertRow() override;
  bool Update() override;
  // Column 0: the data set's menu followed by the model's.
  void OnContextMenu(int column, winlite::HWND window) override;
  std::string GetToolTipText(int column) override;

 private:
  bool IsLive() const;
  bool IsOutOfSync() const;

  CqzFEMDataMgr* data_;
};

// A port's row: its verdict over all points and the copy mark; its point cells stay empty.
class CqzFEMGridRowPort : public CqzFEMGridRow {
 public:
  CqzFEMGridRowPort(CqzFEMGridWnd* window, CqzFEMDataPort* port, int level, std::string text);
  bool InsertRow() override;
  bool Update() override;
  void OnContextMenu(int column, winlite::HWND window) override;
  std::string GetToolTipText(int column) override;
  winlite::COLORREF GetDefaultBackColor(int column) override;

 private:
  CqzFEMDataPort* port_;
};

// A row with one text per mask point of a terminal's points, or why there are none: the mask's
// relative times and thresholds (mask rows, shown even while the terminal is left out), a
// terminal's ratios and its absolute thresholds.
class CqzFEMGridRowValues : public CqzFEMGridRow {
 public:
  CqzFEMGridRowValues(CqzFEMGridWnd* window, CqzFEMDataTerminal* terminal, int level, std::string text,
                      bool alwaysShow);
  bool InsertRow() override;
  bool Update() override;
  std::string GetToolTipText(int column) override;

 protected:
  // The text of point index and, for a terminal, its fail mark.
  virtual std::string PointText(std::int32_t index) = 0;
  virtual void MarkPoint(std::int32_t, const std::string&) {}
  virtual void BeforeRefresh() {}

  CqzFEMDataTerminal* terminal_;
  bool alwaysShow_;
};

class CqzFEMGridRowRelativeTime : public CqzFEMGridRowValues {
 public:
  CqzFEMGridRowRelativeTime(CqzFEMGridWnd* window, CqzFEMDataTerminal* terminal, int level);

 protected:
  std::string PointText(std::int32_t index) override;
};

// The mask's thresholds as entered (absolute false) or a terminal's absolute thresholds; the
// caption is the grid's unit word and the threshold type.
class CqzFEMGridRowVoltage : public CqzFEMGridRowValues {
 public:
  CqzFEMGridRowVoltage(CqzFEMGridWnd* window, CqzFEMDataTerminal* terminal, int level, bool mask);

 protected:
  std::string PointText(std::int32_t index) override;
  void BeforeRefresh() override;

 private:
  std::int32_t Kind() const;

  bool absolute_;
};

class CqzFEMGridRowTerminal : public CqzFEMGridRowValues {
 public:
  CqzFEMGridRowTerminal(CqzFEMGridWnd* window, CqzFEMDataTerminal* terminal, int level, std::string text);
  void OnContextMenu(int column, winlite::HWND window) override;
  // The terminal in the name and copy columns, else the cell's text or why it has none.
  std::string GetToolTipText(int column) override;
  // The terminal's Show flag inverted and the cell's picture to match.
  void ToggleShow(int column);

 protected:
  std::string PointText(std::int32_t index) override;
  void MarkPoint(std::int32_t index, const std::string& text) override;
  void BeforeRefresh() override;
};

class CqzFEMGridWnd : public CqzMeasGridWnd<CqzFEMMeasModel, CqzFEMGridRowMeasure, CqzFEMGridRowPort, CqzFEMGridRowTerminal> {
 public:
  static constexpr int kColumns = 34;
  static constexpr int kCopiedColumn = 1, kFirstPoint = 2;
  static constexpr int kShownBitmapId = 121, kHiddenBitmapId = 122, kFailBitmapId = 123;

  CqzFEMGridWnd();
  ~CqzFEMGridWnd() override;

  bool GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const override;

  void UpdateGridSetup() override;
  void ClearRows() override;
  // "Voltage" for volts, "Power" for watts and dBm (another value keeps the word); the rows are
  // built again.
  void SetUnitWord();
  const std::string& GetUnitWord() const { return unitWord_; }

  winlite::HBITMAP ShownBitmap() const { return marks_.Checked(); }
  winlite::HBITMAP HiddenBitmap() const { return marks_.Empty(); }

 private:
  void InitializeGrid() override;
  void DisconnectObservers() override;
  // The set's row, the mask's rows, a row per involved port and per involved terminal with the
  // terminal's thresholds under it.
  void AddRowsWithMask(CqzFEMDataMgr& data);

  NqzTools::CqzObserverImpl<CqzFEMGridWnd> unitObserver_;
  std::list<CqzFEMGridRowVoltage> voltageRows_;
  std::list<CqzFEMGridRowRelativeTime> relativeTimeRows_;
  std::string unitWord_ = "Voltage";
};
