// scriptedapplication.h - test helper: an application that records how a measurement calls it
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parser/parserapplication.h"

// An application under its own handle whose tree binds one command per given text (":a:b?"
// a query, else a set; words after a blank are the enumeration of the set's parameter or the
// query's answer), with op code 100 + the text's index. It records every call as
// "Set 104 [SCR]", "Query 105 [SCR,1,2]", "Begin", "Complete SCR", answers queries with the
// op code, and returns the scripted state of an op code (0 by default), appending the
// condition "MEAS_PASS_FAIL_UNKNOWN" to the client's queue when that state is positive.
class ScriptedApplication : public ParserApplication {
public:
  ScriptedApplication(ParserClass* parser, const char* handle,
                      const std::vector<std::string>& texts);
  ~ScriptedApplication() override;

  std::vector<std::string> TakeCalls();
  void Script(int opCode, int state) { states_[opCode] = state; }
  // The value a query of the op code answers (an enumeration index for a query with words).
  void Answer(int opCode, unsigned long value) {
    std::lock_guard<std::mutex> hold(lock_);
    answers_[opCode] = value;
  }
  // The whole answer of a query of the op code, in place of the single value.
  void AnswerParcel(int opCode, const DataParcel& items);
  // The value a query of the op code answers for these suffixes only ("[SCR,1,3]").
  void AnswerFor(int opCode, const std::string& suffixes, unsigned long value) {
    std::lock_guard<std::mutex> hold(lock_);
    suffixAnswers_[{opCode, suffixes}] = value;
  }
  // The op code bound to a text of the constructor.
  int OpCodeOf(const std::string& text) const;
  int lastFlag = 0;

  void ClientDied(int, const Dstring&) override {}
  void AppendErrors(int, ConditionList&) override {}
  ConditionList* ClientErrors(int client) override { return &errors_[client]; }
  unsigned long GetAppData() override { return appData_; }
  void SetAppData(unsigned long data) override { appData_ = data; }
  int BeginTransaction(int client) override;
  int CompleteTransaction(int client, const Dstring& handleName) override;
  void AbortTransaction(int) override {}
  int Set(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
          DataParcel& arguments) override;
  int Query(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
            DataParcel& arguments, DataParcel& output) override;
  int CallVC(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int CallRC(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int CallSR(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int ReleaseHandle(int, const Dstring&, ConditionList&) override { return 0; }
  void ForgetHandle(int, const Dstring&) override {}
  void ReleaseLock(const Dstring&) override {}

private:
  int Record(int client, const std::string& call, int opcode);

  std::string handle_;
  std::vector<std::string> texts_;
  std::map<int, int> states_;
  std::map<int, unsigned long> answers_;
  std::map<int, DataParcel> parcels_;
  std::map<std::pair<int, std::string>, unsigned long> suffixAnswers_;
  std::map<int, ConditionList> errors_;
  std::vector<std::string> calls_;
  std::mutex lock_;
  unsigned long appData_ = 0;
};

// Every command text of the parallel tester's measurement access, once each; with the
// generator's continuous run switch, which runs start and stop the systems with.
std::vector<std::string> ParallelAccessTexts();
std::vector<std::string> ParallelRunTexts();
// Every command text of the serial tester's measurement access, once each.
std::vector<std::string> SerialTesterTexts();
