// dumps_test.cpp - debug dumps of strings, items and lists
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "cleanchild.h"

namespace {

void DumpEverything() {
  Dstring("").dump();  // empty strings write nothing
  Dstring("abc").dump();
  DataItem item(-5L);
  item.SetTag(0.5f);
  item.dump();
  DataItem other(Dstring("txt"));
  other.SetTag(7UL);
  other.dump();
  DataItem doubles(2.5);
  doubles.SetTag(1.25);
  doubles.dump();
  DataItem floatValue(1.0f);
  floatValue.SetTag(Dstring("t"));
  floatValue.dump();
  DataParcel parcel;
  parcel.append(DataItem());
  parcel.dump();
  DstringList strings;
  strings.append(Dstring("xy"));
  strings.dump();
  ConditionList conditions;
  conditions.append(Condition{3, WARNING, Dstring("msg")});
  conditions.dump();
}

// Trace settings are read once per process, so the dumps run in a clean child that traces
// into a file of the directory it shares with the test.
TEST(DumpTest, WritesSpecifiedLines) {
  SharedTestDirectory shared;
  const std::string file = shared.Path() + "/trace";
  ChildOutcome outcome =
      RunInCleanChild({{"LorvoDebug", "kk,dstring"}, {"LorvoDebugFile", file}}, [] {
        DumpEverything();
        return std::string();
      });
  EXPECT_TRUE(outcome.exitedNormally);
  std::ifstream in(file);
  std::stringstream written;
  written << in.rdbuf();
  const std::string text = written.str();
  const char* expected[] = {
      "Class Dstring:strLen_ = 3,  bufferSize_ = 4, refCount_ = 1, str_: = abc\n",
      "Class DataItem:Type: DIintT, Value: -5\n",
      "Class DataItem:Type: DIfloatT, Tag: 3f000000\n",
      "Class DataItem:-----------------------------\n",
      "Class DataItem:Type: DIstringT, Value: txt\n",
      "Class DataItem:Type: DIuintT, Tag: 7\n",
      "Class DataItem:Type: DIdoubleT , Value: 2.500000\n",
      "Class DataItem:Type: DIdoubleT , Tag: 1.250000\n",
      "Class DataItem:Type: DIfloatT, Value in Hex: 3f800000\n",
      "Class DataItem:Type: DIstringT, Tag: t\n",
      "Class DataParcel: List has length: 1  \n",
      "Class DataParcel: 0. element: \n",
      "Class DataItem:Type of Value: DInullT\n",
      "Class DataItem:Type of Tag: DInullT\n",
      "Class DstringList: List has length: 1  \n",
      "Class DstringList: 0th element: \n",
      "Class Dstring:strLen_ = 2,  bufferSize_ = 3, refCount_ = 1, str_: = xy\n",
      "Class ConditionList: List has length: 1  \n",
      "Class ConditionList: 0. element: \n",
      "Class Dstring:strLen_ = 3,  bufferSize_ = 4, refCount_ = 1, str_: = msg\n",
  };
  size_t from = 0;
  for (const char* line : expected) {
    size_t at = text.find(line, from);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\nin:\n" << text;
    from = at + 1;
  }
  EXPECT_EQ(text.find("strLen_ = 0"), std::string::npos);
}

}  // namespace
