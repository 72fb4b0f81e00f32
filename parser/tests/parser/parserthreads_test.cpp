// parserthreads_test.cpp - handles registered and removed while other threads run commands
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parserfixture.h"

namespace {

// Runs one message on the calling thread, as a client's worker does.
int CallOn(ParserClass& parser, int client, const char* message, std::string& response) {
  Dstring answer;
  const int result = parser.Call(client, message, answer);
  response.assign(answer.c_str(), answer.length());
  return result;
}

class ThreadTest : public ParserFixture {
protected:
  ThreadTest() {
    EXPECT_EQ(Add("TMP", other, 0, 0), 0);
    for (RecordingApplication* application : {&app, &other}) {
      application->Answer(2, 1, Parcel({DataItem(0L), DataItem(Dstring("No error"))}));
      application->Answer(2, 2, Parcel({DataItem(1.5)}));
      application->Answer(8, 11, Parcel({DataItem(11L)}));
    }
  }

  RecordingApplication other{&parser, "B"};
  ConditionList conditions;
};

TEST_F(ThreadTest, HandleRemovedByAnotherThreadWhileItsMessageRuns) {
  std::promise<void> inside;
  std::promise<void> removed;
  std::atomic<bool> first{true};
  other.During(2, [&](int) {
    if (!first.exchange(false)) return;
    inside.set_value();
    removed.get_future().wait();
  });
  std::string answer;
  int result = 99;
  std::thread client([&] {
    result = CallOn(parser, kClient, "TMP:SYST:ERR?;VERS?", answer);
    ParserClass::ThreadIsTerminating();
  });
  inside.get_future().wait();
  // The running query holds no lock: removing its handle does not wait for it.
  EXPECT_EQ(parser.UnregisterApplicationHandle(0, "TMP", conditions), 0);
  removed.set_value();
  client.join();
  // The message finishes on the nodes it had found; they go when it ends.
  EXPECT_EQ(result, 0);
  EXPECT_EQ(answer, "0,\"No error\";1.5E+0");
  EXPECT_EQ(Run("TMP:SYST:ERR?"), -1);
}

TEST_F(ThreadTest, NodesRemovedUnderARunningMessageOutliveOtherClientsMessages) {
  std::promise<void> inside;
  std::promise<void> others;
  std::atomic<bool> first{true};
  other.During(2, [&](int) {
    if (!first.exchange(false)) return;
    inside.set_value();
    others.get_future().wait();
  });
  std::string answer;
  int result = 99;
  std::thread blocked([&] {
    result = CallOn(parser, kClient, "TMP:SYST:ERR?;VERS?", answer);
    ParserClass::ThreadIsTerminating();
  });
  inside.get_future().wait();
  EXPECT_EQ(parser.UnregisterApplicationHandle(0, "TMP", conditions), 0);
  // Messages that start and end meanwhile find the removed nodes kept, and must leave them to
  // the message that can still reach them.
  std::thread meanwhile([&] {
    std::string text;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CallOn(parser, 3, "TST:RANG:KILO?", text), 0);
    EXPECT_EQ(text, "11");
    ParserClass::ThreadIsTerminating();
  });
  meanwhile.join();
  others.set_value();
  blocked.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(answer, "0,\"No error\";1.5E+0");
}

TEST_F(ThreadTest, ApplicationRemovesTheHandleOfItsOwnMessage) {
  other.During(2, [&](int client) {
    ConditionList ignored;
    parser.UnregisterApplicationHandle(client, "TMP", ignored);
  });
  EXPECT_EQ(Run("TMP:SYST:ERR?;VERS?;:TMP:SYST:VERS?"), 1);
  EXPECT_EQ(response, "0,\"No error\";1.5E+0");
  EXPECT_EQ(parser.Exists(":TMP"), 0);
}

TEST_F(ThreadTest, ApplicationRegistersAndBuildsAHandleInsideACommand) {
  // As an instrument handle is created by a query of the meta application.
  RecordingApplication created(&parser, "C");
  app.During(6, [&](int client) {
    ConditionList list;
    parser.RegisterApplicationHandle(client, "NEW", &created, 0, list);
    parser.SetRefNode(":NEW", list);
    created.Build(list);
  });
  EXPECT_EQ(Run("TST:DATA:NAME 'x'"), 0);
  EXPECT_EQ(Run("NEW:DATA:MODE RZ"), 0);
  EXPECT_EQ(created.TakeEvents(),
            (std::vector<std::string>{"C Begin c7", "C Set c7 f0 6.3 m0 [s:NEW] (u:1)",
                                      "C Complete c7 NEW"}));
  EXPECT_EQ(Run("NEW:DATA:MODE RZ", 8), -21);
}

