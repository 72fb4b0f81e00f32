// recordingapplication.cpp - test helper: records the parser's calls and answers queries
#include "recordingapplication.h"

#include <cstdio>
#include <utility>

#include "conditiontokens.h"
#include "parcelformat.h"
#include "parser/parserclass.h"
#include "test_language.h"

namespace {

// Turns calls from the parser into lines of text that tests can compare, and plays a simple
// instrument behind them. Set keeps its arguments under op code, sub code and suffix values; Query
// looks there first and then among the prepared answers. Both record the call first, then touch
// the stored data, then run the action for the op code and fetch its result last. These steps take
// the mutex one after the other and never nested, so an action may call back into the same object.
std::string Join(const std::vector<std::string>& words) {
  std::string text;
  // The comma depends on the text so far, not on the position, so empty words at the start leave
  // no separator.
  for (const std::string& word : words) text += (text.empty() ? "" : ",") + word;
  return text;
}

// "c7 f0 3.1": client, flag, op code and sub code.
std::string Call(int client, int flag, int opCode, int subCode) {
  // Four 32-bit numbers of up to 11 characters, five fixed characters and the end mark need 50
  // bytes.
  char call[64];
  std::snprintf(call, sizeof call, "c%d f%d %d.%d", client, flag, opCode, subCode);
  return call;
}

}  // namespace

RecordingApplication::RecordingApplication(ParserClass* parser, std::string name)
    : ParserApplication(parser), name_(std::move(name)) {}

ExState RecordingApplication::Build(ConditionList& conditions) {
  return MakeDbgen2ParseTree(test_language, conditions);
}

std::vector<std::string> RecordingApplication::TakeEvents() {
  std::lock_guard<std::mutex> guard(mutex_);
  // Fetching and emptying under one lock keeps a line from another thread from being lost or
  // handed out twice.
  return std::exchange(events_, {});
}

std::vector<std::string> RecordingApplication::ErrorTokens(int client) {
  std::lock_guard<std::mutex> guard(mutex_);
  // A client without errors so far gets an empty list here, so asking for it is no failure.
  return Tokens(errors_[client]);
}

void RecordingApplication::Answer(int opCode, int subCode, const DataParcel& output) {
  std::lock_guard<std::mutex> guard(mutex_);
  // The key has no suffix values, so one answer serves a query with any suffix. A second call for
  // the same codes replaces the first.
  answers_[{opCode, subCode}] = output;
}

void RecordingApplication::Returns(int opCode, int result) {
  std::lock_guard<std::mutex> guard(mutex_);
  results_[opCode] = result;
}

void RecordingApplication::During(int opCode, std::function<void(int)> action) {
  std::lock_guard<std::mutex> guard(mutex_);
  actions_[opCode] = std::move(action);
}

void RecordingApplication::Record(const std::string& line) {
  std::lock_guard<std::mutex> guard(mutex_);
  events_.push_back(name_ + " " + line);
}

int RecordingApplication::ResultOf(int opCode) {
  std::lock_guard<std::mutex> guard(mutex_);
  const auto result = results_.find(opCode);
  // Op codes without a prepared result report 0.
  return result == results_.end() ? 0 : result->second;
}

void RecordingApplication::RunAction(int opCode, int client) {
  // The action is copied under the lock and run after its release. It may record lines or change
  // answers, which would lock the non-recursive mutex a second time if it ran inside.
  std::function<void(int)> action;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    const auto found = actions_.find(opCode);
    if (found != actions_.end()) action = found->second;
  }
  if (action) action(client);
}

void RecordingApplication::ClientDied(int client, const Dstring& handle) {
  Record("Died c" + std::to_string(client) + " " + handle.c_str());
}

void RecordingApplication::AppendErrors(int client, ConditionList& conditions) {
  // Record takes the mutex itself, so it has to be finished before the guard below is set up.
  Record("Errors c" + std::to_string(client) + " " + Join(Tokens(conditions)));
  std::lock_guard<std::mutex> guard(mutex_);
  errors_[client].append(conditions);
}

ConditionList* RecordingApplication::ClientErrors(int client) {
  std::lock_guard<std::mutex> guard(mutex_);
  // Elements of a std::map keep their address when others are added, so the pointer stays valid as
  // further clients appear.
  return &errors_[client];
}

unsigned long RecordingApplication::GetAppData() { return appData_; }

