// field_split_test.cpp - top-level fields of angle and brace lists
#include "startsetup/field_split.h"

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Fields(void (*split)(const Dstring&, DstringList&), const char* text) {
  DstringList fields;
  fields.append(Dstring("left over"));
  split(Dstring(text), fields);
  std::vector<std::string> result;
  for (unsigned long i = 0; i < fields.length(); ++i) result.emplace_back(fields[i].c_str());
  return result;
}

struct SplitCase {
  const char* text;
  std::vector<std::string> fields;
};

TEST(FieldSplitTest, AngleListsSplitAtTheirTopLevelOnly) {
  const SplitCase cases[] = {
      {"<a, b, <c, d>, e>", {"a", "b", "<c, d>", "e"}},
      {"<>", {""}},
      {"no brackets, at all", {}},
      {"", {}},
      {"<  spaced  ,\tkept tab\t>", {"spaced", "\tkept tab\t"}},
      {"<\"quoted, comma\", \"<not nested>\">", {"\"quoted, comma\"", "\"<not nested>\""}},
      {"<a,,b>", {"a", "", "b"}},
      {"before <x, <y, <z>>> after", {"x", "<y, <z>>"}},
      {"<open, never closed", {"open"}},
      {"> stray <a>", {"a"}},
  };
  for (const SplitCase& c : cases)
    EXPECT_EQ(Fields(startsetup::SplitAngleList, c.text), c.fields) << c.text;
}

TEST(FieldSplitTest, BraceListsSplitLikeAngleLists) {
  const SplitCase cases[] = {
      {"{R2316B,R2316B}", {"R2316B", "R2316B"}},
      {"FRONTENDS_offline = {FE_S2313A,*}", {"FE_S2313A", "*"}},
      {"{a, {b, c}, <d, e>}", {"a", "{b, c}", "<d", "e>"}},
      {"<not, braces>", {}},
  };
  for (const SplitCase& c : cases)
    EXPECT_EQ(Fields(startsetup::SplitBraceList, c.text), c.fields) << c.text;
}

}  // namespace
