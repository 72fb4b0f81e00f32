// parsetree.h - node of the command tree: keyword, bindings, format lists, child search
#pragma once

#include "containers/rwcollectable.h"
#include "containers/rwsortedvector.h"
#include "parser/programmnemonic.h"
#include "parser/tree.h"

class DataParcel;
class InputFormat;
class OutputFormat;
class ParserApplication;

// One keyword of a command language. The root has no name, its children are
// the application handles, and below each handle hangs that application's
// command tree. A node may take a numeric suffix, may be optional (left out
// of a header), and may bind a command and a query to an application's op
// code and sub code.
//
//   ParseTree* root = new ParseTree();
//   ParseTree* sys = new ParseTree(handle, "SYSTem", 0, 0);
//   sys->Bind(1, app, 7, 0, 0);
//   ParseTree* hit = handle->FindChild("SYST", suffixes, optionalChild);
//   ParseTree::DeleteNode(root);
//
// Children are kept in insertion order in the child chain and sorted by name
// in the children index, which serves the binary search of nodes with many
// children. An alias node shares the child chain of the node it aliases.
// Nodes are not locked: the tree changes only while no command runs.
class ParseTree : public Tree, public RWCollectable {
public:
  // A root: no parent, empty name, no flags.
  ParseTree();
  // A node appended to parent's children.
  ParseTree(ParseTree* parent, const char* name, int optional, int suffix);
  // An alias of aliased, placed directly behind it, sharing its children.
  static ParseTree* NewAlias(ParseTree* aliased, const char* name);
  // Deletes the node with every child it does not share with an alias.
  static void DeleteNode(ParseTree* node);
  // Takes the node out of the tree as DeleteNode does (children shared with
  // an alias stay with it; the op-code entries of the node and of everything
  // below it go) but frees nothing: the node keeps its own children and
  // formats, without a parent, until DeleteNode. A command still running on
  // the node finishes safely.
  static void Retire(ParseTree* node);

  ParseTree(const ParseTree&) = delete;
  ParseTree& operator=(const ParseTree&) = delete;

  // A number that changes whenever a node enters or leaves a tree, so that
  // what a search found may be kept while the number stays. Read it under
  // the tree lock that the changes are made under.
  static unsigned long Generation();

  // Orders by upper-case name, byte by byte; equal names are equal.
  int compareTo(const RWCollectable* other) const override;
  bool isEqual(const RWCollectable* other) const override;

  ParseTree* ParentNode() const { return static_cast<ParseTree*>(Parent()); }
  ParseTree* NextNode() const { return static_cast<ParseTree*>(NextSibling()); }
  ParseTree* FirstChildNode() const { return static_cast<ParseTree*>(FirstChild()); }
  const ProgramMnemonicWithSuffix& Mnemonic() const { return mnemonic_; }
  int IsOptional() const { return optional_; }
  int TakesSuffix() const { return mnemonic_.TakesSuffix(); }
  unsigned long ChildCount() const { return children_.entries(); }

  // Stores the command (query 0) or query binding; an op code and sub code of
  // 0 or more also enter the reverse-lookup index unless an equal entry of
  // another node is there already.
  void Bind(int query, ParserApplication* application, int opCode, int subCode, int mask);
  void GetBinding(int query, ParserApplication*& application, int& opCode, int& subCode,
                  int& mask) const;

  // The child that the upper-case header keyword names, searched through
  // optional children as well; appends the suffix value of every
  // suffix-taking keyword of the path to suffixValues, and gives the optional
  // child (directly below this node) through which the hit was found.
  ParseTree* FindChild(const char* text, DataParcel& suffixValues, ParseTree*& optionalChild);
  // The binding of this node, or the first one below its optional children.
  ParserApplication* FindFunction(int query, int& opCode, int& subCode, int& mask,
                                  ParseTree*& endNode);

  // Format lists; see formatlist.h. Null when absent.
  const InputFormat* CommandParameters() const { return commandParameters_; }
  const InputFormat* QueryParameters() const { return queryParameters_; }
  const OutputFormat* ResponseFormats() const { return responseFormats_; }

  // Adds a parameter format (ParserClass::ParameterType 0 to 3); false, with
  // nothing added, for any other type.
  bool AddInputFormat(int parameterType, int format, int dataType, const char* words);
  // Adds a response format: type 2 starts the next value, any other type adds
  // an alternative to the current one.
  void AddOutputFormat(int parameterType, int format, const char* words);

private:
  ~ParseTree() override;

  static void TreeChanged();

  void DetachChildren();
  void HandOverChildren(ParseTree* sharer);
  void RemoveOwnIndexEntries();
  void RemoveIndexEntriesBelow();
  ParseTree* SharingSibling() const;
  void RemoveFromIndex(ParseTree* child);
  void ReplaceFirstChildOfSharers(ParseTree* oldFirst, ParseTree* newFirst);
  ParseTree* SearchChildren(const HeaderKeyword& keyword) const;
  ParseTree* FindKeyword(const HeaderKeyword& keyword, DataParcel& suffixValues,
                         ParseTree*& optionalChild);

  RWSortedVector children_;
  ProgramMnemonicWithSuffix mnemonic_;
  int optional_;
  ParserApplication* commandApplication_ = nullptr;
  ParserApplication* queryApplication_ = nullptr;
  int commandOpCode_ = 0;
  int queryOpCode_ = 0;
  int commandSubCode_ = 0;
  int querySubCode_ = 0;
  int queryMask_ = 0;
  int commandMask_ = 0;
  InputFormat* commandParameters_ = nullptr;
  InputFormat* queryParameters_ = nullptr;
  OutputFormat* responseFormats_ = nullptr;
};
