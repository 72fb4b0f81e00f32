// modalstartup_test.cpp - the start-up from an empty registry through the real start-up and
// system dialogs, driven by clicks that kit alarms inject while the dialogs run modally
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/networkproperties.h"
#include "mainwin/startup.h"
#include "mainwin/startupdialog.h"
#include "mainwin/startupconfig.h"
#include "mainwin/systemdialog.h"
#include "oikit/ndevent.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/polling.h"
#include "panelcore/profiles.h"
#include "registry/registry.h"
#include "riglink/vyrinstrument.h"
#include "clicks.h"
#include "startupfixture.h"

namespace {

display::HeadlessBackend* shownOn = nullptr;

// Clicks at a point of the newest window (window coordinates of the dialogs' layouts).
void ClickNewest(int x, int y) { ::ClickNewest(*shownOn, x, y); }

class ModalStartUpTest : public StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    mainwin::SetStartUpDialogProc(nullptr);  // the real dialog
    shownOn = &backend_;
  }
};

TEST_F(ModalStartUpTest, FromAnEmptyRegistryDemoIsChosenANewSettingMadeAndTheSetStored) {
  // The start-up dialog: "Change..." of the system panel.
  NDEvent::StartCBackAlarm([](void*) { ClickNewest(390, 115); }, nullptr, 10);
  // The system dialog: the first row and OK; once it has gone, "Make a new setting" and OK.
  NDEvent::StartCBackAlarm([](void*) {
    ClickNewest(100, 62);
    ClickNewest(95, 232);
    NDEvent::StartCBackAlarm([](void*) {
      ClickNewest(64, 307);
      ClickNewest(175, 406);
    }, nullptr, 10);
  }, nullptr, 20);
  Mark();
  StartUp();
  ASSERT_EQ(1u, panelcore::IsPolling());
  const std::string handle = FrontdeskInst::GetAppHandle().c_str();
  EXPECT_EQ(1, CountInLog(":VYR:INST:HAND:CRE?")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":" + handle + ":MMEM:SETT:NEW")) << LogSinceMark();
  EXPECT_EQ("new", ReadSetValue("SettingOption"));
  EXPECT_EQ(std::to_string(server_->Port()).c_str(), ReadSetValue("Port"));
  EXPECT_EQ("YDEL", ReadSetValue("CableDelay"));
  EXPECT_EQ("DEMO", ReadValue("SOFTWARE\\Velmora\\Velmora 38655\\Gui\\ParameterSetMRU1", "System"));
}

TEST_F(ModalStartUpTest, CancelInTheStartUpDialogAfterACancelledSystemDialogEndsTheStartUnstarted) {
  // The start-up dialog on the connected server: "Change..." of the system panel.
  NDEvent::StartCBackAlarm([](void*) { ClickNewest(390, 115); }, nullptr, 10);
  // The system dialog: Cancel; once it has gone, Cancel of the start-up dialog.
  NDEvent::StartCBackAlarm([](void*) {
    ClickNewest(195, 232);
    NDEvent::StartCBackAlarm([](void*) { ClickNewest(275, 406); }, nullptr, 10);
  }, nullptr, 20);
  Mark();
  StartUp();
  EXPECT_EQ(0u, panelcore::IsPolling());
  EXPECT_EQ(nullptr, FrontdeskInst::mInstrument);
  EXPECT_EQ(0u, FrontdeskInst::GetAppHandle().length());
  EXPECT_EQ(1, CountInLog(":VYR:INST:RES:LIST?")) << LogSinceMark();  // the system dialog showed
  EXPECT_EQ(0, CountInLog(":VYR:INST:HAND:CRE?")) << LogSinceMark();
  EXPECT_EQ("", ReadSetValue("OnStartupShowDialog"));  // nothing stored
}

TEST_F(ModalStartUpTest, TheCloseBoxAfterAChangeOfServerEndsTheStartLikeCancel) {
  // The server under another name: the dialog closes the connection it began with and opens one.
  static std::string port;
  port = std::to_string(server_->Port());
  StartUpDialog::SetSubDialogs(
      [](NetworkPropertiesTransferBuffer* buffer) {
        buffer->mServer = "localhost";
        buffer->mPort = port.c_str();
        return buffer;
      },
      nullptr);
  // "Change..." of the server panel; then the close box of the window's frame.
  NDEvent::StartCBackAlarm([](void*) { ClickNewest(390, 49); }, nullptr, 10);
  NDEvent::StartCBackAlarm([](void*) {
    display::InputEvent close;
    close.kind = display::InputEvent::Kind::Close;
    close.surface = shownOn->NewestSurface();
    shownOn->Queue().Inject(close);
  }, nullptr, 20);
  StartUp();
  StartUpDialog::SetSubDialogs(nullptr, nullptr);
  EXPECT_EQ(0u, panelcore::IsPolling());
  EXPECT_EQ(nullptr, FrontdeskInst::mInstrument);
  EXPECT_EQ("", ReadSetValue("OnStartupShowDialog"));  // nothing stored
}

TEST_F(ModalStartUpTest, ASystemListThatFailsKeepsTheSystemDialogClosedAndShowsTheFailure) {
  riglink::VyrInstrument unconnected;
  SystemDialogTransferBuffer buffer{&unconnected, ""};
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "", 1);
  EXPECT_EQ(nullptr, SystemDialog::LoadProcess(&buffer));
  EXPECT_EQ(0u, alerts_.Pending());
}

}  // namespace
