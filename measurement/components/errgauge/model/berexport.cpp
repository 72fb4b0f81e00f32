// berexport.cpp - the bit-error-ratio export: its header, a column group per terminal and a row
// per point, and the format sample the format dialogs show
#include "errgauge/qzBERDataMgr.h"
#include "errgauge/qzBERMeasModel.h"
#include "mfclite/carchive.h"
#include "qzframework/qzExportWriter.h"

HRESULT CqzBERDataMgr::ExportHeader(mfclite::CArchive& archive) {
  CqzBERMeasModel* model = Model();
  if (model == nullptr) return E_FAIL;
  CqzDataContextExportBase context;
  context.Begin(&archive, model->GetExportMgr());
  const std::string& d = context.GetDelimiter();
  archive.WriteString("Date:" + d + QzExportDate() + "\r\n");
  archive.WriteString("Version:" + d + QzRegisteredProductVersion(model->GetClassId()) + "\r\n");
  std::string type;
  const HRESULT typed = model->GetTypeText(type);
  if (FAILED(typed)) return typed;
  archive.WriteString("Type:" + d + type + "\r\n\r\n");
  return S_OK;
}

namespace {

// The name and heading rows of every terminal, then, when rows, data rows until no terminal has
// a point left (at least one row).
HRESULT WriteColumns(CqzBERDataMgr& manager, mfclite::CArchive& archive, bool rows) {
  CqzBERDataContextExport context(&archive, manager.Model()->GetExportMgr());
  std::vector<CqzDataPointExportColVisitor_t<CqzBERDataContextExport>> visitors;
  for (CqzBERDataTerminal& terminal : manager.GetTerminalList())
    visitors.emplace_back(context, terminal.GetDisplayName(), terminal.GetPoints());
  for (auto& visitor : visitors) visitor.WriteNameRow();
  context.EndLine();
  for (auto& visitor : visitors) visitor.WriteHeadingRow();
  context.EndLine();
  for (bool any = rows; any;) {
    any = false;
    for (auto& visitor : visitors) any = visitor.WriteDataRow() || any;
    context.EndLine();
  }
  return S_OK;
}

}  // namespace

HRESULT CqzBERDataMgr::ExportData(mfclite::CArchive& archive) {
  const HRESULT header = ExportHeader(archive);
  if (FAILED(header)) return header;
  return WriteColumns(*this, archive, true);
}

HRESULT CqzBERDataMgr::ExportFormatSample(mfclite::CArchive& archive) {
  if (logFormatMode_) return logFile_.WriteSample(&archive) ? S_OK : E_FAIL;
  const HRESULT header = ExportHeader(archive);
  if (FAILED(header)) return header;
  return WriteColumns(*this, archive, false);
}
