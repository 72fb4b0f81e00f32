// ndtypes.h - the kit's small value types: points, boxes, strings and string lists
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class NDRes;

// A notification procedure: the source, the notification number and its data. Its client
// data is the source's GetNfyHandlerClientData(nfy).
typedef int (*NDNfyProc)(NDRes* source, int nfy, void* data);

struct NDPoint16 {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// A box as origin and extent; a point on the right or bottom edge is outside.
struct NDRect16 {
  NDPoint16 ori;
  NDPoint16 ext;
  bool Contains(NDPoint16 p) const {
    return p.x >= ori.x && p.y >= ori.y && long(p.x) < long(ori.x) + ext.x &&
           long(p.y) < long(ori.y) + ext.y;
  }
};

struct NDRect32 {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t w = 0;
  std::int32_t h = 0;
};

// A string object of the kit (resource fields of kinds 6 and 7).
class NDVStr {
public:
  NDVStr() = default;
  NDVStr(const char* text) : text_(text ? text : "") {}
  NDVStr(std::string text) : text_(std::move(text)) {}
  const char* GetStr() const { return text_.c_str(); }
  const std::string& Str() const { return text_; }
  void SetStr(const std::string& text) { text_ = text; }
  bool IsEmpty() const { return text_.empty(); }

private:
  std::string text_;
};

// A list of texts (resource fields of kind 17).
class NDStrList {
public:
  std::vector<std::string> items;
};

// The kit's result for an index, id, row or page that does not exist.
constexpr int ND_NOT_FOUND = -1;
