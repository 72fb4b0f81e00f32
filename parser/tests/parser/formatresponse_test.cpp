// formatresponse_test.cpp - answer parcels into response text by the response formats
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "conditiontokens.h"
#include "dstringtexts.h"
#include "parser/commandcontext.h"
#include "parser/formatcursors.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"

namespace {

using P = ParserClass;
using Strings = std::vector<std::string>;
// The alternatives of one response value: format and words.
using Level = std::vector<std::pair<int, const char*>>;

// Runs FormatResponse on answer parcels and compares the text and the reports. Query builds a node
// from a table of levels and sets the thread's cursors on it, Format packs the items into a
// parcel, and the context then appends the answer to the response. The context lives through a
// whole test, so its conditions and outputEnded carry over from one answer to the next unless the
// test resets them.
std::string ResponseText(const Dstring& text) { return std::string(text.c_str(), text.length()); }

// Takes the item by value, so the tag goes on a copy. On item 0 of a parcel the tag holds one
// selector letter per response value.
DataItem Tagged(DataItem item, const char* tag) {
  item.SetTag(Dstring(tag));
  return item;
}

class FormatResponseTest : public ::testing::Test {
protected:
  FormatResponseTest() {
    // Reports quote the query being answered, so the scanner needs a text and a current token
    // before anything is formatted.
    command.setbin("QUERY?", 6);
    context.scanner.adoptString(command);
    context.scanner.gettoken(context.currentToken);
  }
  ~FormatResponseTest() override { ParseTree::DeleteNode(root); }

  // A query node whose response values have the given alternatives, with
  // the thread's cursors on its lists.
  ParseTree* Query(const std::vector<Level>& levels) {
    ParseTree* node = new ParseTree(root, "QUERy", 0, 0);
    // The first entry of a level opens a new response value, and the others become its
    // alternatives.
    for (const Level& level : levels)
      for (std::size_t i = 0; i < level.size(); ++i)
        node->AddOutputFormat(i == 0 ? P::QUERY_PARAMETER : P::QUERY_ALTERNATIVE,
                              level[i].first, level[i].second);
    // Comes after the lists are complete, because FormatResponse goes on from the thread's cursors
    // and would otherwise have no position in this node.
    StartFormats(node);
    return node;
  }

  // The response is both input and output: text already in it is kept and the new answer goes
  // behind it.
  ExState Format(const std::vector<Level>& levels, const std::vector<DataItem>& items,
                 Dstring& response) {
    DataParcel output;
    for (const DataItem& item : items) output.append(item);
    return context.FormatResponse(Query(levels), output, response);
  }

  ParseTree* root = new ParseTree();
  Dstring command;
  CommandContext context;
};

const Level kNr1 = {{P::OUT_NR1, nullptr}};
const Level kNr3 = {{P::OUT_NR3, nullptr}};
const Level kOnOff = {{P::OUT_CHARACTER, "ON OFF"}};
const Level kQuoted = {{P::OUT_QUOTED_STRING, nullptr}};
// A mark and not a value: it uses up no item, and the levels after it are repeated for as long as
// items remain.
const Level kRepeat = {{P::OUT_REPEAT, nullptr}};
// A name, then records of a number and a word for as many items as come.
const std::vector<Level> kNamedRecords = {kQuoted, kRepeat, kNr3, kOnOff};

}  // namespace

