// dstring.cpp - Dstring construction, growth and writing
#include "basetypes/dstring.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "slotpool.h"

namespace {

SlotPool<DstringRep> repPool __attribute__((init_priority(101))){0, ThreadCaching::kOn};

// Written through by the writable index operator for indices past the end.
char spareChar;

constexpr unsigned long MinimumGrowth = 32;
// The most bytes an own buffer may have beyond a text set into it, so that a short text does not
// keep a large buffer.
constexpr unsigned long ReusedSlack = 4096;
constexpr unsigned long StackFormatSize = 4096;
constexpr unsigned long FirstHeapFormatSize = 8192;
constexpr unsigned long LargestFormatSize = 33554432;

unsigned long Larger(unsigned long a, unsigned long b) { return a > b ? a : b; }

DstringRep* AdoptRep(char* buffer, unsigned long len, unsigned long size) {
  return new (repPool.allocate())
      DstringRep{buffer, static_cast<uint32_t>(len), static_cast<uint32_t>(size), 1, 1};
}

// A new header with a copy of len bytes and a terminator; size > len.
DstringRep* CopyRep(const char* data, unsigned long len, unsigned long size) {
  char* buffer = new char[size];
  if (len > 0) std::memcpy(buffer, data, len);
  buffer[len] = 0;
  return AdoptRep(buffer, len, size);
}

void FreeRep(DstringRep* rep) {
  delete[] rep->str_;
  rep->~DstringRep();
  repPool.release(rep);
}

}  // namespace

Dstring::Dstring(const char* text, unsigned long maxLen) : rep_(nullptr) {
  if (text == nullptr || *text == 0) return;
  unsigned long len = maxLen != 0 ? strnlen(text, maxLen) : std::strlen(text);
  rep_ = CopyRep(text, len, len + 1);
}

void Dstring::CopyUnshareable() { rep_ = CopyRep(rep_->str_, rep_->strLen_, rep_->strLen_ + 1UL); }

void Dstring::freeRep(DstringRep* rep) { FreeRep(rep); }

Dstring& Dstring::operator=(const Dstring& other) {
  if (rep_ == other.rep_) return *this;
  release();
  if (other.rep_ == nullptr) return *this;
  if (other.rep_->shareable_) {
    rep_ = other.rep_;
    ++rep_->refCount_;
  } else {
    rep_ = CopyRep(other.rep_->str_, other.rep_->strLen_, other.rep_->strLen_ + 1UL);
  }
  return *this;
}

Dstring& Dstring::operator=(const char* text) {
  DstringRep* fresh = nullptr;
  if (text != nullptr && *text != 0) {
    unsigned long len = std::strlen(text);
    fresh = CopyRep(text, len, len + 1);  // before releasing: text may be ours
  }
  release();
  rep_ = fresh;
  return *this;
}

char Dstring::operator[](unsigned long i) const { return i < length() ? rep_->str_[i] : 0; }

Dstring Dstring::Mid(unsigned long start, unsigned long count) const {
  Dstring part;
  unsigned long len = length();
  if (start >= len || count == 0) return part;
  unsigned long n = count < len - start ? count : len - start;
  part.rep_ = CopyRep(rep_->str_ + start, n, n + 1);
  return part;
}

Dstring Dstring::Left(unsigned long count) const { return Mid(0, count); }

Dstring Dstring::shortcut(unsigned long head, unsigned long tail, unsigned long fillCount,
                          char fillChar) const {
  unsigned long len = length();
  // head + tail + fillCount >= len, written so that the sum cannot wrap.
  if (head >= len || tail >= len - head || fillCount >= len - head - tail) return *this;
  unsigned long n = head + fillCount + tail;
  char* buffer = new char[n + 1];
  std::memcpy(buffer, rep_->str_, head);
  std::memset(buffer + head, fillChar, fillCount);
  std::memcpy(buffer + head + fillCount, rep_->str_ + len - tail, tail);
  buffer[n] = 0;
  Dstring cut;
  cut.rep_ = AdoptRep(buffer, n, n + 1);
  return cut;
}

// Makes the buffer own and at least need bytes large, keeping the first keep
// characters: a shared header is copied into max(need, 32) bytes, a too small
// own buffer is replaced by max(need * 1.2, 32) bytes.
void Dstring::grow(unsigned long need, unsigned long keep) {
  if (rep_->refCount_ >= 2) {
    DstringRep* copy = CopyRep(rep_->str_, keep, Larger(need, MinimumGrowth));
    --rep_->refCount_;
    rep_ = copy;
  } else if (rep_->bufferSize_ < need) {
    unsigned long size = Larger(static_cast<unsigned long>(need * 1.2), MinimumGrowth);
    DstringRep* bigger = CopyRep(rep_->str_, keep, size);
    FreeRep(rep_);
    rep_ = bigger;
  }
}

void Dstring::appendInPlace(const char* data, unsigned long len) {
  unsigned long old = rep_->strLen_;
  std::memmove(rep_->str_ + old, data, len);
  rep_->strLen_ = static_cast<uint32_t>(old + len);
  rep_->str_[old + len] = 0;
}

