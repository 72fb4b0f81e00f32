// femexport.cpp - the fast eye-mask data as delimited text: header lines, then one column group
// per terminal with its name line, heading line and a line per mask point
#include <string>
#include <vector>

#include "mfclite/carchive.h"
#include "qzframework/qzExportWriter.h"
#include "stencilgauge/qzFEMDataMgr.h"
#include "stencilgauge/qzFEMMeasModel.h"

namespace {

// One terminal's columns: delay and threshold, then what the settings ask for.
class CqzFEMDataPointExportColVisitor {
 public:
  // Keeps pointers to the terminal's points and to the writer, so both must outlive the visitor
  // and the points must not change during the export.
  CqzFEMDataPointExportColVisitor(const CqzFEMDataTerminal& terminal, CqzExportWriter& writer)
      : points_(&terminal.GetPoints()), writer_(&writer), name_(terminal.GetDisplayName()) {}

  // The name spans delay and threshold plus the ratio columns in use: with three of those it
  // covers five.
  bool WriteNameCells() {
    writer_->WriteNameCells(name_, 2 + writer_->BERColumnCount());
    return true;
  }
  bool WriteTitleCells() {
    writer_->WriteField(true, "Delay");
    writer_->WriteField(true, "Threshold");
    writer_->WriteBERTitles();
    return true;
  }
  // Writes this terminal's part of one line and moves on to its next point. A terminal that has
  // run out still writes its cells, marked as having no value, so the columns beside it stay
  // aligned; false reports that it had no point left. With terminals of 3 and 5 points, the first
  // writes such cells on line four.
  bool WriteNextRowCells() {
    const bool has = next_ < points_->size();
    const CqzFEMDataPoint* p = has ? &(*points_)[next_++] : nullptr;
    writer_->WriteNumber(has, has ? p->GetRelativeDelay() : 0.0);
    writer_->WriteNumber(has, has ? p->GetThreshold() : 0.0);
    if (!has) {
      writer_->WriteBERCells(nullptr);
      return false;
    }
    // The order all, zeros, ones is the same in both arrays.
    const double ber[3] = {p->GetBER(AllErrors), p->GetBER(ErrorsIf0s), p->GetBER(ErrorsIf1s)};
    const double errors[3] = {p->GetErrors(AllErrors), p->GetErrors(ErrorsIf0s), p->GetErrors(ErrorsIf1s)};
    const CqzExportWriter::BERCells cells{p->IsExtrapolated(), ber, p->GetComparedBits(), errors};
    writer_->WriteBERCells(&cells);
    return true;
  }

 private:
  const std::vector<CqzFEMDataPoint>* points_;
  std::size_t next_ = 0;
  CqzExportWriter* writer_;
  std::string name_;
};

}  // namespace

HRESULT CqzFEMDataMgr::ExportHeader(mfclite::CArchive& archive) {
  CqzFEMMeasModel* model = Model();
  if (model == nullptr) return E_FAIL;
  CqzExportWriter writer(archive, model->GetExportMgr());
  const MeasTypeEnums type = model->GetSetup().GetMeasurementTypeSubject().Value();
  const char* kinds[] = {"Electrical", "Optical", "All"};
  // The type is used as an index into kinds, so one outside the enumeration must not reach the
  // array; it leaves just the dash.
  const bool known = type >= MeasTypeElectrical && type <= MeasTypeAll;
  const HRESULT identified = writer.WriteIdentityLines(model->GetClassId(), std::string("-") + (known ? kinds[type] : ""));
  if (FAILED(identified)) return identified;
  writer.WriteUnitIntervalLine(model->GetAttributes().GetUnitInterval());
  // Only a purely electrical or purely optical measurement names a unit; for the other types the
  // value stays empty.
  writer.WriteHeaderLine("Threshold Units:",
                         type == MeasTypeElectrical ? "Volts" : type == MeasTypeOptical ? "Watts" : "");
  writer.WriteHeaderLine("Delay:", "Relative");
  writer.EndLine();
  return S_OK;
}

// Makes one visitor per terminal, in list order, all sharing the local writer. The flag is passed
// to WriteExportColumns and is the only difference between Export and ExportSample. Without a
// model nothing is written and E_FAIL is returned.
HRESULT CqzFEMDataMgr::WriteBody(mfclite::CArchive& archive, bool rows) {
  CqzFEMMeasModel* model = Model();
  if (model == nullptr) return E_FAIL;
  ExportHeader(archive);
  CqzExportWriter writer(archive, model->GetExportMgr());
  std::vector<CqzFEMDataPointExportColVisitor> visitors;
  for (const CqzFEMDataTerminal& terminal : GetTerminalList()) visitors.emplace_back(terminal, writer);
  WriteExportColumns(writer, visitors, rows);
  return S_OK;
}

HRESULT CqzFEMDataMgr::Export(mfclite::CArchive& archive) { return WriteBody(archive, true); }

HRESULT CqzFEMDataMgr::ExportSample(mfclite::CArchive& archive) { return WriteBody(archive, false); }
