// dstring.h - byte string with a shared, reference-counted buffer
#pragma once

// The shared buffer of a Dstring; only Dstring's own code writes it.
struct DstringRep {
  char* str_;               // owned, allocated with new[]
  unsigned int strLen_;     // characters in use, inner NUL bytes included
  unsigned int bufferSize_; // bytes allocated for str_
  unsigned int refCount_;   // Dstring objects pointing here; plain counter
  int shareable_;           // 0 once a writable character reference went out
};

// The string type of every interface of the instrument software. Copies share
// one buffer until one side writes, so passing by value costs one counter
// increment. NUL bytes may sit inside; the length is stored.
//   Dstring name("clock");
//   name.sprintf("%s%02d", name.c_str(), 3);
// The reference count is a plain counter: a string and all copies sharing
// its buffer are used by one thread at a time.
class Dstring {
public:
  Dstring() : rep_(nullptr) {}
  // A copy of text, at most maxLen characters when maxLen is not 0.
  Dstring(const char* text, unsigned long maxLen = 0);
  // Inline: a copy of a shareable string only counts up.
  Dstring(const Dstring& other) : rep_(other.rep_) {
    if (rep_ == nullptr) return;
    if (rep_->shareable_)
      ++rep_->refCount_;
    else
      CopyUnshareable();
  }
  ~Dstring() { release(); }  // inline: ending a copy only counts down

  Dstring& operator=(const Dstring& other);
  Dstring& operator=(const char* text);
  // Lets go of a shared buffer; an own buffer is kept with length 0. Inline: every message
  // empties its answer this way.
  void reset() {
    if (rep_ == nullptr) return;
    if (rep_->refCount_ > 1) {
      release();
      return;
    }
    rep_->strLen_ = 0;
    if (rep_->bufferSize_ > 0) rep_->str_[0] = 0;  // an adopted buffer may be empty
  }

  // Inline: every parse and every answer asks for them.
  const char* c_str() const { return rep_ != nullptr ? rep_->str_ : ""; }
  unsigned long length() const { return rep_ != nullptr ? rep_->strLen_ : 0; }
  char operator[](unsigned long i) const;  // 0 at or past the end
  Dstring Mid(unsigned long start, unsigned long count) const;
  Dstring Left(unsigned long count) const;
  // The first head characters, fillCount fillChar and the last tail
  // characters; the whole string when it is not longer than all three.
  Dstring shortcut(unsigned long head, unsigned long tail,
                   unsigned long fillCount, char fillChar) const;
  void dump() const;

  Dstring& operator+=(const Dstring& other);
  Dstring& operator+=(const char* text);  // text must not point into this string
  // Inline while an own buffer has room, as every answer is written; the rest out of line.
  Dstring& operator+=(char c) {
    if (!HasRoomFor(1)) return AppendGrowing(c);
    rep_->str_[rep_->strLen_] = c;
    rep_->str_[++rep_->strLen_] = 0;
    return *this;
  }
  void appendbin(const char* data, unsigned long len, unsigned long bufSize = 0) {
    if (len == 0) return;
    if (!HasRoomFor(len)) return AppendGrowing(data, len, bufSize);
    __builtin_memmove(rep_->str_ + rep_->strLen_, data, len);  // data may lie in this buffer
    rep_->strLen_ += static_cast<unsigned int>(len);
    rep_->str_[rep_->strLen_] = 0;
  }
  void setbin(const char* data, unsigned long len, unsigned long bufSize = 0);
  // Takes ownership of buffer (allocated with new[]); nothing is copied.
  void adoptbin(char* buffer, unsigned long len);
  void prealloc(unsigned long extra);
  void length(unsigned long n);  // truncates or pads with NUL bytes
  void toUpper();
  // Writable character; the buffer is no longer shared afterwards. Past the
  // end a spare character is handed out and what is written there is lost.
  char& operator[](unsigned long i);
  // printf into the string; the count written, or 0 (string unchanged) when
  // the text does not fit into 32 MiB.
  int sprintf(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
  friend class DstringInspector;  // white-box tests

  void release() {
    if (rep_ != nullptr && --rep_->refCount_ == 0) freeRep(rep_);
    rep_ = nullptr;
  }
  static void freeRep(DstringRep* rep);  // the buffer no string points to any more
  void CopyUnshareable();  // rep_ points to another's buffer that must not be shared
  bool HasRoomFor(unsigned long len) const {
    return rep_ != nullptr && rep_->refCount_ < 2 &&
           rep_->bufferSize_ > static_cast<unsigned long>(rep_->strLen_) + len;
  }
  Dstring& AppendGrowing(char c);
  void AppendGrowing(const char* data, unsigned long len, unsigned long bufSize);
  void grow(unsigned long need, unsigned long keep);
  void appendInPlace(const char* data, unsigned long len);
  void unshareForWriting();

  DstringRep* rep_;
};

bool operator==(const Dstring& a, const Dstring& b);
bool operator==(const Dstring& a, const char* b);
bool operator==(const char* a, const Dstring& b);
bool operator!=(const Dstring& a, const Dstring& b);
bool operator!=(const Dstring& a, const char* b);
bool operator!=(const char* a, const Dstring& b);

// Ordering compares the texts as C strings, up to the first NUL.
bool operator<(const Dstring& a, const Dstring& b);
bool operator<(const Dstring& a, const char* b);
bool operator<(const char* a, const Dstring& b);
bool operator>(const Dstring& a, const Dstring& b);
bool operator>(const Dstring& a, const char* b);
bool operator>(const char* a, const Dstring& b);
bool operator<=(const Dstring& a, const Dstring& b);
bool operator<=(const Dstring& a, const char* b);
bool operator<=(const char* a, const Dstring& b);
bool operator>=(const Dstring& a, const Dstring& b);
bool operator>=(const Dstring& a, const char* b);
bool operator>=(const char* a, const Dstring& b);

Dstring operator+(const Dstring& a, const Dstring& b);
Dstring operator+(const Dstring& a, const char* b);
