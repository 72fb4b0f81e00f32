// tracesettings_test.cpp - trace settings from the environment, trace headers and line formats
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../basetypes/traceline.h"
#include "../../basetypes/tracesettings.h"

namespace {

using Specs = std::vector<std::string>;

// "s7": the numbered trace entry 7.
std::string NumberedSpec(int number) { return std::string("s").append(std::to_string(number)); }

TEST(TraceSpecsTest, CutAtCommas) {
  std::string many;
  for (int i = 0; i < 60; ++i) many += NumberedSpec(i) + ",";
  Specs first49;
  for (int i = 0; i < 49; ++i) first49.push_back(NumberedSpec(i));
  std::string longText = std::string(1040, 'a') + ",bbbbbbbbbbbbbbbbbbbb";  // crosses 1050

  struct Case {
    std::string text;
    Specs expected;
  } cases[] = {
      {"parser,,io", {"parser", "io"}},
      {",,a,,,b,", {"a", "b"}},
      {"", {}},
      {",,,", {}},
      {"one", {"one"}},
      {"with blank, x", {"with blank", " x"}},
      {many, first49},
      {longText, {std::string(1040, 'a'), "bbbbbbbbb"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CutTraceSpecs(c.text), c.expected) << c.text.substr(0, 40);
}

TEST(TraceSettingsTest, ReadFromVariables) {
  using Variables = std::map<std::string, std::string>;
  struct Case {
    Variables variables;
    int all, any, hwIo;
    bool indent;
    std::string header;
    Specs specs;
  } cases[] = {
      {{}, 0, 0, 0, false, "%s", {}},
      {{{"LorvoDebug", "parser,,io"}}, 0, 1, 0, false, "%s", {"parser", "io"}},
      {{{"LorvoDebug", ""}}, 0, 1, 0, false, "%s", {}},
      {{{"LorvoDebugAll", ""}}, 1, 1, 1, false, "%s", {}},
      {{{"LorvoHwIoDebug", "1"}}, 0, 0, 1, false, "%s", {}},
      {{{"LorvoDebugIndent", "1"}, {"LorvoDebugHeaderFormat", "[%s] "}}, 0, 0, 0, true, "[%s] ", {}},
  };
  for (const Case& c : cases) {
    TraceSettings settings = ReadTraceSettings([&](const char* name) -> const char* {
      auto it = c.variables.find(name);
      return it == c.variables.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(settings.debugAll, c.all);
    EXPECT_EQ(settings.debugAny, c.any);
    EXPECT_EQ(settings.hwIo, c.hwIo);
    EXPECT_EQ(settings.indent, c.indent);
    EXPECT_EQ(settings.headerFormat, c.header);
    EXPECT_EQ(settings.specs, c.specs);
    EXPECT_FALSE(settings.fileSet);
  }
}

// The header format comes from the environment: only its name slot is understood.
TEST(TraceHeaderTest, FormatIsDataWithOneNameSlot) {
  struct Case {
    const char* format;
    const char* name;
    const char* expected;
  } cases[] = {
      {"%s", "Name", "Name"},
      {"[%s] ", "Name", "[Name] "},
      {"%-8s|", "Name", "Name    |"},
      {"%8s|", "Name", "    Name|"},
      {"%.2s", "Name", "Na"},
      {"%6.2s|", "Name", "    Na|"},
      {"%%%s", "Name", "%Name"},
      {"%n%d%x %p", "Name", "%n%d%x %p"},
      {"%s %s", "Name", "Name Name"},
      {"100%", "Name", "100%"},
      {"%-", "Name", "%-"},
      {"%9999s", "Name", "%9999s"},
      {"<%s>", nullptr, "<>"},
      {"", "Name", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatTraceHeader(c.format, c.name), c.expected) << c.format;
}

TEST(TraceLineFormatTest, HeaderAndIndentationAtEachLineStart) {
  struct Case {
    const char* header;
    bool indent;
    int depth;
    const char* format;
    const char* expected;
  } cases[] = {
      {"H:", false, 1, "abc\n", "H:abc\n"},
      {"H:", false, 1, "a\nb\n", "H:a\nH:b\n"},
      {"H:", false, 1, "a\n\nb", "H:a\nH:\nH:b"},
      {"H:", false, 3, "x\n", "H:x\n"},
      {"H:", true, 3, "x\n", "H:** x\n"},
      {"H:", true, 1, "x\n", "H: x\n"},
      {"H:", true, 0, "x\n", "H: x\n"},
      {"H:", true, 2, "a\nb", "H:* a\nH:* b"},
      {"50% ", false, 1, "%d\n", "50%% %d\n"},
      {"H:", false, 1, "", "H:"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BuildTraceLineFormat(c.header, c.indent, c.depth, c.format), c.expected)
        << c.format << " depth " << c.depth;
}

}  // namespace
