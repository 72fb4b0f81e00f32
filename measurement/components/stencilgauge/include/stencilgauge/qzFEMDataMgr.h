// qzFEMDataMgr.h - the fast eye-mask data manager: its ports and terminals, the measurement's
// verdicts, the control's value and pass requests per mask point, the export and its menu
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/model/qzVerdictDataMgr.h"
#include "qzframework/qzDataMgrPopupMenu.h"
#include "stencilgauge/qzFEMDataPort.h"
#include "stencilgauge/qzFEMDataTerminal.h"

class CqzFEMMeasModel;
namespace mfclite {
class CArchive;
}

class CqzFEMDataMgr
    : public CqzVerdictDataMgr_t<CqzFEMDataMgr, CqzFEMMeasModel, CqzFEMDataPort, CqzFEMDataTerminal,
                                 IqzFEMDataAnalysis, &IqzFEMDataAnalysis::GetPassFailResults> {
 public:
  static constexpr const char* kClassName = "CqzFEMDataMgr";
  static constexpr bool kVerdictFollowsLimits = true;

  CqzFEMDataMgr();

  PassFailSubject& GetPassFailSubject() { return GetPassFailResultsSubject(); }
  // "&Copy", "&Paste" and "C&lear" (copied sets only), titled with the set's name.
  NqzTools::CqzNestablePopupMenu* PopupMenu();

  // The control's requests by mask point (1 .. number of points, -1 for all). An unknown port or
  // terminal, or an index outside that range, sets the model's last error and fails; an object
  // that cannot be judged answers S_OK with valid false.
  HRESULT GetPortCalculatedValue(std::int16_t portId, std::int32_t index, bool& valid, double& value);
  HRESULT GetTermCalculatedValue(std::int16_t portId, std::int16_t terminalId, std::int32_t index, bool& valid,
                                 double& value);
  HRESULT GetPortPassValue(std::int16_t portId, std::int32_t index, bool& valid, bool& pass);
  HRESULT GetTermPassValue(std::int16_t portId, std::int16_t terminalId, std::int32_t index, bool& valid, bool& pass);
  HRESULT GetMeasPassValue(std::int32_t index, bool& pass);
  // E_INVALIDARG with "Index %d beyond valid range (%d..%d)" outside -1 and 1 .. number of points.
  HRESULT CheckIndex(std::int32_t index);

  // Header, then a column group per terminal and a row per point, ended by a line of empty cells.
  HRESULT Export(mfclite::CArchive& archive);
  // The header, the name and the heading line.
  HRESULT ExportSample(mfclite::CArchive& archive);
  HRESULT ExportHeader(mfclite::CArchive& archive);

 private:
  HRESULT Fail(HRESULT code, const std::string& text);
  HRESULT WriteBody(mfclite::CArchive& archive, bool rows);

  CqzDataMgrPopupMenu<CqzFEMDataMgr, CqzFEMMeasModel> menu_;
};
