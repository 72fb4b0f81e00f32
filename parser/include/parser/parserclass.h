// parserclass.h - the SCPI parser object and the format codes of command-tree tables
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
class DstringList;
class ParserApplication;
class ParseTree;
class ProgramMessage;
class RetiredNodes;

// The parser that owns the command trees of all applications. The owner
// creates one and shares it between its applications: each registers its
// handles as top-level nodes and replays its command-tree tables below them;
// clients then run program messages against those trees.
//
//   ParserClass parser;
//   parser.RegisterApplicationHandle(0, "VYR", &meta, 0, conditions);
//   parser.SetRefNode(":VYR", conditions);
//   meta.BuildTree(conditions);               // MakeDbgen2ParseTree
//   Dstring answer;
//   int result = parser.Call(client, "VYR:SYST:ERR?", answer);
//
// Commands of different threads run side by side. Registering, removing and
// building take the trees exclusively for the length of one operation, so
// that a handle may be created or released by a command while other
// clients' commands run; the steps of one build (reference node, replay) are
// the caller's to keep together. Every failure is a condition in the
// caller's list and a state of 2; nothing is thrown.
//
// The format codes below are shared by every command-tree table: which
// program data a parameter accepts, what it is converted to, and how an
// answer value is written.
class ParserClass {
public:
  // Kind of program data a parameter alternative accepts.
  enum InFormat : int {
    IN_OPTIONAL = 0,  // the parameter may be left out; no data type
    IN_DECIMAL = 1,
    IN_STRING = 2,
    IN_CHARACTER = 3,  // character data, usually an enumeration word
    IN_BLOCK = 4,      // arbitrary block, or a string of hexadecimal digits
    IN_NON_DECIMAL = 5,
    IN_EXPRESSION = 6
  };

  // Type of a converted parameter in the argument parcel.
  enum DataType : int {
    DT_INT32 = 1,
    DT_UINT32 = 2,  // also the word index of character data
    DT_FLOAT = 3,
    DT_DOUBLE = 4,
    DT_STRING = 5,
    DT_BINARY = 6,
    DT_EXPRESSION = 7  // the parenthesised text as it stands
  };

  // Response format of an answer value.
  enum OutFormat : int {
    OUT_NR1 = 1,
    OUT_NR3 = 2,
    OUT_CHARACTER = 3,
    OUT_DEFINITE_BLOCK = 4,
    OUT_INDEFINITE_BLOCK = 5,  // ends the output of the message
    OUT_ARBITRARY_ASCII = 6,   // ends the output of the message
    OUT_QUOTED_STRING = 7,
    OUT_UNQUOTED_STRING = 8,
    OUT_HEX_STRING = 9,
    OUT_REPEAT = 10  // no value: the levels after it repeat until the answer ends
  };

  // Where a format being added goes in a node's lists.
  enum ParameterType : int {
    COMMAND_PARAMETER = 0,    // next command parameter; output: alternative
    COMMAND_ALTERNATIVE = 1,  // alternative of the current command parameter
    QUERY_PARAMETER = 2,      // next query parameter; output: next response value
    QUERY_ALTERNATIVE = 3     // alternative of the current query parameter
  };

  // Which binding of a node SetFunction sets: 0 the command (set), any other
  // value the query.
  enum FunctionType : int { COMMAND_FUNCTION = 0, QUERY_FUNCTION = 1 };

  // Whether ListTreeZarv gives the root and the handle nodes lines of their own.
  enum ShowHandleNode : int {
    HIDE_HANDLE_NODES = 0,  // as every value but 1 and 2
    SHOW_HANDLE_NODES = 1,
    SHOW_NAMED_HANDLE_NODES = 2  // those that are not optional
  };

  ParserClass();
  ~ParserClass();
  ParserClass(const ParserClass&) = delete;
  ParserClass& operator=(const ParserClass&) = delete;

