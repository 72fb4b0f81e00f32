// dumps_test.cpp - debug dumps of strings, items and lists
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"

namespace {

// Trace settings are read once per process, so the dumps run in a fresh child
// process (a re-executed test) that inherits the variables set here; the child
// finds the parent's trace file through ChildFileVariable.
constexpr char ChildFileVariable[] = "BASETYPES_DUMPTEST_FILE";

class DumpTest : public ::testing::Test {
protected:
  void SetUp() override {
    savedStyle_ = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (const char* inherited = std::getenv(ChildFileVariable)) {
      file_ = inherited;
    } else {
      char pattern[] = "/tmp/basetypes_dumpXXXXXX";
      int fd = mkstemp(pattern);
      ASSERT_GE(fd, 0);
      close(fd);
      file_ = pattern;
      setenv(ChildFileVariable, pattern, 1);
    }
    setenv("LorvoDebug", "kk,dstring", 1);
    setenv("LorvoDebugFile", file_.c_str(), 1);
    unsetenv("LorvoDebugAll");
    unsetenv("LorvoDebugIndent");
    unsetenv("LorvoDebugHeaderFormat");
  }
  void TearDown() override {
    unsetenv("LorvoDebug");
    unsetenv("LorvoDebugFile");
    unsetenv(ChildFileVariable);
    GTEST_FLAG_SET(death_test_style, savedStyle_);
    std::remove(file_.c_str());
  }
  std::string Written() const {
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string file_;
  std::string savedStyle_;
};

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
  std::exit(0);
}

TEST_F(DumpTest, WritesSpecifiedLines) {
  EXPECT_EXIT(DumpEverything(), ::testing::ExitedWithCode(0), "");
  std::string text = Written();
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
