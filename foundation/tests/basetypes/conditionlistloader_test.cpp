// conditionlistloader_test.cpp - conditions built from message templates, with and without a message file
#include "basetypes/conditionlistloader.h"

#include "basetypes/helpfile.h"
#include "messagefiletestfile.h"
#include "testcatalogue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

const char kLines[] =
    "PLAIN     0 1000 NOTE Plain text\n"
    "SWITCH    1 1001 WARNING Switch @1 is unknown\n"
    "SWAPPED   2 1002 ERROR @2 before @1\n"
    "PAIR      2 1003 FATAL @1 and @2\n";

class LoaderTest : public TestCatalogueTest<kLines> {};

struct TemplateCase {
  const char* name;
  const char* token;
  std::vector<const char*> arguments;
  long id;
  ConditionLevel level;
  const char* message;
};

const TemplateCase kReports[] = {
    {"NoSlotNoArgument", "PLAIN", {}, 1000, NOTE, "Plain text"},
    {"OneSlot", "SWITCH", {"-Foo"}, 1001, WARNING, "Switch -Foo is unknown"},
    {"ArgumentBeyondSlots", "SWITCH", {"-Foo", "x"}, 1001, WARNING, "Switch -Foo is unknown [x]"},
    {"ArgumentsBeyondSlots", "SWITCH", {"-Foo", "x", "y"}, 1001, WARNING,
     "Switch -Foo is unknown [x], [y]"},
    {"ArgumentsWithoutSlots", "PLAIN", {"a", "b"}, 1000, NOTE, "Plain text [a], [b]"},
    {"SlotWithoutArgument", "SWITCH", {}, 1001, WARNING, "Switch [??] is unknown"},
    {"SecondSlotWithoutArgument", "PAIR", {"a"}, 1003, FATAL, "a and [??]"},
    {"SlotsInOtherOrder", "SWAPPED", {"first", "second"}, 1002, ERROR, "second before first"},
    {"UnknownToken", "NOT_IN_FILE", {"1", "2"}, 0, WARNING,
     "No Message File, Token is: NOT_IN_FILE, Arguments: [1], [2]"},
    {"UnknownTokenNoArgument", "NOT_IN_FILE", {}, 0, WARNING, "No Message File, Token is: NOT_IN_FILE"},
};

class LoaderReportTest : public LoaderTest, public testing::WithParamInterface<TemplateCase> {};

TEST_P(LoaderReportTest, AppendsTheFilledTemplate) {
  const TemplateCase& report = GetParam();
  ConditionListLoader loader(list_);
  loader.ConditionToken(Dstring(report.token));
  for (const char* argument : report.arguments) loader.ConditionArgument(Dstring(argument));
  CaptureStderr();
  loader.ConditionDone();
  GetCapturedStderr();
  ASSERT_EQ(list_.length(), 1u);
  EXPECT_EQ(list_[0].tokenId, report.id);
  EXPECT_EQ(list_[0].level, report.level);
  EXPECT_STREQ(list_[0].message.c_str(), report.message);
}

