// mainwindowfixture.cpp - the main window on the firmware server for the main window's tests
#include "mainwindowfixture.h"

#include "basetypes/conditionlist.h"
#include "mainwin/mdichild.h"
#include "oikit/ndrlib.h"
#include "oikit/ndtview.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwinlist.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/guilockds.h"
#include "panelcore/ndtools.h"
#include "panelcore/polling.h"
#include "riglink/vyrinstrument.h"
#include "segments/filepickdialog.h"

namespace {

const char kTools[] = R"(module maintools
window Tool NDWin {
  box 30 40 200 120
  label "Tool"
  decor 31
}
)";

}  // namespace

void MainWindowTest::SetUp() {
  StartUpTest::SetUp();
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", "panelcore.dat")) << NDRLib::LastError();
  ASSERT_EQ(1, NDRLib::LoadLibText("maintools", kTools, "mainwindow_test")) << NDRLib::LastError();
  StoreSet("new");
  StartUp();
  ASSERT_NE(0u, FrontdeskInst::GetAppHandle().length());
}

void MainWindowTest::TearDown() {
  if (main_ != nullptr) {
    main_->Terminate();
    delete main_;
  }
  StartUpTest::TearDown();
}

void MainWindowTest::Show() {
  ASSERT_EQ(1, MainWinMainWindow::LoadShow());
  main_ = dynamic_cast<MainWinMainWindow*>(NDTools::GetMainWindow());
  ASSERT_NE(nullptr, main_);
}

void MainWindowTest::Poll() {
  panelcore::AsyncAlarmProc(nullptr);
  panelcore::SyncAlarmProc();
}

bool MainWindowTest::Shows(const char* area, MainWinMainWindow::IconId id) const {
  return main_->Area(area) != nullptr && main_->Area(area)->GetIcon() == main_->Icon(id);
}

int MainWindowTest::InOneBlock(const std::vector<std::string>& texts) const {
  const std::string log = LogSinceMark();
  int pairs = 0;
  int found = 0;
  bool blocked = false;
  std::size_t start = 0;
  for (std::size_t end = log.find('\n'); end != std::string::npos; end = log.find('\n', start)) {
    const std::string line = log.substr(start, end - start);
    start = end + 1;
    if (line.find(":SYST:CLI:BLOC") != std::string::npos) {
      blocked = true;
      ++pairs;
    } else if (line.find(":SYST:CLI:UNL") != std::string::npos) {
      blocked = false;
    } else {
      for (const std::string& text : texts)
        if (line.find(text) != std::string::npos) {
          EXPECT_TRUE(blocked) << line;
          ++found;
        }
    }
  }
  EXPECT_EQ(1, pairs) << log;
  return found;
}

void MainWindowTest::LockBy(riglink::VyrInstrument& client, const Dstring& handle) {
  Dstring answer;
  ASSERT_EQ(0, client.Call(":" + handle + ":SYST:CLI:LOCK", answer));
  for (int i = 0; i < 3; ++i) panelcore::AsyncAlarmProc(nullptr);
  ASSERT_EQ(1u, CoreSources::mGuiLockDs->IsLocked());
}

MDIChild* MainWindowTest::OpenTool() {
  auto* tool = new MDIChild("maintools", "Tool");
  tool->Init();
  tool->Show();
  return tool;
}

void ConfirmPicker(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* picker = dynamic_cast<FilepickFilePick*>(win)) picker->HitBOk();
}

void ChooseInPicker(void* data) {
  const std::string prefix = static_cast<const char*>(data);
  for (NDWin* win : NDTopLevelWindows())
    if (auto* picker = dynamic_cast<FilepickFilePick*>(win)) {
      auto* tree = dynamic_cast<NDTView*>(picker->GetNamedWgt("TView1"));
      NDTViewNode* root = tree->GetRoot();
      for (int i = 0; i < root->GetChildCount(); ++i)
        if (root->GetChild(i)->GetCell(1).rfind(prefix, 0) == 0) root->GetChild(i)->SetSelected(1);
      picker->NodeClicked();
      picker->HitBOk();
    }
}
