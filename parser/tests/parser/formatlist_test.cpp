// formatlist_test.cpp - building format lists, word lists, summaries and the execution cursors
#include "parser/formatlist.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "basetypes/dstring.h"
#include "dstringtexts.h"
#include "parser/formatcursors.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"

namespace {

using P = ParserClass;

// Builds the format lists of parse tree nodes, checks them through their text summaries and then
// walks them as the converter would. The walk's position belongs to the thread and not to the
// node, so StartFormats must come before the first lookup, and each lookup that matches moves on
// to the next parameter. In the summaries a comma separates parameters and a bar separates the
// alternatives of one parameter.
class FormatTest : public ::testing::Test {
protected:
  ~FormatTest() override { ParseTree::DeleteNode(root); }

  ParseTree* root = new ParseTree();
  // Has to be declared after root, because members are initialized in the order of declaration and
  // this one uses root.
  ParseTree* node = new ParseTree(root, "NODE", 0, 0);
};

}  // namespace

TEST(UniqueProgramMnemonicList, WordsAreDefinedLikeKeywords) {
  // The capitals give the short form: FALSe matches as FALS and as FALSE, but not as FAL. Any run
  // of blanks or tabs separates two words.
  const UniqueProgramMnemonicList words("FALSe  TRUE\tMAYBe");
  EXPECT_EQ(words.Entries(), 3u);
  EXPECT_EQ(words.IndexOf("FALSE"), 0);
  EXPECT_EQ(words.IndexOf("FALS"), 0);
  EXPECT_EQ(words.IndexOf("TRUE"), 1);
  EXPECT_EQ(words.IndexOf("FAL"), -1);
  EXPECT_STREQ(words.WordAt(2), "MAYB");
  // An index one past the last word gives null, so callers can probe without knowing the count.
  EXPECT_EQ(words.WordAt(3), nullptr);
  EXPECT_EQ(BytesOf(words.AsText()), "(FALS,TRUE,MAYB)");
  EXPECT_EQ(BytesOf(UniqueProgramMnemonicList(nullptr).AsText()), "()");
  EXPECT_EQ(WordCount("FALSe  TRUE\tMAYBe"), 3);
  EXPECT_EQ(WordCount(nullptr), 0);
  EXPECT_EQ(WordCount("  "), 0);
}

// Upper or lower case makes no difference between two lists, but order and number of words do,
// since a word's index is the value it stands for.
TEST(UniqueProgramMnemonicList, EqualWhenTheNamesAgreeInOrder) {
  const UniqueProgramMnemonicList a("ON OFF");
  EXPECT_TRUE(a.isEqual(&a));
  EXPECT_TRUE(a.isEqual(std::make_unique<UniqueProgramMnemonicList>("on off").get()));
  EXPECT_FALSE(a.isEqual(std::make_unique<UniqueProgramMnemonicList>("OFF ON").get()));
  EXPECT_FALSE(a.isEqual(std::make_unique<UniqueProgramMnemonicList>("ON").get()));
}

TEST(FormatLetters, EveryCodeHasItsLetter) {
  // The first letter is made a string so that the additions join characters; adding plain chars
  // would sum their codes.
  EXPECT_EQ(std::string(1, InputFormatLetter(0)) + InputFormatLetter(1) + InputFormatLetter(2) +
                InputFormatLetter(3) + InputFormatLetter(4) + InputFormatLetter(5) +
                InputFormatLetter(6) + InputFormatLetter(7) + InputFormatLetter(-1),
            "ONSCBDE??");
  std::string output;
  // Runs one step beyond the known codes at both ends: 0 and 11 give a question mark, 1 to 10 a
  // letter each.
  for (int format = 0; format <= 11; ++format) output += OutputFormatLetter(format);
  EXPECT_EQ(output, "?13CDIAQUXR?");
}

TEST_F(FormatTest, LaterParametersHangBelowTheFirstAlternative) {
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_CHARACTER, P::DT_UINT32, "ON OFF");
  node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_DECIMAL, P::DT_UINT32, nullptr);
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_DOUBLE, nullptr);
  const InputFormat* head = node->CommandParameters();
  ASSERT_NE(head, nullptr);
  // The head is only an anchor that reads as optional; the first real alternative hangs below it.
  EXPECT_EQ(head->Format(), P::IN_OPTIONAL);
  EXPECT_EQ(head->DataType(), P::DT_UINT32);
  const InputFormat* character = head->FirstAlternative();
  EXPECT_EQ(character->FirstAlternative()->DataType(), P::DT_DOUBLE);
  // Only the first alternative of a parameter leads to the next one. A walk that matched another
  // alternative has to go back to the first to find what follows.
  EXPECT_EQ(character->NextAlternative()->FirstAlternative(), nullptr);
  EXPECT_EQ(BytesOf(FormatSummary(head)), "C(ON,OFF)|N,N");
  EXPECT_EQ(node->QueryParameters(), nullptr);

  // A match of the second alternative goes on with the second parameter.
  StartFormats(node);
  Dstring letters;
  long words = 0;
  // For a number, the words output gives the size of the word list beside it, here 2 for ON and
  // OFF, which lets a caller check the number as a word index.
  EXPECT_EQ(NextInputFormat(0, P::IN_DECIMAL, nullptr, words, letters), P::DT_UINT32);
  EXPECT_EQ(words, 2);  // the words of the level's character-data alternative
  EXPECT_EQ(MoreParametersRequired(0), 1);
  EXPECT_EQ(NextInputFormat(0, P::IN_DECIMAL, nullptr, words, letters), P::DT_DOUBLE);
  EXPECT_EQ(MoreParametersRequired(0), 0);
  EXPECT_EQ(NextInputFormatKind(0, P::IN_DECIMAL, letters), 0);  // nothing beyond the last
  EXPECT_EQ(BytesOf(letters), "NN");
}

