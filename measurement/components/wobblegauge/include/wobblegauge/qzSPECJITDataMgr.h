// qzSPECJITDataMgr.h - the spectral-jitter data of one measurement: its ports and terminals and
// the measurement's combined verdicts
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/model/qzVerdictDataMgr.h"
#include "qzframework/qzDataMgrPopupMenu.h"
#include "wobblegauge/qzSPECJITDataPort.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"

class CqzExportWriter;
class CqzSPECJITMeasModel;
namespace mfclite {
class CArchive;
}

class CqzSPECJITDataMgr
    : public CqzVerdictDataMgr_t<CqzSPECJITDataMgr, CqzSPECJITMeasModel, CqzSPECJITDataPort, CqzSPECJITDataTerminal,
                                 IqzSPECJITDataAnalysis, &IqzSPECJITDataAnalysis::GetPassFailResults> {
 public:
  static constexpr const char* kClassName = "CqzSPECJITDataMgr";
  // The name in the texts of a port record that cannot be stored or read back.
  static constexpr const char* kFailureSource = "CqzDUTDataMgr";

  CqzSPECJITDataMgr();

  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // The shared wiring, logged; finalising clears without telling the model.
  void Initalize() override;
  void Finalize() override;
  bool CopyMarked(CqzDataMgrBase& source) override;

  PassFailSubject& GetPassFailResults() { return GetPassFailResultsSubject(); }

  // The data block's context menu "&Copy", "&Paste", "C&lear" and what its items do. DeleteCopy
  // removes a copied block from the model (destroying this manager) and is false for the live one.
  NqzTools::CqzNestablePopupMenu* PopupMenu();
  bool DeleteCopy();
  bool CopyCommand();
  bool PasteCommand();

  // The control's value and verdict queries; a failure becomes the model's last error.
  // Analysis terms: 0 to 7 the frequency ranges, 8 BER, 9 relative total power, 10 noise
  // power, and for verdicts 11 all of them. valid false (an incalculable object) ends with S_OK.
  HRESULT GetTermCalculatedValue(std::int32_t portId, std::int32_t terminalId, std::int32_t term, bool& valid,
                                 double& value);
  HRESULT GetTermPassValue(std::int32_t portId, std::int32_t terminalId, std::int32_t term, bool& valid, bool& pass);
  HRESULT GetPortPassValue(std::int32_t portId, std::int32_t term, bool& valid, bool& pass);
  HRESULT GetMeasPassValue(std::int32_t term, bool& pass);
  HRESULT GetTermFrequencyRes(std::int32_t portId, std::int32_t terminalId, float& resolution);

  // The export into the archive in the model's export format: the header lines; with the headings
  // the name and heading rows of every terminal; with the data every point of their spectra too.
  // Without the control's registered description the header ends after its version line, and
  // ExportHeader returns the lookup's failure; the other two go on and give S_OK.
  HRESULT ExportHeader(mfclite::CArchive& archive);
  HRESULT ExportHeadings(mfclite::CArchive& archive);
  HRESULT ExportData(mfclite::CArchive& archive);

 private:
  enum class Extent { Header, Headings, Rows };
  HRESULT Export(mfclite::CArchive& archive, Extent extent);
  HRESULT WriteHeader(CqzExportWriter& writer);
  HRESULT Fail(HRESULT code, const std::string& text);

  CqzLogger logger_{"CqzSPECJITDataMgr"};
  CqzDataMgrPopupMenu<CqzSPECJITDataMgr, CqzSPECJITMeasModel> menu_;
};
