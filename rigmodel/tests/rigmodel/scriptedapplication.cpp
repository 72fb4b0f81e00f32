// scriptedapplication.cpp - the recording application of the measurement system-access tests
#include "scriptedapplication.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "commandpath.h"
#include "measurements/manager/dralvexapplicationaccess.h"
#include "measurements/manager/lumivaneapplicationaccess.h"
#include "parser/parserclass.h"

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Shortest(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string ParcelText(DataParcel& parcel) {
  std::string text = "[";
  for (unsigned long i = 0; i < parcel.length(); ++i) {
    if (i > 0) text += ",";
    const DataItem& item = parcel[i];
    if (item.ValueType() == DIstringT) text += item.s().c_str();
    else if (item.ValueType() == DIfloatT) text += std::to_string(item.f());
    else if (item.ValueType() == DIdoubleT) text += Shortest(item.d());
    else text += std::to_string(item.u());
  }
  return text + "]";
}

}  // namespace

ScriptedApplication::ScriptedApplication(ParserClass* parser, const char* handle,
                                         const std::vector<std::string>& texts)
    : ParserApplication(parser), handle_(handle), texts_(texts) {
  ConditionList c;
  parser->RegisterApplicationHandle(0, handle, this, 0, c);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // "header words": the enumeration words of the set's parameter or the query's answer.
    const std::size_t blank = texts[i].find(' ');
    const std::string words = blank == std::string::npos ? "" : texts[i].substr(blank + 1);
    std::string text = Upper(texts[i].substr(0, blank));
    const bool query = !text.empty() && text.back() == '?';
    if (query) text.pop_back();
    AddCommandPath(*parser, ":" + handle_, text, [](const std::string&, const std::string&) { return false; });
    parser->SetFunction(query ? ParserClass::QUERY_FUNCTION : ParserClass::COMMAND_FUNCTION, this,
                        100 + static_cast<int>(i), 0, 0, c);
    if (query)
      parser->AddOutputFormat(ParserClass::QUERY_PARAMETER,
                              words.empty() ? ParserClass::OUT_NR1 : ParserClass::OUT_CHARACTER,
                              words.empty() ? nullptr : words.c_str(), c);
    else if (!words.empty())
      parser->AddInputFormat(ParserClass::COMMAND_PARAMETER, ParserClass::IN_CHARACTER,
                             words.c_str(), ParserClass::DT_UINT32, c);
  }
}

ScriptedApplication::~ScriptedApplication() {
  ConditionList c;
  GetParser()->UnregisterApplicationHandle(0, handle_.c_str(), c);
}

int ScriptedApplication::OpCodeOf(const std::string& text) const {
  for (std::size_t i = 0; i < texts_.size(); ++i)
    if (texts_[i].substr(0, texts_[i].find(' ')) == text) return 100 + static_cast<int>(i);
  return -1;
}

std::vector<std::string> ScriptedApplication::TakeCalls() {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<std::string> calls;
  calls.swap(calls_);
  return calls;
}

int ScriptedApplication::Record(int client, const std::string& call, int opcode) {
  std::lock_guard<std::mutex> hold(lock_);
  calls_.push_back(call);
  const auto found = states_.find(opcode);
  const int state = found == states_.end() ? 0 : found->second;
  if (state > 0) {
    ConditionListLoader loader(errors_[client]);
    loader.ConditionToken("MEAS_PASS_FAIL_UNKNOWN");
    loader.ConditionDone();
  }
  return state;
}

int ScriptedApplication::BeginTransaction(int client) { return Record(client, "Begin", -1); }

int ScriptedApplication::CompleteTransaction(int client, const Dstring& handleName) {
  return Record(client, std::string("Complete ") + handleName.c_str(), -2);
}

int ScriptedApplication::Set(int client, int flag, int opcode, int, int,
                             DataParcel& suffixValues, DataParcel& arguments) {
  lastFlag = flag;
  return Record(client,
                "Set " + std::to_string(opcode) + " " + ParcelText(suffixValues) +
                    (arguments.length() ? " " + ParcelText(arguments) : ""),
                opcode);
}

void ScriptedApplication::AnswerParcel(int opCode, const DataParcel& items) {
  std::lock_guard<std::mutex> hold(lock_);
  parcels_[opCode] = items;
}

int ScriptedApplication::Query(int client, int flag, int opcode, int, int,
                               DataParcel& suffixValues, DataParcel&, DataParcel& output) {
  lastFlag = flag;
  {
    std::lock_guard<std::mutex> hold(lock_);
    const auto parcel = parcels_.find(opcode);
    const auto answer = answers_.find(opcode);
    const auto forSuffixes = suffixAnswers_.find({opcode, ParcelText(suffixValues)});
    if (forSuffixes != suffixAnswers_.end())
      output.append(DataItem(static_cast<unsigned long>(forSuffixes->second)));
    else if (parcel != parcels_.end())
      for (unsigned long k = 0; k < parcel->second.length(); ++k) output.append(parcel->second[k]);
    else
      output.append(answer == answers_.end()
                        ? DataItem(static_cast<long>(opcode))
                        : DataItem(static_cast<unsigned long>(answer->second)));
  }
  return Record(client, "Query " + std::to_string(opcode) + " " + ParcelText(suffixValues),
                opcode);
}

std::vector<std::string> ParallelAccessTexts() {
  using D = DralvexApplicationAccess;
  std::vector<std::string> texts;
  auto add = [&](const std::string& text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  };
  for (int i = 0; i < D::SetCount; ++i) add(D::SetText(static_cast<D::SetCommand>(i)));
  for (int i = 0; i < D::QueryCount; ++i) add(D::QueryText(static_cast<D::Query>(i)));
  return texts;
}

std::vector<std::string> ParallelRunTexts() {
  std::vector<std::string> texts = ParallelAccessTexts();
  texts.push_back(":sgen:glob:init:cont OFF ON");
  return texts;
}

std::vector<std::string> SerialTesterTexts() {
  using L = LumivaneApplicationAccess;
  std::vector<std::string> texts;
  for (int i = 0; i < L::CommandCount; ++i) {
    const std::string text = L::Text(static_cast<L::Command>(i));
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  }
  return texts;
}
