// lisplist_test.cpp - nested lists: reading, writing back, kinds, equality, copies and the depth bound
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "parcelformat.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"

namespace {

using Strings = std::vector<std::string>;

// One text with the parse result, the tree left in the target and the conditions raised. Failing
// texts state a tree too, because top-level items read before the fault stay in the value.
struct ExpressionCase {
  std::string text;
  int result;
  const char* written;  // the list read, written with bare 0
  Strings conditions;
};

// Named so that the many rows without conditions share one empty list.
const Strings kNoConditions;
const Strings kUnexpectedListToken{"PARSER_UNEXPECTED_TOKEN"};

const ExpressionCase kExpressions[] = {
    {"()", 0, "()", kNoConditions},
    {"(())", 0, "(())", kNoConditions},
    {"(#H1F)", 0, "(#H1fu)", kNoConditions},
    {"(1,2.5,#H10)", 0, "(1i,2.5E+0f,#H10u)", kNoConditions},
    {"(1d,2.5d)", 0, "(1.0E+0d,2.5E+0d)", kNoConditions},
    {"(2.5i,-2.5I)", 0, "(3i,-3i)", kNoConditions},
    {"(2.5U4,7u2,3I2,1F,#B101D)", 0, "(#H3u,#H7u,3i,1.0E+0f,5.0E+0d)", kNoConditions},
    {"(ON,'x','a''b'z,#13abc)", 0, "(ON,\"x\",\"a'b\",abc)", kNoConditions},
    {"(1,(2,3),4)\n", 0, "(1i,(2i,3i),4i)", kNoConditions},
    {"(1 ,2 )", 0, "(1i,2i)", kNoConditions},
    {"(1, 2)", 0, "(1i,2i)", kNoConditions},
    {"(,1)", 0, "(,1i)", kNoConditions},
    {"(1,)", 0, "(1i,)", kNoConditions},
    {"(1 E3)", 0, "(1.0E+3f)", kNoConditions},
    {"(99999999999,-1U,1E999I)", 0, "(2147483647i,#H0u,2147483647i)", kNoConditions},
    {"( 1)", -1, "()", kUnexpectedListToken},
    {"(1,2", -1, "(1i,2i)", kUnexpectedListToken},
    {"(1)(2)", -1, "(1i)", kUnexpectedListToken},
    {"(5X)", -1, "()", kUnexpectedListToken},
    {"(1 2)", -1, "(1i)", kUnexpectedListToken},
    {"(1,,2)", 0, "(1i,,2i)", kNoConditions},
    {"1,2", -1, "()", kUnexpectedListToken},
    {"", -1, "()", kUnexpectedListToken},
    {"(1,(2,x y))", -1, "(1i)", kUnexpectedListToken},
    {"(1;2)", -1, "()", {"PARSER_UNEXPECTED_CHARACTER"}},
    {"('ab)", -1, "()", {"PARSER_UNTERMINATED_STRING"}},
    {"(#H1FFFFFFFF)", -1, "()", {"PARSER_NON_DECIMAL_OVERFLOW"}},
    {"(#0ab", -1, "(ab)", {"PARSER_NL_MISSING_AT_END", "PARSER_UNEXPECTED_TOKEN"}},
    {"(1)x", -1, "(1i)", kUnexpectedListToken},
    {"(1)*", -1, "(1i)", {"PARSER_UNEXPECTED_CHARACTER"}},
    {std::string(64, '(') + std::string(64, ')'), 0,
     "", kNoConditions},  // written form checked by length only
    {std::string(65, '(') + std::string(65, ')'), -1, "", {"PARSER_NESTING_TOO_DEEP"}},
};

class ExpressionTest : public testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionTest, ReadsTheTreeOrReportsTheFault) {
  const ExpressionCase& c = GetParam();
  const Dstring text(c.text.c_str());
  ConditionList conditions;
  ParserExpression reader(text, conditions);
  LispList value;
  EXPECT_EQ(reader.Parse(value), c.result);
  // An empty expected text switches the comparison off. It cannot be confused with an empty list,
  // which is written as ().
  if (*c.written != '\0') {
    // Also runs after a failed parse and so pins what a fault leaves behind: (1,(2,x y)) keeps the
    // 1 and loses the unfinished inner list.
    EXPECT_STREQ(value.asExpression(0).c_str(), c.written);
  }
  // Comparing the whole vector fixes the number and the order of the conditions.
  EXPECT_EQ(Tokens(conditions), c.conditions);
}

