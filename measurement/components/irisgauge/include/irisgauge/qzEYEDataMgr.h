// qzEYEDataMgr.h - the eye component's data manager: its ports and terminals, the measurement's
// pass/fail record, the value queries of the control and the export as delimited text
#pragma once

#include <cstdint>
#include <string>

#include "irisgauge/qzEYEDataPort.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "qzframework/model/qzVerdictDataMgr.h"
#include "qzframework/qzDataMgrPopupMenu.h"

class CqzEYEMeasModel;
namespace mfclite {
class CArchive;
}

class CqzEYEDataMgr
    : public CqzVerdictDataMgr_t<CqzEYEDataMgr, CqzEYEMeasModel, CqzEYEDataPort, CqzEYEDataTerminal,
                                 IqzEYEDataAnalysis, &IqzEYEDataAnalysis::GetPassFailResultsSubject> {
 public:
  static constexpr const char* kClassName = "CqzEYEDataMgr";
  // Port read and write failures name the manager the other components name.
  static constexpr const char* kFailureSource = "CqzDUTDataMgr";

  CqzEYEDataMgr();

  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // The shared wiring, logged.
  void Initalize() override;
  void Finalize() override;

  // A copied manager leaves the model's list of copied data; false for the live one.
  virtual bool ClearCopied();
  virtual bool CopyAll();
  virtual bool Paste();
  // "&Copy", "&Paste", "C&lear" (copied managers only), titled with the manager's name.
  virtual NqzTools::CqzNestablePopupMenu* PopupMenu();
  // The header and every terminal's points side by side; CR LF line ends.
  virtual HRESULT Export(mfclite::CArchive& archive);
  // The header with the name and title rows only.
  virtual HRESULT ExportSample(mfclite::CArchive& archive);
  virtual HRESULT WriteExportHeader(mfclite::CArchive& archive);

  // The control's value queries; a failure leaves the model's last error set.
  HRESULT GetMeasPassValue(std::int32_t term, bool& pass);

 private:
  friend CqzVerdictDataMgr_t;
  HRESULT CalculatedValue(IqzEYEDataAnalysis& object, std::int32_t term, bool& valid, double& value,
                          const char* failure);
  HRESULT PassValue(IqzEYEDataAnalysis& object, std::int32_t term, bool& valid, bool& pass, const char* failure);
  HRESULT Fail(const std::string& text);
  HRESULT WriteBody(mfclite::CArchive& archive, bool rows);

  CqzLogger logger_{"CqzEYEDataMgr"};
  CqzDataMgrPopupMenu<CqzEYEDataMgr, CqzEYEMeasModel> menu_;
};
