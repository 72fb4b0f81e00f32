// retire_test.cpp - nodes taken out of the command tree before they are freed
#include <gtest/gtest.h>

#include "basetypes/dataparcel.h"
#include "parser/opcodeindex.h"
#include "parser/parsetree.h"

namespace {

// Applications are only compared by address here.
ParserApplication* App() {
  static char slot;
  return reinterpret_cast<ParserApplication*>(&slot);
}

class RetireTest : public ::testing::Test {
protected:
  ~RetireTest() override { ParseTree::DeleteNode(root); }

  ParseTree* Find(ParseTree* node, const char* keyword) {
    DataParcel suffixes;
    ParseTree* optional = nullptr;
    return node->FindChild(keyword, suffixes, optional);
  }

  ParseTree* root = new ParseTree();
  ParseTree* handle = new ParseTree(root, "HAND", 0, 0);
};

TEST_F(RetireTest, NodeLeavesTreeAndIndexesButKeepsItsSubtree) {
  ParseTree* system = new ParseTree(handle, "SYSTem", 0, 0);
  ParseTree* error = new ParseTree(system, "ERRor", 0, 0);
  error->Bind(1, App(), 2, 1, 0);
  ParseTree::Retire(system);
  EXPECT_EQ(Find(handle, "SYST"), nullptr);
  EXPECT_EQ(handle->FirstChildNode(), nullptr);
  EXPECT_EQ(system->ParentNode(), nullptr);
  EXPECT_EQ(FindOpcodeNode(1, App(), 2, 1), nullptr);
  EXPECT_EQ(Find(system, "ERR"), error);  // still whole for a command running on it

  // A new node may take the same codes; freeing the retired one leaves its entry.
  ParseTree* again = new ParseTree(new ParseTree(handle, "SYSTem", 0, 0), "ERRor", 0, 0);
  again->Bind(1, App(), 2, 1, 0);
  ParseTree::DeleteNode(system);
  EXPECT_EQ(FindOpcodeNode(1, App(), 2, 1), again);
}

TEST_F(RetireTest, ChildrenSharedWithAnAliasStayWithTheAlias) {
  ParseTree* child = new ParseTree(handle, "DATA", 0, 0);
  child->Bind(0, App(), 6, 1, 0);
  ParseTree* alias = ParseTree::NewAlias(handle, "ALIAS");
  ParseTree::Retire(handle);
  EXPECT_EQ(root->FirstChildNode(), alias);
  EXPECT_EQ(Find(alias, "DATA"), child);
  EXPECT_EQ(child->ParentNode(), alias);
  EXPECT_EQ(handle->FirstChildNode(), nullptr);
  EXPECT_EQ(FindOpcodeNode(0, App(), 6, 1), child);
  ParseTree::DeleteNode(handle);
  EXPECT_EQ(Find(alias, "DATA"), child);
}

}  // namespace
