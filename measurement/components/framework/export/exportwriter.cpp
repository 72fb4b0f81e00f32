// exportwriter.cpp - cells, header lines and BER columns of a delimited-text export, and the
// product version of the control's registered library that its header names
#include "qzframework/qzExportWriter.h"

#include <cstdio>
#include <ctime>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/comtypes.h"
#include "com/memory.h"
#include "mfclite/carchive.h"
#include "qzcommon/qzModuleVersion.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzScientific.h"
#include "registry/registry.h"

std::string QzExportDate() {
  char now[128] = {};
  const std::time_t clock = std::time(nullptr);
  std::tm local{};
  localtime_r(&clock, &local);
  std::strftime(now, sizeof now, "%x %X", &local);
  return now;
}

std::string QzRegisteredProductVersion(const CLSID& classId) {
  registry::Key server;
  std::string path;
  if (registry::Key::Open(registry::Hive::LocalMachine,
                          "Software\\Classes\\CLSID\\" + com::GuidToString(classId) + "\\InprocServer32",
                          server) != registry::Status::Ok ||
      server.ReadText("", path) != registry::Status::Ok || path.empty())
    return "";
  return GetModuleProductVersion(path);
}

CqzExportWriter::CqzExportWriter(mfclite::CArchive& archive, CqzExportMgr& settings)
    : comparedBitsColumn(settings.GetDataType() == ALL),
      errorsColumns(settings.GetDataType() == ALL),
      useAll(settings.GetUseAll1s0s() != 0),
      use1s(settings.GetUse1s() != 0),
      use0s(settings.GetUse0s() != 0),
      extrapolatedColumn(settings.GetUseExtrapolatedFlag() != 0),
      archive_(archive),
      decimalPoint_(QzDecimalPoint()) {
  BSTR delimiter = settings.GetDelimiter();
  delimiter_ = com::Utf8FromBstr(delimiter);
  SysFreeString(delimiter);
}

void CqzExportWriter::WriteField(bool write, const std::string& text) {
  if (write) archive_.WriteString(text);
  archive_.WriteString(delimiter_);
}

void CqzExportWriter::WriteNumber(bool write, double value) {
  if (write && longExponents) {
    archive_.WriteString(QzScientific(value, decimalPoint_));
    archive_.WriteString(delimiter_);
    return;
  }
  char text[64] = {};
  if (write) std::snprintf(text, sizeof text, "%1.6E", value);
  WriteField(write, text);
}

void CqzExportWriter::WriteFlag(bool write, std::uint8_t value) { WriteField(write, std::to_string(int(value))); }

void CqzExportWriter::EndLine() { archive_.WriteString("\r\n"); }

void CqzExportWriter::WriteHeaderLine(const std::string& label, const std::string& value) {
  archive_.WriteString(label + delimiter_ + value + "\r\n");
}

HRESULT CqzExportWriter::WriteIdentityLines(const CLSID& classId, const std::string& typeSuffix) {
  WriteHeaderLine("Date:", QzExportDate());
  WriteHeaderLine("Version:", QzRegisteredProductVersion(classId));
  LPOLESTR typeName = nullptr;
  const HRESULT found = OleRegGetUserType(classId, USERCLASSTYPE_FULL, &typeName);
  if (FAILED(found)) return found;
  WriteHeaderLine("Type:", com::Utf8FromUtf16(typeName) + typeSuffix);
  CoTaskMemFree(typeName);
  return S_OK;
}

void CqzExportWriter::WriteUnitIntervalLine(double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%1.4E", seconds);
  WriteHeaderLine("UI:", text);
}

void CqzExportWriter::WriteDelayLines(bool relative) {
  archive_.WriteString(std::string("Delay:") + (relative ? "Relative" : "Absolute") + "\r\n\r\n");
}

void CqzExportWriter::WriteNameCells(const std::string& name, int columns) {
  WriteField(true, name);
  for (int k = 1; k < columns; ++k) WriteField(false, "");
}

int CqzExportWriter::BERColumnCount() const {
  const int kinds = (useAll ? 1 : 0) + (use0s ? 1 : 0) + (use1s ? 1 : 0);
  return (extrapolatedColumn ? 1 : 0) + kinds + (comparedBitsColumn ? 1 : 0) + (errorsColumns ? kinds : 0);
}

void CqzExportWriter::WriteBERTitles() {
  if (extrapolatedColumn) WriteField(true, "Extrapolated");
  if (useAll) WriteField(true, "BER(All)");
  if (use0s) WriteField(true, "BER(0s)");
  if (use1s) WriteField(true, "BER(1s)");
  if (comparedBitsColumn) WriteField(true, "Compared Bits");
  if (errorsColumns && useAll) WriteField(true, "Errors(All)");
  if (errorsColumns && use0s) WriteField(true, "Errors(0s)");
  if (errorsColumns && use1s) WriteField(true, "Errors(1s)");
}

void CqzExportWriter::WriteBERCells(const BERCells* p) {
  const bool has = p != nullptr;
  if (extrapolatedColumn) {
    if (has) WriteFlag(true, p->extrapolated ? 1 : 0);
    else WriteField(false, "");
  }
  const bool kinds[3] = {useAll, use0s, use1s};
  for (int k = 0; k < 3; ++k)
    if (kinds[k]) WriteNumber(has, has ? p->ber[k] : 0.0);
  if (comparedBitsColumn) WriteNumber(has, has ? p->comparedBits : 0.0);
  for (int k = 0; k < 3; ++k)
    if (errorsColumns && kinds[k]) WriteNumber(has, has ? p->errors[k] : 0.0);
}