void RecordingApplication::SetAppData(unsigned long data) { appData_ = data; }

int RecordingApplication::BeginTransaction(int client) {
  Record("Begin c" + std::to_string(client));
  return 0;
}

int RecordingApplication::CompleteTransaction(int client, const Dstring& handleName) {
  Record("Complete c" + std::to_string(client) + " " + handleName.c_str());
  return 0;
}

void RecordingApplication::AbortTransaction(int client) {
  Record("Abort c" + std::to_string(client));
}

int RecordingApplication::Set(int client, int flag, int opcode, int subcode, int mask,
                              DataParcel& suffixValues, DataParcel& arguments) {
  // Serves both the recorded line and the key, so a query finds the value only with identically
  // described suffix values.
  const std::string suffixes = Describe(suffixValues);
  Record("Set " + Call(client, flag, opcode, subcode) + " m" + std::to_string(mask) + " [" +
         suffixes + "] (" + Describe(arguments) + ")");
  {
    // Kept as a query's answer: without the format letters of the arguments.
    std::lock_guard<std::mutex> guard(mutex_);
    DataParcel& kept = stored_[{opcode, subcode, suffixes}];
    kept = arguments;
    // Changes the stored copy alone; the caller's arguments keep their tag. Without arguments
    // there is no first item to touch.
    if (kept.length() > 0) kept[0].ClearTag();
  }
  // Runs after the value is stored, so an action that queries the same codes already sees it.
  RunAction(opcode, client);
  // Looked up after the action, which may therefore still change the result through Returns.
  return ResultOf(opcode);
}

int RecordingApplication::Query(int client, int flag, int opcode, int subcode, int mask,
                                DataParcel& suffixValues, DataParcel& arguments,
                                DataParcel& output) {
  const std::string suffixes = Describe(suffixValues);
  Record("Query " + Call(client, flag, opcode, subcode) + " m" + std::to_string(mask) + " [" +
         suffixes + "] (" + Describe(arguments) + ")");
  {
    std::lock_guard<std::mutex> guard(mutex_);
    const auto stored = stored_.find({opcode, subcode, suffixes});
    const auto answer = answers_.find({opcode, subcode});
    // A value from an earlier Set wins over a prepared answer. With neither, output stays as the
    // caller passed it.
    if (stored != stored_.end()) {
      output = stored->second;
    } else if (answer != answers_.end()) {
      output = answer->second;
    }
  }
  RunAction(opcode, client);
  return ResultOf(opcode);
}

int RecordingApplication::CallMode(const char* mode, int client, int flag, int opcode, int subcode,
                                   DataParcel& suffixValues, Dstring& text) {
  Record(std::string(mode) + " " + Call(client, flag, opcode, subcode) + " [" +
         Describe(suffixValues) + "]");
  // For mode VC, op code 3 and sub code 1 the text is "VC 3.1".
  text = (std::string(mode) + " " + std::to_string(opcode) + "." + std::to_string(subcode)).c_str();
  return 0;
}

int RecordingApplication::CallVC(int client, int flag, int opcode, int subcode,
                                 DataParcel& suffixValues, Dstring& text) {
  return CallMode("VC", client, flag, opcode, subcode, suffixValues, text);
}

int RecordingApplication::CallRC(int client, int flag, int opcode, int subcode,
                                 DataParcel& suffixValues, Dstring& text) {
  return CallMode("RC", client, flag, opcode, subcode, suffixValues, text);
}

int RecordingApplication::CallSR(int client, int flag, int opcode, int subcode,
                                 DataParcel& suffixValues, Dstring& text) {
  return CallMode("SR", client, flag, opcode, subcode, suffixValues, text);
}

int RecordingApplication::ReleaseHandle(int client, const Dstring& handle,
                                        ConditionList& conditions) {
  // Recorded before the parser is called, so this line comes ahead of whatever unregistering the
  // handle records.
  Record("Release c" + std::to_string(client) + " " + handle.c_str());
  return GetParser()->UnregisterApplicationHandle(client, handle, conditions);
}

void RecordingApplication::ForgetHandle(int client, const Dstring& handle) {
  Record("Forget c" + std::to_string(client) + " " + handle.c_str());
}

void RecordingApplication::ReleaseLock(const Dstring& name) {
  Record(std::string("ReleaseLock ") + name.c_str());
}
