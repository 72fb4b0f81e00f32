// firmware_server_test.cpp - the firmware server program starts from the files a build wrote
#include "startsetup_test_support.h"

#include "startsetup/description_build.h"

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "rigapi/qx38655.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demoserver.h"

namespace startsetup_test {
namespace {

TEST_F(BuilderTest, TheFirmwareServerListsTheBuiltSystems) {
  ConfigureInterfaces({0});
  PlaceMultiplexerFrame();
  ASSERT_EQ(startsetup::RunSystemBuild(*builder, log, configDir_.string()), startsetup::BuildDone);

  const std::string port = std::to_string(FreeServerPort());
  const std::string directory = configDir_.string();
  DaemonProcess server({"-Listen", "127.0.0.1"},
                       {"VYRKESSPORT=" + port, "VYRKESSCFGDIR=" + directory,
                        "VYRKESSDBDIR=" + directory, "VYRKESSLOGDIR=" + directory});
  ASSERT_TRUE(server.WaitForOutput("listening on 127.0.0.1")) << server.Output();
  VYREnvironment::SetEnv(VYRKESSSERVER, "127.0.0.1");
  VYREnvironment::SetEnv(VYRKESSPORT, Dstring(port.c_str()));

  std::int32_t session = 0;
  ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &session), 0) << server.Output();
  char names[5000] = {};
  EXPECT_EQ(qx38655_systemList_Q(session, sizeof names, names), 0);
  qx38655_close(session);
  const std::string list = names;
  for (const char* system : {"KESSA_13A", "KESSA_13A_OFF", "DEMO_A", "DEMO_DEMUX"})
    EXPECT_NE(list.find(system), std::string::npos) << system << " in " << list;
  EXPECT_EQ(server.Output().find("FW_CFG_"), std::string::npos) << server.Output();
}

}  // namespace
}  // namespace startsetup_test
