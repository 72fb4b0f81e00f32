// selftesttexts.cpp - the self test's texts: string list entries, result blocks and log lines,
// escaping, wrapping and reading one queued result
#include "selftesttexts.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "parser/parserexpression.h"
#include "resultwin/selftestwin.h"

namespace selftest {

const char kLogRule[] = "\n---------------------------------------\n";

// The list counts from 0 and n from 1, so Entry(13) reads Items()[12]. The test for n < 1 is
// needed for 0, which would pass the size test and then index before the start of the list.
Dstring Entry(int n) {
  const auto* list = dynamic_cast<const NDStrL*>(NDRLib::Find("selftest", "StrLStrings"));
  if (list == nullptr || n < 1 || std::size_t(n) > list->Items().size()) return "";
  return list->Items()[std::size_t(n - 1)].c_str();
}

// The match is exact in case and wording; any other text, an empty one included, does not count as
// failed.
bool IsFailedVerdict(const Dstring& verdict) {
  const std::string text = verdict.c_str();
  return text == "Failed" || text == "BIOS: Update needed";
}

// The mark leaves a font element open, which the block's format closes after texts[1], so both
// branches must open exactly one. The running number matters for a failed result alone: error 3
// gives the anchor Error3.
Dstring ResultBlock(const CTestData& result, bool failed, int error) {
  Dstring mark;
  if (failed) mark.sprintf("\n<a name=\"Error%d\">\n</a><font color=\"#ff0000\">", error);
  else mark = "<font color=\"#008000\">";
  Dstring block;
  block.sprintf("<hr><strong><font color=\"#000080\">%s: %d  %s: %d  %s: %d  %s: %d  %s: %s</font>\n<br>%s%s</font></strong>\n<br>%s\n<br>%s",
                Entry(13).c_str(), result.numbers[0], Entry(14).c_str(), result.numbers[1], Entry(15).c_str(),
                result.numbers[2], Entry(16).c_str(), result.numbers[3], Entry(17).c_str(), result.texts[0].c_str(),
                mark.c_str(), result.texts[1].c_str(), result.texts[2].c_str(), result.texts[3].c_str());
  return block;
}

Dstring ResultLog(const CTestData& result) {
  Dstring lines;
  lines.sprintf("%s: %d  %s: %d  %s: %d  %s: %d  %s: %s\n%s\n%s\n%s", Entry(13).c_str(), result.numbers[0],
                Entry(14).c_str(), result.numbers[1], Entry(15).c_str(), result.numbers[2], Entry(16).c_str(),
                result.numbers[3], Entry(17).c_str(), result.texts[0].c_str(), result.texts[1].c_str(),
                result.texts[2].c_str(), result.texts[3].c_str());
  lines += kLogRule;
  return lines;
}

}  // namespace selftest

// The output holds neither < nor >, so running a text through twice changes nothing more.
void SelftestSelfTest::ToHtml(Dstring& text) {
  std::string out;
  for (const char* c = text.c_str(); *c != '\0'; ++c) {
    if (*c == '<') out += "&lt;";
    else if (*c == '>') out += "&gt;";
    else out += *c;
  }
  text = out.c_str();
}

// Breaks replace blanks, so the length stays the same. With width 5, "abc def ghi" reaches column
// 6 at the f, goes back to the blank at 3 and breaks there; the second break falls on the blank at
// 7.
void SelftestSelfTest::FormatLogStr(Dstring& text, int width) {
  std::string s = text.c_str();
  const auto isBreak = [&s](std::size_t at) { return s[at] == ' ' || s[at] == '\n'; };
  // count is the column of character i; line feeds reset it only where a break is made.
  int count = 0;
  for (std::size_t i = 0; i < s.size(); ++i, ++count) {
    if (count <= width) continue;
    std::size_t at = i;
    while (at > 0 && !isBreak(at)) --at;
    if (s[at] != ' ') {
      // A line feed or the start came first: the break goes to the next blank or line feed.
      at = i;
      while (at < s.size() && !isBreak(at)) ++at;
      // No blank or line feed is left, so the last word stays whole even past the width.
      if (at == s.size()) break;
    }
    s[at] = '\n';
    i = at;
    count = -1;
  }
  text = s.c_str();
}

// The caller's data is cleared only after a successful parse; on an error the old result stands.
int SelftestSelfTest::ParseTestData(const Dstring& answer, CTestData* data, ConditionList& conditions) {
  DataParcel items;
  ParserExpression reader(answer, conditions);
  if (int result = reader.Parse(items)) return result;
  *data = CTestData();
  for (unsigned long i = 0; i < 8 && i < items.length(); ++i) {
    const DataItem& item = items[i];
    // Items 0 to 3 are the numbers and 4 to 7 the texts, so item 5 lands in texts[1]. A missing
    // item, or one of another type, leaves the cleared value.
    if (i < 4) {
      if (item.ValueType() == DIintT) data->numbers[i] = int(item.i());
      else if (item.ValueType() == DIuintT) data->numbers[i] = int(item.u());
    } else if (item.ValueType() == DIstringT) {
      data->texts[i - 4] = item.s();
    }
  }
  return 0;
}
