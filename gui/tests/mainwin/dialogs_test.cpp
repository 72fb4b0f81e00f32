// dialogs_test.cpp - the start-up, network properties and system dialogs on the headless kit
// against the real firmware server: what their panels show and what their buttons do
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "mainwin/networkproperties.h"
#include "mainwin/startupconfig.h"
#include "mainwin/startupdialog.h"
#include "mainwin/systemdialog.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndlbox.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/startupchoice.h"
#include "riglink/vyrinstrument.h"
#include "startupfixture.h"

namespace {

class DialogsTest : public StartUpTest {
protected:
  void TearDown() override {
    ConditionList conditions;
    config_.Release(conditions);
    StartUpDialog::SetSubDialogs(nullptr, nullptr);
    StartUpTest::TearDown();
  }
  Dstring Port() const { return std::to_string(server_->Port()).c_str(); }
  // A set connected to the server, with a handle on the demonstration system when asked.
  void Connect(bool openSystem) {
    ConditionList conditions;
    ASSERT_EQ(0, config_.Connect("127.0.0.1", Port(), conditions));
    if (openSystem) {
      ASSERT_EQ(0, config_.OpenSystem("DEMO", conditions, 0));
    }
  }
  // A stored setting kept for the test and deleted after it.
  void Keep(const char* name) {
    Dstring handle;
    keeper_ = OtherClient(handle);
    keeperHandle_ = handle;
    Dstring answer;
    ASSERT_EQ(0, keeper_->Call(":" + handle + ":MMEM:SETT:SAVE \"" + name + "\"", answer));
    kept_ = name;
  }
  // The system's current setting cannot be deleted: a new one takes its place first.
  void Forget() {
    Dstring answer;
    ASSERT_EQ(0, keeper_->Call(":" + keeperHandle_ + ":MMEM:SETT:NEW", answer));
    keeper_->Call(":VYR:INST:HAND:DEST " + keeperHandle_, answer);
    Dstring handle;
    auto remover = OtherClient(handle);
    EXPECT_EQ(0, remover->Call(":" + handle + ":MMEM:SETT:DEL \"" + kept_.c_str() + "\"", answer));
  }
  static bool Enabled(NDWin& win, const char* path) { return win.GetNamedWgt(path)->IsEnabled() != 0; }
  static int State(NDWin& win, const char* path) { return dynamic_cast<NDCBut*>(win.GetNamedWgt(path))->GetState(); }
  static std::string Text(NDWin& win, const char* path) { return dynamic_cast<NDSTEd*>(win.GetNamedWgt(path))->GetText(); }

