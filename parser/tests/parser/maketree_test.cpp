// maketree_test.cpp - replaying generated command-tree tables into the parser
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "parser/commandtreetables.h"
#include "parserfixture.h"
#include "test_language.h"

namespace {

using Strings = std::vector<std::string>;

// Hand-written tables, replayed at ":TST".
struct Table {
  // One step code per entry, ended by 0. As the tests below use them, 2 adds the next name as a
  // node, 1 moves the reference node to the next name, 3 binds a function, and 4 and 5 add an
  // input and an output format. Each of the other columns is read by its own cursor.
  std::vector<char> operations;
  std::vector<const char*> names;
  // The zero defaults let a test fill in just the columns that matter to it. Assigning a shorter
  // list shrinks the vector, so it must still hold as many entries as the steps consume.
  std::vector<char> nodeFlags = {0, 0, 0, 0};
  std::vector<char> functionTypes = {0, 0};
  std::vector<int> opCodes = {0, 0, 0, 0};
  std::vector<int> masks = {0, 0};
  std::vector<char> parameterTypes = {0, 0, 0};
  std::vector<char> inputFormats = {0, 0};
  std::vector<char> outputFormats = {0, 0};
  std::vector<char> dataTypes = {0, 0};
};

class ReplayTest : public ParserFixture {
protected:
  ExState Replay(const Table& t) {
    // Sets the starting point, so the names in the table are relative to :TST.
    parser.SetRefNode(":TST", conditions);
    // Bare pointers are passed without lengths, so the 0 in operations is what ends the replay.
    return app.MakeDbgen2ParseTree(t.operations.data(), t.names.data(), t.nodeFlags.data(),
                                   t.functionTypes.data(), t.opCodes.data(), t.masks.data(),
                                   t.parameterTypes.data(), t.inputFormats.data(),
                                   t.outputFormats.data(), t.dataTypes.data(), conditions);
  }

  // The application as listings write it.
  std::string Address() {
    char text[24];
    // Pads to eight digits and writes longer values in full. The buffer has room for the 16 digits
    // of a 64-bit value and the terminator.
    std::snprintf(text, sizeof text, "%08lx",
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&app)));
    return text;
  }

  std::vector<std::string> Lines(const char* path) {
    DstringList lines;
    parser.ListTree(path, 1, lines, conditions);
    std::vector<std::string> texts;
    for (unsigned long i = 0; i < lines.length(); ++i) texts.push_back(lines[i].c_str());
    return texts;
  }

  ConditionList conditions;
};

TEST_F(ReplayTest, GeneratedLanguageHasItsTotalsAndEveryBindingIsBuilt) {
  const CommandTreeTables& t = test_language;
  // A node costs three steps (add it, move to it, move back), and a binding or a format costs one:
  // 3 * 44 + 42 + 18 + 30 = 222.
  EXPECT_EQ(t.steps, 3 * t.nodes + t.bindings + t.inputFormatCount + t.outputFormatCount);
  EXPECT_EQ(t.nodes, 44);
  EXPECT_EQ(t.bindings, 42);
  EXPECT_EQ(t.inputFormatCount, 18);
  EXPECT_EQ(t.outputFormatCount, 30);
  DstringList lines;
  ASSERT_EQ(parser.ListTree(":TST", 10, lines, conditions), 0);
  int bindings = 0;
  for (unsigned long i = 0; i < lines.length(); ++i)
    if (!std::string(lines[i].c_str()).ends_with("<NO FUNCTION>")) ++bindings;
  // The listing starts at the handle, whose own bindings are not in the table, so 44 bound lines
  // stand for 42 table entries.
  EXPECT_EQ(bindings - 2, t.bindings);  // the handle's own two bindings
}

TEST_F(ReplayTest, StreamThatBeginsWithZeroBuildsNothing) {
  Table t;
  // The add step behind the 0 must not be reached.
  t.operations = {0, 2};
  t.names = {"NEW"};
  EXPECT_EQ(Replay(t), 0);
  EXPECT_EQ(parser.Exists(":TST:NEW"), 0);
}

TEST_F(ReplayTest, UnknownOperationIsSkippedWithoutConsumingAnything) {
  Table t;
  // The 9 lies between adding NEWer and moving to it. If it consumed a name, the next step would
  // read ".." instead of NEW and the binding would land on another node.
  t.operations = {2, 9, 1, 3, 1, 0};
  t.names = {"NEWer", "NEW", ".."};
  t.functionTypes = {1};
  t.opCodes = {50, 1};
  t.masks = {6};
  EXPECT_EQ(Replay(t), 0);
  EXPECT_EQ(Lines(":TST:NEW"), (Strings{"NEWer? <" + Address() + ", 50, 1>"}));
}

TEST_F(ReplayTest, MissingReferenceNodeStopsTheReplay) {
  Table t;
  t.operations = {1, 2, 0};
  t.names = {"NOPE", "LATEr"};
  EXPECT_EQ(Replay(t), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_NODE_NOT_FOUND"}));
  // The add step after the failed move is not run, so LATEr does not end up below :TST by mistake.
  EXPECT_EQ(parser.Exists(":TST:LATE"), 0);
}

TEST_F(ReplayTest, NegativeOpCodeStopsTheReplay) {
  Table t;
  t.operations = {2, 1, 3, 2, 0};
  t.names = {"FIRSt", "FIRS", "LATEr"};
  // The binding reads a pair, 4 and -1. It is the second number that is refused, though the
  // condition speaks of the opcode.
  t.opCodes = {4, -1};
  EXPECT_EQ(Replay(t), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_INVALID_OPCOD"}));
  EXPECT_EQ(parser.Exists(":TST:FIRS"), 1);  // steps before the failure stay
  EXPECT_EQ(parser.Exists(":TST:FIRS:LATE"), 0);
}

TEST_F(ReplayTest, InputAndOutputFormatsShareOneParameterTypeCursor) {
  // One query parameter (type 2), then a response value (type 2) with an
  // alternative (type 3): read apart, the outputs would take 2 and 2.
  Table t;
  t.operations = {2, 1, 3, 4, 5, 5, 1, 0};
  // Format steps take a name entry each, even when they have no word list, so the null entries
  // hold their place. Without them the second output format would not get ON OFF.
  t.names = {"NODE", "NODE", nullptr, nullptr, "ON OFF", ".."};
  t.functionTypes = {1};
  t.opCodes = {51, 1};
  t.parameterTypes = {2, 2, 3};
  t.inputFormats = {1};
  t.dataTypes = {4};
  t.outputFormats = {1, 3};
  EXPECT_EQ(Replay(t), 0);
  EXPECT_EQ(Lines(":TST:NODE"), (Strings{"NODE? <" + Address() + ", 51, 1> N-1|C(ON,OFF)"}));
}

}  // namespace