Dstring& Dstring::operator+=(const Dstring& other) {
  unsigned long added = other.length();
  if (added == 0) return *this;
  if (rep_ == nullptr) return *this = other;
  grow(length() + added + 1, length());
  // When other is this string, its characters now sit at the start of the new buffer.
  appendInPlace(other.rep_->str_, added);
  return *this;
}

Dstring& Dstring::operator+=(const char* text) {
  if (text == nullptr || *text == 0) return *this;
  unsigned long added = std::strlen(text);
  if (rep_ == nullptr) {
    rep_ = CopyRep(text, added, added + 1);
    return *this;
  }
  grow(length() + added + 1, length());
  appendInPlace(text, added);
  return *this;
}

Dstring& Dstring::AppendGrowing(char c) {
  if (rep_ == nullptr) {
    rep_ = CopyRep(&c, 1, MinimumGrowth);
    return *this;
  }
  grow(length() + 2, length());
  appendInPlace(&c, 1);
  return *this;
}

void Dstring::AppendGrowing(const char* data, unsigned long len, unsigned long bufSize) {
  if (rep_ == nullptr) {
    rep_ = CopyRep(data, len, Larger(bufSize, len + 1));
    return;
  }
  grow(length() + len + 1, length());
  appendInPlace(data, len);
}

void Dstring::setbin(const char* data, unsigned long len, unsigned long bufSize) {
  const unsigned long size = Larger(bufSize, len + 1);
  if (rep_ != nullptr && rep_->refCount_ == 1 && rep_->bufferSize_ >= size &&
      rep_->bufferSize_ - size <= ReusedSlack) {
    // An own buffer with room, not much larger, is written over: scanners set every token this way.
    std::memmove(rep_->str_, data, len);
    rep_->strLen_ = static_cast<uint32_t>(len);
    rep_->str_[len] = 0;
    return;
  }
  DstringRep* fresh = CopyRep(data, len, size);
  release();
  rep_ = fresh;
}

void Dstring::adoptbin(char* buffer, unsigned long len) {
  release();
  rep_ = AdoptRep(buffer, len, len);
}

void Dstring::prealloc(unsigned long extra) {
  unsigned long len = length();
  unsigned long need = len + extra + 1;
  if (rep_ == nullptr) {
    rep_ = CopyRep("", 0, extra + 1);
  } else if (rep_->refCount_ >= 2) {
    DstringRep* copy = CopyRep(rep_->str_, len, need);
    --rep_->refCount_;
    rep_ = copy;
  } else if (rep_->bufferSize_ < need) {
    DstringRep* bigger = CopyRep(rep_->str_, len, Larger(need, MinimumGrowth));
    FreeRep(rep_);
    rep_ = bigger;
  }
}

void Dstring::length(unsigned long n) {
  unsigned long len = length();
  if (rep_ == nullptr) {
    rep_ = CopyRep("", 0, n + 1);
  } else {
    grow(n + 1, len < n ? len : n);
  }
  if (n > len) std::memset(rep_->str_ + len, 0, n - len);
  rep_->strLen_ = static_cast<uint32_t>(n);
  rep_->str_[n] = 0;
}

// Gives this string its own header (a copy keeps the buffer size) and marks
// it as not shareable, since a writable reference is about to go out.
void Dstring::unshareForWriting() {
  if (rep_->refCount_ > 1) {
    // An adopted buffer may lack room for the terminator the copy gets.
    unsigned long size = Larger(rep_->bufferSize_, rep_->strLen_ + 1UL);
    DstringRep* copy = CopyRep(rep_->str_, rep_->strLen_, size);
    --rep_->refCount_;
    rep_ = copy;
  }
  rep_->shareable_ = 0;
}

void Dstring::toUpper() {
  if (rep_ == nullptr) return;
  unshareForWriting();
  for (uint32_t k = 0; k < rep_->strLen_; ++k) {
    char& c = rep_->str_[k];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

char& Dstring::operator[](unsigned long i) {
  if (rep_ == nullptr) return spareChar;
  unshareForWriting();
  return i < rep_->strLen_ ? rep_->str_[i] : spareChar;
}

int Dstring::sprintf(const char* format, ...) {
  char stackBuffer[StackFormatSize];
  va_list arguments;
  va_start(arguments, format);
  int written = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, arguments);
  va_end(arguments);
  if (written < 0) return 0;
  unsigned long needed = static_cast<unsigned long>(written) + 1;
  if (needed <= StackFormatSize) {
    *this = stackBuffer;
    return written;
  }
  // Sizes double from 8 KiB; the first one that holds the text is used.
  unsigned long size = FirstHeapFormatSize;
  while (size < needed && size < LargestFormatSize) size *= 2;
  if (size < needed) return 0;
  char* heapBuffer = new (std::nothrow) char[size];
  if (heapBuffer == nullptr) return 0;
  va_start(arguments, format);
  written = std::vsnprintf(heapBuffer, size, format, arguments);
  va_end(arguments);
  bool fits = written >= 0 && static_cast<unsigned long>(written) < size;
  if (fits) *this = heapBuffer;
  delete[] heapBuffer;
  return fits ? written : 0;
}
