// treelistings_test.cpp - diagnostic tree lines and command lines with hidden and marked masks
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "parserfixture.h"

namespace {

using P = ParserClass;
using Strings = std::vector<std::string>;

// The two masks are separate bits, so hiding and marking can be asked for independently. Passing 0
// for both hides nothing and marks nothing.
constexpr int kHide = 0x40000000;
constexpr int kMark = 0x20000000;

class ListingTest : public ParserFixture {
protected:
  // The expected tree lines contain the address of the application, so they have to be built at
  // run time. The text must match the listing digit for digit: lower-case hex, padded with zeros
  // to at least eight places.
  std::string Address() {
    char text[24];
    std::snprintf(text, sizeof text, "%08lx",
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&app)));
    return text;
  }

  Strings Tree(const char* path, int depth) {
    DstringList lines;
    // A wrong return code is recorded but does not stop the helper, so the caller's comparison
    // still runs and shows which lines did arrive.
    EXPECT_EQ(parser.ListTree(path, depth, lines, conditions), 0);
    Strings texts;
    for (unsigned long i = 0; i < lines.length(); ++i) texts.push_back(lines[i].c_str());
    return texts;
  }

  std::string Commands(const char* path, P::ShowHandleNode show, int hide, int mark) {
    Dstring text;
    EXPECT_EQ(parser.ListTreeZarv(path, show, hide, mark, text, conditions), 0);
    return text.c_str();
  }

  ConditionList conditions;
};

TEST_F(ListingTest, ListTreeDepthCountsTheNodeItself) {
  EXPECT_TRUE(Tree(":TST:DATA:NAME", 0).empty());
  const std::string a = Address();
  EXPECT_EQ(Tree(":TST:DATA:NAME", 1),
            (Strings{"NAME <" + a + ", 6, 1> S", "NAME? <" + a + ", 6, 1> -Q"}));
  // SOURce, VOLTage, LEVel and then HIGH or LOW make four levels, so depth 4 just reaches the
  // leaves. The three levels above them yield no lines of their own.
  EXPECT_EQ(Tree(":TST:SOUR", 4),
            (Strings{"SOURce(*):[VOLTage]:[LEVel]:HIGH <" + a + ", 4, 1> N",
                     "SOURce(*):[VOLTage]:[LEVel]:HIGH? <" + a + ", 4, 1> C(MIN,MAX)|O-3",
                     "SOURce(*):[VOLTage]:[LEVel]:LOW <" + a + ", 4, 2> N",
                     "SOURce(*):[VOLTage]:[LEVel]:LOW? <" + a + ", 4, 2> -3"}));
}

TEST_F(ListingTest, ListTreeOfTheRootStartsHandleLinesWithAColon) {
  const std::string a = Address();
  // The root uses up one level and :TST the second, so nothing below the handle is listed.
  EXPECT_EQ(Tree(":", 2), (Strings{":TST <" + a + ", -1, -1>", ":TST? <" + a + ", -1, -1>"}));
}

TEST_F(ListingTest, NodeWithoutChildrenOrBindingsSaysSo) {
  ASSERT_EQ(parser.SetRefNode(":TST:DIAG", conditions), 0);
  ASSERT_EQ(parser.AddNode("EMPTy", 0, 0, conditions), 0);
  EXPECT_EQ(Tree("EMPT", 1), (Strings{"EMPTy <NO FUNCTION>"}));
}

TEST_F(ListingTest, UnresolvedPathLeavesTheOutputsAlone) {
  DstringList lines;
  // Both outputs start with content, so a call that cleared them before failing would be noticed
  // as well as one that appended.
  lines.append(Dstring("kept"));
  Dstring text("kept");
  EXPECT_EQ(parser.ListTree(":TST:NOPE", 3, lines, conditions), 2);
  EXPECT_EQ(parser.ListTreeZarv(":NOPE", P::HIDE_HANDLE_NODES, 0, 0, text, conditions), 2);
  EXPECT_EQ(lines.length(), 1u);
  EXPECT_STREQ(text.c_str(), "kept");
  // The two failed calls share one condition list, and each adds its own entry.
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_NODE_NOT_FOUND", "PARSER_NODE_NOT_FOUND"}));
}

TEST_F(ListingTest, CommandLinesHideAndMarkByMask) {
  EXPECT_EQ(Commands(":TST:DIAG", P::HIDE_HANDLE_NODES, 0, 0),
            "DIAGnostic:HIDden/nquery/\nDIAGnostic:MARKed\nDIAGnostic:COUNt?/qonly/\n");
  // Against the unmasked listing above, the HIDden line is gone and the asterisk stands before the
  // marked keyword itself, not at the start of the line.
  EXPECT_EQ(Commands(":TST:DIAG", P::HIDE_HANDLE_NODES, kHide, kMark),
            "DIAGnostic:*MARKed\nDIAGnostic:COUNt?/qonly/\n");
  EXPECT_EQ(Commands(":TST:OUTP", P::HIDE_HANDLE_NODES, 0, 0), "OUTPut{?:?}:[STATe]\n");
}

TEST_F(ListingTest, SkippedRootAndHandleLevelsEachAddAColon) {
  // A skipped level loses its name but keeps its separator: one colon when starting at :TST, two
  // when starting at the root above it.
  const std::string handle = Commands(":TST", P::HIDE_HANDLE_NODES, kHide, kMark);
  EXPECT_TRUE(handle.starts_with(":IDN?/qonly/\n:RST/nquery/\n:SYSTem:ERRor?/qonly/\n")) << handle;
  const std::string root = Commands(":", P::HIDE_HANDLE_NODES, kHide, kMark);
  EXPECT_TRUE(root.starts_with("::IDN?/qonly/\n::RST/nquery/\n")) << root;
  const std::string shown = Commands(":TST", P::SHOW_HANDLE_NODES, kHide, kMark);
  EXPECT_TRUE(shown.starts_with("TST\nTST:IDN?/qonly/\n")) << shown;
}

TEST_F(ListingTest, NamedHandlesAreShownAndOptionalOnesSkipped) {
  RecordingApplication meta(&parser, "M");
  ASSERT_EQ(Add("META", meta, 0, 1), 0);
  const std::string text = Commands(":", P::SHOW_NAMED_HANDLE_NODES, kHide, kMark);
  EXPECT_TRUE(text.starts_with(":TST\n:TST:IDN?/qonly/\n")) << text;
  // The leading newline ties the match to the start of a line, where the two colons stand for the
  // skipped levels.
  EXPECT_NE(text.find("\n::IDN?/qonly/\n"), std::string::npos) << text;  // below META
  EXPECT_EQ(text.find("META"), std::string::npos) << text;
}

}  // namespace