INSTANTIATE_TEST_SUITE_P(Texts, ExpressionTest, testing::ValuesIn(kExpressions));

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the partly read list is still returned, and the text in the message tells which call went wrong.
LispList Read(const char* text) {
  ConditionList conditions;
  const Dstring bound(text);
  ParserExpression reader(bound, conditions);
  LispList value;
  EXPECT_EQ(reader.Parse(value), 0) << text;
  return value;
}

TEST(ParserExpression, ParcelTargetFlattensNestedLists) {
  ConditionList conditions;
  const Dstring text("(1,(2,(3)),'x')");
  ParserExpression reader(text, conditions);
  DataParcel parcel;
  // The 9 is absent from the expected text, so this shows that Parse replaces what the parcel
  // held.
  parcel.append(DataItem(9L));
  EXPECT_EQ(reader.Parse(parcel), 0);
  EXPECT_EQ(Describe(parcel), "i:1 i:2 i:3 s:x");
}

TEST(ParserExpression, ParcelTargetKeepsOnlyCompletedSubLists) {
  ConditionList conditions;
  const Dstring text("(1,(2,3");
  ParserExpression reader(text, conditions);
  DataParcel parcel;
  EXPECT_EQ(reader.Parse(parcel), -1);
  // 2 and 3 belong to an inner list that is not closed, so they are held back. The 1 was read at
  // the outer level and stays although the parse fails.
  EXPECT_EQ(Describe(parcel), "i:1");
}

TEST(ParserExpression, ReadsEachTextOnceUntilAnotherIsAdopted) {
  ConditionList conditions;
  const Dstring first("(1)");
  const Dstring second("(2)");
  ParserExpression reader(first, conditions);
  LispList value;
  EXPECT_EQ(reader.Parse(value), 0);
  // The first call used up the text, so a second one finds nothing to read and fails like the
  // empty text does.
  EXPECT_EQ(reader.Parse(value), -1);
  reader.adoptString(second);
  EXPECT_EQ(reader.Parse(value), 0);
  // Just the 2 is left: the 1 from the first parse is not kept in the reused value.
  EXPECT_EQ(value.asExpression(0), "(2i)");
}

TEST(ParserExpression, ReadsAtomTags) {
  const LispList value = Read("(ON,'x',#11y)");
  long tag = 0;
  // Items are indexed from 0 and tags start at 1, so the item at expected - 1 must carry the tag
  // expected: 1 for the bare word, 2 for the quoted string, 3 for the block.
  for (long expected = 1; expected <= 3; ++expected) {
    EXPECT_EQ(value[expected - 1].getDI().GetTag(tag), 0);
    EXPECT_EQ(tag, expected);
  }
}

TEST(ParserExpression, DeepestAcceptedNestingWritesBack) {
  // Built from the constant, so this text follows a changed bound, while the literal 64 and 65 in
  // the table above would have to be edited by hand.
  const std::string text = std::string(ParserExpression::kMaxDepth, '(') +
                           std::string(ParserExpression::kMaxDepth, ')');
  EXPECT_EQ(Read(text.c_str()).asExpression(0), text.c_str());
}

// One item of each number kind. The literal suffixes matter because they choose the DataItem
// constructor: 1.5f gives a float and 2.5 a double.
LispList KindsSample() {
  LispList value;
  value.append(DataItem(5L));
  value.append(DataItem(1.5f));
  value.append(DataItem(2.5));
  value.append(DataItem(255UL));
  return value;
}

TEST(LispList, WritesKindMarksAndReadsThemBack) {
  const LispList value = KindsSample();
  EXPECT_EQ(value.asExpression(0), "(5i,1.5E+0f,2.5E+0d,#Hffu)");
  // Argument 1 drops the marks i and f but keeps d and u. The text can still be read back to the
  // same kinds, since a bare 5 reads as an integer and a bare 1.5E+0 as a float.
  EXPECT_EQ(value.asExpression(1), "(5,1.5E+0,2.5E+0d,#Hffu)");
  EXPECT_TRUE(Read("(5i,1.5E+0f,2.5E+0d,#Hffu)") == value);
  EXPECT_TRUE(Read("(5,1.5E+0,2.5E+0d,#Hffu)") == value);
}

