// bercontexts.cpp - the cell writer, the export's and the log's ten columns and the visitors
// that walk them
#include "errgauge/qzBERDataContext.h"

#include "com/bstr.h"
#include "errgauge/qzBERDataAnalysis.h"
#include "mfclite/carchive.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzScientific.h"

namespace {

// The ten columns in order: whether each is written, and its headings in the export and the log.
struct Column {
  const char* exportHeading;
  const char* logHeading;
};
// The position in this table is the column's identity: Enabled, both contexts and the getter table
// of the log index by it. A column moved here has to move in all of them.
constexpr Column kColumns[10] = {
    {"Interval Number", "Interval Number"}, {"Elapsed Time", "Elapsed Time (s)"}, {"BER(All)", "BER(All)"},
    {"BER(0s)", "BER(0s)"},                 {"BER(1s)", "BER(1s)"},               {"Compared Bits", "Compared Bits"},
    {"Errors(All)", "Errors(All)"},         {"Errors(0s)", "Errors(0s)"},         {"Errors(1s)", "Errors(1s)"},
    {"Resync", "Resync"},
};

// Fills the switches in the order of kColumns. An error column needs both the errors switch and
// the switch of its kind. With data type 1, All and 1s on and 0s off, columns 0, 1, 2, 4, 5, 6, 8
// and 9 are on; with another data type only 0, 1, 2, 4 and 9 are.
void Enabled(const QzBERColumnSwitches& on, bool (&enabled)[10]) {
  const bool values[10] = {true,    true, on.all, on.zeros, on.ones, on.comparedBits, on.errors && on.all,
                           on.errors && on.zeros, on.errors && on.ones, true};
  for (int k = 0; k < 10; ++k) enabled[k] = values[k];
}

// Handed through WriteDouble to FormatDouble, where it tells the resync column from the other
// numbers, which pass 0.
constexpr std::int32_t kResyncIndex = 1;

}  // namespace

bool CqzDataContextExportBase::Begin(mfclite::CArchive* archive, IqzExport& settings) {
  archive_ = archive;
  try {
    // The returned string belongs to this method and is freed once converted.
    BSTR delimiter = settings.GetDelimiter();
    delimiter_ = com::Utf8FromBstr(delimiter);
    SysFreeString(delimiter);
  } catch (...) {
    return false;
  }
  cells_ = 0;
  // Taken once here, so that all numbers written until the next Begin use the same decimal point.
  decimalPoint_ = QzDecimalPoint();
  return true;
}

// Only the pointer is dropped; the archive stays the caller's to close.
bool CqzDataContextExportBase::End() {
  archive_ = nullptr;
  return true;
}

void CqzDataContextExportBase::Write(const std::string& text) {
  // After End there is no archive, and text is silently dropped.
  if (archive_ != nullptr) archive_->WriteString(text);
}

void CqzDataContextExportBase::WriteDelimiter() {
  Write(delimiter_);
  ++cells_;
}

void CqzDataContextExportBase::EndLine() {
  Write("\r\n");
  // The count back at 0 marks the next cell as the first of a line, which the log uses to decide
  // whether the interval and time columns are due.
  cells_ = 0;
}

std::string CqzDataContextExportBase::FormatText(const std::string& text, std::int32_t) {
  scratch_ = text;
  return scratch_;
}

std::string CqzDataContextExportBase::FormatInt(std::int32_t value, std::int32_t) { return std::to_string(value); }

std::string CqzDataContextExportBase::FormatBool(bool value, std::int32_t) { return value ? "1" : "0"; }

std::string CqzDataContextExportBase::FormatDouble(double value, std::int32_t) {
  return QzScientific(value, decimalPoint_);
}

// The cell and its delimiter go to the archive in one piece.
void CqzDataContextExportBase::WriteCell(bool write, const std::string& cell) {
  // A cell that is not written still leaves its delimiter and is counted, so the cells after it
  // stay under their headings.
  if (!write) {
    WriteDelimiter();
    return;
  }
  // The delimiter follows each cell, the last one of a line included.
  cell_.assign(cell).append(delimiter_);
  Write(cell_);
  ++cells_;
}

// In this and the next three writers the value is formatted only when it is to be written;
// otherwise it is ignored and the cell stays empty.
void CqzDataContextExportBase::WriteText(bool write, const std::string& text, std::int32_t index) {
  WriteCell(write, write ? FormatText(text, index) : std::string());
}
void CqzDataContextExportBase::WriteInt(bool write, std::int32_t value, std::int32_t index) {
  WriteCell(write, write ? FormatInt(value, index) : std::string());
}
void CqzDataContextExportBase::WriteBool(bool write, bool value, std::int32_t index) {
  WriteCell(write, write ? FormatBool(value, index) : std::string());
}
void CqzDataContextExportBase::WriteDouble(bool write, double value, std::int32_t index) {
  WriteCell(write, write ? FormatDouble(value, index) : std::string());
}

