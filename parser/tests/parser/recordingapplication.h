// recordingapplication.h - test helper: an application that records what the parser calls
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parser/parserapplication.h"

// Writes one line per operation the parser calls, such as
// "A Set c7 f0 3.1 m0 [s:TST u:1] (i:5)" (application name, client, flag,
// op code.sub code, mask, suffix values, arguments). A set command stores its
// arguments, and a query of the same op code, sub code and suffix values
// answers them; Answer gives a query the answer it has when nothing is stored.
class RecordingApplication : public ParserApplication {
public:
  RecordingApplication(ParserClass* parser, std::string name);

  // Replays the generated test language at the parser's reference node.
  ExState Build(ConditionList& conditions);
  using ParserApplication::MakeDbgen2ParseTree;

  // The lines recorded so far, which are then forgotten.
  std::vector<std::string> TakeEvents();
  // The conditions the parser handed over for client, as catalogue tokens.
  std::vector<std::string> ErrorTokens(int client);

  void Answer(int opCode, int subCode, const DataParcel& output);
  // What set commands and queries of opCode return to the parser.
  void Returns(int opCode, int result);
  // Runs inside every set command or query of opCode, after it is recorded.
  void During(int opCode, std::function<void(int client)> action);

  void ClientDied(int client, const Dstring& handle) override;
  void AppendErrors(int client, ConditionList& conditions) override;
  ConditionList* ClientErrors(int client) override;
  unsigned long GetAppData() override;
  void SetAppData(unsigned long data) override;
  int BeginTransaction(int client) override;
  int CompleteTransaction(int client, const Dstring& handleName) override;
  void AbortTransaction(int client) override;
  int Set(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
          DataParcel& arguments) override;
  int Query(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
            DataParcel& arguments, DataParcel& output) override;
  int CallVC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallRC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) override;
  void ForgetHandle(int client, const Dstring& handle) override;
  void ReleaseLock(const Dstring& name) override;

private:
  using Key = std::tuple<int, int, std::string>;  // op code, sub code, suffix values

  void Record(const std::string& line);
  int ResultOf(int opCode);
  void RunAction(int opCode, int client);
  int CallMode(const char* mode, int client, int flag, int opcode, int subcode,
               DataParcel& suffixValues, Dstring& text);

  const std::string name_;
  std::mutex mutex_;  // commands of several threads may arrive at once
  std::vector<std::string> events_;
  std::map<Key, DataParcel> stored_;
  std::map<std::pair<int, int>, DataParcel> answers_;
  std::map<int, int> results_;
  std::map<int, std::function<void(int)>> actions_;
  std::map<int, ConditionList> errors_;
  unsigned long appData_ = 0;
};
