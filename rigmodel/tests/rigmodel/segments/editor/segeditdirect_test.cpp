// segeditdirect_test.cpp - the segment editor handler on its own: pseudo editors, sequence marks
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/transactionitem.h"
#include "segments/editor/segsubedit.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdb/stsegment.h"

namespace {

using Strings = std::vector<std::string>;

DataParcel SegEditParcel(std::initializer_list<DataItem> items) {
  DataParcel parcel;
  for (const DataItem& item : items) parcel.append(item);
  return parcel;
}

DataItem SegEditU(unsigned long value) { return DataItem(value); }
DataItem SegEditS(const char* text) { return DataItem(Dstring(text)); }

// A handler with its own in-memory database, current on the test's thread; editors are added
// directly, as the pseudo-segment builders add theirs.
class SegEditDirectTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(database.InitDsrIntf("SYS", conditions), 0);
    KessAdmTransActionHdlg::InitContext(&context, nullptr, nullptr, nullptr, nullptr, 0, "SYS",
                                        &database, &editor, nullptr, nullptr);
  }
  void TearDown() override {
    KessAdmTransActionHdlg::ReleaseQueuedItems();
    KessAdmTransActionHdlg::SetCurrent(nullptr);
  }

  // An editor of the handle _T on a one-trace "01" segment of eight vectors 0xA5.
  unsigned AddEditor(const char* name, const char* folder) {
    STSegment* segment = nullptr;
    EXPECT_NE(database.GetObject(name, folder, segment, 1, 0), 0);
    segment->SetLength(8);
    segment->SetWidth(1);
    segment->SetCoding("01");
    SegSetType(segment, SegTypeMemory);
    const unsigned char pattern = 0xA5;
    segment->GetByteStream().put(&pattern, 1);
    const unsigned number = editor.AddEditor("_T", segment, name, folder);
    SegSubEdit* added = nullptr;
    editor.GetEditor(number, added, conditions);
    added->AddOpen();
    added->SetClientPath(Dstring(folder) + "/" + name);
    return number;
  }

  DataParcel Node(unsigned long number) { return SegEditParcel({SegEditS("_T"), SegEditU(number)}); }

  // A set command performed as the check pass performs it; its state and tokens.
  std::string Set(int subCode, DataParcel arguments, unsigned long number = 1) {
    TransActionItem item(31, subCode, Node(number), arguments, &editor);
    conditions.remove();
    return Outcome(editor.CheckItem(&item, conditions));
  }
  std::string Query(int subCode, DataParcel arguments, unsigned long number = 1) {
    DataParcel input = Node(number);
    DataParcel output;
    conditions.remove();
    const ExState state = editor.QueryCommand(34, subCode, input, arguments, output, conditions);
    if (state >= 2 || output.length() == 0) return Outcome(state);
    const DataItem& item = output[0];
    return item.ValueType() == DIstringT ? std::string(item.s().c_str(), item.s().length())
                                         : std::to_string(item.u());
  }
  std::string Outcome(ExState state) {
    std::string text = std::to_string(state);
    for (const std::string& token : Tokens(conditions)) text += " " + token;
    return text;
  }

  STLibClientMgr manager{Dstring(":memory:")};
  KESS_DBInterface database{&manager};
  KessCommandContext context;
  KessSegEditAdmin editor{-1};
  ConditionList conditions;
};

struct SegEditPseudoCase {
  int subCode;
  std::vector<DataItem> arguments;
};