TEST_F(FormatResponseTest, WritesEachValueByItsFormat) {
  // A definite block starts with #9 and nine length digits, so five bytes give 11 + 5 = 16
  // characters. Quoted strings double inner quotes and end at a zero byte, while hex strings write
  // each byte as two digits. Word index 5 of a list of two writes nothing but keeps its comma,
  // giving ",ON". The tag "3" selects NR3 for the first value and leaves the second to its first
  // alternative, so 0 is written as "0" and not as "ON".
  struct Case {
    std::vector<Level> levels;
    std::vector<DataItem> items;
    // An answer already in the response is parted from the new one by a semicolon: "7" becomes
    // "7;1,2". With no items nothing is added, not even the separator.
    const char* before;
    // A std::string, because the block case contains a zero byte at which a plain literal would
    // end.
    std::string text;
  } cases[] = {
      {{kNr1}, {DataItem(-5L)}, "", "-5"},
      {{kNr1}, {DataItem(4294967295UL)}, "", "4294967295"},
      {{kNr3, kOnOff}, {DataItem(2.5), DataItem(1UL)}, "", "2.5E+0,OFF"},
      {{kNr3}, {DataItem(1.5f)}, "", "1.5E+0"},
      {{kNr1, kNr1}, {DataItem(1L), DataItem(2L)}, "7", "7;1,2"},
      {{kOnOff}, {DataItem(9999UL)}, "", "CLAS"},
      {{kOnOff, kOnOff}, {DataItem(5UL), DataItem(0UL)}, "", ",ON"},
      {{{{P::OUT_DEFINITE_BLOCK, nullptr}}}, {DataItem(DstringOf(std::string("he\0lo", 5)))}, "",
       std::string("#9000000005he\0lo", 16)},
      {{{{P::OUT_QUOTED_STRING, nullptr}}}, {DataItem(Dstring("He said \"hi\""))}, "",
       "\"He said \"\"hi\"\"\""},
      {{{{P::OUT_QUOTED_STRING, nullptr}}}, {DataItem(DstringOf(std::string("ab\0cd", 5)))}, "",
       "\"ab\""},
      {{{{P::OUT_HEX_STRING, nullptr}}}, {DataItem(DstringOf(std::string("\0\xff\x10", 3)))}, "",
       "\"00FF10\""},
      {{{{P::OUT_UNQUOTED_STRING, nullptr}}}, {DataItem(Dstring("a\"b"))}, "", "a\"b"},
      {{{{P::OUT_INDEFINITE_BLOCK, nullptr}}}, {DataItem(Dstring("xyz"))}, "", "#0xyz"},
      {{{{P::OUT_ARBITRARY_ASCII, nullptr}}}, {DataItem(Dstring("x,y"))}, "", "x,y"},
      {{{{12, nullptr}}}, {DataItem(1L)}, "", ""},
      // Selector letters in item 0's tag; missing letters take the first.
      {{{{P::OUT_NR1, nullptr}, {P::OUT_NR3, nullptr}}, {{P::OUT_NR1, nullptr}, kOnOff[0]}},
       {Tagged(DataItem(1500.0), "3C"), DataItem(0UL)}, "", "1.5E+3,ON"},
      {{{{P::OUT_NR1, nullptr}, {P::OUT_NR3, nullptr}}, {{P::OUT_NR1, nullptr}, kOnOff[0]}},
       {Tagged(DataItem(1500.0), "3"), DataItem(0UL)}, "", "1.5E+3,0"},
      {{{{P::OUT_NR1, nullptr}, {P::OUT_NR3, nullptr}}},
       {[] { DataItem item(7L); item.SetTag(3L); return item; }()}, "", "7"},
      {{}, {}, "kept", "kept"},
      // A repeated group: none, one, several and a last one cut short.
      {kNamedRecords, {DataItem(Dstring("p"))}, "", "\"p\""},
      {kNamedRecords, {DataItem(Dstring("p")), DataItem(1.5), DataItem(0UL)}, "",
       "\"p\",1.5E+0,ON"},
      {kNamedRecords,
       {DataItem(Dstring("p")), DataItem(1.5), DataItem(0UL), DataItem(2.5), DataItem(1UL),
        DataItem(-3.5), DataItem(0UL)},
       "", "\"p\",1.5E+0,ON,2.5E+0,OFF,-3.5E+0,ON"},
      {kNamedRecords, {DataItem(Dstring("p")), DataItem(1.5), DataItem(0UL), DataItem(2.5)}, "",
       "\"p\",1.5E+0,ON,2.5E+0"},
      {{kNr1, kRepeat, kNr1}, {DataItem(1L), DataItem(2L), DataItem(3L)}, "", "1,2,3"},
  };
  for (const Case& c : cases) {
    Dstring response(c.before);
    EXPECT_EQ(Format(c.levels, c.items, response), 0) << c.text;
    EXPECT_EQ(ResponseText(response), c.text);
    EXPECT_EQ(context.conditions.length(), 0u) << c.text;
    // Each call of Format hangs another node below root, so the one just used is removed before
    // the next case.
    ParseTree::DeleteNode(root->FirstChildNode());
    // A case that writes an indefinite block or arbitrary ASCII closes the message. Without this
    // reset the next case would be refused with PARSER_OUTPUT_ALREADY_ENDED.
    context.outputEnded = 0;
  }
}

