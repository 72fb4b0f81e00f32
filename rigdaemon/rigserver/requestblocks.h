// requestblocks.h - a request's decoded text as it arrives, in blocks that are not copied to grow
#pragma once

#include "rigserver/requestbudget.h"

#include <cstddef>
#include <string>
#include <vector>

class Dstring;

// A long request grows by whole blocks, so receiving it never makes the socket thread copy
// what it already holds; the worker joins the blocks once, into the text the model gets. What
// the blocks hold beyond the first part of a request is taken from the server's request budget.
class RequestBlocks {
public:
  RequestBlocks() = default;
  explicit RequestBlocks(RequestBudget& budget) : share_(budget) {}

  // False, nothing appended, when the budget has no room for the bytes.
  bool Append(const char* bytes, std::size_t length);
  std::size_t Size() const { return size_; }
  // Joins the blocks into text, in text's own buffer when it is large enough, and empties this
  // for the next request; the share of the budget goes with the text, to be released when the
  // text has gone.
  RequestShare MoveInto(Dstring& text);

private:
  RequestShare share_;  // first: released after the blocks have been freed
  std::vector<std::string> blocks_;
  std::size_t size_ = 0;
};
