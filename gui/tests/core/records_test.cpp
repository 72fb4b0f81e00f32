// records_test.cpp - window keys (equality, clone, list form), the terminal width list and the tip
// buffer
#include <gtest/gtest.h>

#include <memory>

#include "containers/rwcstring.h"
#include "oikit/ndtypes.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/smallrecords.h"
#include "parser/lisplist.h"

namespace {

MDIChild* const kWindow = reinterpret_cast<MDIChild*>(0x1000);

TEST(InstanceKeys, EqualityComparesEachClassesOwnFields) {
  PortInstanceInfo a, b;
  a.SetPortClass("PDAT");
  a.SetPortNum(2);
  a.SetInstanceName("first");
  b = a;
  b.SetInstanceName("second");
  b.SetWin(kWindow);
  EXPECT_TRUE(a.isEqual(&b));
  b.SetPortNum(3);
  EXPECT_FALSE(a.isEqual(&b));

  AnalyzerPortInstanceInfo analyzer;
  analyzer.SetPortClass("PDAT");
  analyzer.SetPortNum(2);
  EXPECT_FALSE(a.isEqual(&analyzer));  // another class
  AnalyzerPortInstanceInfo otherDisplay = analyzer;
  otherDisplay.SetDisplay(2);
  EXPECT_TRUE(analyzer.isEqual(&otherDisplay));

  SegmentPortInstanceInfo s1, s2;
  s1.SetSegmentName("A");
  s2.SetSegmentName("B");
  EXPECT_FALSE(s1.isEqual(&s2));
  s2.SetSegmentName("A");
  EXPECT_TRUE(s1.isEqual(&s2));

  SegmentPortSequenceBlockInstanceInfo b1, b2;
  b1.SetBlockNum(1);
  b2.SetBlockNum(2);
  EXPECT_FALSE(b1.isEqual(&b2));

  ParamInstanceInfo p1, p2;
  p1.SetCmdPath(":CGR1:MOD2");
  p2.SetCmdPath(":CGR1:MOD2");
  p2.SetInstanceName("other");
  EXPECT_TRUE(p1.isEqual(&p2));
  p2.SetStartPage(1);
  EXPECT_FALSE(p1.isEqual(&p2));

  SequenceInstanceInfo q1, q2;
  q1.SetInstanceName("x");
  EXPECT_TRUE(q1.isEqual(&q2));
  SequenceBlockInstanceInfo k1, k2;
  k1.SetBlockNum(4);
  k2.SetBlockNum(4);
  k2.SetInstanceName("y");
  EXPECT_TRUE(k1.isEqual(&k2));
  EXPECT_FALSE(q1.isEqual(&k1));  // a block key is no sequence key: the two never meet
  EXPECT_FALSE(k1.isEqual(&q1));
  EXPECT_NE(nullptr, dynamic_cast<const SequenceInstanceInfo*>(&k1));  // a kind of sequence key all the same

  InstanceInfo i1, i2;
  i1.SetInstanceName("n");
  i2.SetInstanceName("n");
  EXPECT_TRUE(i1.isEqual(&i2));
  EXPECT_FALSE(i1.isEqual(&q1));
}

TEST(InstanceKeys, CloneKeepsWindowAndBoxAndListFormLeavesThemOut) {
  const NDRect16 box{};
  SegmentPortSequenceBlockInstanceInfo key;
  key.SetInstanceName("seg on port 1");
  key.SetPortClass("PDAT");
  key.SetPortNum(1);
  key.SetSegmentName("PRBS");
  key.SetBlockNum(3);
  key.SetWin(kWindow);
  key.SetResBox(&box);
  std::unique_ptr<InstanceInfo> clone(key.Clone());
  EXPECT_STREQ("SegmentPortSequenceBlockInstanceInfo", clone->IsA());
  EXPECT_EQ(kWindow, clone->GetWin());
  EXPECT_EQ(&box, clone->GetResBox());
  EXPECT_TRUE(clone->isEqual(&key));

  LispList list;
  key.asLispList(list);
  EXPECT_EQ("(\"SegmentPortSequenceBlockInstanceInfo\",\"seg on port 1\",\"PDAT\",#H1u,\"PRBS\",#H3u)",
            std::string(list.asExpression(0).c_str()));
  const SegmentPortSequenceBlockInstanceInfo read(list);
  EXPECT_TRUE(read.isEqual(&key));
  EXPECT_EQ(nullptr, read.GetWin());
  EXPECT_EQ(nullptr, read.GetResBox());
  EXPECT_STREQ("seg on port 1", read.GetInstanceName().data());
}

TEST(InstanceKeys, ListFormPerClassAndDefaultsForBadElements) {
  ParamInstanceInfo param;
  param.SetCmdPath(":CGR1:MOD1");
  param.SetResType(6);
  param.SetStartPage(2);
  LispList list;
  param.asLispList(list);
  EXPECT_EQ("(\"ParamInstanceInfo\",\"\",\":CGR1:MOD1\",#H6u)", std::string(list.asExpression(0).c_str()));
  const ParamInstanceInfo back(list);
  EXPECT_EQ(0u, back.GetStartPage());  // the start page is not in the list form
  EXPECT_EQ(6u, back.GetResType());

  AnalyzerPortInstanceInfo analyzer;
  analyzer.SetDisplay(2);
  analyzer.asLispList(list);
  EXPECT_EQ(2u, AnalyzerPortInstanceInfo(list).GetDisplay());
  SequenceBlockInstanceInfo block;
  block.SetBlockNum(7);
  block.asLispList(list);
  EXPECT_EQ(7u, SequenceBlockInstanceInfo(list).GetBlockNum());

  // A text where a number belongs and a missing element leave the defaults.
  LispList bad;
  bad.append(DataItem(Dstring("PortInstanceInfo")));
  bad.append(DataItem(Dstring("name")));
  bad.append(DataItem(Dstring("PDAT")));
  bad.append(DataItem(Dstring("three")));
  const PortInstanceInfo port(bad);
  EXPECT_EQ(0u, port.GetPortNum());
  EXPECT_STREQ("PDAT", port.GetPortClass().data());
}

S_WIDTHS WidthsOf(std::initializer_list<unsigned long> traces) {
  S_WIDTHS widths;
  for (unsigned long n : traces) {
    auto* term = new STermInfo;
    term->mTraces = n;
    widths.AddItem(term);
  }
  return widths;
}

TEST(TerminalWidths, StartTracesAndPortWidthOfWidthsTwoThreeOne) {
  const S_WIDTHS widths = WidthsOf({2, 3, 1});
  EXPECT_EQ(1u, widths.GetStartTrace(1));
  EXPECT_EQ(4u, widths.GetStartTrace(2));
  EXPECT_EQ(5u, widths.GetStartTrace(3));
  EXPECT_EQ(6u, widths.GetStartTrace(4));
  EXPECT_EQ(~0ul, widths.GetStartTrace(0));
  EXPECT_EQ(6u, widths.GetPortWidth());
  EXPECT_EQ(3u, widths.GetTermWidth(2));
}

// A copy owns copies of the entries: both lists are destroyed without a double delete (the
// sanitizer build catches one), and changing one leaves the other.
TEST(TerminalWidths, CopyCopiesTheEntries) {
  S_WIDTHS original = WidthsOf({2, 3, 1});
  S_WIDTHS copy(original);
  S_WIDTHS assigned;
  assigned = original;
  original.mTerms[0]->mTraces = 9;
  original.Reset();
  EXPECT_EQ(6u, copy.GetPortWidth());
  EXPECT_EQ(2u, assigned.GetTermWidth(1));
  EXPECT_EQ(0u, original.GetPortWidth());
}

TEST(SmallRecords, DefaultsAndWindowTableMatching) {
  const S_LENGTHS lengths;
  EXPECT_EQ(1u, lengths.mFirst);
  EXPECT_EQ(1u, lengths.mSecond);
  const SegmentProperties segment;
  EXPECT_EQ(1u, segment.mKind);
  EXPECT_EQ("01", segment.mCoding);
  EXPECT_EQ(80u, segment.mLength);
  EXPECT_EQ("2^15-1", segment.mPolynomial);
  EXPECT_EQ("F6F62828", segment.mSfi5Framing);
  const CmdHistoryEntry history;
  EXPECT_EQ("", history.mPrefix);
  EXPECT_EQ("", history.mHandle);
  EXPECT_EQ("", history.mCommand);

  WinInfo editor, pattern;
  editor.SetInfo("paramedit.ParamEd", nullptr, nullptr);
  pattern.SetInfo("param.*Ed", nullptr, nullptr);
  EXPECT_TRUE(editor.isEqual(&pattern));
  EXPECT_FALSE(pattern.isEqual(&editor));
}

// The buffer keeps the text, a copy of the box (the caller's box may end first) and the label.
TEST(TipBuffer, KeepsTextBoxAndLabel) {
  VyrTextLabel* const label = reinterpret_cast<VyrTextLabel*>(0x2000);
  auto box = std::make_unique<NDRect16>(NDRect16{{10, 20}, {300, 16}});
  const CTipBuffer buffer(RWCString("a long label text"), box.get(), label);
  box.reset();
  EXPECT_STREQ("a long label text", buffer.GetTipText().c_str());
  ASSERT_NE(nullptr, buffer.GetTipBox());
  EXPECT_EQ(10, buffer.GetTipBox()->ori.x);
  EXPECT_EQ(20, buffer.GetTipBox()->ori.y);
  EXPECT_EQ(300, buffer.GetTipBox()->ext.x);
  EXPECT_EQ(16, buffer.GetTipBox()->ext.y);
  EXPECT_EQ(label, buffer.GetPtr());

  const CTipBuffer empty(RWCString(), nullptr, nullptr);
  EXPECT_STREQ("", empty.GetTipText().c_str());
  EXPECT_EQ(0, empty.GetTipBox()->ext.x);
  EXPECT_EQ(nullptr, empty.GetPtr());
}

}  // namespace
