// vectordumpchanges.cpp - the value changes of a Value Change Dump, collected for large writes
#include "segments/vectorfiles/vectordumpchanges.h"

#include <charconv>
#include <new>

VectorDumpChanges::VectorDumpChanges(std::uint64_t width)
    : slots_(new (std::nothrow) char[2 * width * kSlot]),
      lengths_(new (std::nothrow) unsigned char[width]),
      // Room for the buffer's limit and then one whole vector: a time mark and every trace,
      // and the bytes past the last text that a quad's copy writes.
      buffer_(new (std::nothrow) char[kLimit + kTimeBytes + width * kSlot + kQuadText]) {
  if (!Ok()) return;
  for (std::uint64_t t = 0; t < width; ++t) {
    char* slot = slots_.get() + 2 * t * kSlot;
    std::memset(slot, 0, 2 * kSlot);
    slot[0] = '0';
    slot[1] = 'n';
    char* end = std::to_chars(slot + 2, slot + kSlot - 1, t).ptr;
    *end++ = '\n';
    lengths_[t] = static_cast<unsigned char>(end - slot);
    std::memcpy(slot + kSlot, slot, kSlot);
    slot[kSlot] = '1';
  }
  if (width >= kQuadWidthLimit) return;
  // Whole words of quads: the traces past the width never change.
  const std::uint64_t quads = (width + 63) / 64 * 16;
  quads_.reset(new (std::nothrow) char[quads * kQuadTexts * kQuadText]);
  if (!quads_) return;
  for (std::uint64_t q = 0; q < quads; ++q) {
    for (unsigned changed = 0; changed < 16; ++changed) {
      for (unsigned states = 0; states < 16; ++states) {
        if ((states & ~changed) != 0) continue;
        char* text = quads_.get() + (q * kQuadTexts + QuadTextIndex(changed, states)) * kQuadText;
        std::memset(text, 0, kQuadText);
        std::size_t length = 0;
        for (unsigned j = 0; j < 4; ++j) {
          const std::uint64_t t = 4 * q + j;
          if (((changed >> j) & 1u) == 0 || t >= width) continue;
          std::memcpy(text + length, slots_.get() + (2 * t + ((states >> j) & 1u)) * kSlot, lengths_[t]);
          length += lengths_[t];
        }
        text[kQuadText - 1] = static_cast<char>(length);
      }
    }
  }
}

void VectorDumpChanges::Time(std::uint64_t time) {
  char* at = buffer_.get() + used_;
  *at = '#';
  char* end = std::to_chars(at + 1, at + kTimeBytes, time).ptr;
  *end++ = '\n';
  used_ = static_cast<std::size_t>(end - buffer_.get());
}
