// field_split.h - the top-level fields of a bracketed list such as "<a, b, <c, d>, e>"
#pragma once

class Dstring;
class DstringList;

namespace startsetup {

// Splits the fields at depth 1 of "<...>" (or "{...}"): commas inside quotes or nested
// brackets do not split, blanks around a field are dropped, quotes stay. "<>" gives one empty
// field; a text without an opening bracket gives none. The fields replace `fields`.
void SplitAngleList(const Dstring& text, DstringList& fields);
void SplitBraceList(const Dstring& text, DstringList& fields);

}  // namespace startsetup
