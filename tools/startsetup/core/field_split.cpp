// field_split.cpp - the top-level fields of a bracketed list
#include "startsetup/field_split.h"

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"

#include <string>

namespace startsetup {

namespace {

void AddTrimmed(const std::string& field, DstringList& fields) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) {
    fields.append(Dstring());
    return;
  }
  const std::size_t last = field.find_last_not_of(' ');
  fields.append(Dstring(field.substr(first, last - first + 1).c_str()));
}

void SplitList(const Dstring& text, char open, char close, DstringList& fields) {
  fields.length(0);
  bool quoted = false;
  int depth = 0;
  std::string field;
  for (unsigned long i = 0; i < text.length(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (!quoted && c == open) {
      if (++depth == 1) {
        field.clear();
        continue;
      }
    } else if (!quoted && c == close && depth > 0) {
      if (depth-- == 1) {
        AddTrimmed(field, fields);
        continue;
      }
    } else if (!quoted && c == ',' && depth == 1) {
      AddTrimmed(field, fields);
      field.clear();
      continue;
    }
    if (depth >= 1) field += c;
  }
}

}  // namespace

void SplitAngleList(const Dstring& text, DstringList& fields) {
  SplitList(text, '<', '>', fields);
}

void SplitBraceList(const Dstring& text, DstringList& fields) {
  SplitList(text, '{', '}', fields);
}

}  // namespace startsetup