TEST_F(FormatTest, CharacterDataGivesTheWordIndex) {
  node->AddInputFormat(P::QUERY_PARAMETER, P::IN_CHARACTER, P::DT_UINT32, "MINimum MAXimum");
  StartFormats(node);
  struct Case {
    const char* word;
    long index;
  } cases[] = {{"MAX", 1}, {"MINIMUM", 0}, {"MAXI", -1}};
  // MAXI is neither the short form MAX nor the full word, so its index is -1. The data type is
  // still returned and the letter still added, because the format matched; a caller must look at
  // the index to notice an unknown word.
  for (const Case& c : cases) {
    StartFormats(node);
    Dstring letters;
    // Neither a valid index nor -1, so a lookup that failed to set the index would show.
    long index = 99;
    EXPECT_EQ(NextInputFormat(1, P::IN_CHARACTER, c.word, index, letters), P::DT_UINT32);
    EXPECT_EQ(index, c.index) << c.word;
    EXPECT_EQ(BytesOf(letters), "C");
  }
  Dstring letters;
  StartFormats(node);
  EXPECT_EQ(NextInputFormatKind(0, P::IN_CHARACTER, letters), 0);  // the command has no list
  EXPECT_EQ(ParametersRequired(node, 1), 1);
  // A first parameter that may be left out requires none.
  node->AddInputFormat(P::QUERY_ALTERNATIVE, P::IN_OPTIONAL, 0, nullptr);
  // The added alternative turns the required first parameter into an optional one, and the result
  // drops from 1 to 0.
  EXPECT_EQ(ParametersRequired(node, 1), 0);
}

TEST_F(FormatTest, AParameterThatMayBeLeftOutIsSkipped) {
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_INT32, nullptr);
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_CHARACTER, P::DT_UINT32, "A B C");
  node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_OPTIONAL, 0, nullptr);
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_STRING, P::DT_STRING, nullptr);
  EXPECT_EQ(BytesOf(FormatSummary(node->CommandParameters())), "N,C(A,B,C)|O,S");

  EXPECT_EQ(ParametersRequired(node, 0), 1);
  EXPECT_EQ(ParametersRequired(node, 1), 0);  // no query list
  EXPECT_EQ(ParametersRequired(nullptr, 0), 0);
  StartFormats(node);
  Dstring letters;
  EXPECT_EQ(MoreParametersRequired(0), 1);
  EXPECT_EQ(NextInputFormatKind(0, P::IN_DECIMAL, letters), P::DT_INT32);
  // Looks at the next parameter alone: that one is optional, so the answer is 0 although a
  // required string stands behind it.
  EXPECT_EQ(MoreParametersRequired(0), 0);
  // A string does not fit the word parameter, which may be left out, so the lookup passes over it
  // and matches the third. The skipped parameter adds no letter, hence "NS".
  EXPECT_EQ(NextInputFormatKind(0, P::IN_STRING, letters), P::DT_STRING);
  EXPECT_EQ(BytesOf(letters), "NS");

  // A failed lookup keeps the skip over the optional parameter.
  StartFormats(node);
  NextInputFormatKind(0, P::IN_DECIMAL, letters);
  EXPECT_EQ(NextInputFormatKind(0, P::IN_BLOCK, letters), 0);
  EXPECT_EQ(MoreParametersRequired(0), 1);  // now at the string parameter
}

