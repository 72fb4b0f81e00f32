// rwctokenizer.h - cuts a container string into tokens
#pragma once

#include <cstddef>

#include "containers/rwcstring.h"

// Gives the tokens between runs of delimiter characters; an empty token means
// that none are left.
//   RWCTokenizer next(RWCString("a,b"));
//   for (RWCString t = next(","); !t.isNull(); t = next(",")) use(t);
class RWCTokenizer {
public:
  explicit RWCTokenizer(const RWCString& text);
  ~RWCTokenizer();

  RWCString operator()(const char* delimiters);

private:
  RWCString text_;
  std::size_t position_;
  std::size_t end_;
};
