// callfile_test.cpp - the call file's generator: bad lines named by line and reason, the rows it
// writes, and the call table built from the real file
#include "callfile.h"
#include "calltable.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

TEST(CallFileTest, BadLinesAreRefusedWithTheirLineAndReason) {
  const std::string good = "qx38655_a system none integer :X{0}\n";
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"qx38655_a system none -\n", "calls.txt:1: five fields wanted"},
      {"# c\nother system none - :X\n", "calls.txt:2: \"other\" is no qx38655_ function"},
      {"qx38655_a global none - :X\n", "calls.txt:1: unknown scope \"global\""},
      {"qx38655_a system nr1 - :X\n", "calls.txt:1: unknown answer \"nr1\""},
      {"qx38655_a system none float :X\n", "calls.txt:1: unknown argument \"float\""},
      {"qx38655_a system none text :X{1}\n", "calls.txt:1: argument place {1} beyond the arguments"},
      {"qx38655_a system none text :X{x}\n", "calls.txt:1: a \"{\" that is no argument place"},
      {"qx38655_a system none text,text,text,text,text,text,text :X\n", "calls.txt:1: more than 6 arguments"},
  };
  for (const auto& c : cases) {
    std::vector<callgen::CallLine> calls;
    std::string error;
    EXPECT_FALSE(callgen::ParseCallText(c.text, "calls.txt", calls, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::vector<callgen::CallLine> calls;
  std::string error;
  EXPECT_FALSE(callgen::ParseCallText(good + good, "calls.txt", calls, error));
  EXPECT_EQ(error, "calls.txt:2: \"qx38655_a\" is listed twice");
}

TEST(CallFileTest, RowsAreWrittenSortedWithTheirKindsAndQuotesEscaped) {
  std::vector<callgen::CallLine> calls;
  std::string error;
  ASSERT_TRUE(callgen::ParseCallText("qx38655_z meta text - :LIST? \"KESS\"\n"
                                     "  # a call without a command\n"
                                     "qx38655_a system none integer,word -\n",
                                     "calls.txt", calls, error))
      << error;
  EXPECT_EQ(callgen::CallRowsSource(calls),
            "// Generated from the call file; do not edit.\n"
            "{\"qx38655_a\", Scope::System, nullptr, {Arg::Integer, Arg::Word}, 2, Answer::None},\n"
            "{\"qx38655_z\", Scope::Meta, \":LIST? \\\"KESS\\\"\", {}, 0, Answer::Text},\n");
}

// Every call of the file has its row, with its command, and its exported function; the totals
// hold.
TEST(CallFileTest, TheCallTableHoldsEveryCallOfTheFile) {
  std::vector<callgen::CallLine> calls;
  std::string error;
  ASSERT_TRUE(callgen::ReadCallFile(RIGAPI_CALLS, calls, error)) << error;
  EXPECT_EQ(calls.size(), 189u);
  int unsupported = 0;
  for (const callgen::CallLine& call : calls) {
    const rigapi::CallRow* row = rigapi::FindRow(call.function);
    ASSERT_NE(row, nullptr) << call.function;
    EXPECT_EQ(row->command ? std::string(row->command) : std::string(), call.command);
    EXPECT_EQ(row->argCount, call.args.size()) << call.function;
    if (row->command == nullptr) ++unsupported;
    EXPECT_NE(dlsym(RTLD_DEFAULT, call.function.c_str()), nullptr) << call.function << " is not exported";
  }
  EXPECT_EQ(unsupported, 4);
  EXPECT_EQ(rigapi::FindRow("qx38655_init"), nullptr) << "written out by hand";
}

}  // namespace