// Commands that change pattern, coding, type or parameters refuse pseudo segments; the
// unrolled test comes first.
TEST_F(SegEditDirectTest, PseudoSegmentsRefuseChanges) {
  ASSERT_EQ(AddEditor("__anaseg__0", "Analyzer"), 1u);
  ASSERT_EQ(AddEditor("GENERATED.1", "Unrolled"), 2u);
  const SegEditPseudoCase changes[] = {
      {3, {SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7), SegEditS("\xFF")}},
      {4, {SegEditS("10")}},
      {5, {SegEditS("A"), SegEditS("(1)")}},
      {6, {SegEditU(0)}},
      {7, {SegEditS("A")}},
      {9, {SegEditU(0), SegEditU(0)}},
      {10, {SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7), SegEditU(1)}},
      {11, {SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7)}},
      {12, {SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7), SegEditU(0)}},
      {13, {SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(1)}},
      {14, {SegEditU(0), SegEditU(0), SegEditU(1)}},
      {16, {SegEditS("10"), SegEditS("01")}},
      {17, {}},
      {18, {SegEditU(2)}},
  };
  for (const SegEditPseudoCase& c : changes) {
    DataParcel arguments;
    for (const DataItem& item : c.arguments) arguments.append(item);
    EXPECT_EQ(Set(c.subCode, arguments, 1), "2 VECTOR_EDITOR_UNKNOWN_ANALYSER_OP") << c.subCode;
    EXPECT_EQ(Set(c.subCode, arguments, 2), "2 VECTOR_EDITOR_UNKNOWN_UNROLLED_OP") << c.subCode;
  }
  EXPECT_EQ(Query(8, SegEditParcel({SegEditS("A")}), 1), "2 VECTOR_EDITOR_UNKNOWN_ANALYSER_OP");
  EXPECT_EQ(Query(8, SegEditParcel({SegEditS("A")}), 2), "2 VECTOR_EDITOR_UNKNOWN_UNROLLED_OP");
  EXPECT_EQ(Query(2, SegEditParcel({SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7), SegEditU(0)}), 2),
            "2 VECTOR_EDITOR_UNROLLED_SEGM_DISABLED");

  // What every kind of editor answers.
  for (unsigned long number : {1ul, 2ul}) {
    EXPECT_EQ(Query(7, {}, number), "2") << "MEMory";
    EXPECT_EQ(Query(6, {}, number), "0");
    EXPECT_EQ(Query(9, {}, number), "");
    EXPECT_EQ(Query(3, {}, number), "01");
    EXPECT_EQ(Query(4, {}, number), "8");
  }
  EXPECT_EQ(Query(2, SegEditParcel({SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7), SegEditU(0)}), 1), "\xA5");
  EXPECT_EQ(Set(8, SegEditParcel({SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7)}), 1), "0") << "COPY from an analyzer segment";
  EXPECT_EQ(Query(16, {}), "1");
}

// Queuing marks the sequence as changed for every set command but CLOSe, SAVE and COPY.
// The clipboard's shape is read and written as three numbers; a shape that the copied data
// does not cover is refused, and a paste uses the new shape.
TEST_F(SegEditDirectTest, ClipboardInfoReadsAndReshapesTheClipboard) {
  ASSERT_EQ(AddEditor("SRC", "LocalSegments"), 1u);
  ASSERT_EQ(Set(8, SegEditParcel({SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7)})), "0");
  std::uint32_t width = 0, length = 0;
  std::uint64_t size = 0;
  editor.GetClipboardInfo(width, length, size);
  EXPECT_EQ(width, 1u);
  EXPECT_EQ(length, 8u);
  EXPECT_EQ(size, 1u);

  struct Shape {
    std::uint32_t width, length;
    std::uint64_t size;
  };
  for (const Shape& wrong : {Shape{2, 8, 1}, Shape{1, 9, 1}, Shape{1, 8, 2}, Shape{0, 8, 1}}) {
    EXPECT_FALSE(editor.SetClipboardInfo(wrong.width, wrong.length, wrong.size)) << wrong.size;
    editor.GetClipboardInfo(width, length, size);
    EXPECT_EQ(width, 1u);
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(size, 1u);
  }

  ASSERT_TRUE(editor.SetClipboardInfo(1, 4, 1));
  EXPECT_EQ(Query(15, {}), "4");
  EXPECT_EQ(Query(16, {}), "1");
  // The first four states 1010 of 0xA5 land on vectors 4 to 7.
  ASSERT_EQ(Set(9, SegEditParcel({SegEditU(0), SegEditU(4), SegEditU(0)})), "0");
  EXPECT_EQ(Query(2, SegEditParcel({SegEditU(0), SegEditU(0), SegEditU(0), SegEditU(7), SegEditU(0)})),
            "\xAA");
}

