// requestblocks.cpp - a request's decoded text as it arrives, in blocks that are not copied to grow
#include "requestblocks.h"

#include "basetypes/dstring.h"

#include <utility>

namespace {

// A block grows in place up to this size; then the next one begins.
constexpr std::size_t kBlockSize = 1u << 20;
// The first bytes of a request are not taken from the budget: a short request is served even
// while long ones hold the whole budget.
constexpr std::size_t kUnchargedBytes = 64u << 10;

}  // namespace

bool RequestBlocks::Append(const char* bytes, std::size_t length) {
  if (length == 0) return true;
  const std::size_t charged = size_ + length > kUnchargedBytes ? size_ + length - kUnchargedBytes : 0;
  if (charged > share_.Held() && !share_.Grow(charged - share_.Held())) return false;
  if (blocks_.empty() || (blocks_.back().size() >= kBlockSize &&
                          blocks_.back().size() + length > blocks_.back().capacity())) {
    blocks_.emplace_back();
    if (blocks_.size() > 1) blocks_.back().reserve(kBlockSize + length);
  }
  blocks_.back().append(bytes, length);
  size_ += length;
  return true;
}

RequestShare RequestBlocks::MoveInto(Dstring& text) {
  // An own buffer of text that is large enough takes the request without a new one.
  text.reset();
  if (size_ > 0) text.prealloc(size_);
  for (const std::string& block : blocks_) text.appendbin(block.data(), block.size());
  // A small first block keeps its buffer for the next request read into these blocks.
  if (!blocks_.empty() && blocks_.front().capacity() <= kUnchargedBytes) {
    blocks_.resize(1);
    blocks_.front().clear();
  } else {
    blocks_.clear();
  }
  size_ = 0;
  return std::move(share_);
}
