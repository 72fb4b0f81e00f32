// ndtools_test.cpp - the window registry over tool windows in the frame: kinds by pattern,
// instances created, found and chosen, list forms and closing
#include <memory>
#include <string>

#include "basetypes/dataitem.h"
#include "containers/rwordered.h"
#include "clicks.h"
#include "framefixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "parser/lisplist.h"

namespace {

display::HeadlessBackend* backend = nullptr;
int portsOffered = 0;

void Click(int x, int y) { ::ClickNewest(*backend, x, y); }

PortInstanceInfo* Port(unsigned long number) {
  auto* info = new PortInstanceInfo;
  info->SetPortClass("Analyzer");
  info->SetPortNum(number);
  info->SetInstanceName(("Port " + std::to_string(number)).c_str());
  return info;
}

NDWin* LoadTool(InstanceInfo* info) {
  auto* tool = new TestTool(info != nullptr ? info->GetInstanceName().data() : "Tool");
  tool->SetInstanceInfo(info);
  return tool;
}

void ListPorts(RWOrdered& out, WinInfo::InstanceFilter) {
  for (int i = 1; i <= portsOffered; ++i) out.insert(Port(static_cast<unsigned long>(i)));
}

class NDToolsTest : public FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    backend = &backend_;
    portsOffered = 3;
    WinInfo ports;
    ports.SetInfo("testframe.Tool", LoadTool, ListPorts);
    NDTools::RegisterWin(ports);
    WinInfo single;
    single.SetInfo("testframe.Other", [](InstanceInfo*) -> NDWin* { return new TestTool("Other", "Other"); }, nullptr);
    NDTools::RegisterWin(single);
  }
  void TearDown() override {
    NDTools::UnregisterWinByName("testframe.Tool");
    NDTools::UnregisterWinByName("testframe.Other");
    FrameTest::TearDown();
  }
};

TEST_F(NDToolsTest, AKindIsFoundByItsNameAsAPatternTheFirstRegisteredWinsAndTheMainWindowIsTheFrame) {
  const std::size_t before = NDTools::Registered();
  WinInfo ber;
  ber.SetInfo("ber.BerWin", nullptr, nullptr);
  NDTools::RegisterWin(ber);
  WinInfo anyBer;
  anyBer.SetInfo("ber.*", nullptr, nullptr);
  NDTools::RegisterWin(anyBer);
  ASSERT_NE(nullptr, NDTools::GetWinInfoByName("my.ber.BerWin2"));
  EXPECT_EQ("ber.BerWin", std::string(NDTools::GetWinInfoByName("my.ber.BerWin2")->GetName().data()));
  EXPECT_EQ("ber.*", std::string(NDTools::GetWinInfoByName("ber.Other")->GetName().data()));
  EXPECT_EQ(nullptr, NDTools::GetWinInfoByName("seqedit.SeqEdWin"));
  EXPECT_EQ(nullptr, NDTools::CreateWinByName("seqedit.SeqEdWin", nullptr, 0, nullptr));
  NDTools::UnregisterWinByName("ber.BerWin");
  NDTools::UnregisterWinByName("ber.Other");
  EXPECT_EQ(before, NDTools::Registered());
  EXPECT_EQ(frame_, NDTools::CreateWinByName("MainWin.MainWindow", nullptr, 0, nullptr));
}

TEST_F(NDToolsTest, AKindWithoutInstancesOpensNothingAndASingleWindowOpensOnce) {
  portsOffered = 0;
  EXPECT_EQ(nullptr, NDTools::CreateWinByName("testframe.Tool", nullptr, 0, nullptr));
  EXPECT_EQ(0, area_->GetChildCount());
  NDWin* other = NDTools::CreateWinByName("testframe.Other", nullptr, 0, nullptr);
  ASSERT_NE(nullptr, other);
  EXPECT_EQ(other, NDTools::CreateWinByName("testframe.Other", nullptr, 0, nullptr));
  EXPECT_EQ(1, area_->GetChildCount());
}

TEST_F(NDToolsTest, ThreeInstancesWithoutADescriptorAskTheUserCancelCreatesNothingOkNeedsARow) {
  // OK without a current row keeps the selector open; Cancel then ends it.
  NDEvent::StartCBackAlarm([](void*) {
    Click(80, 216);
    Click(180, 216);
  }, nullptr, 10);
  EXPECT_EQ(nullptr, NDTools::CreateWinByName("testframe.Tool", nullptr, 0, nullptr));
  EXPECT_EQ(0, area_->GetChildCount());
  // The second row, then OK: port 2.
  NDEvent::StartCBackAlarm([](void*) {
    Click(60, 10 + 1 + 17 + 8);
    Click(80, 216);
  }, nullptr, 10);
  NDWin* win = NDTools::CreateWinByName("testframe.Tool", nullptr, 0, nullptr);
  ASSERT_NE(nullptr, win);
  EXPECT_STREQ("Port 2", win->GetLabel());
}

