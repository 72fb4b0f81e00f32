// stcstring.h - text and text list of the settings database (codings, parameter names)
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Dstring;

// A byte string that the settings database uses for codings, parameter names
// and parameter texts; NUL bytes may sit inside.
//   STCString coding(SegCoding01);
//   if (segment->GetCoding() == coding) ...
class STCString {
public:
  STCString() = default;
  STCString(const char* text);  // a null text gives the empty string
  STCString(const char* data, std::size_t length);
  explicit STCString(const Dstring& text);

  const char* c_str() const { return text_.c_str(); }
  const char* data() const { return text_.data(); }
  std::size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  Dstring ToDstring() const;

  friend bool operator==(const STCString& a, const STCString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const STCString& a, const STCString& b) { return a.text_ != b.text_; }

private:
  std::string text_;
};

// Ordered list of STCString.
class STCStringList {
public:
  void append(const STCString& text) { items_.push_back(text); }
  void clear() { items_.clear(); }
  std::size_t length() const { return items_.size(); }
  const STCString& operator[](std::size_t index) const { return items_[index]; }

private:
  std::vector<STCString> items_;
};
