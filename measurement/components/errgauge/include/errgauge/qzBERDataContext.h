// qzBERDataContext.h - the columns of the bit-error-ratio export and log: a context that writes
// delimited cells to an archive, the column entries it walks, and the export's and the log's
// column sets
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IqzExport;
class IqzBERDataAnalysis;
class CqzBERDataPoint;
namespace mfclite {
class CArchive;
}

// The cell writer of one export or open log: every cell, also an empty one and the last of a
// line, is followed by the delimiter; lines end with CR LF. Archive errors propagate.
class CqzDataContextExportBase {
 public:
  virtual ~CqzDataContextExportBase() = default;

  // The archive and the settings' delimiter; false when the settings cannot be read.
  virtual bool Begin(mfclite::CArchive* archive, IqzExport& settings);
  virtual bool End();
  virtual void WriteDelimiter();
  virtual void EndLine();
  virtual std::string FormatText(const std::string& text, std::int32_t index);
  virtual std::string FormatInt(std::int32_t value, std::int32_t index);
  virtual std::string FormatBool(bool value, std::int32_t index);
  // "%1.6E" with three exponent digits; the index is not used.
  virtual std::string FormatDouble(double value, std::int32_t index);

  // The cell (when write) and the delimiter.
  void WriteText(bool write, const std::string& text, std::int32_t index);
  void WriteInt(bool write, std::int32_t value, std::int32_t index);
  void WriteBool(bool write, bool value, std::int32_t index);
  void WriteDouble(bool write, double value, std::int32_t index);
  std::int32_t CellsInLine() const { return cells_; }
  const std::string& GetDelimiter() const { return delimiter_; }

 private:
  void Write(const std::string& text);

  mfclite::CArchive* archive_ = nullptr;
  std::string delimiter_;
  std::string scratch_;
  std::int32_t cells_ = 0;
};

// One column: its heading, whether it is written, and how an item's value becomes a cell.
template <class Item>
class IqzDataEntryBase_t {
 public:
  virtual ~IqzDataEntryBase_t() = default;
  virtual bool IsEnabled() const = 0;
  virtual const std::string& GetHeading() const = 0;
  virtual std::int32_t GetIndex() const = 0;
  // The item's value when write, else the default, through the column's writer.
  virtual void Export(bool write, Item item) = 0;
};

template <class Item, class Value>
class CqzDataEntry_t : public IqzDataEntryBase_t<Item> {
 public:
  using Writer = void (CqzDataContextExportBase::*)(bool, Value, std::int32_t);
  using Getter = std::function<Value(Item)>;

  CqzDataEntry_t(CqzDataContextExportBase& context, bool enabled, std::string heading, Getter getter, Writer writer,
                 std::int32_t index = 0)
      : enabled_(enabled),
        heading_(std::move(heading)),
        getter_(std::move(getter)),
        context_(context),
        writer_(writer),
        index_(index) {}
  bool IsEnabled() const override { return enabled_; }
  const std::string& GetHeading() const override { return heading_; }
  std::int32_t GetIndex() const override { return index_; }
  void Export(bool write, Item item) override {
    (context_.*writer_)(write, write ? getter_(item) : Value{}, index_);
  }

 private:
  bool enabled_;
  std::string heading_;
  Getter getter_;
  CqzDataContextExportBase& context_;
  Writer writer_;
  std::int32_t index_;
};

// The context with its column entries, in column order, over one kind of item.
template <class Item>
class CqzDataContextExportBase_t : public CqzDataContextExportBase {
 public:
  using Entry = IqzDataEntryBase_t<Item>;
  using Entries = std::vector<std::unique_ptr<Entry>>;

  // The range of entries written for an item: the whole list.
  virtual typename Entries::const_iterator EntriesBegin(Item) const { return entries_.begin(); }
  virtual typename Entries::const_iterator EntriesEnd(Item) const { return entries_.end(); }
  void AddEntry(std::unique_ptr<Entry> entry) { entries_.push_back(std::move(entry)); }
  void ClearEntries() { entries_.clear(); }
  const Entries& GetEntries() const { return entries_; }

 protected:
  Entries entries_;
};

// The column switches both bit-error-ratio contexts take from the export settings.
struct QzBERColumnSwitches {
  bool comparedBits = false;
  bool errors = false;
  bool all = true;
  bool ones = false;
  bool zeros = false;
  // Compared bits and errors with the data type ALL; the three kinds by their switches.
  static QzBERColumnSwitches From(IqzExport& settings);
};

// The export: one column group per terminal, one row per point.
class CqzBERDataContextExport : public CqzDataContextExportBase_t<const CqzBERDataPoint*> {
 public:
  // Begins on the archive and builds the ten columns.
  CqzBERDataContextExport(mfclite::CArchive* archive, IqzExport& settings);
  ~CqzBERDataContextExport() override;
};

// The log: one line per interval, the interval number and elapsed time once, then a column group
// per port (without Resync) and per terminal.
class CqzBERDataContextLogging : public CqzDataContextExportBase_t<IqzBERDataAnalysis*> {
 public:
  bool Begin(mfclite::CArchive* archive, IqzExport& settings) override;
  bool End() override;
  // Index 1 is the Resync cell: "Resync" for a value other than 0, else empty.
  std::string FormatDouble(double value, std::int32_t index) override;
  // From the third entry once the line holds cells; a port stops before Resync.
  Entries::const_iterator EntriesBegin(IqzBERDataAnalysis* item) const override;
  Entries::const_iterator EntriesEnd(IqzBERDataAnalysis* item) const override;
};

// A walk of one item's part of the name row, the heading row and a data row.
class IqzDataPointExportVisitor {
 public:
  virtual bool WriteNameRow() { return false; }
  virtual bool WriteHeadingRow() { return false; }
  virtual bool WriteDataRow() { return false; }
  virtual ~IqzDataPointExportVisitor() = default;
};

// One terminal's points in the export, a row per point; an exhausted terminal writes empty cells.
class CqzDataPointExportColVisitor : public IqzDataPointExportVisitor {
 public:
  CqzDataPointExportColVisitor(CqzBERDataContextExport& context, const std::string& displayName,
                               const std::vector<CqzBERDataPoint>& points);
  bool WriteNameRow() override;
  bool WriteHeadingRow() override;
  // Whether points remain after this row.
  bool WriteDataRow() override;

 private:
  std::vector<CqzBERDataPoint>::const_iterator current_;
  std::vector<CqzBERDataPoint>::const_iterator end_;
  std::string displayName_;
  CqzBERDataContextExport* context_;
};

// One port's or terminal's cells of each log line.
class CqzBERDataLoggingVisitor : public IqzDataPointExportVisitor {
 public:
  CqzBERDataLoggingVisitor(CqzBERDataContextLogging& context, IqzBERDataAnalysis& item);
  bool WriteNameRow() override;
  bool WriteHeadingRow() override;
  bool WriteDataRow() override;

 private:
  IqzBERDataAnalysis* item_;
  CqzBERDataContextLogging* context_;
};