QzBERColumnSwitches QzBERColumnSwitches::From(IqzExport& settings) {
  QzBERColumnSwitches on;
  // Compared bits and error counts come with data type 1 only; the three kind switches apply to
  // any data type.
  on.comparedBits = on.errors = settings.GetDataType() == 1;
  on.all = settings.GetUseAll1s0s() != 0;
  on.ones = settings.GetUse1s() != 0;
  on.zeros = settings.GetUse0s() != 0;
  return on;
}

CqzBERDataContextExport::CqzBERDataContextExport(mfclite::CArchive* archive, IqzExport& settings) {
  Begin(archive, settings);
  bool enabled[10];
  Enabled(QzBERColumnSwitches::From(settings), enabled);
  using Point = const CqzBERDataPoint*;
  using Number = CqzDataEntryBase0_t<Point, double, double>;
  using Kind = CqzDataEntryBase1_t<Point, double, double>;
  const auto heading = [](int column) { return kColumns[column].exportHeading; };
  constexpr auto kDouble = &CqzDataContextExportBase::WriteDouble;
  // The interval number is an integer but goes through WriteDouble, so the export shows it in the
  // same scientific form as the other numbers. Disabled columns are added as entries too, and the
  // visitors skip them.
  AddEntry(std::make_unique<CqzDataEntryBase0_t<Point, double, std::uint32_t>>(
      *this, enabled[0], heading(0), &CqzBERDataPoint::GetIntervalNumber, kDouble));
  AddEntry(std::make_unique<Number>(*this, enabled[1], heading(1), &CqzBERDataPoint::GetElapsedTime, kDouble));
  // The index arithmetic needs AnalyzeAll, Analyze0s and Analyze1s to be 0, 1 and 2: Analyze1s
  // then gives column 2 + 2 = 4, BER(1s), and below 6 + 2 = 8, Errors(1s).
  for (AnalyzeEnums kind : {AnalyzeAll, Analyze0s, Analyze1s})
    AddEntry(std::make_unique<Kind>(*this, enabled[2 + kind], heading(2 + kind), &CqzBERDataPoint::GetBER, kind,
                                    kDouble));
  AddEntry(std::make_unique<Number>(*this, enabled[5], heading(5), &CqzBERDataPoint::GetComparedBits, kDouble));
  for (AnalyzeEnums kind : {AnalyzeAll, Analyze0s, Analyze1s})
    AddEntry(std::make_unique<Kind>(*this, enabled[6 + kind], heading(6 + kind), &CqzBERDataPoint::GetNbrErrors,
                                    kind, kDouble));
  AddEntry(std::make_unique<CqzDataEntryBase0_t<Point, bool, bool>>(
      *this, enabled[9], heading(9), &CqzBERDataPoint::GetResync, &CqzDataContextExportBase::WriteBool));
}

CqzBERDataContextExport::~CqzBERDataContextExport() { End(); }

bool CqzBERDataContextLogging::Begin(mfclite::CArchive* archive, IqzExport& settings) {
  if (!CqzDataContextExportBase::Begin(archive, settings)) return false;
  // A context that is begun again would otherwise hold its columns twice.
  ClearEntries();
  bool enabled[10];
  Enabled(QzBERColumnSwitches::From(settings), enabled);
  using Item = IqzBERDataAnalysis*;
  using Number = CqzDataEntryBase0_t<Item, double, double>;
  // The getter returns a double, but the cell is written as an integer, unlike the export's
  // interval number.
  AddEntry(std::make_unique<CqzDataEntryBase0_t<Item, std::int32_t, double>>(
      *this, enabled[0], kColumns[0].logHeading, &IqzBERDataAnalysis::GetActualIntervalNumber,
      &CqzDataContextExportBase::WriteInt));
  using A = IqzBERDataAnalysis;
  // Starts at column 1, since the interval number was added above; column k takes getters[k - 1],
  // so Resync, column 9, takes the ninth.
  const Number::Getter getters[9] = {&A::GetActualElapsedTime,     &A::GetActualBERAll,       &A::GetActualBER0,
                                     &A::GetActualBER1,            &A::GetActualComparedBitsAll, &A::GetActualNbrErrorsAll,
                                     &A::GetActualNbrErrors0,      &A::GetActualNbrErrors1,   &A::GetActualResync};
  // All ten entries are added, enabled or not, because EntriesBegin and EntriesEnd count positions
  // from the ends of the list.
  for (int k = 1; k < 10; ++k)
    AddEntry(std::make_unique<Number>(*this, enabled[k], kColumns[k].logHeading, getters[k - 1],
                                      &CqzDataContextExportBase::WriteDouble, k == 9 ? kResyncIndex : 0));
  return true;
}

