// qzDUTDataMgr.h - the output timing data manager: its ports and terminals, the clock terminals
// of the ports, the measurement's verdicts and the data set's menu
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzframework/model/qzVerdictDataMgr.h"
#include "qzframework/qzDataMgrPopupMenu.h"
#include "skewgauge/qzDUTDataPort.h"
#include "skewgauge/qzDUTDataTerminal.h"

class CqzDUTMeasModel;
namespace mfclite {
class CArchive;
}

class CqzDUTDataMgr
    : public CqzVerdictDataMgr_t<CqzDUTDataMgr, CqzDUTMeasModel, CqzDUTDataPort, CqzDUTDataTerminal,
                                 IqzDUTDataAnalysis, &IqzDUTDataAnalysis::GetPassFailResults> {
 public:
  static constexpr const char* kClassName = "CqzDUTDataMgr";

  CqzDUTDataMgr();

  // The marked ports and terminals of source; a copied port that had a clock terminal gets the
  // copied terminal of the same ids as its clock.
  bool CopyMarked(CqzDataMgrBase& source) override;
  // "&Copy", "&Paste" and "C&lear" (copied sets only), titled with the set's name.
  NqzTools::CqzNestablePopupMenu* PopupMenu();

  // Makes the terminal (clockPortId, clockTerminalId) the clock of the data port at edge; the
  // former clock stops being one. EdgeNone, or a terminal not found while neither id is positive,
  // leaves the port without a clock. E_INVALIDARG: no such data port, a terminal not found with a
  // positive id, an edge outside -1..2.
  HRESULT SetClockTerminal(std::int32_t dataPortId, std::int32_t clockPortId, std::int32_t clockTerminalId,
                           std::int32_t edge);
  // -1, -1, -1 for a port without clock; E_INVALIDARG for an unknown port.
  HRESULT GetClockTerminal(std::int32_t dataPortId, std::int32_t& clockPortId, std::int32_t& clockTerminalId,
                           std::int32_t& edge);
  // The data ports clocked by the terminal, in port order.
  std::list<CqzDUTDataPort*> GetClocksParentDataPorts(const IqzDUTDataClock* clock);
  std::list<CqzDUTDataPort*> GetClocksParentDataPorts(std::int32_t portId, std::int32_t terminalId);

  // The control's queries by AnalysisFieldEnums term; a port or terminal not found or a term
  // outside the table fails with E_FAIL and the model's error text. A figure that cannot be
  // computed gives S_OK with valid false and leaves the value. Times come in unit intervals when
  // the conversion context's timing unit is the unit interval.
  HRESULT GetMeasPassValue(std::int32_t term, bool& pass);

  // The delimited text: header, then per terminal a column group (delay and the BER and error
  // columns the export settings ask for) with a row per point.
  HRESULT Export(mfclite::CArchive& archive);
  // Header, name line and title line only.
  HRESULT ExportSample(mfclite::CArchive& archive);
  // Date, version, type, unit interval and delay display lines and an empty line; the type's
  // lookup failure ends it.
  HRESULT ExportHeader(mfclite::CArchive& archive);

 private:
  friend CqzVerdictDataMgr_t;
  HRESULT CalculatedValue(IqzDUTDataAnalysis& object, std::int32_t term, bool& valid, double& value,
                          const char* name);
  HRESULT PassValue(IqzDUTDataAnalysis& object, std::int32_t term, bool& valid, bool& pass, const char* name);
  HRESULT WriteExport(mfclite::CArchive& archive, bool rows);
  HRESULT Fail(HRESULT code, const std::string& text);

  CqzDataMgrPopupMenu<CqzDUTDataMgr, CqzDUTMeasModel> menu_;
};
