// demoserverfixture.cpp - test helper: the firmware server on loopback with the model of the
// offline demonstration system, and a riglink client of it
#include "demoserverfixture.h"

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"

DemoDirectories::DemoDirectories() {
  VYREnvironment::SetEnv(VYRKESSCFGDIR, description_.Directory().c_str());
  VYREnvironment::SetEnv(VYRKESSDBDIR, description_.Directory().c_str());
}

DemoModel::DemoModel() : model_(instrument_) { connected_ = instrument_.ConnectToServer(""); }

DemoModel::~DemoModel() { instrument_.DisconnectServer(); }

DemoModel& DemoModel::Shared() {
  static DemoModel shared;
  return shared;
}

void DemoServerTest::SetUp() {
  ASSERT_EQ(DemoModel::Shared().Connected(), 0);
  ASSERT_TRUE(server_.Opened());
  VYREnvironment::SetEnv(VYRKESSPORT, "2203");
}

void RiglinkServerTest::SetUp() {
  DemoServerTest::SetUp();
  ASSERT_EQ(client.ConnectToServer(Dstring(Address().c_str())), 0);
}

std::string RiglinkServerTest::Ask(const std::string& request) {
  Dstring answer;
  const int status = client.Call(Dstring(request.c_str()), answer);
  return status == 0 ? std::string(answer.c_str()) : "status " + std::to_string(status);
}
