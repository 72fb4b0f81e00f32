// pointfetch.cpp - the data query of a measurement kind, shared by every kind's data call
#include "pointfetch.h"

#include <string>

#include "rigapi/qx38655.h"
#include "rowcall.h"

namespace rigapi {

std::int32_t FetchPoints(std::string_view function, std::int32_t session, std::int32_t measurement,
                         std::int32_t port, std::int32_t terminal, std::int16_t* pending, std::int32_t* count,
                         const PointColumns& columns) {
  if (!columns.Usable() || pending == nullptr || count == nullptr || *count <= 0) return QX38655_INVALID_ARGUMENT;
  std::string answer;
  const std::int32_t status = RunRowAnswer(function, session, {measurement, port, terminal, *count}, answer);
  if (status != 0) return status;
  return SplitPoints(answer, *count, columns, *count, *pending) ? QX38655_SUCCESS : QX38655_UNEXPECTED_ANSWER;
}

std::int32_t FetchRecords(std::string_view function, std::int32_t session, std::initializer_list<ArgValue> values,
                          std::int32_t least, std::int32_t limit, const PointColumns& columns,
                          std::int32_t& delivered) {
  if (!columns.Usable()) return QX38655_INVALID_ARGUMENT;
  std::string answer;
  const std::int32_t status = RunRowAnswer(function, session, values, answer);
  if (status != 0) return status;
  return SplitRecords(answer, least, limit, columns, delivered) ? QX38655_SUCCESS : QX38655_UNEXPECTED_ANSWER;
}

}  // namespace rigapi
