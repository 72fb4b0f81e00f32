// scpiquote.cpp - a text as a quoted SCPI string, inner quotes doubled
#include "panelcore/scpiquote.h"

#include "basetypes/dstring.h"

Dstring ScpiQuoted(const Dstring& text) {
  Dstring quoted("\"");
  for (unsigned long i = 0; i < text.length(); ++i) {
    if (text[i] == '"') quoted += '"';
    quoted += text[i];
  }
  quoted += '"';
  return quoted;
}
