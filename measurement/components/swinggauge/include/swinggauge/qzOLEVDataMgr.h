// qzOLEVDataMgr.h - the output level data manager: its ports and terminals, the measurement's
// verdict and the control's value and pass queries by analysis term
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/model/qzVerdictDataMgr.h"
#include "qzframework/qzDataMgrPopupMenu.h"
#include "swinggauge/qzOLEVDataPort.h"
#include "swinggauge/qzOLEVDataTerminal.h"

class CqzExportWriter;
class CqzOLEVMeasModel;
namespace mfclite {
class CArchive;
}

class CqzOLEVDataMgr
    : public CqzVerdictDataMgr_t<CqzOLEVDataMgr, CqzOLEVMeasModel, CqzOLEVDataPort, CqzOLEVDataTerminal,
                                 IqzOLEVDataAnalysis, &IqzOLEVDataAnalysis::GetPassFailResultsSubject> {
 public:
  static constexpr const char* kClassName = "CqzOLEVDataMgr";

  CqzOLEVDataMgr();

  // The data set's context menu "&Copy", "&Paste", "C&lear" and what its items do. ClearCopy
  // removes a copied set from the model (destroying this manager) and is false for the live one.
  bool ClearCopy();
  bool CopyAll();
  bool Paste();
  NqzTools::CqzNestablePopupMenu* PopupMenu();

  // The control's queries; a port or terminal not found or a term outside its range sets the
  // model's last error and gives E_FAIL. A value not calculable gives S_OK with valid false.
  HRESULT GetMeasPassValue(std::int32_t term, bool& pass);

  // The delimited text of every terminal's BER points by the export settings; a control type
  // missing from the registry ends it after the version line with the lookup's status.
  HRESULT ExportData(mfclite::CArchive& archive);
  // The header and the two title lines, the example of the export format dialog.
  HRESULT ExportTitles(mfclite::CArchive& archive);

 private:
  friend CqzVerdictDataMgr_t;
  HRESULT WriteExportHeader(CqzExportWriter& writer);
  HRESULT WriteExport(mfclite::CArchive& archive, bool rows);
  HRESULT CalculatedValue(IqzOLEVDataAnalysis& object, std::int32_t term, bool& valid, double& value,
                          const char* name);
  HRESULT PassValue(IqzOLEVDataAnalysis& object, std::int32_t term, bool& valid, bool& pass, const char* name);
  HRESULT Fail(const std::string& text);

  CqzDataMgrPopupMenu<CqzOLEVDataMgr, CqzOLEVMeasModel> menu_;
};
