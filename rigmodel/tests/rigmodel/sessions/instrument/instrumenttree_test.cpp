// instrumenttree_test.cpp - the generated instrument command tree: totals, op codes and forms
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../commandtreewalk.h"
#include "kess_language.h"
#include "parser/commandtreetables.h"
#include "parser/parserclass.h"

namespace {

TEST(InstrumentTree, TotalsAreThoseOfTheInstrumentLanguage) {
  const CommandTreeTables& t = kess_language;
  EXPECT_EQ(t.steps, 9336);
  EXPECT_EQ(t.nodes, 1716);
  EXPECT_EQ(t.bindings, 1882);
  EXPECT_EQ(t.inputFormatCount, 1292);
  EXPECT_EQ(t.outputFormatCount, 1014);
  EXPECT_EQ(static_cast<int>(std::strlen(t.operations)), t.steps);

  const std::vector<TreeBinding> bindings = ReadTree(t);
  ASSERT_EQ(static_cast<int>(bindings.size()), t.bindings);
  int inputs = 0, outputs = 0;
  for (const TreeBinding& b : bindings) {
    inputs += static_cast<int>(b.inputs.size());
    outputs += static_cast<int>(b.outputs.size());
  }
  EXPECT_EQ(inputs, t.inputFormatCount);
  EXPECT_EQ(outputs, t.outputFormatCount);
}

TEST(InstrumentTree, BindingsPerOpCode) {
  std::map<int, int> perOpCode;
  for (const TreeBinding& b : ReadTree(kess_language)) ++perOpCode[b.opCode];
  const std::map<int, int> expected = {
      {1, 375}, {2, 228}, {3, 336}, {4, 205}, {7, 7},   {10, 24}, {11, 14},
      {12, 4},  {15, 21}, {18, 5},  {19, 8},  {20, 16}, {21, 13}, {22, 33},
      {25, 347}, {28, 195}, {31, 22}, {34, 23}, {37, 4}, {40, 2}};
  EXPECT_EQ(perOpCode, expected);
}

// The third number is 1 on the bindings of the six synchronization parameters only.
TEST(InstrumentTree, ThirdNumberMarksTheSynchronizationParameters) {
  std::vector<std::pair<int, int>> marked;
  for (const TreeBinding& b : ReadTree(kess_language)) {
    if (b.mask == 0) continue;
    EXPECT_EQ(b.mask, 1);
    marked.emplace_back(b.opCode, b.subCode);
  }
  const std::vector<std::pair<int, int>> expected = {
      {11, 0}, {11, 0}, {11, 1}, {11, 1}, {11, 2}, {11, 2},
      {11, 3}, {11, 3}, {11, 4}, {11, 4}, {11, 6}};
  EXPECT_EQ(marked, expected);
}

// The most frequent forms of the tree and their counts.
TEST(InstrumentTree, MostFrequentForms) {
  using P = ParserClass;
  auto single = [](const std::vector<TreeFormat>& formats, int format, int dataType = 0,
                   const char* words = "") {
    return formats.size() == 1 && formats[0].format == format &&
           formats[0].dataType == dataType && formats[0].words == words;
  };
  auto answers = [&](int format, const char* words = "") {
    return [=](const TreeBinding& b) {
      return b.query && b.inputs.empty() && single(b.outputs, format, 0, words);
    };
  };
  auto takes = [&](int format, int dataType, const char* words = "") {
    return [=](const TreeBinding& b) {
      return !b.query && single(b.inputs, format, dataType, words);
    };
  };
  struct Form {
    const char* name;
    std::function<bool(const TreeBinding&)> matches;
    int count;
  };
  const Form forms[] = {
      {"query answering text", answers(P::OUT_UNQUOTED_STRING), 352},
      {"set taking an expression", takes(P::IN_EXPRESSION, P::DT_EXPRESSION), 323},
      {"query answering NR3", answers(P::OUT_NR3), 248},
      {"set taking a float", takes(P::IN_DECIMAL, P::DT_FLOAT), 224},
      {"query answering FALSe or TRUE", answers(P::OUT_CHARACTER, "FALSe TRUE"), 50},
      {"set taking OFF or ON", takes(P::IN_CHARACTER, P::DT_UINT32, "OFF ON"), 45},
      {"set taking FALSe or TRUE", takes(P::IN_CHARACTER, P::DT_UINT32, "FALSe TRUE"), 43},
      // The trigger output's mode answers its word (SEQ, CGEN, DIS), not its number.
      {"query answering NR1", answers(P::OUT_NR1), 41},
      {"query answering the trigger mode", answers(P::OUT_CHARACTER, "SEQuence CGENerator DISable"), 1},
      {"query with the forcing option",
       [](const TreeBinding& b) {
         return b.query && !b.inputs.empty() &&
                b.inputs[0].words == "DY4Wfiller DY5Wfiller DY6Wfiller DY7Wfiller NFORce FORCe";
       },
       33},
      {"set taking a double", takes(P::IN_DECIMAL, P::DT_DOUBLE), 31},
      {"set without parameters", [](const TreeBinding& b) { return !b.query && b.inputs.empty(); },
       27},
  };
  const std::vector<TreeBinding> bindings = ReadTree(kess_language);
  for (const Form& form : forms) {
    int count = 0;
    for (const TreeBinding& b : bindings) count += form.matches(b) ? 1 : 0;
    EXPECT_EQ(count, form.count) << form.name;
  }
}

}  // namespace