  StartUpConfig config_;
  OtherInstrument keeper_;
  Dstring keeperHandle_;
  std::string kept_;
};

TEST_F(DialogsTest, WithoutAConnectionTheFieldsAreEmptyAndOnlyTheServerCanBeChosen) {
  StartUpDialog dialog(&config_);
  dialog.Init();
  EXPECT_EQ("", Text(dialog, "PanelServer.STEdServer"));
  EXPECT_EQ("", Text(dialog, "PanelServer.STEdPort"));
  EXPECT_FALSE(Enabled(dialog, "PanelSystem"));
  EXPECT_FALSE(Enabled(dialog, "PanelSetting"));
  EXPECT_FALSE(Enabled(dialog, "PButOK"));
  EXPECT_EQ(1, State(dialog, "CButOnStartupShowDialog"));
  dialog.Terminate();
}

TEST_F(DialogsTest, AnUntitledSetUsesTheSettingInForceAStoredNameOpensItsRow) {
  Connect(true);
  {
    StartUpDialog dialog(&config_);
    dialog.Init();
    EXPECT_EQ("Local host", Text(dialog, "PanelServer.STEdServer"));
    EXPECT_EQ(Port().c_str(), Text(dialog, "PanelServer.STEdPort"));
    EXPECT_EQ("DEMO", Text(dialog, "PanelSystem.STEdSystem"));
    EXPECT_EQ(1, State(dialog, "PanelSetting.RButUse"));
    EXPECT_EQ(panelcore::kSettingUse, dialog.GetWorking().GetSettingOption());
    EXPECT_TRUE(Enabled(dialog, "PButOK"));
    // No stored setting: opening one cannot be chosen.
    EXPECT_FALSE(Enabled(dialog, "PanelSetting.RButOpen"));
    EXPECT_FALSE(Enabled(dialog, "PanelSetting.LBoxSettings"));
    EXPECT_FALSE(Enabled(dialog, "PanelSetting.PanelCableDelays"));
    dialog.Terminate();
  }
  Keep("STORED");
  config_.SetSetting("stored");
  {
    StartUpDialog dialog(&config_);
    dialog.Init();
    EXPECT_EQ(1, State(dialog, "PanelSetting.RButOpen"));
    auto* list = dynamic_cast<NDLBox*>(dialog.GetNamedWgt("PanelSetting.LBoxSettings"));
    ASSERT_EQ(1, list->GetRowCount());
    EXPECT_EQ(1, list->IsRowSelected(0));
    EXPECT_TRUE(Enabled(dialog, "PanelSetting.PanelCableDelays"));
    EXPECT_EQ(1, State(dialog, "PanelSetting.PanelCableDelays.RButIncludeCableDelays"));
    dialog.HitRButExcludeCableDelays();
    EXPECT_EQ("NDEL", dialog.GetWorking().GetCableDelay());
    dialog.HitRButNew();
    EXPECT_FALSE(Enabled(dialog, "PanelSetting.LBoxSettings"));
    EXPECT_EQ(1, State(dialog, "PanelSetting.RButNew"));
    dialog.HitPButOK();
    EXPECT_EQ(panelcore::kSettingNew, config_.GetSettingOption());
    EXPECT_EQ("NDEL", config_.GetCableDelay());
    dialog.Terminate();
  }
  Forget();
}

TEST_F(DialogsTest, TheSameServerAgainKeepsConnectionAndHandleCancelAfterAChangeClosesTheNewConnection) {
  // The GUI's own connection and handle are in use.
  Connect(true);
  FrontdeskInst::mInstrument = config_.GetInstrument();
  FrontdeskInst::SetAppHandle(config_.GetHandle());
  riglink::VyrInstrument* own = config_.GetInstrument();
  const Dstring handle = config_.GetHandle();
  static Dstring chosenPort;
  chosenPort = Port();
  StartUpDialog::SetSubDialogs(
      [](NetworkPropertiesTransferBuffer* buffer) {
        buffer->mServer = "127.0.0.1";
        buffer->mPort = chosenPort;
        return buffer;
      },
      nullptr);
  StartUpDialog dialog(&config_);
  dialog.Init();
  dialog.HitPButChangeServer();
  EXPECT_EQ(own, dialog.GetWorking().GetInstrument());
  EXPECT_EQ(handle, dialog.GetWorking().GetHandle());

  // Another port of the same server: the old connection is the GUI's and stays open.
  StartUpDialog::SetSubDialogs(
      [](NetworkPropertiesTransferBuffer* buffer) {
        buffer->mServer = "localhost";
        buffer->mPort = chosenPort;
        return buffer;
      },
      nullptr);
  Mark();
  dialog.HitPButChangeServer();
  EXPECT_EQ(0, CountInLog("HAND:DEST")) << LogSinceMark();
  riglink::VyrInstrument* opened = dialog.GetWorking().GetInstrument();
  ASSERT_NE(nullptr, opened);
  EXPECT_NE(own, opened);
  EXPECT_EQ(0u, dialog.GetWorking().GetHandle().length());
  EXPECT_FALSE(Enabled(dialog, "PanelSetting"));
  EXPECT_FALSE(Enabled(dialog, "PButOK"));
  dialog.HitPButCancel();  // closes the dialog's connection (the sanitizer sees it go)
  EXPECT_EQ(1, own->IsConnectedToServer());
  // The caller's set shared what the dialog gave up: it names neither any more.
  EXPECT_EQ(nullptr, config_.GetInstrument());
  EXPECT_EQ(0u, config_.GetHandle().length());
  dialog.Terminate();
  FrontdeskInst::SetAppHandle("");  // the session ends the GUI's connection
}

TEST_F(DialogsTest, TheReconnectButtonShowsOnlyAtTheDevelopmentUserLevel) {
  Connect(true);
  for (const char* level : {"R&D", "Customer"}) {
    VYREnvironment::SetEnv(VYRKESSUSERLEVEL, level);
    StartUpDialog dialog(&config_);
    dialog.Init();
    EXPECT_EQ(std::string(level) == "R&D" ? 1 : 0, dialog.GetNamedWgt("PanelSystem.PButReconnectSystem")->IsVisible())
        << level;
    dialog.Terminate();
  }
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "");
}

