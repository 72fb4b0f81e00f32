// parsetree_test.cpp - child search, bindings, the op-code index and node deletion
#include "parser/parsetree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/dataparcel.h"
#include "parser/opcodeindex.h"

namespace {

// Applications are only compared by address here.
ParserApplication* App(int n) {
  // Static storage gives the four slots distinct addresses for the whole run, so n must stay
  // within 0 to 3. A slot is a single byte: the pointer serves as a key and must never be called
  // through.
  static char slots[4];
  return reinterpret_cast<ParserApplication*>(&slots[n]);
}

std::vector<unsigned long> Suffixes(const DataParcel& parcel) {
  std::vector<unsigned long> values;
  for (unsigned long i = 0; i < parcel.length(); ++i) values.push_back(parcel[i].u());
  return values;
}

std::string NameOf(const ParseTree* node) { return node ? node->Mnemonic().Name() : "(none)"; }

class TreeTest : public ::testing::Test {
protected:
  // Frees what is still attached below root. A test therefore deletes only the nodes whose removal
  // it checks, and must leave root alone.
  ~TreeTest() override { ParseTree::DeleteNode(root); }

  ParseTree* root = new ParseTree();
  // Has to stay below root, since members are initialised in declaration order. The two numbers
  // after the keyword say whether it may be left out and whether it takes a numeric suffix.
  ParseTree* handle = new ParseTree(root, "HAND", 0, 0);
};

// A node with the given children, plus fillers up to count children in all.
void AddChildren(ParseTree* parent, int count) {
  new ParseTree(parent, "SYSTem", 0, 0);
  new ParseTree(parent, "OUTPut", 0, 0);
  new ParseTree(parent, "CHANnel", 0, 1);
  new ParseTree(parent, "PRBS31", 0, 0);
  // Eight fillers behind the four fixed children limit count to 12.
  static const char* fillers[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH"};
  for (int i = 4; i < count; ++i) new ParseTree(parent, fillers[i - 4], 0, 0);
}

}  // namespace

TEST_F(TreeTest, FindChildByShortAndLongFormWithSuffixes) {
  // The linear walk (10 children) and the binary search (12 children) agree
  // except on the suffix 1 of a node that takes none.
  struct Case {
    const char* text;
    const char* found;
    // CHAN3 yields 3 and CHANNEL the default 1, while a node without a suffix adds nothing, not
    // even for OUTP1.
    std::vector<unsigned long> suffixes;
    // Differs from found only for OUTP1: the linear walk lets suffix 1 pass on OUTPut, but the
    // binary search meets no name equal to OUTP1.
    const char* foundByBinarySearch;
  } cases[] = {
      {"SYST", "SYSTEM", {}, "SYSTEM"},
      {"SYSTEM", "SYSTEM", {}, "SYSTEM"},
      {"SYSTE", "(none)", {}, "(none)"},
      {"SY", "(none)", {}, "(none)"},
      {"CHAN3", "CHANNEL", {3}, "CHANNEL"},
      {"CHANNEL", "CHANNEL", {1}, "CHANNEL"},
      {"OUTP", "OUTPUT", {}, "OUTPUT"},
      {"OUTP1", "OUTPUT", {}, "(none)"},
      {"OUTP2", "(none)", {}, "(none)"},
      {"PRBS31", "PRBS31", {}, "PRBS31"},
      {"*SYST", "SYSTEM", {}, "SYSTEM"},
  };
  ParseTree* small = new ParseTree(handle, "SMALl", 0, 0);
  ParseTree* large = new ParseTree(handle, "LARGe", 0, 0);
  AddChildren(small, 10);
  AddChildren(large, 12);
  ASSERT_EQ(small->ChildCount(), 10u);
  ASSERT_EQ(large->ChildCount(), 12u);
  for (const Case& c : cases) {
    DataParcel suffixes;
    // Starts non-null, so that the check for nullptr below proves FindChild writes it.
    ParseTree* optional = handle;
    EXPECT_EQ(NameOf(small->FindChild(c.text, suffixes, optional)), c.found) << c.text;
    EXPECT_EQ(Suffixes(suffixes), c.suffixes) << c.text;
    EXPECT_EQ(optional, nullptr);
    // FindChild appends to the parcel it is given, so the second search needs one without the
    // values of the first.
    DataParcel binarySuffixes;
    EXPECT_EQ(NameOf(large->FindChild(c.text, binarySuffixes, optional)), c.foundByBinarySearch)
        << c.text;
  }
}

TEST_F(TreeTest, OptionalKeywordsMayBeLeftOut) {
  ParseTree* source = new ParseTree(handle, "SOURce", 1, 1);
  ParseTree* level = new ParseTree(source, "LEVel", 1, 0);
  ParseTree* immediate = new ParseTree(level, "IMMediate", 0, 0);
  ParseTree* voltage = new ParseTree(source, "VOLTage", 0, 1);
  struct Case {
    const char* text;
    ParseTree* found;
    // The outermost keyword that was left out: IMM skips SOURce and LEVel and reports source. It
    // is nullptr for a direct match and for a miss.
    ParseTree* optional;
    // For VOLT3 the 9 was there before the call, 1 is the default of the skipped SOURce and 3 is
    // the keyword's own suffix. LEVel takes no suffix, so IMM adds a single 1 although it skips
    // two keywords.
    std::vector<unsigned long> suffixes;
  } cases[] = {
      {"SOUR2", source, nullptr, {9, 2}},
      {"VOLT3", voltage, source, {9, 1, 3}},
      {"IMM", immediate, source, {9, 1}},
      {"CURR", nullptr, nullptr, {9}},  // the optional branch leaves no trace
  };
  for (const Case& c : cases) {
    DataParcel suffixes;
    suffixes.append(DataItem(9UL));
    ParseTree* optional = handle;
    EXPECT_EQ(handle->FindChild(c.text, suffixes, optional), c.found) << c.text;
    EXPECT_EQ(optional, c.optional) << c.text;
    EXPECT_EQ(Suffixes(suffixes), c.suffixes) << c.text;
  }
}

TEST_F(TreeTest, FindFunctionCompletesAHeaderThroughOptionalKeywords) {
  ParseTree* measure = new ParseTree(handle, "MEASure", 0, 0);
  ParseTree* plain = new ParseTree(measure, "PLAin", 0, 0);
  // SCALar and VOLTage may both be left out and PLAin may not, so a search from measure can only
  // be completed through these two.
  ParseTree* scalar = new ParseTree(measure, "SCALar", 1, 0);
  ParseTree* voltage = new ParseTree(scalar, "VOLTage", 1, 0);
  plain->Bind(0, App(0), 1, 2, 3);
  voltage->Bind(1, App(1), 4, 5, 6);
  measure->Bind(0, App(2), 7, 8, 9);

  int op = -1, sub = -1, mask = -1;
  ParseTree* end = nullptr;
  EXPECT_EQ(measure->FindFunction(1, op, sub, mask, end), App(1));
  EXPECT_EQ(end, voltage);
  EXPECT_EQ(op, 4);
  EXPECT_EQ(sub, 5);
  EXPECT_EQ(mask, 6);
  // measure has a binding of its own for flag 0, so the search stops there instead of going down
  // to voltage.
  EXPECT_EQ(measure->FindFunction(0, op, sub, mask, end), App(2));
  EXPECT_EQ(end, measure);
  EXPECT_EQ(op, 7);

  // The call before left 7 in op. PLAin is bound for flag 0 alone and has no children, so asking
  // for flag 1 must miss.
  op = -1;
  EXPECT_EQ(plain->FindFunction(1, op, sub, mask, end), nullptr);
  EXPECT_EQ(op, -1);  // outputs untouched on a miss
}

TEST_F(TreeTest, OpcodeIndexKeepsTheFirstNodeOfEqualBindings) {
  ParseTree* first = new ParseTree(handle, "FIRSt", 0, 0);
  ParseTree* second = new ParseTree(handle, "SECond", 0, 0);
  first->Bind(1, App(0), 40, 1, 0);
  // Same flag, application, op code and sub code as first, so the existing entry stays. The
  // binding for flag 0 below is another key and is entered.
  second->Bind(1, App(0), 40, 1, 0);
  second->Bind(0, App(0), 40, 1, 0);
  EXPECT_EQ(FindOpcodeNode(1, App(0), 40, 1), first);
  EXPECT_EQ(FindOpcodeNode(0, App(0), 40, 1), second);
  EXPECT_EQ(FindOpcodeNode(1, App(1), 40, 1), nullptr);  // other application

  // Deleting the second node leaves the first one's entry.
  ParseTree::DeleteNode(second);
  EXPECT_EQ(FindOpcodeNode(1, App(0), 40, 1), first);
  EXPECT_EQ(FindOpcodeNode(0, App(0), 40, 1), nullptr);

  // Rebinding moves the node's entry; negative codes never enter the index.
  first->Bind(1, App(0), 41, 1, 0);
  EXPECT_EQ(FindOpcodeNode(1, App(0), 40, 1), nullptr);
  EXPECT_EQ(FindOpcodeNode(1, App(0), 41, 1), first);
  first->Bind(1, App(0), -1, -1, 0);
  EXPECT_EQ(FindOpcodeNode(1, App(0), 41, 1), nullptr);

  // The codes 40 and 1 are free by now, because first was rebound and second is gone, so a later
  // node can take them.
  ParseTree::DeleteNode(first);
  ParseTree* later = new ParseTree(handle, "LATer", 0, 0);
  later->Bind(1, App(0), 40, 1, 0);
  EXPECT_EQ(FindOpcodeNode(1, App(0), 40, 1), later);
}

TEST_F(TreeTest, BindingWithoutApplicationIsNotIndexed) {
  ParseTree* node = new ParseTree(handle, "NODE", 0, 0);
  node->Bind(0, nullptr, 50, 0, 0);
  EXPECT_EQ(FindOpcodeNode(0, nullptr, 50, 0), nullptr);
  // Deletion has to cope with a binding that never got an index entry.
  ParseTree::DeleteNode(node);
  EXPECT_EQ(FindOpcodeNode(0, nullptr, 50, 0), nullptr);
}

TEST_F(TreeTest, DeletingAnAliasedHandleKeepsTheSharedTreeUnderTheAlias) {
  ParseTree* system = new ParseTree(handle, "SYSTem", 0, 0);
  new ParseTree(system, "ERRor", 0, 0);
  system->Bind(0, App(0), 60, 0, 0);
  // The alias becomes the next sibling of handle and shares its child list instead of copying it.
  ParseTree* alias = ParseTree::NewAlias(handle, "ALIAS");
  EXPECT_EQ(handle->NextSibling(), alias);
  EXPECT_EQ(alias->FirstChild(), handle->FirstChild());

  DataParcel suffixes;
  ParseTree* optional = nullptr;
  EXPECT_EQ(root->FindChild("ALIAS", suffixes, optional), alias);
  ParseTree::DeleteNode(handle);
  handle = nullptr;
  EXPECT_EQ(root->FindChild("HAND", suffixes, optional), nullptr);
  ASSERT_EQ(alias->FindChild("SYST", suffixes, optional), system);
  EXPECT_EQ(system->Parent(), alias);
  EXPECT_NE(system->FindChild("ERR", suffixes, optional), nullptr);
  EXPECT_EQ(FindOpcodeNode(0, App(0), 60, 0), system);
  // The alias is the last holder of the children by now, so deleting it also removes system and
  // its index entry.
  ParseTree::DeleteNode(alias);
  EXPECT_EQ(FindOpcodeNode(0, App(0), 60, 0), nullptr);
}

TEST_F(TreeTest, DeletingAnAliasKeepsTheChildrenOfTheHandle) {
  ParseTree* system = new ParseTree(handle, "SYSTem", 0, 0);
  ParseTree* alias = ParseTree::NewAlias(handle, "ALIAS");
  ParseTree::DeleteNode(alias);
  DataParcel suffixes;
  ParseTree* optional = nullptr;
  EXPECT_EQ(handle->FindChild("SYST", suffixes, optional), system);
  EXPECT_EQ(system->Parent(), handle);
}

TEST_F(TreeTest, DeletingTheFirstSharedChildUpdatesTheAlias) {
  ParseTree* first = new ParseTree(handle, "FIRSt", 0, 0);
  ParseTree* second = new ParseTree(handle, "SECond", 0, 0);
  ParseTree* alias = ParseTree::NewAlias(handle, "ALIAS");
  ParseTree::DeleteNode(first);
  // The alias must move on to second, or a search through it would start at a freed node.
  EXPECT_EQ(alias->FirstChild(), second);
  DataParcel suffixes;
  ParseTree* optional = nullptr;
  EXPECT_EQ(alias->FindChild("FIRS", suffixes, optional), nullptr);
  EXPECT_EQ(alias->FindChild("SEC", suffixes, optional), second);
}

TEST_F(TreeTest, SiblingsOfTheSameNameAreDeletedOneByOne) {
  AddChildren(handle, 12);
  ParseTree* twin = new ParseTree(handle, "SYSTem", 0, 0);
  DataParcel suffixes;
  ParseTree* optional = nullptr;
  // Either of the two equal names may be hit, so the test accepts both and works out which one is
  // left.
  ParseTree* found = handle->FindChild("SYST", suffixes, optional);
  ASSERT_NE(found, nullptr);
  // Must be read before the deletion, and relies on AddChildren having added its SYSTem as the
  // first child.
  ParseTree* other = found == twin ? handle->FirstChildNode() : twin;
  ParseTree::DeleteNode(found);
  EXPECT_EQ(handle->ChildCount(), 12u);
  EXPECT_EQ(handle->FindChild("SYSTEM", suffixes, optional), other);
}
