// eventboards.cpp - board condition texts: stored in the model, shown in the board list
#include "sequences/eventboards.h"

#include <cstring>

namespace {

struct Pair {
  const char* stored;
  const char* shown;
};
const Pair kWhole[] = {{"IGNORE", "Ignore All"}, {"ERROR", "Any"}, {"NOERROR", "None"}};
const char* const kAnyOnPort = "Any on Port ";
const char* const kNoneOnPort = "None on Port ";

Dstring Rest(const Dstring& text, unsigned long skip) {
  return text.length() > skip ? text.Mid(skip, text.length() - skip) : Dstring("");
}

}  // namespace

Dstring eventboards::DisplayText(const Dstring& stored) {
  for (const Pair& pair : kWhole)
    if (std::strcmp(stored.c_str(), pair.stored) == 0) return pair.shown;
  if (stored.length() < 6) return "";
  Dstring shown;
  if (stored[0] == 'E') {
    shown = kAnyOnPort;
    shown += Rest(stored, 5);
  } else if (stored[0] == 'N') {
    shown = kNoneOnPort;
    shown += Rest(stored, 7);
  }
  return shown;
}

Dstring eventboards::StoredText(const Dstring& label) {
  for (const Pair& pair : kWhole)
    if (std::strcmp(label.c_str(), pair.shown) == 0) return pair.stored;
  if (label.length() < 2) return "";
  Dstring stored;
  if (label[0] == 'A') {
    stored = "ERROR";
    stored += Rest(label, std::strlen(kAnyOnPort));
  } else if (label[0] == 'N') {
    stored = "NOERROR";
    stored += Rest(label, std::strlen(kNoneOnPort));
  }
  return stored;
}
