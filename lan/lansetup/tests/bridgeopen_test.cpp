// bridgeopen_test.cpp - an entry the dialog wrote opens through the driver on the real server
#include "testhost.h"

#include <csignal>
#include <memory>

#include "configdialog.h"
#include "lanserver.h"
#include "registry/registry.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"
#include "wexl/wexl.h"
#include "wexl/wexlconfig.h"
#include "winlite/types.h"

namespace {

TEST_F(LansetupTest, AnEntryTheDialogWroteOpensThroughTheDriver) {
  DemoDescription demo;
  unsigned short socketPort = FreeServerPort();
  std::unique_ptr<DaemonProcess> daemon = lanlink_test::StartLanServer(demo, socketPort, false, 5);
  ASSERT_NE(daemon, nullptr);
  ASSERT_TRUE(daemon->WaitForOutput("listening on 127.0.0.1")) << daemon->Output();
  registry::Key drivers;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, std::string(wexl::kInterfacesPath) + "\\DRIVERS",
                                  drivers),
            registry::Status::Ok);
  ASSERT_EQ(drivers.WriteText("qxinst", VyrBuildTreePath("lib/liblanbridge.so")), registry::Status::Ok);

  ASSERT_NE(RunOnGui([] { return dialog_add_interface_entry(nullptr, nullptr); }), nullptr);
  SetField(lansetup::kWexlName, "inst0");
  SetField(lansetup::kVisaName, "GPIB27");
  Press(winlite::IDOK);
  ASSERT_EQ(WaitForResult(), 1);
  ASSERT_EQ(wexl::EntryKeys(), std::vector<std::string>{"INTF297"});

  const int session = wexl_open("inst0");
  ASSERT_NE(session, 0);
  const std::string query = ":VYR:IDN?";
  unsigned long moved = 0;
  ASSERT_EQ(wexl_write(session, query.data(), query.size(), 1, &moved), kWexlOk);
  char answer[256] = {};
  int reason = 0;
  ASSERT_EQ(wexl_read(session, answer, sizeof answer, &reason, &moved), kWexlOk);
  EXPECT_NE(std::string(answer, moved).find("Velmora"), std::string::npos) << answer;
  EXPECT_EQ(wexl_close(session), kWexlOk);
  daemon->Signal(SIGTERM);
  EXPECT_EQ(daemon->Wait(), 0) << daemon->Output();
}

}  // namespace
