// pointcolumns.cpp - a measurement's points answer taken apart into the caller's column arrays
#include "pointcolumns.h"

#include "numbertext.h"

#include <vector>

namespace rigapi {

namespace {

std::vector<std::string_view> Fields(std::string_view answer) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = answer.find(',');
    fields.push_back(answer.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    answer.remove_prefix(comma + 1);
  }
}

}  // namespace

bool SplitPoints(std::string_view answer, std::int32_t limit, const PointColumns& columns,
                 std::int32_t& count, std::int16_t& pending) {
  const std::vector<std::string_view> fields = Fields(answer);
  std::int32_t points = 0;
  std::int16_t more = 0;
  if (fields.size() < 2 || !ParseNumber(fields[0], points) || !ParseNumber(fields[1], more))
    return false;
  const std::size_t width = static_cast<std::size_t>(columns.valueCount) + 1;
  if (points < 0 || points > limit || fields.size() != 2 + width * static_cast<std::size_t>(points))
    return false;
  std::vector<double> values(width * static_cast<std::size_t>(points));
  std::vector<std::int16_t> flags(static_cast<std::size_t>(points));
  for (std::size_t point = 0; point < flags.size(); ++point) {
    const std::size_t first = 2 + point * width;
    for (std::size_t value = 0; value + 1 < width; ++value)
      if (!ParseNumber(fields[first + value], values[point * width + value])) return false;
    if (!ParseNumber(fields[first + width - 1], flags[point])) return false;
  }
  for (std::size_t point = 0; point < flags.size(); ++point) {
    for (std::size_t value = 0; value + 1 < width; ++value)
      columns.values[value][point] = values[point * width + value];
    columns.flags[point] = flags[point];
  }
  count = points;
  pending = more;
  return true;
}

}  // namespace rigapi