TEST_F(ThreadTest, RegisteringAndRemovingHandlesWhileClientsRunCommands) {
  constexpr int kWorkers = 3;
  constexpr int kMessages = 200;
  constexpr int kRounds = 60;
  std::atomic<bool> done{false};
  std::vector<int> failures(kWorkers, 0);
  std::vector<std::thread> threads;
  for (int worker = 0; worker < kWorkers; ++worker) {
    threads.emplace_back([&, worker] {
      std::string answer;
      for (int i = 0; i < kMessages; ++i) {
        const int result =
            CallOn(parser, worker + 1, "TST:CGR2:MOD3:CONN4:VAL 5;VAL?;:TST:RANG:KILO?;:TST:DEL 1",
                   answer);
        if (result != 0 || answer != "5;11") {
          if (failures[worker] == 0) ADD_FAILURE() << result << " " << answer;
          ++failures[worker];
        }
      }
      ParserClass::ThreadIsTerminating();
    });
  }
  // A client on the handles that come and go: its messages either run or
  // fail cleanly.
  int unexpected = 0;
  threads.emplace_back([&] {
    std::string answer;
    while (!done) {
      for (const char* message : {"TMP:SYST:ERR?;VERS?", "ALIAS:RANG:KILO?;:ALIAS:DEL 2"}) {
        const int result = CallOn(parser, 9, message, answer);
        if (result != 0 && result != 1 && result != -1) ++unexpected;
      }
    }
    ParserClass::ThreadIsTerminating();
  });
  for (int round = 0; round < kRounds; ++round) {
    ConditionList list;
    EXPECT_EQ(parser.UnregisterApplicationHandle(0, "TMP", list), 0);
    EXPECT_EQ(Add("TMP", other, 0, 0), 0);
    EXPECT_EQ(parser.RegisterAlterApplicationHandle(0, "TMP", "ALIAS", list), 0);
    EXPECT_EQ(parser.Exists(":ALIAS:RANG:KILO"), 1);
    EXPECT_EQ(parser.UnregisterApplicationHandle(0, "ALIAS", list), 0);
    EXPECT_EQ(list.length(), 0u);
  }
  for (int worker = 0; worker < kWorkers; ++worker) threads[worker].join();
  done = true;
  threads.back().join();
  for (int worker = 0; worker < kWorkers; ++worker) EXPECT_EQ(failures[worker], 0) << worker;
  EXPECT_EQ(unexpected, 0);
}

// TST:COUNt? answers by op code 9; its response formats are built in the test.
class GrowingFormatsTest : public ThreadTest {
protected:
  GrowingFormatsTest() {
    EXPECT_EQ(parser.SetRefNode(":TST", conditions), 0);
    EXPECT_EQ(parser.AddNode("COUNt", 0, 0, conditions), 0);
    EXPECT_EQ(parser.SetRefNode(":TST:COUNT", conditions), 0);
    EXPECT_EQ(parser.SetFunction(ParserClass::QUERY_FUNCTION, &app, 9, 1, 0, conditions), 0);
    EXPECT_EQ(AddFormat(ParserClass::QUERY_PARAMETER, ParserClass::OUT_NR1), 0);
  }

  // Adds a response format at TST:COUNt, the reference node.
  ExState AddFormat(ParserClass::ParameterType type, ParserClass::OutFormat format) {
    ConditionList list;
    return parser.AddOutputFormat(type, format, nullptr, list);
  }
};

TEST_F(GrowingFormatsTest, AFormatAddedWhileTheQueryRunsFormatsItsAnswer) {
  app.Answer(9, 1, Parcel({DataItem(9L), DataItem(10L)}));
  EXPECT_EQ(Run("TST:COUN?"), 1);  // one format for two values
  // The application adds the second value's format while its query runs.
  app.During(9, [&](int) {
    EXPECT_EQ(AddFormat(ParserClass::QUERY_PARAMETER, ParserClass::OUT_NR1), 0);
  });
  EXPECT_EQ(Run("TST:COUN?"), 0);
  EXPECT_EQ(response, "9,10");
}

// Answers every query with a text of its own that asks for the quoted
// alternative; strings are not shared between client threads.
class QuotingApplication : public RecordingApplication {
public:
  using RecordingApplication::RecordingApplication;
  int Query(int, int, int, int, int, DataParcel&, DataParcel&, DataParcel& output) override {
    DataItem text(Dstring("x"));
    text.SetTag(Dstring("Q"));
    output.append(text);
    return 0;
  }
};

TEST_F(GrowingFormatsTest, FormatsGrowOnAnotherThreadWhileClientsFormatAnswers) {
  constexpr int kWorkers = 2;
  constexpr int kMessages = 300;
  constexpr int kAlternatives = 300;
  // The quoted alternative comes last: every query walks the whole chain of
  // alternatives while it grows.
  QuotingApplication quoting(&parser, "Q");
  ASSERT_EQ(parser.SetFunction(ParserClass::QUERY_FUNCTION, &quoting, 9, 1, 0, conditions), 0);
  std::vector<int> failures(kWorkers, 0);
  std::vector<std::thread> workers;
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.emplace_back([&, worker] {
      std::string answer;
      for (int i = 0; i < kMessages; ++i) {
        // Before the quoted alternative is there the format is missing.
        const int result = CallOn(parser, worker + 1, "TST:COUN?", answer);
        if (result != 1 && (result != 0 || answer != "\"x\"")) ++failures[worker];
      }
      ParserClass::ThreadIsTerminating();
    });
  }
  for (int i = 0; i < kAlternatives; ++i)
    EXPECT_EQ(AddFormat(ParserClass::QUERY_ALTERNATIVE, ParserClass::OUT_NR3), 0);
  EXPECT_EQ(AddFormat(ParserClass::QUERY_ALTERNATIVE, ParserClass::OUT_QUOTED_STRING), 0);
  for (std::thread& worker : workers) worker.join();
  for (int worker = 0; worker < kWorkers; ++worker) EXPECT_EQ(failures[worker], 0) << worker;
  EXPECT_EQ(Run("TST:COUN?"), 0);
  EXPECT_EQ(response, "\"x\"");
}

}  // namespace
