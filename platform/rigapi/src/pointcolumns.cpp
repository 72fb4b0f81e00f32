// pointcolumns.cpp - a measurement's records answer taken apart into the caller's column arrays,
// in one pass over the text
#include "pointcolumns.h"

#include <vector>

#include "numbertext.h"

namespace rigapi {

namespace {

// The fields of a text, separated by commas; an empty text has none.
class Fields {
 public:
  explicit Fields(std::string_view text) : rest_(text), more_(!text.empty()) {}

  bool Next(std::string_view& field) {
    if (!more_) return false;
    const std::size_t comma = rest_.find(',');
    field = rest_.substr(0, comma);
    if (comma == std::string_view::npos)
      more_ = false;
    else
      rest_.remove_prefix(comma + 1);
    return true;
  }
  bool Done() const { return !more_; }

 private:
  std::string_view rest_;
  bool more_;
};

// One field as its column's type, held as a double until the whole answer has been checked.
bool ParseField(std::string_view field, const PointColumn& column, double& value) {
  if (column.flag != nullptr) {
    std::int16_t flag = 0;
    if (!ParseNumber(field, flag)) return false;
    value = flag;
    return true;
  }
  if (column.whole != nullptr) {
    std::int32_t whole = 0;
    if (!ParseNumber(field, whole)) return false;
    value = whole;
    return true;
  }
  return ParseNumber(field, value);
}

// The records left in fields, at most limit, into scratch; false unless they are whole.
bool ParseRecords(Fields& fields, std::int32_t limit, const PointColumns& columns, std::vector<double>& scratch,
                  std::int32_t& records) {
  scratch.clear();
  records = 0;
  std::string_view field;
  while (!fields.Done()) {
    if (records == limit) return false;
    for (int column = 0; column < columns.count; ++column) {
      double value = 0;
      if (!fields.Next(field) || !ParseField(field, columns.columns[column], value)) return false;
      scratch.push_back(value);
    }
    ++records;
  }
  return true;
}

void Store(const std::vector<double>& scratch, std::int32_t records, const PointColumns& columns) {
  const double* value = scratch.data();
  for (std::int32_t record = 0; record < records; ++record) {
    for (int column = 0; column < columns.count; ++column, ++value) {
      const PointColumn& to = columns.columns[column];
      if (to.real != nullptr)
        to.real[record] = *value;
      else if (to.flag != nullptr)
        to.flag[record] = static_cast<std::int16_t>(*value);
      else
        to.whole[record] = static_cast<std::int32_t>(*value);
    }
  }
}

// Reused by every answer of the thread, so that a fetch allocates nothing once warm.
std::vector<double>& Scratch() {
  thread_local std::vector<double> scratch;
  return scratch;
}

}  // namespace

bool PointColumns::Usable() const {
  for (int column = 0; column < count; ++column) {
    const PointColumn& c = columns[column];
    if ((c.real != nullptr) + (c.flag != nullptr) + (c.whole != nullptr) != 1) return false;
  }
  return count > 0;
}

bool SplitRecords(std::string_view answer, std::int32_t least, std::int32_t limit, const PointColumns& columns,
                  std::int32_t& count) {
  Fields fields(answer);
  std::int32_t records = 0;
  if (!ParseRecords(fields, limit, columns, Scratch(), records) || records < least) return false;
  Store(Scratch(), records, columns);
  count = records;
  return true;
}

bool SplitPoints(std::string_view answer, std::int32_t limit, const PointColumns& columns, std::int32_t& count,
                 std::int16_t& pending) {
  Fields fields(answer);
  std::string_view field;
  std::int32_t points = 0;
  std::int16_t more = 0;
  if (!fields.Next(field) || !ParseNumber(field, points) || !fields.Next(field) || !ParseNumber(field, more))
    return false;
  if (points < 0 || points > limit) return false;
  std::int32_t records = 0;
  if (!ParseRecords(fields, points, columns, Scratch(), records) || records != points) return false;
  Store(Scratch(), records, columns);
  count = points;
  pending = more;
  return true;
}

}  // namespace rigapi