TEST_F(DialogsTest, DiscoveryOffersTheLocalServerAndAnUnusablePortOffersNothing) {
  NetworkPropertiesTransferBuffer buffer{"127.0.0.1", Port()};
  {
    NetworkProperties dialog(&buffer);
    dialog.Init();
    auto* servers = dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxServer"));
    ASSERT_EQ(1, servers->GetMaxElts());
    EXPECT_STREQ("Local host", servers->GetEltLabel(0));
    EXPECT_EQ(0, servers->GetCurElt());
    EXPECT_EQ("127.0.0.1", dialog.GetServer());
    EXPECT_TRUE(Enabled(dialog, "PButOK"));
    dialog.EltSelectedCBoxServer();
    EXPECT_EQ("127.0.0.1", dialog.GetServer());
    dialog.Terminate();
  }
  const struct {
    const char* server;
    int resolve;
  } cases[] = {{"10.1.2.3", 0}, {"rig7", 1}, {"127.0.0.1", 1}, {"10.1.2.300", 1}, {"10.1.2", 1}};
  for (const auto& c : cases) {
    NetworkPropertiesTransferBuffer unusable{c.server, "70000"};
    NetworkProperties dialog(&unusable);
    dialog.Init();
    EXPECT_EQ(0, dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxServer"))->GetMaxElts());
    EXPECT_EQ("", dialog.GetServer());
    EXPECT_FALSE(Enabled(dialog, "PButOK"));
    EXPECT_EQ(c.resolve, State(dialog, "CButResolveNames")) << c.server;
    dialog.Terminate();
  }
}

TEST_F(DialogsTest, ATypedServerThatARescanDoesNotFindLeavesOKDisabled) {
  NetworkPropertiesTransferBuffer buffer{"127.0.0.1", Port()};
  NetworkProperties dialog(&buffer);
  dialog.Init();
  auto* servers = dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxServer"));
  ASSERT_NE(nullptr, servers->GetSTEd());
  servers->GetSTEd()->SetText("rig9");
  dialog.NewStringCBoxServer();
  EXPECT_EQ("rig9", dialog.GetServer());
  EXPECT_TRUE(Enabled(dialog, "PButOK"));
  // Listing by address instead of by name finds only the local server: the typed one is gone.
  dialog.HitCButResolveNames();
  EXPECT_EQ("", dialog.GetServer());
  EXPECT_FALSE(Enabled(dialog, "PButOK"));
  dialog.HitPButOK();
  EXPECT_EQ("127.0.0.1", buffer.mServer);  // nothing written
  dialog.Terminate();
}

TEST_F(DialogsTest, TheSystemDialogListsDemoAndShowsItInUseWithinHalfASecondOfAnotherClientsHandle) {
  Connect(false);
  SystemDialogTransferBuffer buffer{config_.GetInstrument(), "NOSUCH"};
  SystemDialog dialog(&buffer);
  ConditionList conditions;
  ASSERT_EQ(0, dialog.GetResources(conditions));
  dialog.Init();
  auto* list = dynamic_cast<NDLBox*>(dialog.GetNamedWgt("LBoxResource"));
  ASSERT_EQ(1, list->GetRowCount());
  EXPECT_EQ("DEMO", list->GetCellString(0, 0));
  EXPECT_EQ("Free", list->GetCellString(0, 1));
  // A proposal that is not listed: nothing chosen, OK disabled.
  EXPECT_EQ("", dialog.GetResource());
  EXPECT_FALSE(Enabled(dialog, "PButOK"));

  Dstring other;
  auto client = OtherClient(other);
  const long long before = NDEvent::Now();
  for (int i = 0; i < 5 && list->GetCellString(0, 1) != "In use"; ++i) NDEvent::ProcessNext();
  EXPECT_EQ("In use", list->GetCellString(0, 1));
  EXPECT_LE(NDEvent::Now() - before, 500);

  list->SelectRow(0);
  list->SetFocusRow(0);
  dialog.CellSelOperationLBoxResource();
  EXPECT_EQ("DEMO", dialog.GetResource());
  EXPECT_TRUE(Enabled(dialog, "PButOK"));
  dialog.Terminate();
}

}  // namespace