TEST(LispList, WritesStringsByTheirTags) {
  LispList value;
  DataItem word(Dstring("ON"));
  word.SetTag(1L);
  DataItem block(Dstring("#"));
  block.SetTag(3L);
  value.append(word);
  value.append(DataItem(Dstring("plain")));
  value.append(block);
  value.append(DataItem());
  // Tags 1 and 3 are written bare, and the string given no tag is put in quotes. The empty last
  // item writes nothing, so the list ends in a comma.
  EXPECT_EQ(value.asExpression(0), "(ON,\"plain\",#,)");
}

TEST(LispList, EqualityComparesValuesKindsAndShape) {
  const LispList value = Read("(1,(2,x),'s')");
  EXPECT_TRUE(Read("(1,(2,x),'s')") == value);
  EXPECT_FALSE(Read("(1,(3,x),'s')") == value);
  // Same value but unsigned, so a difference in kind alone breaks equality.
  EXPECT_FALSE(Read("(1,(2u,x),'s')") == value);
  EXPECT_FALSE(Read("(1,(2,x))") == value);
  EXPECT_FALSE(Read("((1),(2,x),'s')") == value);
  // Compares single elements: an empty list is not equal to an atom.
  EXPECT_FALSE(Read("((),(2,x),'s')")[0] == value[0]);
}

TEST(LispList, AppendListCopiesAndDestructiveAppendTakesOver) {
  LispList inner = Read("(1,2)");
  LispList outer;
  outer.appendlist(inner);
  EXPECT_EQ(inner.length(), 2u);
  // Moves the elements out, which leaves inner empty but usable. The appendlist call above left
  // its two elements in place.
  outer.appendlistdestructive(inner);
  EXPECT_EQ(inner.length(), 0u);
  EXPECT_EQ(outer.asExpression(0), "((1i,2i),(1i,2i))");
  // Changes the first sub-list alone; the second must not follow, or the two would share storage.
  outer[0].getList()->append(DataItem(3L));
  EXPECT_EQ(outer.asExpression(0), "((1i,2i,3i),(1i,2i))");
}

TEST(LispList, CopiesAreDeep) {
  LispList original = Read("((1),2)");
  LispList copy(original);
  // Changes one nested list and one atom of the copy, so a shallow copy at either level would show
  // up in original.
  copy[0].getList()->append(DataItem(7L));
  copy[1].getDI().i(8L);
  EXPECT_EQ(original.asExpression(0), "((1i),2i)");
  LispList assigned;
  assigned = original;
  const LispList& same = assigned;
  // Source and target are the same list here. An assignment that emptied the target before copying
  // would lose the elements.
  assigned = same;
  EXPECT_TRUE(assigned == original);
  // Appending a list adds its elements, not one nested list, so two elements become four. The
  // source grows during the call, so the work must be bounded by the length it had at the start.
  assigned.append(assigned);
  EXPECT_EQ(assigned.asExpression(0), "((1i),2i,(1i),2i)");
}

TEST(LispList, ElementAssignedFromItsOwnSubListKeepsTheCopy) {
  LispListElement element(Read("((1,2),3)"));
  const LispListElement& descendant = (*element.getList())[0];
  // The source lives inside the list that is being replaced. Its content must be copied before the
  // old list is released, or the copy would read freed memory.
  element = descendant;
  EXPECT_EQ(element.asExpression(0), "(1i,2i)");
  const LispListElement& itself = element;
  element = itself;
  EXPECT_TRUE(element.isList());
}

TEST(LispList, AppendsParcelsAndFlattensDepthFirst) {
  DataParcel parcel;
  parcel.append(DataItem(1L));
  parcel.append(DataItem(Dstring("a")));
  LispList value = Read("((2),3)");
  value.append(parcel);
  value.append(list(Read("(4)")));
  value.append(list(LispListElement(DataItem(5L))));
  DataParcel flat;
  value.appendToDataParcel(flat);
  // A nested item comes out at the place of its list: the 2 from the inner list precedes the 3,
  // and the appended items follow in the order they were added.
  EXPECT_EQ(Describe(flat), "i:2 i:3 i:1 s:a i:4 i:5");
  value.clear();
  EXPECT_EQ(value.length(), 0u);
}

}  // namespace