INSTANTIATE_TEST_SUITE_P(Templates, LoaderReportTest, testing::ValuesIn(kReports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, WithoutMessageFileTokenAndArgumentsAreBracketed) {
  HelpFile closed;
  CaptureStderr();
  closed.openFile((dir_.WriteBytes("x", "") + ".absent").c_str());
  processHelpFile() = closed;
  ConditionListLoader loader(list_);
  loader.ConditionToken("ABC");
  loader.ConditionArgument(1);
  loader.ConditionArgument(2);
  loader.ConditionDone();
  GetCapturedStderr();
  ASSERT_EQ(list_.length(), 1u);
  EXPECT_EQ(list_[0].tokenId, 0);
  EXPECT_EQ(list_[0].level, WARNING);
  EXPECT_STREQ(list_[0].message.c_str(), "No Message File, Token is: ABC, Arguments: [1], [2]");
}

TEST_F(LoaderTest, SecondConditionStartsWithoutArguments) {
  ConditionListLoader loader(list_);
  loader.ConditionToken("SWAPPED");
  loader.ConditionArgument("a");
  loader.ConditionArgument("b");
  loader.ConditionDone();
  loader.ConditionToken("PLAIN");
  loader.ConditionDone();
  ASSERT_EQ(loader.Length(), 2u);
  EXPECT_STREQ(list_[0].message.c_str(), "b before a");
  EXPECT_STREQ(list_[1].message.c_str(), "Plain text");
  EXPECT_EQ(&loader.GetConditionList(), &list_);
}

TEST_F(LoaderTest, CStringCallsBuildTheSameCondition) {
  ConditionListLoader loader(list_);
  loader.add_token("SWITCH");
  loader.add_string("-Bar");
  loader.add_done();
  ASSERT_EQ(list_.length(), 1u);
  EXPECT_STREQ(list_[0].message.c_str(), "Switch -Bar is unknown");
  EXPECT_EQ(list_[0].tokenId, 1001);
}

TEST_F(LoaderTest, ClearEmptiesTheCallersList) {
  ConditionList list;
  list.append(Condition{});
  ConditionListLoader loader(list);
  loader.ConditionToken("PLAIN");
  loader.ConditionDone();
  EXPECT_EQ(loader.Length(), 2u);
  loader.Clear();
  EXPECT_EQ(loader.Length(), 0u);
  EXPECT_EQ(list.length(), 0u);
}

struct Formatted {
  const char* name;
  void (*add)(ConditionListLoader&);
  const char* text;
};

const Formatted kFormatted[] = {
    {"Long", [](ConditionListLoader& l) { l.ConditionArgument(-42L); }, "-42"},
    {"UnsignedLong", [](ConditionListLoader& l) { l.ConditionArgument(4000000000UL); }, "4000000000"},
    {"Int", [](ConditionListLoader& l) { l.ConditionArgument(7); }, "7"},
    {"UnsignedInt", [](ConditionListLoader& l) { l.ConditionArgument(8u); }, "8"},
    {"Double", [](ConditionListLoader& l) { l.ConditionArgument(1.5); }, "1.5"},
    {"SmallDouble", [](ConditionListLoader& l) { l.ConditionArgument(1e-7); }, "1E-07"},
    {"LargeDouble", [](ConditionListLoader& l) { l.ConditionArgument(123456789.0); }, "1.23457E+08"},
    {"Dstring", [](ConditionListLoader& l) { l.ConditionArgument(Dstring("text")); }, "text"},
    {"CString", [](ConditionListLoader& l) { l.ConditionArgument("c text"); }, "c text"},
    {"Kilo", [](ConditionListLoader& l) { l.ConditionArgument(12345.678, "Hz", 0); }, "12.34568KHz"},
    {"Micro", [](ConditionListLoader& l) { l.ConditionArgument(0.00015, "s", 0); }, "150us"},
    {"Zero", [](ConditionListLoader& l) { l.ConditionArgument(0.0, "V", 0); }, "0V"},
    {"BeyondPrefixes", [](ConditionListLoader& l) { l.ConditionArgument(1e18, "V", 0); }, "1E18V"},
    {"BelowPrefixes", [](ConditionListLoader& l) { l.ConditionArgument(1e-16, "s", 0); }, "100E-18s"},
    {"RoundedToNextGroup", [](ConditionListLoader& l) { l.ConditionArgument(999.9999, "V", 2); }, "1KV"},
    {"Negative", [](ConditionListLoader& l) { l.ConditionArgument(-0.5, "A", 0); }, "-500mA"},
    {"Tera", [](ConditionListLoader& l) { l.ConditionArgument(1.5e12, "Hz", 0); }, "1.5THz"},
    {"Femto", [](ConditionListLoader& l) { l.ConditionArgument(2.5e-15, "F", 1); }, "2.5fF"},
    {"Precision", [](ConditionListLoader& l) { l.ConditionArgument(0.0123456, "V", 3); }, "12.35mV"},
};

class LoaderArgumentTest : public LoaderTest, public testing::WithParamInterface<Formatted> {};

TEST_P(LoaderArgumentTest, FormatsTheArgument) {
  ConditionListLoader loader(list_);
  loader.ConditionToken("SWITCH");
  GetParam().add(loader);
  loader.ConditionDone();
  ASSERT_EQ(list_.length(), 1u);
  EXPECT_EQ(std::string(list_[0].message.c_str()), std::string("Switch ") + GetParam().text + " is unknown");
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoaderArgumentTest, testing::ValuesIn(kFormatted),
                         [](const auto& info) { return std::string(info.param.name); });

// Lookups of several threads must not mix one message's parts with another's.
TEST_F(LoaderTest, ThreadsBuildTheirOwnMessages) {
  constexpr int kThreads = 4;
  constexpr int kConditions = 200;
  ConditionList lists[kThreads];
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&lists, t] {
      ConditionListLoader loader(lists[t]);
      for (int i = 0; i < kConditions; ++i) {
        loader.ConditionToken(t % 2 ? "SWAPPED" : "SWITCH");
        loader.ConditionArgument(i);
        if (t % 2) loader.ConditionArgument(t);
        loader.ConditionDone();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(lists[t].length(), static_cast<unsigned long>(kConditions));
    for (int i = 0; i < kConditions; ++i) {
      const std::string expected = t % 2 ? std::to_string(t) + " before " + std::to_string(i)
                                         : "Switch " + std::to_string(i) + " is unknown";
      ASSERT_EQ(std::string(lists[t][i].message.c_str()), expected) << "thread " << t;
    }
  }
}

// Without a stand-in the loader reads the message file that the build writes.
TEST(ConditionListLoader, ProcessReaderUsesTheBuiltCatalogue) {
  ConditionList list;
  ConditionListLoader loader(list);
  loader.ConditionToken("VYRENV_UNKNOWN_CMD_LINE_SWITCH");
  loader.ConditionArgument("-Foo");
  loader.ConditionDone();
  ASSERT_EQ(list.length(), 1u);
  EXPECT_EQ(list[0].tokenId, 1000);
  EXPECT_EQ(list[0].level, ERROR);
  EXPECT_STREQ(list[0].message.c_str(), "Unknown command-line switch \"-Foo\"");
}

}  // namespace
