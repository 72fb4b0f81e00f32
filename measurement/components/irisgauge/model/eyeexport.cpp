// eyeexport.cpp - the eye data as delimited text: header lines, then one column group per
// terminal with its name row, title row and a row per point
#include <list>
#include <string>

#include "irisgauge/qzEYEDataExport.h"
#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "mfclite/carchive.h"
#include "qzframework/qzExportWriter.h"

CqzEYEDataPointExportColVisitor::CqzEYEDataPointExportColVisitor(const CqzEYEDataTerminal& terminal,
                                                                 CqzExportWriter& writer, double delayOffset)
    : current_(terminal.GetDataPoints().begin()),
      end_(terminal.GetDataPoints().end()),
      writer_(&writer),
      name_(terminal.GetDisplayName()),
      delayOffset_(delayOffset) {}

int CqzEYEDataPointExportColVisitor::ColumnCount() const { return 2 + writer_->BERColumnCount(); }

bool CqzEYEDataPointExportColVisitor::WriteNameCells() {
  writer_->WriteNameCells(name_, ColumnCount());
  return true;
}

bool CqzEYEDataPointExportColVisitor::WriteTitleCells() {
  CqzExportWriter& w = *writer_;
  w.WriteField(true, "Delay");
  w.WriteField(true, "Threshold");
  w.WriteBERTitles();
  return true;
}

void CqzEYEDataPointExportColVisitor::WriteCells(const CqzEYEDataPoint* p) {
  CqzExportWriter& w = *writer_;
  const bool has = p != nullptr;
  w.WriteNumber(has, has ? p->GetDelay() - delayOffset_ : 0.0);
  w.WriteNumber(has, has ? p->GetThreshold() : 0.0);
  if (!has) {
    w.WriteBERCells(nullptr);
    return;
  }
  const double ber[3] = {p->GetBER(AllErrors), p->GetBER(ErrorsIf0s), p->GetBER(ErrorsIf1s)};
  const double errors[3] = {p->GetErrors(AllErrors), p->GetErrors(ErrorsIf0s), p->GetErrors(ErrorsIf1s)};
  const CqzExportWriter::BERCells cells{p->IsExtrapolated(), ber, p->GetComparedBits(), errors};
  w.WriteBERCells(&cells);
}

bool CqzEYEDataPointExportColVisitor::WriteNextRowCells() {
  if (current_ == end_) {
    WriteCells(nullptr);
    return false;
  }
  WriteCells(&*current_);
  ++current_;
  return true;
}

HRESULT CqzEYEDataMgr::WriteExportHeader(mfclite::CArchive& archive) {
  CqzEYEMeasModel* model = Model();
  CqzExportWriter writer(archive, model->GetExportMgr());
  const MeasTypeEnums measType = model->GetSetup().ReadMeasurementType();
  const char* kinds[] = {"Electrical", "Optical", "All"};
  const bool known = measType >= MeasTypeElectrical && measType <= MeasTypeAll;
  const HRESULT identified = writer.WriteIdentityLines(model->GetClassId(), std::string("-") + (known ? kinds[measType] : ""));
  if (FAILED(identified)) return identified;
  writer.WriteUnitIntervalLine(model->GetAttributes().GetUnitInterval());
  writer.WriteHeaderLine("Threshold Units:",
                         measType == MeasTypeElectrical ? "Volts" : measType == MeasTypeOptical ? "Watts" : "");
  writer.WriteDelayLines(model->GetAttributes().IsRelativeDelay());
  return S_OK;
}

HRESULT CqzEYEDataMgr::WriteBody(mfclite::CArchive& archive, bool rows) {
  WriteExportHeader(archive);
  CqzExportWriter writer(archive, Model()->GetExportMgr());
  const bool relative = Model()->GetAttributes().IsRelativeDelay();
  std::list<CqzEYEDataPointExportColVisitor> visitors;
  for (const CqzEYEDataTerminal& terminal : GetTerminalList())
    visitors.emplace_back(terminal, writer, relative ? terminal.GetOptimalSampleDelay(false) : 0.0);
  WriteExportColumns(writer, visitors, rows);
  return S_OK;
}

HRESULT CqzEYEDataMgr::Export(mfclite::CArchive& archive) { return WriteBody(archive, true); }

HRESULT CqzEYEDataMgr::ExportSample(mfclite::CArchive& archive) { return WriteBody(archive, false); }
