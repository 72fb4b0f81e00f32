// calltable.cpp - the rows of the C API's instrument calls: one row per exported function
#include "calltable.h"

#include <algorithm>
#include <iterator>

namespace rigapi {

namespace {

// Generated from data/calls.txt, sorted by function name. Later calls of the API add their
// lines there.
constexpr CallRow kRows[] = {
#include "callrows.inc"
};

constexpr bool Sorted() {
  for (std::size_t i = 1; i < std::size(kRows); ++i)
    if (!(std::string_view(kRows[i - 1].function) < std::string_view(kRows[i].function)))
      return false;
  return true;
}
static_assert(Sorted(), "the call rows are sorted by function name");

}  // namespace

const CallRow* FindRow(std::string_view function) {
  const auto found = std::lower_bound(
      std::begin(kRows), std::end(kRows), function,
      [](const CallRow& row, std::string_view name) { return std::string_view(row.function) < name; });
  return found != std::end(kRows) && found->function == function ? found : nullptr;
}

}  // namespace rigapi