TEST_F(FormatTest, ResponseValuesAndTheirAlternatives) {
  node->AddOutputFormat(P::QUERY_PARAMETER, P::OUT_NR3, nullptr);
  node->AddOutputFormat(P::QUERY_ALTERNATIVE, P::OUT_CHARACTER, "ON OFF");
  node->AddOutputFormat(P::QUERY_PARAMETER, P::OUT_NR1, nullptr);
  // For response formats this type does not open a new value. It joins the last one as an
  // alternative, which the summary shows as "1|Q".
  node->AddOutputFormat(P::COMMAND_PARAMETER, P::OUT_QUOTED_STRING, nullptr);
  EXPECT_EQ(node->ResponseFormats()->Format(), P::OUT_NR1);  // the head
  EXPECT_EQ(BytesOf(FormatSummary(node->ResponseFormats())), "3|C(ON,OFF),1|Q");

  // One lookup: the letter picks the alternative, with a dot for the first, and value is the word
  // index for character data. A format of 0 means that nothing matched.
  struct Step {
    char letter;
    unsigned long value;
    int format;
    const char* word;
  };
  // In the third run the letter 3 fits nothing at the second value, and the dot after it finds
  // nothing either: a miss ends the walk. In the fourth run index 2 is past the last word, so the
  // word is null, but the format matches and the walk goes on.
  const Step runs[][3] = {
      {{'.', 0, P::OUT_NR3, nullptr}, {'.', 0, P::OUT_NR1, nullptr}, {'.', 0, 0, nullptr}},
      {{'C', 1, P::OUT_CHARACTER, "OFF"}, {'Q', 0, P::OUT_QUOTED_STRING, nullptr}, {'Q', 0, 0, nullptr}},
      {{'C', 9999, P::OUT_CHARACTER, "CLAS"}, {'3', 0, 0, nullptr}, {'.', 0, 0, nullptr}},
      {{'C', 2, P::OUT_CHARACTER, nullptr}, {'1', 0, P::OUT_NR1, nullptr}, {'.', 0, 0, nullptr}},
  };
  for (const auto& run : runs) {
    StartFormats(node);
    for (const Step& step : run) {
      // A real text, so a null found afterwards must have been written by the call.
      const char* word = "unset";
      EXPECT_EQ(NextOutputFormat(step.letter, step.value, word), step.format) << step.letter;
      if (step.word) {
        EXPECT_STREQ(word, step.word);
      } else {
        EXPECT_EQ(word, nullptr);
      }
    }
  }
}

// With no parameter to join, the first alternative opens the list itself, and the second then
// stands beside it.
TEST_F(FormatTest, AnAlternativeBeforeAnyParameterStartsTheFirst) {
  node->AddInputFormat(P::QUERY_ALTERNATIVE, P::IN_DECIMAL, P::DT_INT32, nullptr);
  node->AddInputFormat(P::QUERY_ALTERNATIVE, P::IN_STRING, P::DT_STRING, nullptr);
  node->AddOutputFormat(P::QUERY_ALTERNATIVE, P::OUT_NR1, nullptr);
  EXPECT_EQ(BytesOf(FormatSummary(node->QueryParameters())), "N|S");
  EXPECT_EQ(BytesOf(FormatSummary(node->ResponseFormats())), "1");
}

TEST_F(FormatTest, AListContinuesAtItsLastLevelAfterTheCursorsWereReset) {
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_INT32, nullptr);
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_STRING, P::DT_STRING, nullptr);
  ParseTree* other = new ParseTree(root, "OTHer", 0, 0);
  other->AddInputFormat(P::COMMAND_PARAMETER, P::IN_BLOCK, P::DT_BINARY, nullptr);
  // The list of another node was extended in between, yet this alternative must join the string
  // parameter, the last one of its own node, and give "S|C(X)".
  node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_CHARACTER, P::DT_STRING, "X");
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_DOUBLE, nullptr);
  EXPECT_EQ(BytesOf(FormatSummary(node->CommandParameters())), "N,S|C(X),N");
  EXPECT_EQ(BytesOf(FormatSummary(other->CommandParameters())), "B");
}

TEST_F(FormatTest, UnknownParameterTypesAddNothing) {
  EXPECT_FALSE(node->AddInputFormat(4, P::IN_DECIMAL, P::DT_INT32, nullptr));
  EXPECT_FALSE(node->AddInputFormat(-1, P::IN_DECIMAL, P::DT_INT32, nullptr));
  EXPECT_EQ(node->CommandParameters(), nullptr);
  EXPECT_EQ(node->QueryParameters(), nullptr);
  // The parameter type is checked but the format code is not: 9 is stored and appears as a
  // question mark.
  EXPECT_TRUE(node->AddInputFormat(P::QUERY_PARAMETER, 9, P::DT_INT32, nullptr));
  EXPECT_EQ(BytesOf(FormatSummary(node->QueryParameters())), "?");
}

TEST_F(FormatTest, DeletingANodeClearsTheThreadsCursors) {
  node->AddOutputFormat(P::QUERY_PARAMETER, P::OUT_NR1, nullptr);
  StartFormats(node);
  // The cursors still point into the lists of this node. Unless deletion clears them, the lookup
  // below would read freed memory. The node must also leave root's children, as the fixture
  // deletes root afterwards.
  ParseTree::DeleteNode(node);
  const char* word = nullptr;
  EXPECT_EQ(NextOutputFormat('.', 0, word), 0);
  const FormatCursors cursors = GetFormatCursors();
  EXPECT_EQ(cursors.response, nullptr);
}
