// parserapplication.h - base of every command interpreter that owns a command tree in the parser
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
class ParserClass;
struct CommandTreeTables;

// A command interpreter: it registers its handles with the parser, builds
// its command tree by replaying generated tables, and executes the op codes
// that the tree binds when the parser calls its operations. The numbers the
// operations return are merged into the message result: 0 success, 1 errors
// were added to the client's error list, negative a client error code.
//
//   class Meta : public ParserApplication { ... };
//   parser.RegisterApplicationHandle(0, "VYR", &meta, 0, conditions);
//   parser.SetRefNode(":VYR", conditions);
//   meta.Build(conditions);   // calls MakeDbgen2ParseTree(meta_tables, conditions)
class ParserApplication {
public:
  explicit ParserApplication(ParserClass* parser) : parser_(parser) {}
  virtual ~ParserApplication() = default;
  ParserApplication(const ParserApplication&) = delete;
  ParserApplication& operator=(const ParserApplication&) = delete;

  virtual void ClientDied(int client, const Dstring& handle) = 0;
  // The conditions of a failed program message, for the client's error list.
  virtual void AppendErrors(int client, ConditionList& conditions) = 0;
  virtual ConditionList* ClientErrors(int client) = 0;
  virtual unsigned long GetAppData() = 0;
  virtual void SetAppData(unsigned long data) = 0;
  virtual int BeginTransaction(int client) = 0;
  virtual int CompleteTransaction(int client, const Dstring& handleName) = 0;
  virtual void AbortTransaction(int client) = 0;
  // suffixValues: item 0 the message's handle name, then one unsigned value
  // per suffix-taking keyword of the header in path order. arguments: the
  // converted parameters, empty when there were none.
  virtual int Set(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
                  DataParcel& arguments) = 0;
  virtual int Query(int client, int flag, int opcode, int subcode, int mask,
                    DataParcel& suffixValues, DataParcel& arguments, DataParcel& output) = 0;
  virtual int CallVC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                     Dstring& text) = 0;
  virtual int CallRC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                     Dstring& text) = 0;
  virtual int CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                     Dstring& text) = 0;
  // Ignores the function and returns 0.
  virtual int RegisterCallBackFct(ExState (*function)(unsigned long, DataParcel&, ConditionList&));
  // Releases what the application holds for the handle and unregisters it.
  virtual int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) = 0;
  // Releases what the application holds for the handle, leaving it registered.
  virtual void ForgetHandle(int client, const Dstring& handle) = 0;
  virtual void ReleaseLock(const Dstring& name) = 0;

  ParserClass* GetParser() const { return parser_; }

protected:
  // Replays a generated command-tree table into the parser at its current
  // reference node: one byte per step in operations (1 set reference node,
  // 2 add node, 3 set function, 4 add input format, 5 add output format, 0
  // ends), each other array read from its start with its own cursor. Stops
  // at the first step whose state reaches 2 and returns the worst state.
  ExState MakeDbgen2ParseTree(const char* operations, const char* const* names,
                              const char* nodeFlags, const char* functionTypes, const int* opCodes,
                              const int* masks, const char* parameterTypes,
                              const char* inputFormats, const char* outputFormats,
                              const char* dataTypes, ConditionList& conditions);
  ExState MakeDbgen2ParseTree(const CommandTreeTables& tables, ConditionList& conditions);

private:
  ParserClass* const parser_;
};
