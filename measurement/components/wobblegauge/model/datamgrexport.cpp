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

// The full user type registered for the class; none, with the lookup's failure, when the class is
// not registered.
std::optional<std::string> RegisteredDescription(const CLSID& classId, HRESULT& found) {
  LPOLESTR name = nullptr;
  found = OleRegGetUserType(classId, USERCLASSTYPE_FULL, &name);
  if (FAILED(found)) return std::nullopt;
  std::string text = com::Utf8FromUtf16(name);
  CoTaskMemFree(name);
  return text;
}

}  // namespace

HRESULT CqzSPECJITDataMgr::WriteHeader(CqzExportWriter& writer) {
  CqzSPECJITMeasModel* model = Model();
  CqzSPECJITExportHeader header;
  header.date = QzExportDate();
  header.version = QzRegisteredProductVersion(model->GetClassId());
  HRESULT found = S_OK;
  header.description = RegisteredDescription(model->GetClassId(), found);
  header.measType = model->GetSetup().GetMeasurementTypeSubject().Value();
  header.noiseThreshold = model->GetAttributes().GetNoiseThresholdSubject().Value();
  NqzSPECJIT::WriteExportHeader(writer, header);
  return found;
}

HRESULT CqzSPECJITDataMgr::Export(mfclite::CArchive& archive, Extent extent) {
  CqzSPECJITMeasModel* model = Model();
  if (model == nullptr) return E_FAIL;
  CqzExportWriter writer(archive, model->GetExportMgr());
  writer.longExponents = true;
  const HRESULT header = WriteHeader(writer);
  // Without a description the header ends after its version line; the columns follow all the same.
  if (extent == Extent::Header) return header;
  std::list<CqzSPECJITDataPointExportColVisitor> columns;
  for (const CqzSPECJITDataTerminal& terminal : GetTerminalList())
    columns.emplace_back(terminal.GetDisplayName(), terminal.GetSpectrum(), writer);
  const bool rows = extent == Extent::Rows;
  const std::int64_t points = columns.empty() ? 0 : std::int64_t(GetTerminalList().front().GetSpectrum().Count());
  const std::unique_ptr<IqzSPECJITExportProgress> progress = rows ? model->NewExportProgress() : nullptr;
  NqzSPECJIT::WriteExportColumns(writer, columns, rows, points, progress.get());
  return S_OK;
}

HRESULT CqzSPECJITDataMgr::ExportHeader(mfclite::CArchive& archive) { return Export(archive, Extent::Header); }

HRESULT CqzSPECJITDataMgr::ExportHeadings(mfclite::CArchive& archive) { return Export(archive, Extent::Headings); }

HRESULT CqzSPECJITDataMgr::ExportData(mfclite::CArchive& archive) { return Export(archive, Extent::Rows); }

std::unique_ptr<IqzSPECJITExportProgress> CqzSPECJITMeasModel::NewExportProgress() { return nullptr; }

HRESULT CqzSPECJITMeasModel::ExportDataToArchive(mfclite::CArchive& archive) {
  return GetDataMgr().ExportData(archive);
}

HRESULT CqzSPECJITMeasModel::ExportDataFormatSample(mfclite::CArchive& archive) {
  return GetDataMgr().ExportHeadings(archive);
}
