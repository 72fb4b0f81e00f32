// vyrinstrument_test.cpp - connecting, disconnecting and calling the in-process instrument object
#include "rigmodel/vyrinstrument.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../modelfixture.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "cleanchild.h"
#include "parser/parserclass.h"
#include "registry/scopedregistryroot.h"
#include "rigmodel/errorqueue.h"

namespace {

using Strings = std::vector<std::string>;

class InstrumentTest : public ModelFixture {};

TEST_F(InstrumentTest, BothServerNamesConnectAndOthersAreUnknown) {
  Describe(kTwoSystems, kTwoSystemsInstruments);
  EXPECT_EQ(instrument.ConnectToServer("vyr_local_server"), -6);
  EXPECT_EQ(instrument.IsConnectedToServer(), 0);
  EXPECT_EQ(instrument.ConnectToServer("VYR_LOCAL_SERVER"), 0);
  EXPECT_EQ(instrument.IsConnectedToServer(), 1);
  EXPECT_EQ(instrument.DisconnectServer(), 0);
  EXPECT_EQ(instrument.IsConnectedToServer(), 0);
  EXPECT_EQ(instrument.ConnectToServer(""), 0);
  EXPECT_EQ(Run(":VYR:IDN?"), 0);
}

TEST_F(InstrumentTest, CallBeforeConnectIsRefusedAndLeavesTheAnswer) {
  Dstring text("untouched");
  EXPECT_EQ(instrument.Call(kClient, ":VYR:IDN?", text), -5);
  EXPECT_EQ(text, "untouched");
}

TEST_F(InstrumentTest, EveryConnectNeedsItsDisconnect) {
  ASSERT_EQ(Connect(), 0);
  EXPECT_EQ(instrument.ConnectToServer(""), 0);
  EXPECT_EQ(instrument.DisconnectServer(), 0);
  EXPECT_EQ(Run(":VYR:IDN?"), 0) << "one connect is still open";
  EXPECT_EQ(instrument.DisconnectServer(), 0);
  EXPECT_EQ(Run(":VYR:IDN?"), -5);
  EXPECT_EQ(instrument.DisconnectServer(), 0);
  EXPECT_EQ(instrument.IsConnectedToServer(), 0);
}

TEST_F(InstrumentTest, ReconnectBuildsTheModelAfresh) {
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  instrument.DisconnectServer();
  ASSERT_EQ(Connect(), 0);
  EXPECT_EQ(Run(":_GEN:IDN?"), -1) << "handles do not survive a disconnect";
  EXPECT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0) << "the system was freed";
  EXPECT_EQ(answer, "_GEN");
}

TEST_F(InstrumentTest, StartUpProblemsConnectWithOneAndWaitInTheQueueOfClientZero) {
  Describe("", "");
  EXPECT_EQ(Connect(), 1);
  EXPECT_FALSE(ErrorTokens("VYR", 0).empty());
  EXPECT_EQ(Run(":VYR:INST:RES:LIST? \"\""), 2);
  EXPECT_EQ(ErrorTokens("VYR"), Strings{"KESS_NO_RESOURCES_AVAILABLE"});
}

TEST_F(InstrumentTest, ErrorMessagesAreTheErrorQueueTextsOfTheCodes) {
  EXPECT_EQ(instrument.GetErrMessage(-19), GetErrorText(-19));
  EXPECT_NE(instrument.GetErrMessage(-19), instrument.GetErrMessage(-22));
}

TEST_F(InstrumentTest, TheLocalServerIsTheOnlyHost) {
  DstringList hosts;
  EXPECT_EQ(instrument.ListServerHostsAtPort(hosts, 2203, 1000, 1), 0);
  ASSERT_EQ(hosts.length(), 1u);
  EXPECT_EQ(hosts[0], "VYR_LOCAL_SERVER");
  EXPECT_STREQ(instrument.GetHost(), "VYR_LOCAL_SERVER");
  EXPECT_STREQ(instrument.GetPort(), "");
}

ExState HostCallback(unsigned long, DataParcel&, ConditionList&) { return 0; }

TEST_F(InstrumentTest, TheCallbackNeedsAConnectedModel) {
  EXPECT_EQ(instrument.RegisterCallBackFct(HostCallback), -5);
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  EXPECT_EQ(instrument.RegisterCallBackFct(HostCallback), 0);
}

TEST_F(InstrumentTest, ADeadClientsHandlesGoAndItsSystemIsFree) {
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  instrument.ClientDied(kClient);
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?", 3), 0);
  EXPECT_EQ(answer, "\"VYR\"");
  EXPECT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\"", 3), 0);
}

