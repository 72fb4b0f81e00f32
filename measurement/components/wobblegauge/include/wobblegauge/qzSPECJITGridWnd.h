// qzSPECJITGridWnd.h - the spectral-jitter component's results grid: per measurement a row of
// unit captions, under it a row per port with involved terminals and a row per involved
// terminal with its show mark, colour, copy mark, bit error ratio, total and noise power, the
// eight range powers and up to 16 dominant frequencies, each with its pass/fail look
//   CqzSPECJITGridWnd grid;  grid.SetModel(&model);  grid.SubclassDlgItem(202, dialog);
//   std::string text = NqzGridCopy::GridText(grid.Output());
#pragma once

#include <list>
#include <string>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridMarks.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "qzframework/grid/qzMeasGridRowAnalysis.h"
#include "qzframework/grid/qzMeasGridRowMeasure.h"
#include "qzframework/grid/qzMeasGridWnd.h"

class CqzSPECJITDataMgr;
class CqzSPECJITDataPort;
class CqzSPECJITDataTerminal;
class CqzSPECJITGridWnd;
class CqzSPECJITMeasModel;
class IqzSPECJITDataAnalysis;

// The top row of a measurement: the unit line of the table, its out-of-sync colour and the
// measurement's fail marks.
class CqzSPECJITGridRowMeasure : public CqzMeasGridRowMeasure<CqzSPECJITGridWnd, CqzSPECJITDataMgr> {
 public:
  CqzSPECJITGridRowMeasure(CqzSPECJITGridWnd* window, CqzSPECJITDataMgr* data, int level, std::string text);

  // A copied measurement leaves the model (and this row with it).
  HRESULT Delete(bool selection) override;
  // The out-of-sync advice over a yellow cell, else the cell's text.
  std::string GetToolTipText(int column) override;

 protected:
  void Follow() override;
  void RefreshSyncColours() override;
  void RefreshUnits() override;
  void RefreshPassFail() override;

 private:
  void ApplyRangeUnitTexts();

  NqzTools::CqzObserverImpl<CqzSPECJITGridRowMeasure> rangesObserver_;
};

// A port's or terminal's row: its values, or why there are none, with their verdicts.
class CqzSPECJITGridRowDataAnalysis : public CqzMeasGridRowAnalysis<CqzSPECJITGridWnd, IqzSPECJITDataAnalysis> {
 public:
  bool Update() override;
  std::string GetToolTipText(int column) override;

 protected:
  using CqzMeasGridRowAnalysis::CqzMeasGridRowAnalysis;
  // The row follows the subjects, and the run state only while a run is in progress.
  void ObserveWithRun(std::initializer_list<NqzTools::CqzSubjectBase*> subjects);

 private:
  void OnRunStateChanged();
  // The value cells as the text the formatter gives at the precision; powers in the display units.
  void SetPowerCell(int column, double linear);
  void SetBerCell(int column, double value);
  void SetFrequencyCell(int column, double hertz);
  void SetPassFailLook(int column, bool pass);

  NqzTools::CqzObserverImpl<CqzSPECJITGridRowDataAnalysis> runObserver_;
};

class CqzSPECJITGridRowPort : public CqzMeasGridRowObject<CqzSPECJITGridRowDataAnalysis, CqzSPECJITDataPort> {
 public:
  CqzSPECJITGridRowPort(CqzSPECJITGridWnd* window, CqzSPECJITDataPort* port, int level, std::string text);
  bool InsertRow() override;
  winlite::COLORREF GetDefaultBackColor(int column) override;
};

class CqzSPECJITGridRowTerminal : public CqzMeasGridRowTerminal<CqzSPECJITGridRowDataAnalysis, CqzSPECJITDataTerminal> {
 public:
  CqzSPECJITGridRowTerminal(CqzSPECJITGridWnd* window, CqzSPECJITDataTerminal* terminal, int level, std::string text);
  bool InsertRow() override;
  // The terminal shown when hidden and hidden when shown; redraws its show box when redraw is 1.
  void ToggleShow(int redraw);

 protected:
  void ToggleShow() override { ToggleShow(1); }

 private:
  NqzTools::CqzObserverImpl<CqzSPECJITGridRowTerminal> colourObserver_;
  NqzTools::CqzObserverImpl<CqzSPECJITGridRowTerminal> showObserver_;
};

class CqzSPECJITGridWnd : public CqzMeasGridWnd<CqzSPECJITMeasModel, CqzSPECJITGridRowMeasure, CqzSPECJITGridRowPort, CqzSPECJITGridRowTerminal> {
 public:
  static constexpr int kColumns = 47;
  static constexpr int kFirstRangeColumn = 7, kFirstTopColumn = 15;
  static constexpr winlite::COLORREF kFailText = 0x000000FF;
  static constexpr winlite::COLORREF kPassText = 0x00000000;

  CqzSPECJITGridWnd();
  ~CqzSPECJITGridWnd() override;

  static constexpr int kCheckedBitmapId = 5312, kEmptyBitmapId = 5313;

  // "Display terminal data on graph" over the Show header, "Copied Data" over the Copied one.
  std::string GetToolTipText(int area, int, int column) override { return NqzMeasGridWnd::ShowAndCopiedHeaderTip(area, column); }
  // The fail mark and the show boxes printed from their resources.
  bool GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const override;

  void BuildColumns();
  void SetMeasurementTypeTitle();
  void OnFreqRangesChanged();
  void OnTopFrequencyCountChanged();
  void BuildOutputColumns();
  void UpdateGridSetup() override;

  winlite::HBITMAP CheckedBitmap() const { return ShowMark(true); }
  winlite::HBITMAP EmptyBitmap() const { return ShowMark(false); }
  CqzLogger& Logger() { return logger_; }

 private:
  void InitializeGrid() override;
  void DisconnectObservers() override;
  // Hands the columns to the control with the widths given, then the splitter.
  void ApplyColumns(std::vector<sfttree::Column>& columns);

  NqzTools::CqzObserverImpl<CqzSPECJITGridWnd> measurementType_;
  NqzTools::CqzObserverImpl<CqzSPECJITGridWnd> freqRanges_;
  NqzTools::CqzObserverImpl<CqzSPECJITGridWnd> topFrequencies_;
};
