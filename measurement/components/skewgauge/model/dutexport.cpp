// dutexport.cpp - the output timing data as delimited text: header lines, then one column group
// per terminal with its name row, title row and a row per point
#include <list>

#include "mfclite/carchive.h"
#include "qzframework/qzExportWriter.h"
#include "skewgauge/qzDUTDataExport.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasModel.h"

CqzDUTDataPointExportColVisitor::CqzDUTDataPointExportColVisitor(const CqzDUTDataTerminal& terminal,
                                                                 CqzExportWriter& writer, double delayOffset)
    : CqzBERPointColumns_t(terminal.GetAnalysis().Points(), terminal.GetDisplayName(), writer, "Delay"),
      delayOffset_(delayOffset) {}

HRESULT CqzDUTDataMgr::ExportHeader(mfclite::CArchive& archive) {
  CqzDUTMeasModel* model = Model();
  if (model == nullptr) return E_FAIL;
  CqzExportWriter writer(archive, model->GetExportMgr());
  const HRESULT identified = writer.WriteIdentityLines(model->GetClassId(), "");
  if (FAILED(identified)) return identified;
  writer.WriteUnitIntervalLine(model->GetDUTAttributes().GetPeriod());
  writer.WriteDelayLines(model->GetDUTAttributes().IsRelativeDelay());
  return S_OK;
}

HRESULT CqzDUTDataMgr::WriteExport(mfclite::CArchive& archive, bool rows) {
  CqzDUTMeasModel* model = Model();
  if (model == nullptr) return E_FAIL;
  // Without a registered type the header ends early; the columns follow all the same.
  ExportHeader(archive);
  CqzExportWriter writer(archive, model->GetExportMgr());
  const bool relative = model->GetDUTAttributes().IsRelativeDelay();
  std::list<CqzDUTDataPointExportColVisitor> visitors;
  for (const CqzDUTDataTerminal& terminal : GetTerminalList())
    visitors.emplace_back(terminal, writer, relative ? terminal.GetReferenceDelay() : 0.0);
  WriteExportColumns(writer, visitors, rows);
  return S_OK;
}

HRESULT CqzDUTDataMgr::Export(mfclite::CArchive& archive) { return WriteExport(archive, true); }

HRESULT CqzDUTDataMgr::ExportSample(mfclite::CArchive& archive) { return WriteExport(archive, false); }
