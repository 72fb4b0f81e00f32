// parserfixture.h - test helper: a parser with the test language built under the handle "TST"
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "parser/parserclass.h"
#include "recordingapplication.h"

// A parcel of the items, in order.
inline DataParcel Parcel(std::initializer_list<DataItem> items) {
  DataParcel parcel;
  for (const DataItem& item : items) parcel.append(item);
  return parcel;
}

// Application A owns the shared handle "TST"; Add builds further handles.
class ParserFixture : public ::testing::Test {
protected:
  static constexpr int kClient = 7;

  ParserFixture() { EXPECT_EQ(Add("TST", app, 0, 0), 0); }
  ~ParserFixture() override { ParserClass::ThreadIsTerminating(); }

  // Registers handle for application (owned by owner, optional by flag) and
  // builds the test language below it.
  ExState Add(const char* handle, RecordingApplication& application, int owner, int flag) {
    ConditionList conditions;
    ExState state = parser.RegisterApplicationHandle(owner, handle, &application, flag, conditions);
    state = std::max(state, parser.SetRefNode((std::string(":") + handle).c_str(), conditions));
    return std::max(state, application.Build(conditions));
  }

  // Runs message for client and keeps the response.
  int Run(const char* message, int client = kClient) {
    Dstring answer;
    const int result = parser.Call(client, message, answer);
    response = std::string(answer.c_str(), answer.length());
    return result;
  }

  ParserClass parser;
  RecordingApplication app{&parser, "A"};
  std::string response;
};
