// qzEYEGridWnd.h - the eye-opening component's results grid: per data set a measurement row,
// under it a row per port with involved terminals and a row per involved terminal, each with
// its show mark, colour, copy mark and the four eye results with their pass/fail marks
//   CqzEYEGridWnd grid;  grid.SetModel(&model);  grid.SubclassDlgItem(202, dialog);
//   std::string text = NqzGridCopy::GridText(grid.Output());
#pragma once
#include <list>
#include <string>

#include "irisgauge/qzEYEDataAnalysis.h"
#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridMarks.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "qzframework/grid/qzMeasGridRowAnalysis.h"
#include "qzframework/grid/qzMeasGridRowMeasure.h"
#include "qzframework/grid/qzMeasGridWnd.h"

class CqzEYEDataMgr;
class CqzEYEDataPort;
class CqzEYEDataTerminal;
class CqzEYEGridWnd;
class CqzEYEMeasModel;

// The top row of a data set: unit captions, out-of-sync colour and the set's fail marks.
class CqzEYEGridRowMeasure : public CqzMeasGridRowMeasure<CqzEYEGridWnd, CqzEYEDataMgr> {
public:
  CqzEYEGridRowMeasure(CqzEYEGridWnd* window, CqzEYEDataMgr* data, int level, std::string text);

  HRESULT Delete(bool selection) override;

protected:
  void Follow() override;
  void RefreshUnits() override;
  void RefreshPassFail() override;
};

// A port's or terminal's row: its results, or why there are none, with their verdicts.
class CqzEYEGridRowDataAnalysis : public CqzMeasGridRowAnalysis<CqzEYEGridWnd, IqzEYEDataAnalysis> {
public:
  bool Update() override;

protected:
  using CqzMeasGridRowAnalysis::CqzMeasGridRowAnalysis;
  // The colour column's purpose, which follows the view.
  std::string OwnTip(int column, const std::string& text, const IqzEYEDataAnalysis&) const override;
  // The eye's colour dialog of the object.
  void ChooseColour() override;
  virtual std::string ColourTip() const = 0;
};

class CqzEYEGridRowPort : public CqzMeasGridRowPort<CqzEYEGridRowDataAnalysis, CqzEYEDataPort> {
public:
  CqzEYEGridRowPort(CqzEYEGridWnd* window, CqzEYEDataPort* port, int level, std::string text);
  bool InsertRow() override;

protected:
  std::string ColourTip() const override { return "Selects color of terminal on graph"; }
};

class CqzEYEGridRowTerminal : public CqzMeasGridRowTerminal<CqzEYEGridRowDataAnalysis, CqzEYEDataTerminal> {
public:
  CqzEYEGridRowTerminal(CqzEYEGridWnd* window, CqzEYEDataTerminal* terminal, int level, std::string text);
  bool InsertRow() override;

protected:
  std::string ColourTip() const override;
};

class CqzEYEGridWnd : public CqzMeasGridWnd<CqzEYEMeasModel, CqzEYEGridRowMeasure, CqzEYEGridRowPort, CqzEYEGridRowTerminal> {
public:
  static constexpr winlite::COLORREF kFailText = 0x000000FF;
  static constexpr int kColumns = 8;
  static constexpr int kFailBitmapId = 123, kShownBitmapId = 121, kHiddenBitmapId = 122;

  CqzEYEGridWnd();
  ~CqzEYEGridWnd() override;

  std::string GetToolTipText(int area, int, int column) override { return NqzMeasGridWnd::ShowAndCopiedHeaderTip(area, column); }
  bool GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const override;

  // The "Color" column only where the plots draw in the terminals' colours (the equal-BER view
  // or the BER threshold shown); the output columns follow.
  void UpdateColumns();
  void UpdateGridSetup() override;

  winlite::HBITMAP ShownBitmap() const { return ShowMark(true); }
  winlite::HBITMAP HiddenBitmap() const { return ShowMark(false); }
  CqzLogger& Logger() { return logger_; }

private:
  void InitializeGrid() override;
  void DisconnectObservers() override;

  NqzTools::CqzObserverImpl<CqzEYEGridWnd> columns_;
};
