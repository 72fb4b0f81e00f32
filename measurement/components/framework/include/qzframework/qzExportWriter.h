// qzExportWriter.h - the writing of a delimited-text export: a snapshot of the export settings
// that writes cells, header lines and the BER and error columns of a point, and the column-wise
// walk over one visitor per terminal
#pragma once

#include <cstdint>
#include <string>

#include "com/comtypes.h"

class CqzExportMgr;
namespace mfclite {
class CArchive;
}

// The present local time as an export's "Date:" line gives it ("%x %X").
std::string QzExportDate();
// The product version of the library registered for the control class (its InprocServer32);
// "" when none is registered or its file cannot be read.
std::string QzRegisteredProductVersion(const CLSID& classId);

// Every cell is followed by the delimiter, the last of a line too; lines end with CR LF.
class CqzExportWriter {
 public:
  CqzExportWriter(mfclite::CArchive& archive, CqzExportMgr& settings);

  void WriteField(bool write, const std::string& text);
  // "%1.6E" (exponents of at least three digits with longExponents), or an empty cell.
  void WriteNumber(bool write, double value);
  void WriteFlag(bool write, std::uint8_t value);
  void EndLine();
  // label, delimiter, value, CR LF.
  void WriteHeaderLine(const std::string& label, const std::string& value);
  // "Date:", "Version:" and "Type:" with the registered type name of the control class followed
  // by typeSuffix; the lookup's failure ends it after the version line.
  HRESULT WriteIdentityLines(const CLSID& classId, const std::string& typeSuffix);
  // "UI:" with the unit interval in seconds ("%1.4E").
  void WriteUnitIntervalLine(double seconds);
  // "Delay:" directly followed by "Relative" or "Absolute", then an empty line.
  void WriteDelayLines(bool relative);
  // The name in the first of columns cells, the others empty.
  void WriteNameCells(const std::string& name, int columns);
  const std::string& GetDelimiter() const { return delimiter_; }

  // The columns the settings ask for after a point's own ones: extrapolated flag, the BERs,
  // compared bits and the error counts (all, on expected 0s, on expected 1s).
  int BERColumnCount() const;
  void WriteBERTitles();
  // ber and errors hold all, 0s, 1s; a null point writes empty cells.
  struct BERCells {
    bool extrapolated;
    const double* ber;
    double comparedBits;
    const double* errors;
  };
  void WriteBERCells(const BERCells* point);

  bool comparedBitsColumn;
  bool errorsColumns;
  bool useAll;
  bool use1s;
  bool use0s;
  bool extrapolatedColumn;
  // Numbers keep the three-digit exponents of the component's files ("2.000000E-008").
  bool longExponents = false;

 private:
  mfclite::CArchive& archive_;
  std::string delimiter_;
  char decimalPoint_;
};


// One column group of the export, as WriteExportColumns walks it.
class IqzExportColumnVisitor {
 public:
  virtual bool WriteNameCells() = 0;
  virtual bool WriteTitleCells() = 0;
  // True when a point was written; empty cells once the points are used up.
  virtual bool WriteNextRowCells() = 0;
  virtual ~IqzExportColumnVisitor() = default;
};

// The name line, the title line and, when rows, data lines until a line in which no visitor had
// a point left (written as a line of empty cells). Visitors offer WriteNameCells,
// WriteTitleCells and WriteNextRowCells (true when it wrote a point).
template <class Visitors>
void WriteExportColumns(CqzExportWriter& writer, Visitors& visitors, bool rows) {
  for (auto& visitor : visitors) visitor.WriteNameCells();
  writer.EndLine();
  for (auto& visitor : visitors) visitor.WriteTitleCells();
  writer.EndLine();
  for (bool more = rows; more;) {
    more = false;
    for (auto& visitor : visitors) more = visitor.WriteNextRowCells() || more;
    writer.EndLine();
  }
}