TEST_F(InstrumentTest, AnEndingThreadDropsTheClientsMetaErrors) {
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:DEST _NONE"), 2);
  instrument.ThreadIsTerminating(kClient);
  EXPECT_EQ(NextError("VYR"), "0,\"No error\"");
}

// A message whose errors the parser gives to no application leaves its code on the meta handle.
TEST_F(InstrumentTest, AMessageThatReachesNoApplicationLeavesItsCodeInTheMetaQueue) {
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\"", kClient + 1), 0);
  struct Case {
    std::string message;
    int status;
    const char* reply;  // the answers before the failure
    const char* token;
  };
  const Case cases[] = {
      {std::string("\x01\x02\xff\xfe\x80garbage\x00\x7f", 14), -1, "", "ERR_NO_HDL"},
      {":NOSUCH:IDN?", -1, "", "ERR_NO_HDL"},
      {":VYR:IDN?;:MEAS:NOSUCH?", -2, "Velmora Technologies,Velmora 38655,0,0", "ERR_TOO_MANY_HDL"},
      {":_GEN:IDN?", -21, "", "ERR_HDL_MISUSE"},
  };
  for (const Case& c : cases) {
    Dstring message;
    message.setbin(c.message.data(), c.message.size());
    Dstring reply("unchanged");
    EXPECT_EQ(instrument.Call(kClient, message, reply), c.status) << c.token;
    EXPECT_STREQ(reply.c_str(), c.reply) << c.token;
    EXPECT_EQ(ErrorTokens("VYR"), Strings{c.token});
  }
  EXPECT_EQ(Run(":VYR:NOSUCH?"), 1) << "errors an application takes are queued once";
  EXPECT_EQ(ErrorTokens("VYR"), Strings{"PARSER_UNEXPECTED_MNEMONIC"});
}

// Whether output holds a line of the call log: the mark, the seconds the call took, then the
// call's text, which is the whole rest of the line or, for an answer not known, its start.
bool Logged(const std::string& output, const std::string& mark, const std::string& call,
            bool wholeLine = true) {
  static const std::regex line("(! |  )[ 0-9]*[0-9]\\.[0-9]{3}s (.*)");
  std::istringstream lines(output);
  for (std::string text; std::getline(lines, text);) {
    std::smatch parts;
    if (!std::regex_match(text, parts, line) || parts[1] != mark) continue;
    const std::string rest = parts[2];
    if (wholeLine ? rest == call : rest.compare(0, call.size(), call) == 0) return true;
  }
  return false;
}

// Only the log's categories switch it on: "scpilogall" logs every call, "scpilogerrors" the
// calls that did not succeed, a refused call with its answer untouched.
TEST(InstrumentCallLog, ItsCategoriesChooseTheCallsThatAreLogged) {
  SharedTestDirectory model;
  const auto calls = [] {
    registry::ScopedRegistryRoot registryRoot;
    VyrInstrument instrument;
    Dstring text("untouched");
    instrument.Call(1, ":VYR:IDN?", text);
    instrument.ConnectToServer("");
    instrument.Call(1, ":VYR:INST:HAND:DEST _NONE", text);
    instrument.Call(1, ":VYR:IDN?", text);
    instrument.DisconnectServer();
    ParserClass::ThreadIsTerminating();
    return std::string(text.c_str());
  };
  const auto logging = [&](const char* categories) {
    return RunInCleanChild({{"VYRKESSCFGDIR", model.Path()},
                            {"VYRKESSDBDIR", model.Path()},
                            {"LorvoDebug", categories}},
                           calls);
  };
  const ChildOutcome errors = logging("scpilogerrors");
  const ChildOutcome all = logging("scpilogall");
  const ChildOutcome byName = logging("Call");
  for (const ChildOutcome* outcome : {&errors, &all, &byName}) ASSERT_TRUE(outcome->exitedNormally);
  ASSERT_FALSE(all.result.empty());

  const std::string refused = ":VYR:IDN? --> -5, [untouched]";
  const std::string failed = ":VYR:INST:HAND:DEST _NONE --> 2, [";
  const std::string done = ":VYR:IDN? --> 0, [" + all.result + "]";
  for (const ChildOutcome* outcome : {&errors, &all}) {
    EXPECT_TRUE(Logged(outcome->standardOutput, "! ", refused)) << outcome->standardOutput;
    EXPECT_TRUE(Logged(outcome->standardOutput, "! ", failed, false)) << outcome->standardOutput;
  }
  EXPECT_TRUE(Logged(all.standardOutput, "  ", done)) << all.standardOutput;
  EXPECT_FALSE(Logged(errors.standardOutput, "  ", done)) << errors.standardOutput;
  EXPECT_EQ(byName.standardOutput.find(" --> "), std::string::npos) << byName.standardOutput;
}

}  // namespace
