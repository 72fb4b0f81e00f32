// qzOLEVGridWnd.h - the output level results grid: per data set a measurement row with the unit
// captions, under it a row per port with involved terminals and a row per involved terminal,
// each with its show box, colour, copy mark and the 22 level values with their pass/fail marks;
// the headings follow the measurement type (one/zero level for optical, high/low for electrical)
//   CqzOLEVGridWnd grid;  grid.SetModel(&model);  grid.SubclassDlgItem(204, dialog);
#pragma once
#include <list>
#include <string>
#include <vector>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridMarks.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "qzframework/grid/qzMeasGridRowAnalysis.h"
#include "qzframework/grid/qzMeasGridRowMeasure.h"
#include "qzframework/grid/qzMeasGridWnd.h"

class CqzOLEVDataMgr;
class CqzOLEVDataPort;
class CqzOLEVDataTerminal;
class CqzOLEVGridWnd;
class CqzOLEVMeasModel;
class IqzOLEVDataAnalysis;

// The top row of a data set: unit captions, out-of-sync colour and the set's fail marks.
class CqzGridRowMeasure : public CqzMeasGridRowMeasure<CqzOLEVGridWnd, CqzOLEVDataMgr> {
 public:
  CqzGridRowMeasure(CqzOLEVGridWnd* window, CqzOLEVDataMgr* data, int level, std::string text);

  bool IsCopyAvailable() override;
  HRESULT Delete(bool selection) override;

 protected:
  void Follow() override;
  void RefreshUnits() override;
  void RefreshPassFail() override;
};

// A port's or terminal's row: its values, or why there are none, with their verdicts.
class CqzGridRowDataAnalysis : public CqzMeasGridRowAnalysis<CqzOLEVGridWnd, IqzOLEVDataAnalysis> {
 public:
  bool IsCopyAvailable() override;
  bool Update() override;

  // A level in the display threshold units (volts, watts or dBm, -90 dBm for no power).
  void SetLevelCell(int column, double value);
  // A ratio in the display ratio units (linear or dB, -90 dB for no ratio).
  void SetRatioCell(int column, double value);
  // A number without unit.
  void SetPlainCell(int column, double value);

 protected:
  using CqzMeasGridRowAnalysis::CqzMeasGridRowAnalysis;
  // For "<invalid>" beside valid levels: the Q fits.
  std::string OwnTip(int column, const std::string& text, const IqzOLEVDataAnalysis& analysis) const override;
  // The row follows these subjects of its object and what every value of the row follows
  // besides: the display units, the grid precision and the run state.
  void ObserveWithSettings(std::initializer_list<NqzTools::CqzSubjectBase*> subjects);

 private:
  int Precision() const;
};

class CqzGridRowPort : public CqzMeasGridRowPort<CqzGridRowDataAnalysis, CqzOLEVDataPort> {
 public:
  CqzGridRowPort(CqzOLEVGridWnd* window, CqzOLEVDataPort* port, int level, std::string text);
  bool InsertRow() override;
  // The shared values; a port shows only its levels, mean, amplitude and threshold margin.
  bool Update() override;

 protected:
  bool IsBlankColumn(int column) const override;
};

class CqzGridRowTerminal : public CqzMeasGridRowTerminal<CqzGridRowDataAnalysis, CqzOLEVDataTerminal> {
 public:
  CqzGridRowTerminal(CqzOLEVGridWnd* window, CqzOLEVDataTerminal* terminal, int level, std::string text);
  bool InsertRow() override;

 private:
  NqzTools::CqzObserverImpl<CqzGridRowTerminal> colourObserver_;
  NqzTools::CqzObserverImpl<CqzGridRowTerminal> showObserver_;
};

class CqzOLEVGridWnd : public CqzMeasGridWnd<CqzOLEVMeasModel, CqzGridRowMeasure, CqzGridRowPort, CqzGridRowTerminal> {
 public:
  static constexpr int kColumns = 26, kFixedColumns = 4, kFirstValue = 4, kExtinctionRatioColumn = 9;
  static constexpr int kCheckedBitmapId = 5312, kUncheckedBitmapId = 5313, kFailBitmapId = 123;
  // The least R-squared of both Q fits for valid Q values, shown in the fits' headings.
  static constexpr double kMinRSquared = 0.75;

  CqzOLEVGridWnd();
  ~CqzOLEVGridWnd() override;

  std::string GetToolTipText(int area, int, int column) override { return NqzMeasGridWnd::ShowAndCopiedHeaderTip(area, column); }
  // The pictures printed and copied as HTML; the grey box is not among them.
  bool GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const override;

  void UpdateGridSetup() override;
  // The headings of the view and measurement type: optical for the optical and all-ports
  // types, electrical (extinction ratio hidden) for the electrical type.
  void UpdateColumnTitles();
  bool SetColumnTitles(int viewType, bool optical);
  // 0 to 25, without the extinction ratio for electrical headings.
  void SetPrintedColumns(int viewType, bool optical);
  // The port or terminal of a row, null for a measurement row or no row.
  IqzOLEVDataAnalysis* GetRowAnalysis(int index) const;

  winlite::HBITMAP CheckedBitmap() const { return ShowMark(true); }
  winlite::HBITMAP UncheckedBitmap() const { return ShowMark(false); }

 private:
  void InitializeGrid() override;
  void DefineColumns();

  NqzTools::CqzObserverImpl<CqzOLEVGridWnd> titlesObserver_;
};