TEST_F(NDToolsTest, ADescriptorFindsItsOpenWindowOtherwiseItOpensOneAndGetWinByNameComparesIt) {
  std::unique_ptr<PortInstanceInfo> two(Port(2));
  NDWin* win = NDTools::CreateWinByName("testframe.Tool", two.get(), 0, nullptr);
  ASSERT_NE(nullptr, win);
  EXPECT_EQ(win, NDTools::CreateWinByName("testframe.Tool", two.get(), 0, nullptr));
  EXPECT_EQ(1, area_->GetChildCount());
  EXPECT_EQ(win, NDTools::GetWinByName("testframe.Tool", two.get(), nullptr));
  std::unique_ptr<PortInstanceInfo> three(Port(3));
  EXPECT_EQ(nullptr, NDTools::GetWinByName("testframe.Tool", three.get(), nullptr));
  EXPECT_EQ(win, NDTools::GetWinByName("testframe.Tool", nullptr, nullptr));
  InstanceList open;
  NDTools::QueryAllExistingInstances("Tool", open, nullptr);
  ASSERT_EQ(1u, open.size());
  EXPECT_STREQ("PortInstanceInfo", open.front()->IsA());
  EXPECT_EQ(2u, static_cast<PortInstanceInfo*>(open.front().get())->GetPortNum());
}

TEST_F(NDToolsTest, AWindowWrittenAsAListIsRebuiltWithItsDescriptorBoxAndMaximisedState) {
  std::unique_ptr<PortInstanceInfo> two(Port(2));
  NDWin* win = NDTools::CreateWinByName("testframe.Tool", two.get(), 0, nullptr);
  ASSERT_NE(nullptr, win);
  const NDRect16 box{{30, 40}, {220, 130}};
  win->SetBox(&box);
  LispList list;
  NDTools::GetLispListfromWin(win, list);
  ASSERT_EQ(8u, list.length());
  EXPECT_EQ("(\"testframe.Tool\",(\"PortInstanceInfo\",\"Port 2\",\"Analyzer\",#H2u),#H1eu,#H28u,#Hdcu,#H82u,#H0u,#H0u)",
            std::string(list.asExpression(0).c_str()));
  win->Terminate();
  area_->ChildClosed(win);
  list[6].getDI() = DataItem(1ul);
  // Rebuilding lets the user confirm the instance among those the kind offers: port 2.
  NDEvent::StartCBackAlarm([](void*) {
    Click(60, 10 + 1 + 17 + 8);
    Click(80, 216);
  }, nullptr, 10);
  NDWin* rebuilt = NDTools::CreateWinFromLispList(list);
  ASSERT_NE(nullptr, rebuilt);
  EXPECT_NE(win, rebuilt);
  EXPECT_EQ(nd_winstate::kMaximized, rebuilt->GetState());
  EXPECT_EQ(30, rebuilt->GetRestoreBox().ori.x);
  // Seven elements are refused.
  LispList seven;
  for (unsigned long i = 0; i < 7; ++i) seven.append(list[i]);
  EXPECT_EQ(nullptr, NDTools::CreateWinFromLispList(seven));
  // The factory knows four descriptor classes.
  LispList sequence;
  sequence.append(DataItem(Dstring("SequenceInstanceInfo")));
  EXPECT_EQ(nullptr, NDTools::InstanceInfoFactory(&sequence));
}

TEST_F(NDToolsTest, ClosingTheFramesChildrenStopsAtTheFirstRefusal) {
  TestTool* a = Open("A");
  TestTool* b = Open("B");
  Open("C");
  b->RegisterForRequest(2);  // B refuses
  NDTools::mAbandonCloseWindows = 0;
  NDTools::CloseChildWindows(frame_, 0);
  EXPECT_EQ(1u, NDTools::mAbandonCloseWindows);
  EXPECT_EQ(1, b->mRefusals);
  EXPECT_EQ(0, a->IsTerminated());  // not asked after B refused
  EXPECT_EQ(0, frame_->IsTerminated());
  NDTools::mAbandonCloseWindows = 0;
}

}  // namespace
