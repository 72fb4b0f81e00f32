// clipboardserver_test.cpp - the segment editor's clipboard of a client host, through the server
#include "demoserverfixture.h"
#include "runningserver.h"

#include "basetypes/dstring.h"
#include "rigdaemon/vyrinstrumentmodel.h"
#include "riglink/vyrinstrument.h"
#include "rigmodel/vyrinstrument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// The demonstration system and a second system of its own clock group, described before the
// model reads its directories.
class TwoSystemDescription {
public:
  TwoSystemDescription() {
    std::ofstream(demo_.Directory() + "/vyrsys.txt", std::ios::app)
        << "SYSTEM SECOND { COMPONENTS { CLK2 GEN2 } }\n";
    std::ofstream(demo_.Directory() + "/vyrits.txt", std::ios::app)
        << "INSTRUMENT CLK2 = R2350B { CONNECT offline { } }\n"
           "INSTRUMENT GEN2 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A } } }\n";
  }

private:
  DemoDirectories demo_;
};

class ClipboardServerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(instrument_.ConnectToServer(""), 0);
    server_ = std::make_unique<RunningServer>(model_);
    ASSERT_TRUE(server_->Opened());
  }
  void TearDown() override {
    server_.reset();
    instrument_.DisconnectServer();
  }

  // A riglink client of this host.
  std::unique_ptr<riglink::VyrInstrument> Connect() {
    auto client = std::make_unique<riglink::VyrInstrument>();
    const std::string address = "127.0.0.1:" + std::to_string(server_->Port());
    EXPECT_EQ(client->ConnectToServer(Dstring(address.c_str())), 0);
    return client;
  }

  static std::string Ask(riglink::VyrInstrument& client, const std::string& message) {
    Dstring answer;
    const int status = client.Call(Dstring(message.c_str()), answer);
    return status == 0 ? std::string(answer.c_str()) : "status " + std::to_string(status);
  }

  std::string AskInProcess(const std::string& message) {
    Dstring answer;
    const int status = instrument_.Call(kInProcessClient, Dstring(message.c_str()), answer);
    return status == 0 ? std::string(answer.c_str()) : "status " + std::to_string(status);
  }

  // A one-trace "01" segment of eight vectors under the handle, copied to the clipboard.
  static void CopyEightVectors(riglink::VyrInstrument& client, const std::string& handle) {
    const std::string editor = ":" + handle + ":EDIT:SEGM1";
    ASSERT_EQ(Ask(client, ":" + handle + ":EDIT:SEGM:CRE? \"LocalSegments/A\",MEM"), "1");
    ASSERT_EQ(Ask(client, editor + ":PATT:COD \"01\";" + editor + ":PATT:MOD:INS 0,TRAC,BEF,1;" +
                              editor + ":PATT:MOD:INS 0,VECT,BEF,8"),
              "");
    ASSERT_EQ(Ask(client, editor + ":PATT:DATA 0,0,0,7,\"A5\";" + editor + ":PATT:MOD:COPY 0,0,0,7"),
              "");
  }

  static constexpr int kInProcessClient = 900;
  TwoSystemDescription description_;
  VyrInstrument instrument_;
  VyrInstrumentModel model_{instrument_};
  std::unique_ptr<RunningServer> server_;
};

TEST_F(ClipboardServerTest, ClientsOfOneHostShareAClipboardThatGoesWithTheirLastEditor) {
  auto first = Connect();
  auto second = Connect();
  ASSERT_EQ(Ask(*first, ":VYR:INST:HAND:CRE? _A,\"KESS\",\"DEMO\""), "_A");
  ASSERT_EQ(Ask(*second, ":VYR:INST:HAND:CRE? _B,\"KESS\",\"SECOND\""), "_B");
  EXPECT_EQ(Ask(*second, ":_B:EDIT:SEGM:PATT:CLIP?"), "FALS");
  CopyEightVectors(*first, "_A");
  EXPECT_EQ(Ask(*second, ":_B:EDIT:SEGM:PATT:CLIP?;:_B:EDIT:SEGM:PATT:CLIP:WIDT?;"
                         ":_B:EDIT:SEGM:PATT:CLIP:LENG?;:_B:EDIT:SEGM:PATT:CLIP:COD?"),
            "TRUE;1;8;\"01\"");

  // A paste in the other system's editor.
  ASSERT_EQ(Ask(*second, ":_B:EDIT:SEGM:CRE? \"LocalSegments/B\",MEM"), "1");
  ASSERT_EQ(Ask(*second, ":_B:EDIT:SEGM1:PATT:COD \"01\";:_B:EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,2;"
                         ":_B:EDIT:SEGM1:PATT:MOD:INS 0,VECT,BEF,12;:_B:EDIT:SEGM1:PATT:MOD:PAST 1,2"),
            "");
  EXPECT_EQ(Ask(*second, ":_B:EDIT:SEGM1:PATT:DATA? 0,0,1,11,HEX"), "\"00002940\"");

  // The first system's application goes; the clipboard stays with the second's.
  ASSERT_EQ(Ask(*first, ":VYR:INST:HAND:DEST _A"), "");
  EXPECT_EQ(Ask(*second, ":_B:EDIT:SEGM:PATT:CLIP?"), "TRUE");
  ASSERT_EQ(Ask(*second, ":VYR:INST:HAND:DEST _B"), "");
  ASSERT_EQ(Ask(*first, ":VYR:INST:HAND:CRE? _C,\"KESS\",\"DEMO\""), "_C");
  EXPECT_EQ(Ask(*first, ":_C:EDIT:SEGM:PATT:CLIP?"), "FALS") << "a new clipboard for the host";
}

TEST_F(ClipboardServerTest, AnApplicationCreatedInProcessHasAClipboardOfItsOwn) {
  auto remote = Connect();
  ASSERT_EQ(Ask(*remote, ":VYR:INST:HAND:CRE? _R,\"KESS\",\"DEMO\""), "_R");
  ASSERT_EQ(AskInProcess(":VYR:INST:HAND:CRE? _P,\"KESS\",\"SECOND\""), "_P");
  CopyEightVectors(*remote, "_R");
  EXPECT_EQ(Ask(*remote, ":_R:EDIT:SEGM:PATT:CLIP?"), "TRUE");
  EXPECT_EQ(AskInProcess(":_P:EDIT:SEGM:PATT:CLIP?"), "FALS");
  EXPECT_EQ(AskInProcess(":VYR:INST:HAND:DEST _P"), "");
}

}  // namespace
