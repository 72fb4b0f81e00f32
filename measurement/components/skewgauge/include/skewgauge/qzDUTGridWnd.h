// qzDUTGridWnd.h - the output timing results grid: per data set a measurement row, under it a
// row per port with terminals and a row per involved terminal (the port's clock last), each
// with its show box, colour, copy mark and the 15 timing and jitter values with their
// pass/fail marks
//   CqzDUTGridWnd grid;  grid.SetModel(&model);  grid.SubclassDlgItem(202, dialog);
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
#include "qzframework/grid/qzMeasGridRowMeasure.h"
#include "qzframework/grid/qzMeasGridWnd.h"

class CqzDUTDataMgr;
class CqzDUTDataPort;
class CqzDUTDataTerminal;
class CqzDUTGridWnd;
class CqzDUTMeasModel;
class IqzDUTDataAnalysis;

// The top row of a data set: unit captions, out-of-sync colour and the set's fail marks.
class CqzGridRowMeasure : public CqzMeasGridRowMeasure<CqzDUTGridWnd, CqzDUTDataMgr> {
 public:
  CqzGridRowMeasure(CqzDUTGridWnd* window, CqzDUTDataMgr* data, int level, std::string text);

  HRESULT Delete(bool selection) override;

 protected:
  void Follow() override;
  void RefreshSyncColours() override;
  void RefreshUnits() override;
  void RefreshPassFail() override;
};

// A port's or terminal's row: its values, or why there are none, with their verdicts.
class CqzGridRowDataAnalysis : public CqzMeasGridRowAnalysis<CqzDUTGridWnd, IqzDUTDataAnalysis> {
 public:
  bool Update() override;

 protected:
  using CqzMeasGridRowAnalysis::CqzMeasGridRowAnalysis;
};

class CqzGridRowPort : public CqzMeasGridRowPort<CqzGridRowDataAnalysis, CqzDUTDataPort> {
 public:
  CqzGridRowPort(CqzDUTGridWnd* window, CqzDUTDataPort* port, int level, std::string text);
  bool InsertRow() override;
  // The shared values; a port has no jitter RMS, mean, decomposition or edge fits.
  bool Update() override;

 protected:
  bool IsBlankColumn(int column) const override { return column == 9 || column >= 11; }
};

class CqzGridRowTerminal : public CqzMeasGridRowTerminal<CqzGridRowDataAnalysis, CqzDUTDataTerminal> {
 public:
  CqzGridRowTerminal(CqzDUTGridWnd* window, CqzDUTDataTerminal* terminal, int level, std::string text);
  bool InsertRow() override;
  winlite::HBITMAP GetDefaultBitmap(int column) override;
  // Grey while the clock of two ports or more has no one reference, else checked or unchecked.
  void RefreshShowBox() override;
};

class CqzDUTGridWnd : public CqzMeasGridWnd<CqzDUTMeasModel, CqzGridRowMeasure, CqzGridRowPort, CqzGridRowTerminal> {
 public:
  static constexpr const char* kNoClock = NqzGridTips::kNoClock;
  static constexpr int kColumns = 19, kFixedColumns = 4;
  static constexpr int kClockBitmapId = 118, kCheckedBitmapId = 121, kUncheckedBitmapId = 122, kFailBitmapId = 123,
                       kGreyBitmapId = 212;

  CqzDUTGridWnd();
  ~CqzDUTGridWnd() override;

  std::string GetToolTipText(int area, int, int column) override { return NqzMeasGridWnd::ShowAndCopiedHeaderTip(area, column); }
  // The pictures printed and copied as HTML; the grey box is not among them.
  bool GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const override;

  void UpdateGridSetup() override;

  winlite::HBITMAP CheckedBitmap() const { return ShowMark(true); }
  winlite::HBITMAP UncheckedBitmap() const { return ShowMark(false); }
  winlite::HBITMAP GreyBitmap() const { return marks_.Grey(); }
  winlite::HBITMAP ClockBitmap() const { return marks_.Clock(); }
  CqzLogger& Logger() { return logger_; }

 private:
  void InitializeGrid() override;
  // The set's row, a row per port with terminals and a row per involved terminal, the port's
  // clock last.
  void AddRowsClockLast(CqzDUTDataMgr& data);
};
