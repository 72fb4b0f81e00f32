// rwcollectablestring.cpp - text ordering of collectable strings
#include "containers/rwcollectablestring.h"

#include <string_view>

RWCollectableString::~RWCollectableString() = default;

int RWCollectableString::compareTo(const RWCollectable* other) const {
  const auto* text = dynamic_cast<const RWCollectableString*>(other);
  if (text == nullptr) return RWCollectable::compareTo(other);
  // char_traits<char> compares as unsigned characters.
  return std::string_view(data(), length()).compare(std::string_view(text->data(), text->length()));
}