TEST_F(SegEditDirectTest, QueuingMarksTheSequenceAsChanged) {
  for (int subCode = 1; subCode <= 18; ++subCode) {
    context.sequenceChanged = 0;
    DataParcel input = Node(1);
    DataParcel arguments;
    EXPECT_EQ(editor.SetCommand(31, subCode, input, arguments, conditions), 0);
    EXPECT_EQ(context.sequenceChanged, subCode == 1 || subCode == 2 || subCode == 8 ? 0 : 1)
        << subCode;
  }
  EXPECT_EQ(KessAdmTransActionHdlg::QueuedItemCount(), 18u);
}

// The end of an editor marks the sequence for stored segments, not for pseudo segments.
TEST_F(SegEditDirectTest, ClosingAStoredSegmentMarksTheSequence) {
  ASSERT_EQ(AddEditor("__anaseg__0", "Analyzer"), 1u);
  ASSERT_EQ(AddEditor("S", "SYS"), 2u);
  EXPECT_EQ(Set(1, {}, 1), "0");
  EXPECT_EQ(context.sequenceChanged, 0);
  EXPECT_EQ(Set(1, {}, 2), "0");
  EXPECT_EQ(context.sequenceChanged, 1);
  context.sequenceChanged = 0;
  ASSERT_EQ(AddEditor("__anaseg__1", "Analyzer"), 1u);
  editor.CloseEditorsOfHandle("_T");
  EXPECT_EQ(context.sequenceChanged, 0);
  ASSERT_EQ(AddEditor("T", "SYS"), 1u);
  editor.CloseEditorsOfHandle("_OTHER");
  EXPECT_EQ(Query(4, {}), "8") << "another handle's editors stay";
  editor.CloseEditorsOfHandle("_T");
  EXPECT_EQ(context.sequenceChanged, 1);
}

TEST_F(SegEditDirectTest, SubCodesOutsideTheTablesAreRefused) {
  DataParcel input = Node(1);
  DataParcel none;
  for (int subCode : {0, 19}) {
    TransActionItem item(31, subCode, input, none, &editor);
    conditions.remove();
    EXPECT_EQ(editor.ExecuteItem(&item, conditions), 2);
    EXPECT_EQ(editor.CheckItem(&item, conditions), 2);
    EXPECT_EQ(Tokens(conditions), Strings(2, "VECTOR_EDITOR_INVALID_FUNCTION_SUBCODE"));
  }
  TransActionItem valid(31, 18, input, none, &editor);
  EXPECT_EQ(editor.ExecuteItem(&valid, conditions), 0);
  for (int subCode : {0, 10, 24}) {
    EXPECT_EQ(Query(subCode, {}), "2 VECTOR_EDITOR_INVALID_FUNCTION_SUBCODE") << subCode;
  }
  EXPECT_EQ(Query(18, {}), "2 VECTOR_EDITOR_INDEX_NOT_IN_USE") << "a search needs an open editor";
}

TEST(SegSubEditTest, ReleaseOpenNeverGoesBelowZero) {
  SegSubEdit entry("_T", nullptr, "S", "SYS", nullptr);
  EXPECT_EQ(entry.ReleaseOpen(), 0);
  EXPECT_EQ(entry.GetOpenCount(), 0);
  entry.AddOpen();
  EXPECT_EQ(entry.ReleaseOpen(), 0);
  entry.AddOpen();
  entry.AddOpen();
  EXPECT_EQ(entry.ReleaseOpen(), 1);
  EXPECT_EQ(entry.GetClientPath().length(), 0ul);
}

}  // namespace
