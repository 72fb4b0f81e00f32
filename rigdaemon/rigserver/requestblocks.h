// requestblocks.h - a request's decoded text as it arrives, in blocks that are not copied to grow
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Dstring;

// A long request grows by whole blocks, so receiving it never makes the socket thread copy
// what it already holds; the worker joins the blocks once, into the text the model gets.
class RequestBlocks {
public:
  void Append(const char* bytes, std::size_t length);
  std::size_t Size() const { return size_; }
  // Joins the blocks into text, in text's own buffer when it is large enough, and empties this.
  void MoveInto(Dstring& text);

private:
  std::vector<std::string> blocks_;
  std::size_t size_ = 0;
};