bool CqzBERDataContextLogging::End() {
  ClearEntries();
  return CqzDataContextExportBase::End();
}

std::string CqzBERDataContextLogging::FormatDouble(double value, std::int32_t index) {
  // The value is a resync count: 0 gives an empty cell, 1 or more the word.
  if (index == kResyncIndex) return value != 0.0 ? "Resync" : "";
  return CqzDataContextExportBase::FormatDouble(value, index);
}

// Several items share one log line. The first one also writes interval number and elapsed time;
// the items after it start at entry 2, so that these two stand once per line. The size check keeps
// the step of two inside a list that was cleared.
CqzBERDataContextLogging::Entries::const_iterator CqzBERDataContextLogging::EntriesBegin(IqzBERDataAnalysis*) const {
  if (CellsInLine() == 0 || entries_.size() < 2) return entries_.begin();
  return entries_.begin() + 2;
}

CqzBERDataContextLogging::Entries::const_iterator CqzBERDataContextLogging::EntriesEnd(
    IqzBERDataAnalysis* item) const {
  // A port leaves out the last entry, which has to remain Resync.
  if (item->IsPort() && !entries_.empty()) return entries_.end() - 1;
  return entries_.end();
}

// The visitor keeps iterators into the points and a pointer to the context, so both must outlive
// it and the points must not change while it is in use.
template <class Context>
CqzDataPointExportColVisitor_t<Context>::CqzDataPointExportColVisitor_t(Context& context,
                                                                        const std::string& displayName,
                                                                        const Points& points)
    : current_(points.begin()), end_(points.end()), displayName_(displayName), context_(&context) {}

// The name stands in the first enabled column, with empty cells over the others, so that the block
// is as wide as its data. False means that no further row is due.
template <class Context>
bool CqzDataPointExportColVisitor_t<Context>::WriteNameRow() {
  bool first = true;
  for (const auto& entry : context_->GetEntries()) {
    if (!entry->IsEnabled()) continue;
    context_->WriteText(first, displayName_, 0);
    first = false;
  }
  return false;
}

template <class Context>
bool CqzDataPointExportColVisitor_t<Context>::WriteHeadingRow() {
  for (const auto& entry : context_->GetEntries())
    if (entry->IsEnabled()) context_->WriteText(true, entry->GetHeading(), 0);
  return false;
}

// Writes one point per call and tells whether another is left. Two points give true, then false. A
// call after that passes false and a null point to the entries instead of reading past the end, so
// a shorter data set can stand beside a longer one.
template <class Context>
bool CqzDataPointExportColVisitor_t<Context>::WriteDataRow() {
  const bool more = current_ != end_;
  const typename Context::Item point = more ? &*current_ : nullptr;
  for (const auto& entry : context_->GetEntries())
    if (entry->IsEnabled()) entry->Export(more, point);
  if (more) ++current_;
  return current_ != end_;
}

// The member definitions are in this source file, so a further context type needs its own
// instantiation here.
template class CqzDataPointExportColVisitor_t<CqzBERDataContextExport>;

CqzBERDataLoggingVisitor::CqzBERDataLoggingVisitor(CqzBERDataContextLogging& context, IqzBERDataAnalysis& item)
    : item_(&item), context_(&context) {}

// For the first terminal of a line with all columns on, this gives two empty cells, the name above
// BER(All) and seven empty cells. A port has one cell fewer, for want of Resync.
bool CqzBERDataLoggingVisitor::WriteNameRow() {
  auto begin = context_->EntriesBegin(item_);
  if (context_->CellsInLine() == 0) {
    // Empty cells above the interval number and the elapsed time.
    context_->WriteText(false, "", 0);
    context_->WriteText(false, "", 0);
    // The two cells just written stand for entries 0 and 1, so the names go on behind them.
    begin = context_->GetEntries().begin() + 2;
  }
  bool first = true;
  for (auto it = begin; it != context_->EntriesEnd(item_); ++it) {
    if (!(*it)->IsEnabled()) continue;
    context_->WriteText(first, item_->GetDisplayName(), 0);
    first = false;
  }
  return false;
}

bool CqzBERDataLoggingVisitor::WriteHeadingRow() {
  // The start is taken once, before the first cell raises the count; asking again inside the loop
  // would give a different start. WriteDataRow relies on the same.
  for (auto it = context_->EntriesBegin(item_); it != context_->EntriesEnd(item_); ++it)
    if ((*it)->IsEnabled()) context_->WriteText(true, (*it)->GetHeading(), 0);
  return false;
}

// The item gives its present values, so one call is the whole row for it and nothing is left to
// step through.
bool CqzBERDataLoggingVisitor::WriteDataRow() {
  for (auto it = context_->EntriesBegin(item_); it != context_->EntriesEnd(item_); ++it)
    if ((*it)->IsEnabled()) (*it)->Export(true, item_);
  return false;
}
