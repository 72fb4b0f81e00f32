// eyeexport.cpp - the eye data as delimited text: header lines, then one column group per
// terminal with its name row, title row and a row per point
#include <cstdio>
#include <ctime>
#include <list>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "irisgauge/qzEYEDataExport.h"
#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "mfclite/carchive.h"

namespace {

std::string Number(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

CqzExportWriter::CqzExportWriter(mfclite::CArchive& archive, CqzExportMgr& settings)
    : comparedBitsColumn(settings.GetDataType() == ALL),
      errorsColumns(settings.GetDataType() == ALL),
      useAll(settings.GetUseAll1s0s() != 0),
      use1s(settings.GetUse1s() != 0),
      use0s(settings.GetUse0s() != 0),
      extrapolatedColumn(settings.GetUseExtrapolatedFlag() != 0),
      archive_(archive) {
  BSTR delimiter = settings.GetDelimiter();
  delimiter_ = com::Utf8FromBstr(delimiter);
  SysFreeString(delimiter);
}

void CqzExportWriter::WriteField(bool write, const std::string& text) {
  if (write) archive_.WriteString(text);
  archive_.WriteString(delimiter_);
}

void CqzExportWriter::WriteNumber(bool write, double value) { WriteField(write, write ? Number("%1.6E", value) : ""); }

void CqzExportWriter::WriteFlag(bool write, std::uint8_t value) { WriteField(write, std::to_string(int(value))); }

void CqzExportWriter::EndLine() { archive_.WriteString("\r\n"); }

CqzEYEDataPointExportColVisitor::CqzEYEDataPointExportColVisitor(const CqzEYEDataTerminal& terminal,
                                                                 CqzExportWriter& writer, double delayOffset)
    : current_(terminal.GetDataPoints().begin()),
      end_(terminal.GetDataPoints().end()),
      writer_(writer),
      name_(terminal.GetDisplayName()),
      delayOffset_(delayOffset) {}

int CqzEYEDataPointExportColVisitor::ColumnCount() const {
  const CqzExportWriter& w = writer_;
  return 2 + (w.extrapolatedColumn ? 1 : 0) + (w.useAll ? 1 : 0) + (w.use0s ? 1 : 0) + (w.use1s ? 1 : 0) +
         (w.comparedBitsColumn ? 1 : 0) +
         (w.errorsColumns ? (w.useAll ? 1 : 0) + (w.use0s ? 1 : 0) + (w.use1s ? 1 : 0) : 0);
}

bool CqzEYEDataPointExportColVisitor::WriteNameCells() {
  writer_.WriteField(true, name_);
  for (int k = 1; k < ColumnCount(); ++k) writer_.WriteField(false, "");
  return true;
}

bool CqzEYEDataPointExportColVisitor::WriteTitleCells() {
  CqzExportWriter& w = writer_;
  w.WriteField(true, "Delay");
  w.WriteField(true, "Threshold");
  if (w.extrapolatedColumn) w.WriteField(true, "Extrapolated");
  if (w.useAll) w.WriteField(true, "BER(All)");
  if (w.use0s) w.WriteField(true, "BER(0s)");
  if (w.use1s) w.WriteField(true, "BER(1s)");
  if (w.comparedBitsColumn) w.WriteField(true, "Compared Bits");
  if (w.errorsColumns && w.useAll) w.WriteField(true, "Errors(All)");
  if (w.errorsColumns && w.use0s) w.WriteField(true, "Errors(0s)");
  if (w.errorsColumns && w.use1s) w.WriteField(true, "Errors(1s)");
  return true;
}

void CqzEYEDataPointExportColVisitor::WriteCells(const CqzEYEDataPoint* p) {
  CqzExportWriter& w = writer_;
  const bool has = p != nullptr;
  const auto value = [&](auto read) { return has ? read(*p) : 0.0; };
  w.WriteNumber(has, value([&](const CqzEYEDataPoint& q) { return q.GetDelay() - delayOffset_; }));
  w.WriteNumber(has, value([](const CqzEYEDataPoint& q) { return q.GetThreshold(); }));
  if (w.extrapolatedColumn) {
    if (has) w.WriteFlag(true, p->IsExtrapolated() ? 1 : 0);
    else w.WriteField(false, "");
  }
  if (w.useAll) w.WriteNumber(has, value([](const CqzEYEDataPoint& q) { return q.GetBER(AllErrors); }));
  if (w.use0s) w.WriteNumber(has, value([](const CqzEYEDataPoint& q) { return q.GetBER(ErrorsIf0s); }));
  if (w.use1s) w.WriteNumber(has, value([](const CqzEYEDataPoint& q) { return q.GetBER(ErrorsIf1s); }));
  if (w.comparedBitsColumn) w.WriteNumber(has, value([](const CqzEYEDataPoint& q) { return q.GetComparedBits(); }));
  if (w.errorsColumns && w.useAll)
    w.WriteNumber(has, value([](const CqzEYEDataPoint& q) { return q.GetErrors(AllErrors); }));
  if (w.errorsColumns && w.use0s)
    w.WriteNumber(has, value([](const CqzEYEDataPoint& q) { return q.GetErrors(ErrorsIf0s); }));
  if (w.errorsColumns && w.use1s)
    w.WriteNumber(has, value([](const CqzEYEDataPoint& q) { return q.GetErrors(ErrorsIf1s); }));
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
  BSTR delimiterText = model->GetExportMgr().GetDelimiter();
  const std::string delimiter = com::Utf8FromBstr(delimiterText);
  SysFreeString(delimiterText);
  const auto line = [&](const std::string& label, const std::string& value) {
    archive.WriteString(label + delimiter + value + "\r\n");
  };
  char now[128] = {};
  const std::time_t clock = std::time(nullptr);
  std::tm local{};
  localtime_r(&clock, &local);
  std::strftime(now, sizeof now, "%x %X", &local);
  line("Date:", now);
  line("Version:", "");
  LPOLESTR typeName = nullptr;
  const HRESULT found = OleRegGetUserType(model->GetClassId(), USERCLASSTYPE_FULL, &typeName);
  if (FAILED(found)) return found;
  const std::string type = com::Utf8FromUtf16(typeName);
  CoTaskMemFree(typeName);
  const MeasTypeEnums measType = model->GetSetup().ReadMeasurementType();
  const char* kinds[] = {"Electrical", "Optical", "All"};
  const bool known = measType >= MeasTypeElectrical && measType <= MeasTypeAll;
  line("Type:", type + "-" + (known ? kinds[measType] : ""));
  line("UI:", Number("%1.4E", model->GetAttributes().GetUnitInterval()));
  line("Threshold Units:", measType == MeasTypeElectrical ? "Volts" : measType == MeasTypeOptical ? "Watts" : "");
  archive.WriteString(std::string("Delay:") + (model->GetAttributes().IsRelativeDelay() ? "Relative" : "Absolute") +
                      "\r\n");
  archive.WriteString("\r\n");
  return S_OK;
}

HRESULT CqzEYEDataMgr::WriteBody(mfclite::CArchive& archive, bool rows) {
  WriteExportHeader(archive);
  CqzExportWriter writer(archive, Model()->GetExportMgr());
  const bool relative = Model()->GetAttributes().IsRelativeDelay();
  std::list<CqzEYEDataPointExportColVisitor> visitors;
  for (const CqzEYEDataTerminal& terminal : GetTerminalList())
    visitors.emplace_back(terminal, writer, relative ? terminal.GetOptimalSampleDelay(false) : 0.0);
  for (auto& visitor : visitors) visitor.WriteNameCells();
  writer.EndLine();
  for (auto& visitor : visitors) visitor.WriteTitleCells();
  writer.EndLine();
  for (bool more = rows; more;) {
    more = false;
    for (auto& visitor : visitors) more = visitor.WriteNextRowCells() || more;
    writer.EndLine();
  }
  return S_OK;
}

HRESULT CqzEYEDataMgr::Export(mfclite::CArchive& archive) { return WriteBody(archive, true); }

HRESULT CqzEYEDataMgr::ExportSample(mfclite::CArchive& archive) { return WriteBody(archive, false); }