  // Tree building, relative to the reference node. A path is keywords
  // separated by ':' (upper case, short or long form); a leading ':' or an
  // empty path starts at the root, ".." alone is the parent.
  ExState SetRefNode(const char* path, ConditionList& conditions);
  // Appends a child to the reference node; the reference node stays.
  ExState AddNode(const char* mnemonic, int optional, int suffix, ConditionList& conditions);
  ExState SetFunction(FunctionType type, ParserApplication* application, int opcode, int subcode,
                      int mask, ConditionList& conditions);
  // mnemonics: the enumeration words of character data ("FALSe TRUE"), or null.
  ExState AddInputFormat(ParameterType type, InFormat format, const char* mnemonics,
                         DataType dataType, ConditionList& conditions);
  ExState AddOutputFormat(ParameterType type, OutFormat format, const char* mnemonics,
                          ConditionList& conditions);
  // Removes the node at path with everything below it; the reference node
  // is cleared whether or not the path was found. The root itself is kept
  // and only emptied.
  ExState RemoveLanguageTree(const char* path, ConditionList& conditions);
  // Non-zero when the path names a node; reports nothing.
  int Exists(const char* path);

  // Handles: the top-level nodes through which clients reach applications.
  // Owner 0 lets every client use a handle, any other owner only that client.
  ExState RegisterApplicationHandle(int client, const Dstring& handle,
                                    ParserApplication* application, int flag,
                                    ConditionList& conditions);
  // A second name for an existing handle, sharing its command tree.
  ExState RegisterAlterApplicationHandle(int client, const Dstring& existing, const Dstring& alias,
                                         ConditionList& conditions);
  ExState UnregisterApplicationHandle(int client, const Dstring& handle, ConditionList& conditions);
  // Tells the applications that a client has gone; they release its handles.
  void ClientDied(int client);

  // Runs one program message for client on the calling thread and returns
  // 0 on success, 1 when errors went to an application's error list, -1 when
  // no application could take them, -2 when the message named a second
  // handle, -21 when it used another client's handle, or what applications
  // returned. The response is replaced.
  int Call(int client, const Dstring& message, Dstring& response);
  // The same from inside a running message of this thread; flag reaches
  // every application operation (Call passes 0).
  int RecallCall(int client, int flag, const Dstring& message, Dstring& response);
  // Frees what the calling thread keeps for running messages.
  static void ThreadIsTerminating();

  // The binding a header text names ("H1:SYST:ERR?"), without running it;
  // suffix values of the header are appended to suffixValues. application
  // is null when the last node has no such binding.
  ExState Compile(int client, const Dstring& header, ParserApplication*& application, int& opcode,
                  int& subcode, int& mask, DataParcel& suffixValues, ConditionList& conditions);
  // The header (":SYST:ERR", without handle; ":SYST:ERR?" when query is
  // non-zero) of the node whose command or query binds opcode and subcode in
  // the handle's tree, with one suffix value per suffix-taking keyword,
  // outermost first; empty when there is none.
  Dstring ConstructCommand(const Dstring& handle, int opcode, int subcode,
                           const DataParcel& suffixValues, int query);

  // One line per node and binding down to depth levels, for diagnostics.
  ExState ListTree(const char* path, int depth, DstringList& lines, ConditionList& conditions);
  // One line per visible command or query; bindings whose mask meets
  // hideMask are left out, those meeting markMask get a '*'.
  ExState ListTreeZarv(const char* path, ShowHandleNode show, int hideMask, int markMask,
                       Dstring& text, ConditionList& conditions);

private:
  friend class ProgramMessage;

  // The node a path names, from start; the caller holds the tree lock.
  ExState FindRefNode(const char* path, ParseTree* start, ParseTree*& out,
                      ConditionList& conditions) const;
  // Takes node out of the tree; frees it once no running message can reach
  // it. The caller holds the tree lock exclusively.
  void RemoveNode(ParseTree* node);
  int RunMessage(int client, int flag, const Dstring& message, Dstring& response);
  // The answer of the list call mode: the children of node with their formats.
  static void ListChildren(const ParseTree* node, Dstring& response);

  ParseTree* root_;
  ParseTree* refNode_ = nullptr;
  RetiredNodes* retired_;
};
