// datamgrexport.cpp - the data manager's export: the header lines with the control's registered
// description, then a column pair per terminal in the manager's order, and the model's hooks of
// the export and of its format sample
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "mfclite/carchive.h"
#include "qzframework/qzExportWriter.h"
#include "wobblegauge/qzSPECJITDataExport.h"
#include "wobblegauge/qzSPECJITDataMgr.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

namespace {

// The full user type registered for the class; none when the class is not registered.
std::optional<std::string> RegisteredDescription(const CLSID& classId) {
  LPOLESTR name = nullptr;
  if (FAILED(OleRegGetUserType(classId, USERCLASSTYPE_FULL, &name))) return std::nullopt;
  std::string text = com::Utf8FromUtf16(name);
  CoTaskMemFree(name);
  return text;
}

}  // namespace

HRESULT CqzSPECJITDataMgr::ExportData(mfclite::CArchive& archive, bool rows) {
  CqzSPECJITMeasModel* model = Model();
  if (model == nullptr) return E_FAIL;
  BSTR delimiter = model->GetExportMgr().GetDelimiter();
  CqzSPECJITExportWriter writer(archive, com::Utf8FromBstr(delimiter));
  SysFreeString(delimiter);
  CqzSPECJITExportHeader header;
  header.date = QzExportDate();
  header.version = QzRegisteredProductVersion(model->GetClassId());
  header.description = RegisteredDescription(model->GetClassId());
  header.measType = model->GetSetup().GetMeasurementTypeSubject().Value();
  header.noiseThreshold = model->GetAttributes().GetNoiseThresholdSubject().Value();
  // Without a description the header ends after its version line; the columns follow all the same.
  NqzSPECJIT::WriteExportHeader(writer, archive, header);
  std::list<CqzSPECJITDataPointExportColVisitor> columns;
  for (const CqzSPECJITDataTerminal& terminal : GetTerminalList())
    columns.emplace_back(terminal.GetDisplayName(), terminal.GetSpectrum(), writer);
  const std::int64_t points = columns.empty() ? 0 : std::int64_t(GetTerminalList().front().GetSpectrum().Count());
  const std::unique_ptr<IqzSPECJITExportProgress> progress = rows ? model->NewExportProgress() : nullptr;
  NqzSPECJIT::WriteExportColumns(writer, columns, rows, points, progress.get());
  return S_OK;
}

std::unique_ptr<IqzSPECJITExportProgress> CqzSPECJITMeasModel::NewExportProgress() { return nullptr; }

HRESULT CqzSPECJITMeasModel::ExportDataToArchive(mfclite::CArchive& archive) {
  return parts_.dataMgr.ExportData(archive, true);
}

HRESULT CqzSPECJITMeasModel::ExportDataFormatSample(mfclite::CArchive& archive) {
  return parts_.dataMgr.ExportData(archive, false);
}
