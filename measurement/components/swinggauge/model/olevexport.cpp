// olevexport.cpp - the output level data as delimited text: header lines with the measurement
// type, threshold units and BER threshold, then one column group per terminal with its name
// row, title row and a row per BER point
#include <list>

#include "mfclite/carchive.h"
#include "qzframework/qzExportWriter.h"
#include "qzframework/qzScientific.h"
#include "swinggauge/qzOLEVDataExport.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVMeasModel.h"

namespace {

// Any type other than optical or all is written as electrical; ThresholdUnitsText falls back the
// same way to volts.
const char* MeasTypeText(MeasTypeEnums type) {
  return type == MeasTypeOptical ? "Optical" : type == MeasTypeAll ? "All" : "Electrical";
}

// A measurement of all types has no single unit, so the header line keeps its label and gets an
// empty value.
const char* ThresholdUnitsText(MeasTypeEnums type) {
  return type == MeasTypeOptical ? "Watts" : type == MeasTypeAll ? "" : "Volts";
}

}  // namespace

CqzOLEVDataPointExportColVisitor::CqzOLEVDataPointExportColVisitor(const CqzOLEVDataTerminal& terminal,
                                                                   CqzExportWriter& writer)
    : CqzBERPointColumns_t(terminal.GetAnalysis().Points(), terminal.GetDisplayName(), writer, "Threshold") {}

// Only the identity lines can stop the export. For an electrical measurement the suffix is
// "-Electrical" and the units are "Volts".
HRESULT CqzOLEVDataMgr::WriteExportHeader(CqzExportWriter& writer) {
  CqzOLEVMeasModel* model = Model();
  const MeasTypeEnums type = model->GetSetup().GetMeasurementTypeSubject().Value();
  const HRESULT identified = writer.WriteIdentityLines(model->GetClassId(), std::string("-") + MeasTypeText(type));
  if (FAILED(identified)) return identified;
  writer.WriteHeaderLine("Threshold Units:", ThresholdUnitsText(type));
  writer.WriteHeaderLine("BER Threshold:", QzScientific(model->GetAttributes().GetBERThresholdValue()));
  writer.EndLine();
  return S_OK;
}

// Both exports run through here, so the format sample has the same header and columns as the real
// data and differs only in rows. The model is used without a test, so the manager must belong to
// one.
HRESULT CqzOLEVDataMgr::WriteExport(mfclite::CArchive& archive, bool rows) {
  CqzExportWriter writer(archive, Model()->GetExportMgr());
  // Set before the first write, so the header and the columns are written under one setting.
  writer.longExponents = true;
  const HRESULT header = WriteExportHeader(writer);
  if (FAILED(header)) return header;
  // A list builds each visitor in place and never moves it when more are added.
  std::list<CqzOLEVDataPointExportColVisitor> visitors;
  // Each terminal in the list gets a column group, whether or not it takes part in the
  // calculation.
  for (const CqzOLEVDataTerminal& terminal : GetTerminalList()) visitors.emplace_back(terminal, writer);
  WriteExportColumns(writer, visitors, rows);
  return S_OK;
}

HRESULT CqzOLEVDataMgr::ExportData(mfclite::CArchive& archive) { return WriteExport(archive, true); }

HRESULT CqzOLEVDataMgr::ExportTitles(mfclite::CArchive& archive) { return WriteExport(archive, false); }

HRESULT CqzOLEVMeasModel::ExportDataToArchive(mfclite::CArchive& archive) {
  GetLogger().Log(0, "ExportDataToArchive starting...");
  return GetDataMgr().ExportData(archive);
}

// Goes through ExportTitles, so no BER point rows follow the titles.
HRESULT CqzOLEVMeasModel::ExportDataFormatSample(mfclite::CArchive& archive) {
  GetLogger().Log(0, "ExportDataFormatSample starting...");
  return GetDataMgr().ExportTitles(archive);
}
