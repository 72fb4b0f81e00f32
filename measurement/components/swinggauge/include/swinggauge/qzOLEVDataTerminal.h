// qzOLEVDataTerminal.h - one measured output: its BER points, their level analysis, its verdict
// and colour
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzObserver.h"
#include "swinggauge/qzOLEVDataAnalysis.h"
#include "qzframework/model/qzLinkedTerminal.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

class CqzOLEVDataMgr;
class CqzOLEVMeasModel;
struct _ViOutputLevelData;

class CqzOLEVDataTerminal : public CqzLinkedTerminal_t<IqzOLEVDataAnalysis, CqzOLEVDataMgr> {
 public:
  static constexpr const char* kClassName = "CqzOLEVDataTerminal";

  using CqzLinkedTerminal_t::CqzLinkedTerminal_t;
  // Points, results and colour come along; observers are wired afresh by Initalize.
  CqzOLEVDataTerminal(const CqzOLEVDataTerminal& other);

  bool IsCalculable() const override;
  bool IsEmpty() const override { return analysis_.Points().empty(); }

  void CalculateValues(double minBERforQ, double berThreshold) override;
  bool IsQFactorValid() const override { return analysis_.Values().IsQFactorValid(); }
  double GetLowerIntersection() const override { return analysis_.Values().lowerIntersection; }
  double GetUpperIntersection() const override { return analysis_.Values().upperIntersection; }
  double GetValue(std::int32_t term) const override { return analysis_.Values().ValueOf(term); }
  PassFailSubject& GetPassFailResultsSubject() override { return passFail_; }

  // Colour from the port or the manager's table; gates and observers to the model's settings.
  void Initalize() override;
  void DataAppend(const CqzOLEVDataPoint* points, std::int32_t count);
  // The instrument's records, each as a BER point.
  void DataAppend(const _ViOutputLevelData* records, std::int32_t count);
  std::int32_t GetPointCount() const { return static_cast<std::int32_t>(analysis_.Points().size()); }
  // Every point reads the BER of this error kind (0 all, 1 at expected 0s, 2 at expected 1s).
  bool SetDataCategory(std::int32_t category);
  // Empties the points and Q lists, clears the found flags and the Q results.
  void DataClear();
  // The data manager's name for it.
  void ClearData() { DataClear(); }
  void OnUpdatePassFail();
  // "&Show", "Co&lor...", "Part of C&alculation", "&Copy Terminal", "&Paste", "Properties".
  NqzTools::CqzNestablePopupMenu* PopupMenu() override;
  // The colour dialog preset with the terminal's colour; the chosen one on OK. Always true.
  bool OnPopupColor();

  const CqzOLEVLevelAnalysis& GetAnalysis() const { return analysis_; }

 private:
  // After the shared part: the point count, the points, the 232-byte results block, the colour.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;

  void ApplyAnalyzeErrors();

  CqzOLEVLevelAnalysis analysis_;
  NqzTools::CqzObserverImpl<CqzOLEVDataTerminal> categoryObserver_{this, &CqzOLEVDataTerminal::ApplyAnalyzeErrors};
  NqzTools::CqzObserverImpl<CqzOLEVDataTerminal> passFailObserver_{this, &CqzOLEVDataTerminal::OnUpdatePassFail};
  PassFailSubject passFail_;
  NqzDataAnalysis::MenuItem<CqzOLEVDataTerminal> colourItem_{"Co&lor..."};
  NqzTools::CqzPopupMenuSeparator separators_[3] = {NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR),
                                                    NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR),
                                                    NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR)};
};