TEST_F(FormatResponseTest, RefusesValuesItCannotWrite) {
  // Values are not converted to suit a format: NR3 refuses an integer, and a word index must be
  // unsigned, so 1L fails where 1UL works.
  struct Case {
    std::vector<Level> levels;
    std::vector<DataItem> items;
    // Text written before the failure is not taken back. The comma goes out ahead of the check of
    // the next item, so two items for one format leave "1,".
    std::string text;  // what stays in the response
    const char* token;
  } cases[] = {
      {{kNr1}, {DataItem(Dstring("x"))}, "", "PARSER_INTERNAL_OUTPUT_DATA_TYPE"},
      {{kNr3}, {DataItem(1L)}, "", "PARSER_INTERNAL_OUTPUT_DATA_TYPE"},
      {{kOnOff}, {DataItem(1L)}, "", "PARSER_INTERNAL_OUTPUT_DATA_TYPE"},
      {{{{P::OUT_HEX_STRING, nullptr}}}, {DataItem(1.0)}, "", "PARSER_INTERNAL_OUTPUT_DATA_TYPE"},
      {{kNr1}, {DataItem(1L), DataItem(2L)}, "1,", "PARSER_INTERNAL_OUTPUT_FORMAT_NOT_FOUND"},
      {{kNr1}, {Tagged(DataItem(1L), "Q")}, "", "PARSER_INTERNAL_OUTPUT_FORMAT_NOT_FOUND"},
      {{}, {DataItem(1L)}, "", "PARSER_INTERNAL_OUTPUT_FORMAT_NOT_FOUND"},
      {{{{P::OUT_INDEFINITE_BLOCK, nullptr}}, kNr1}, {DataItem(Dstring("ab")), DataItem(1L)},
       "#0ab", "PARSER_OUTPUT_ALREADY_ENDED"},
      // An item of the wrong kind in the second round of a repeated group.
      {kNamedRecords,
       {DataItem(Dstring("p")), DataItem(1.5), DataItem(0UL), DataItem(2.5), DataItem(1.0)},
       "\"p\",1.5E+0,ON,2.5E+0,", "PARSER_INTERNAL_OUTPUT_DATA_TYPE"},
      // A repeat mark with nothing after it repeats nothing.
      {{kNr1, kRepeat}, {DataItem(1L), DataItem(2L)}, "1,",
       "PARSER_INTERNAL_OUTPUT_FORMAT_NOT_FOUND"},
  };
  for (const Case& c : cases) {
    context.conditions.remove();
    Dstring response;
    EXPECT_EQ(Format(c.levels, c.items, response), 2) << c.token;
    EXPECT_EQ(ResponseText(response), c.text) << c.token;
    EXPECT_EQ(Tokens(context.conditions), Strings{c.token});
    ParseTree::DeleteNode(root->FirstChildNode());
    context.outputEnded = 0;
  }
}

TEST_F(FormatResponseTest, NothingFollowsAnIndefiniteBlockInTheSameMessage) {
  Dstring response;
  // Arbitrary ASCII has no end mark of its own, so it closes the message just as an indefinite
  // block does.
  EXPECT_EQ(Format({{{P::OUT_ARBITRARY_ASCII, nullptr}}}, {DataItem(Dstring("a"))}, response), 0);
  ParseTree::DeleteNode(root->FirstChildNode());
  // outputEnded is left as the first answer set it, so this value is refused before even a
  // separator is written.
  EXPECT_EQ(Format({kNr1}, {DataItem(1L)}, response), 2);
  EXPECT_EQ(ResponseText(response), "a");
  EXPECT_EQ(Tokens(context.conditions), Strings{"PARSER_OUTPUT_ALREADY_ENDED"});
}

TEST_F(FormatResponseTest, ReportsPointIntoTheQueryText) {
  Dstring response;
  // A double does not fit NR1, which provokes the report. The constructor read the keyword QUERY
  // as the current token, so the column is 5, and the dots stand for the question mark still
  // unread.
  Format({kNr1}, {DataItem(0.5)}, response);
  ASSERT_EQ(context.conditions.length(), 1u);
  EXPECT_STREQ(context.conditions[0].message.c_str(),
               "Answer value of a type its response format cannot write, query at column 5 after "
               "\"QUERY...\"");
}
