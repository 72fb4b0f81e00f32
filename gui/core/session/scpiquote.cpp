// scpiquote.cpp - a text as a quoted SCPI string, inner quotes doubled
#include "panelcore/scpiquote.h"

#include "basetypes/dstring.h"

Dstring ScpiQuoted(const Dstring& text) { return ScpiQuoted(text, '"'); }

Dstring ScpiQuoted(const Dstring& text, char quote) {
  Dstring quoted;
  quoted += quote;
  for (unsigned long i = 0; i < text.length(); ++i) {
    if (text[i] == quote) quoted += quote;
    quoted += text[i];
  }
  quoted += quote;
  return quoted;
}
