// pointfetch.h - the data query of a measurement kind: a terminal's next records into the
// caller's column arrays
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "commandtext.h"
#include "pointcolumns.h"

namespace rigapi {

// Runs the function's row (measurement, port, terminal, *count) and splits its answer: at most
// *count records, *count becomes the number delivered and *pending whether more wait.
// QX38655_INVALID_ARGUMENT for a missing output or a count below 1, before anything is sent.
std::int32_t FetchPoints(std::string_view function, std::int32_t session, std::int32_t measurement,
                         std::int32_t port, std::int32_t terminal, std::int16_t* pending, std::int32_t* count,
                         const PointColumns& columns);

// Runs the function's row with the values and splits its answer into least to limit bare
// records; delivered becomes their number.
std::int32_t FetchRecords(std::string_view function, std::int32_t session, std::initializer_list<ArgValue> values,
                          std::int32_t least, std::int32_t limit, const PointColumns& columns,
                          std::int32_t& delivered);

}  // namespace rigapi
