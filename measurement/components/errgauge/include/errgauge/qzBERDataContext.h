// qzBERDataContext.h - the columns of the bit-error-ratio export and log: a context that writes
// delimited cells to an archive, the column entries it walks, and the export's and the log's
// column sets
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

enum AnalyzeEnums : std::int32_t;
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
  // "%1.6E" with three exponent digits and the decimal point of Begin's locale; the index is not
  // used.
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
  void WriteCell(bool write, const std::string& cell);

  mfclite::CArchive* archive_ = nullptr;
  std::string delimiter_;
  std::string scratch_;
  std::string cell_;
  std::int32_t cells_ = 0;
  // The locale's, as Begin found it.
  char decimalPoint_ = '.';
};

// One column: its heading, whether it is written, and how an item's value becomes a cell.
template <class Item>
class IqzDataEntryBase_t {
 public:
  virtual ~IqzDataEntryBase_t() = default;
  // The switch, the heading and the writer's index in place, for a caller that edits a column.
  virtual bool* GetEnabledRef() = 0;
  virtual bool IsEnabled() const = 0;
  virtual std::string* GetHeadingRef() = 0;
  virtual const std::string& GetHeading() const = 0;
  virtual void SetIndex(std::int32_t index) = 0;
  virtual std::int32_t GetIndex() const = 0;
  virtual std::int32_t* GetIndexRef() = 0;
  // The item's value when write, else the default, through the column's writer.
  virtual void Export(bool write, Item item) = 0;
};

// What both kinds of column share: the switch, the heading, the context's writer, the value
// written without an item and the writer's index.
template <class Item, class Value>
class CqzDataEntryCell_t : public IqzDataEntryBase_t<Item> {
 public:
  using Writer = void (CqzDataContextExportBase::*)(bool, Value, std::int32_t);

  CqzDataEntryCell_t(CqzDataContextExportBase& context, bool enabled, std::string heading, Writer writer,
                     std::int32_t index)
      : enabled_(enabled), heading_(std::move(heading)), context_(&context), writer_(writer), index_(index) {}
  bool* GetEnabledRef() override { return &enabled_; }
  bool IsEnabled() const override { return enabled_; }
  std::string* GetHeadingRef() override { return &heading_; }
  const std::string& GetHeading() const override { return heading_; }
  void SetIndex(std::int32_t index) override { index_ = index; }
  std::int32_t GetIndex() const override { return index_; }
  std::int32_t* GetIndexRef() override { return &index_; }
  void Export(bool write, Item item) override {
    (context_->*writer_)(write, write ? ValueOf(item) : default_, index_);
  }

 protected:
  // The item's value as the column writes it (a double becomes an int32 by truncation).
  virtual Value ValueOf(Item item) const = 0;

 private:
  bool enabled_;
  std::string heading_;
  CqzDataContextExportBase* context_;
  Writer writer_;
  Value default_{};
  std::int32_t index_;
};

// A column whose value is a getter of the item without an argument.
//   CqzDataEntryBase0_t<IqzBERDataAnalysis*, double, double> entry(
//       context, true, "Elapsed Time (s)", &IqzBERDataAnalysis::GetActualElapsedTime,
//       &CqzDataContextExportBase::WriteDouble);
template <class Item, class Value, class Result>
class CqzDataEntryBase0_t : public CqzDataEntryCell_t<Item, Value> {
 public:
  using Getter = Result (std::remove_cv_t<std::remove_pointer_t<Item>>::*)() const;
  using typename CqzDataEntryCell_t<Item, Value>::Writer;

  CqzDataEntryBase0_t(CqzDataContextExportBase& context, bool enabled, std::string heading, Getter getter,
                      Writer writer, std::int32_t index = 0)
      : CqzDataEntryCell_t<Item, Value>(context, enabled, std::move(heading), writer, index), getter_(getter) {}

 protected:
  Value ValueOf(Item item) const override { return static_cast<Value>((item->*getter_)()); }

 private:
  Getter getter_;
};

// A column whose value is a getter of the item for one error kind.
template <class Item, class Value, class Result>
class CqzDataEntryBase1_t : public CqzDataEntryCell_t<Item, Value> {
 public:
  using Getter = Result (std::remove_cv_t<std::remove_pointer_t<Item>>::*)(AnalyzeEnums) const;
  using typename CqzDataEntryCell_t<Item, Value>::Writer;

  CqzDataEntryBase1_t(CqzDataContextExportBase& context, bool enabled, std::string heading, Getter getter,
                      AnalyzeEnums kind, Writer writer, std::int32_t index = 0)
      : CqzDataEntryCell_t<Item, Value>(context, enabled, std::move(heading), writer, index),
        getter_(getter),
        kind_(kind) {}

 protected:
  Value ValueOf(Item item) const override { return static_cast<Value>((item->*getter_)(kind_)); }

 private:
  Getter getter_;
  AnalyzeEnums kind_;
};

// The context with its column entries, in column order, over one kind of item.
template <class ItemT>
class CqzDataContextExportBase_t : public CqzDataContextExportBase {
 public:
  using Item = ItemT;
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
// Context is an export context over pointers to the terminal's points.
template <class Context>
class CqzDataPointExportColVisitor_t : public IqzDataPointExportVisitor {
 public:
  using Points = std::vector<std::remove_cv_t<std::remove_pointer_t<typename Context::Item>>>;

  CqzDataPointExportColVisitor_t(Context& context, const std::string& displayName, const Points& points);
  bool WriteNameRow() override;
  bool WriteHeadingRow() override;
  // Whether points remain after this row.
  bool WriteDataRow() override;

 private:
  typename Points::const_iterator current_;
  typename Points::const_iterator end_;
  std::string displayName_;
  Context* context_;
};

// Made for the bit-error-ratio export (bercontexts.cpp).
extern template class CqzDataPointExportColVisitor_t<CqzBERDataContextExport>;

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
