// units_test.cpp - byte count texts, the server's switches and the start-up error listing
#include "scriptedmodel.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "rigserver/bytecount.h"
#include "rigserver/commandline.h"
#include "rigserver/serversettings.h"
#include "rigserver/startuperrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ByteCountTest, KiloAndMegaFromTheirPowersOfTwo) {
  struct Case {
    std::uint32_t count;
    const char* text;
  } cases[] = {{0, "0"},          {1023, "1023"},        {1024, "1.00k"},
               {1536, "1.50k"},   {1048575, "1024.00k"}, {1048576, "1.00M"},
               {4294967295u, "4096.00M"}};
  for (const Case& c : cases) EXPECT_STREQ(FormatByteCount(c.count).c_str(), c.text) << c.count;
}

TEST(CommandLineTest, ServerSwitchesAreTakenAndTheRestLeft) {
  std::vector<std::string> words = {"rigdaemon", "-Port", "2300", "-Listen", "127.0.0.1", "-ExitWhenIdle",
                                    "-NoResolve", "-Window", "-RequestMemory", "96", "-LogDir", "x"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  ServerSettings settings;
  std::vector<char*> rest;
  ConditionList conditions;
  ASSERT_TRUE(ParseServerSwitches(static_cast<int>(argv.size()), argv.data(), settings, rest, conditions));
  EXPECT_EQ(settings.listenAddress, "127.0.0.1");
  EXPECT_TRUE(settings.exitWhenIdle);
  EXPECT_FALSE(settings.resolveHostNames);
  EXPECT_TRUE(settings.window);
  EXPECT_EQ(settings.requestBytesTotal, std::size_t{96} << 20);
  std::vector<std::string> left(rest.begin(), rest.end());
  EXPECT_EQ(left, (std::vector<std::string>{"rigdaemon", "-Port", "2300", "-LogDir", "x"}));
  EXPECT_EQ(conditions.length(), 0u);
}

TEST(CommandLineTest, BadListenOrRequestMemorySwitchIsRefused) {
  struct Case {
    std::vector<std::string> words;
    const char* message;
  } cases[] = {
      {{"rigdaemon", "-Listen"}, "Command-line switch \"-Listen\" is missing its argument"},
      {{"rigdaemon", "-Listen", "localhost"}, "The listen address \"localhost\" is not a numeric IPv4 address"},
      {{"rigdaemon", "-Listen", "10.0.0.256"}, "The listen address \"10.0.0.256\" is not a numeric IPv4 address"},
      {{"rigdaemon", "-RequestMemory"}, "Command-line switch \"-RequestMemory\" is missing its argument"},
      {{"rigdaemon", "-RequestMemory", "0"}, "The request memory \"0\" is not a whole number of MiB from 1 on"},
      {{"rigdaemon", "-RequestMemory", "-5"}, "The request memory \"-5\" is not a whole number of MiB from 1 on"},
      {{"rigdaemon", "-RequestMemory", "12k"}, "The request memory \"12k\" is not a whole number of MiB from 1 on"},
  };
  for (Case& c : cases) {
    std::vector<char*> argv;
    for (std::string& word : c.words) argv.push_back(word.data());
    ServerSettings settings;
    std::vector<char*> rest;
    ConditionList conditions;
    EXPECT_FALSE(ParseServerSwitches(static_cast<int>(argv.size()), argv.data(), settings, rest, conditions));
    ASSERT_EQ(conditions.length(), 1u);
    EXPECT_STREQ(conditions[0].message.c_str(), c.message);
  }
}

// Answers ":VYR:SYST:ERR?" from a queue of entries, then "0,\"No error\"".
class QueueModel : public InstrumentModel {
public:
  explicit QueueModel(int entries) : entries_(entries) {}
  int Call(int client, const Dstring& message, Dstring& answer) override {
    clients.push_back(client);
    messages.push_back(message.c_str());
    if (entries_ < 0 || read_ < entries_)
      answer.sprintf("-300,\"Device-specific error;%d entry\"", ++read_);
    else
      answer = "0,\"No error\"";
    return 0;
  }
  void ClientDied(int) override {}
  void ThreadIsTerminating(int) override {}

  std::vector<int> clients;
  std::vector<std::string> messages;

private:
  int entries_;  // negative: never empty
  int read_ = 0;
};

TEST(StartupErrorsTest, ListsTheQueueInOrder) {
  QueueModel model(3);
  EXPECT_STREQ(StartupErrorListing(model).c_str(),
               "Server failed to initialize. VYR error queue is:\n"
               "\n-300,\"Device-specific error;1 entry\""
               "\n-300,\"Device-specific error;2 entry\""
               "\n-300,\"Device-specific error;3 entry\"");
  EXPECT_EQ(model.messages, std::vector<std::string>(4, ":VYR:SYST:ERR?"));
  EXPECT_EQ(model.clients, std::vector<int>(4, 0));
}

TEST(StartupErrorsTest, StopsAfterFortyTwoEntries) {
  QueueModel model(-1);
  const std::string text = StartupErrorListing(model).c_str();
  EXPECT_EQ(model.messages.size(), 42u);
  const std::string tail = "-300,\"Device-specific error;42 entry\"\n\nToo many entries in VYR error queue - listing aborted!";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(text.find("43 entry"), std::string::npos);
}

TEST(StartupErrorsTest, FortyOneEntriesFitTheListing) {
  QueueModel model(41);
  const std::string text = StartupErrorListing(model).c_str();
  EXPECT_EQ(text.find("Too many"), std::string::npos);
}

}  // namespace
