// cmdtreewin_test.cpp - the command tree browser against the real server: the top level and
// its children as the server's list query answers them, expansion asking for one node only, the
// walk to the command window's command and a chosen command back in the command line
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "berfixture.h"
#include "cmdtreeprofile.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndtview.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwinlist.h"
#include "panelcore/profiles.h"
#include "parser/parseroutput.h"
#include "resultwin/cmdtreenode.h"
#include "resultwin/cmdtreewin.h"
#include "resultwin/cmdwin.h"
#include "riglink/vyrinstrument.h"

namespace {

std::vector<std::string> Labels(const NDTViewNode* node) {
  std::vector<std::string> labels;
  for (int i = 0; i < node->GetChildCount(); ++i) labels.push_back(node->GetChild(i)->GetCell(0));
  return labels;
}

NDTViewNode* Child(const NDTViewNode* node, const std::string& label) {
  for (int i = 0; i < node->GetChildCount(); ++i)
    if (node->GetChild(i)->GetCell(0) == label) return node->GetChild(i);
  return nullptr;
}

class CmdTreeBrowser : public BerServerTest {
protected:
  void SetUp() override {
    BerServerTest::SetUp();
    PlainCheckButtons();
  }
  // The labels the server's answer to the list query of path gives, asked by another client
  // ("*" stands for its own handle).
  std::vector<std::string> ServerLabels(std::string path) {
    Dstring handle;
    auto other = OtherClient(handle);
    if (const auto star = path.find('*'); star != std::string::npos) path.replace(star, 1, handle.c_str());
    Dstring answer;
    EXPECT_EQ(0, other->Call(path.c_str(), answer)) << path;
    ConditionList conditions;
    DataParcel outer, inner;
    ParserOutput reader(answer, conditions);
    EXPECT_EQ(0, reader.Parse(outer));
    EXPECT_GT(outer.length(), 0u) << path;
    std::vector<std::string> labels;
    if (outer.length() == 0) return labels;
    ParserOutput nodes(outer[0].s(), conditions);
    EXPECT_EQ(0, nodes.Parse(inner));
    for (unsigned long i = 0; i < inner.length(); ++i) {
      CmdTreeNode node;
      ParseNodeStr(inner[i].s().c_str(), node);
      labels.push_back(NodeLabel(node));
    }
    return labels;
  }
  void Open(const char* handle = "", const char* command = "") {
    buffer = {handle_, handle, command};
    browser = std::make_unique<DtecmdWinCmdTree>(&buffer);
    browser->Init();
    browser->Show();
  }
  void TearDown() override {
    if (browser) browser->Terminate();
    browser.reset();
    BerServerTest::TearDown();
  }
  NDTViewNode* Root() const { return browser->GetTree()->GetRoot(); }
  // The node's expand mark clicked open.
  void Expand(NDTViewNode* node) {
    NDTViewNfy info;
    info.node = node;
    node->SetExpanded(1);
    browser->GetTree()->SendNfyData(NDTView::kNfyExpand, &info);
  }

  CmdTreeWinTransferBuffer buffer;
  std::unique_ptr<DtecmdWinCmdTree> browser;
};

TEST_F(CmdTreeBrowser, TheTopLevelAndItsChildrenAreWhatTheServersTreeAnswers) {
  Mark();
  Open();
  EXPECT_EQ(Labels(Root()), (std::vector<std::string>{"VYR", "MEAS", handle_.c_str()}));
  // The three trees are asked for their children, nothing else.
  for (const char* top : {"VYR", "MEAS", handle_.c_str()}) EXPECT_EQ(CountInLog(std::string(":L:") + top + " -->"), 1) << top;
  EXPECT_EQ(CountInLog(":L:"), 3) << LogSinceMark();
  const std::vector<std::string> vyr = ServerLabels(":L:VYR");
  EXPECT_FALSE(vyr.empty());
  EXPECT_EQ(Labels(Root()->GetChild(0)), vyr);
  EXPECT_EQ(Labels(Root()->GetChild(2)), ServerLabels(":L:*"));
  // Shown are the three trees only, with nothing chosen.
  EXPECT_EQ(browser->GetTree()->GetRows().size(), 3u);
  EXPECT_EQ(browser->GetCmdText(), "");
}

TEST_F(CmdTreeBrowser, ExpandingANodeAsksForItsChildrenOnlyAndOnlyOnce) {
  Open();
  NDTViewNode* vyr = Root()->GetChild(0);
  NDTViewNode* syst = Child(vyr, "SYSTem");
  ASSERT_NE(syst, nullptr) << testing::PrintToString(Labels(vyr));
  Mark();
  Expand(vyr);
  // Every child of VYR is asked once, by its own path, and nothing else.
  EXPECT_EQ(CountInLog(":L:"), vyr->GetChildCount()) << LogSinceMark();
  EXPECT_EQ(CountInLog(":L:VYR:SYST -->"), 1) << LogSinceMark();
  EXPECT_EQ(Labels(syst), ServerLabels(":L:VYR:SYST"));
  // Known children are not asked again; a leaf is marked and keeps no expand mark.
  Mark();
  Expand(vyr);
  EXPECT_EQ(CountInLog(":L:"), 0);
  Expand(syst);
  EXPECT_EQ(CountInLog(":L:"), syst->GetChildCount());
  int leaves = 0;
  for (int i = 0; i < syst->GetChildCount(); ++i)
    if (browser->Record(syst->GetChild(i))->noChildren) {
      ++leaves;
      EXPECT_EQ(syst->GetChild(i)->GetChildCount(), 0);
    }
  EXPECT_GT(leaves, 0);
}

int NodesBelow(const NDTViewNode* node) {
  int count = node->GetChildCount();
  for (int i = 0; i < node->GetChildCount(); ++i) count += NodesBelow(node->GetChild(i));
  return count;
}

TEST_F(CmdTreeBrowser, ExpandAllAsksEveryNodeOnceAndShowsTheWholeTree) {
  Open();
  Mark();
  browser->HitPButExpandAll();
  const int nodes = NodesBelow(Root());
  // The three trees were asked when the browser opened; every other node once now.
  EXPECT_EQ(CountInLog(":L:"), nodes - 3);
  EXPECT_GT(nodes, 20);
  EXPECT_EQ(browser->GetTree()->GetRows().size(), std::size_t(nodes));
  browser->HitPButCollapseAll();
  EXPECT_EQ(browser->GetTree()->GetRows().size(), 3u);
}

TEST_F(CmdTreeBrowser, TheBrowserOpensOnTheCurrentCommandAndWritesItAsTheCheckButtonsSay) {
  Open("VYR", "SYST:ERR?");
  EXPECT_EQ(browser->GetCmdText(), "VYR:SYST:ERR?");
  auto* longForm = dynamic_cast<NDCBut*>(browser->GetNamedWgt("CButLongForm"));
  ASSERT_NE(longForm, nullptr);
  longForm->SetState(1);
  browser->HitCButLongForm();
  EXPECT_EQ(browser->GetCmdText(), "VYR:SYSTEM:ERROR?");
  longForm->SetState(0);
  browser->HitCButLongForm();
  // An optional node on the path is left out, its separator too, unless optional nodes are
  // asked for; a node with a suffix shows "*" where the number belongs.
  NDTViewNode* own = Root()->GetChild(2);
  Expand(own);
  NDTViewNode* group = Child(own, "[CGRoup(*)]");
  ASSERT_NE(group, nullptr) << testing::PrintToString(Labels(own));
  ASSERT_GT(group->GetChildCount(), 0);
  Expand(group);
  NDTViewNode* inner = group->GetChild(0);
  browser->FocusNode(inner);
  browser->CmdTreeNfyNodeClick();
  const std::string tail = browser->Record(inner)->shortForm + (browser->Record(inner)->suffix ? "*" : "");
  EXPECT_EQ(browser->GetCmdText(), std::string(handle_.c_str()) + ":" + tail);
  auto* optional = dynamic_cast<NDCBut*>(browser->GetNamedWgt("CButOptionalNodes"));
  ASSERT_NE(optional, nullptr);
  optional->SetState(1);
  browser->HitCButOptionalNodes();
  EXPECT_EQ(browser->GetCmdText(), std::string(handle_.c_str()) + ":CGR*:" + tail);
}

// The walk scrolls the tree so that the node it ends on is shown, however far down it lies.
TEST_F(CmdTreeBrowser, TheOpeningWalkScrollsTheCurrentCommandIntoView) {
  Open();
  NDTViewNode* own = Root()->GetChild(2);
  ASSERT_GT(own->GetChildCount(), 0);
  const std::string last = browser->Record(own->GetChild(own->GetChildCount() - 1))->shortForm;
  browser->Terminate();
  // A view of four rows, so that the walk's last node lies below them.
  buffer = {handle_, handle_, last.c_str()};
  browser = std::make_unique<DtecmdWinCmdTree>(&buffer);
  NDTView* tree = browser->GetTree();
  NDRect16 box = tree->GetBox();
  box.ext.y = std::int16_t(NDTView::kHeaderHeight + 2 + 4 * NDTView::kRowHeight);
  tree->SetBox(&box);
  browser->Init();
  browser->Show();
  const std::vector<NDTViewNode*> rows = tree->GetRows();
  const std::vector<NDTViewNode*> chosen = tree->GetSelectedNodes();
  ASSERT_EQ(1u, chosen.size());
  EXPECT_EQ(last, browser->Record(chosen[0])->shortForm);
  const int row = int(std::find(rows.begin(), rows.end(), chosen[0]) - rows.begin());
  const int shown = (tree->GetBox().ext.y - NDTView::kHeaderHeight - 2) / NDTView::kRowHeight;
  ASSERT_EQ(4, shown);
  ASSERT_GE(row, shown) << "the handle's tree ends within the first rows: nothing to scroll";
  EXPECT_GT(tree->GetTopRow(), 0);
  EXPECT_LE(tree->GetTopRow(), row);
  EXPECT_LT(row, tree->GetTopRow() + shown);
}

// A check button's state goes into the setting profile under its key, which the instrument keeps
// once the profile is written, and the next browser opens with it.
TEST_F(CmdTreeBrowser, TheCheckButtonsAreKeptInTheSettingProfile) {
  Open("VYR", "SYST:ERR?");
  auto* longForm = dynamic_cast<NDCBut*>(browser->GetNamedWgt("CButLongForm"));
  auto* arguments = dynamic_cast<NDCBut*>(browser->GetNamedWgt("CButArguments"));
  ASSERT_NE(longForm, nullptr);
  ASSERT_NE(arguments, nullptr);
  longForm->SetState(1);
  browser->HitCButLongForm();
  ConditionList conditions;
  ASSERT_EQ(0, VYRSettingProfile::Write(conditions));
  const std::string stored = Send(":CONF:CSET:PROF:EXPR?");
  EXPECT_NE(std::string::npos, stored.find("\"DteCmdTreeWinLongForm\",(#H1u)")) << stored;
  EXPECT_NE(std::string::npos, stored.find("\"DteCmdTreeWinArguments\",(#H0u)")) << stored;
  browser->Terminate();
  Open("VYR", "SYST:ERR?");
  EXPECT_EQ(1, dynamic_cast<NDCBut*>(browser->GetNamedWgt("CButLongForm"))->GetState());
  EXPECT_EQ(0, dynamic_cast<NDCBut*>(browser->GetNamedWgt("CButArguments"))->GetState());
  EXPECT_EQ(browser->GetCmdText(), "VYR:SYSTEM:ERROR?");
  // The instrument keeps the plain buttons again for the tests that follow.
  PlainCheckButtons();
  EXPECT_EQ(0, VYRSettingProfile::Write(conditions));
}

// The Print button needs a default printer.
TEST_F(CmdTreeBrowser, ThePrintButtonIsEnabledOnlyWithADefaultPrinter) {
  unsetenv("VYRKESSPRINTER");
  Open();
  EXPECT_FALSE(browser->GetNamedWgt("PButPrint")->IsEnabled());
  browser->Terminate();
  setenv("VYRKESSPRINTER", "pdf:/tmp/unused.pdf", 1);
  Open();
  unsetenv("VYRKESSPRINTER");
  EXPECT_TRUE(browser->GetNamedWgt("PButPrint")->IsEnabled());
}

// Browse in the command window: the browser opens on its command, a leaf chosen there goes back
// into the handle box and the command line; Cancel changes nothing.
TEST_F(CmdTreeBrowser, ALeafChosenInTheBrowserFillsTheCommandLine) {
  DtecmdCmdWin cmd;
  cmd.Init();
  cmd.Show();
  cmd.GetHandleBox()->GetSTEd()->SetText("VYR");
  cmd.GetCmdLine()->GetSTEd()->SetText("SYST");
  static std::string seen;
  NDEvent::StartCBackAlarm(
      [](void*) {
        for (NDWin* win : NDTopLevelWindows())
          if (auto* tree = dynamic_cast<DtecmdWinCmdTree*>(win); tree != nullptr && !tree->IsTerminated()) {
            seen = tree->GetCmdText();
            // The walk opened SYSTem; its first leaf is chosen by a click.
            for (NDTViewNode* row : tree->GetTree()->GetRows())
              if (tree->Record(row)->noChildren && row->GetParent()->GetCell(0) == "SYSTem") {
                tree->FocusNode(row);
                tree->CmdTreeNfyNodeClick();
                seen += "|" + tree->GetCmdText();
                break;
              }
            tree->HitPButOk();
          }
      },
      nullptr, 10);
  cmd.HitPButBrowse();
  ASSERT_EQ(seen.substr(0, seen.find('|')), "VYR:SYST");
  const std::string chosen = seen.substr(seen.find('|') + 1);
  ASSERT_EQ(chosen.rfind("VYR:SYST:", 0), 0u) << seen;
  EXPECT_STREQ(cmd.GetHandleBox()->GetSTEd()->GetText(), "VYR");
  EXPECT_EQ(std::string(cmd.GetCmdLine()->GetSTEd()->GetText()), chosen.substr(4));
  EXPECT_STREQ(cmd.GetHistory(cmd.GetHistoryCount() - 1).mCommand.c_str(), chosen.substr(4).c_str());
  NDEvent::StartCBackAlarm(
      [](void*) {
        for (NDWin* win : NDTopLevelWindows())
          if (auto* tree = dynamic_cast<DtecmdWinCmdTree*>(win); tree != nullptr && !tree->IsTerminated())
            tree->HitPButCancel();
      },
      nullptr, 10);
  cmd.HitPButBrowse();
  EXPECT_EQ(std::string(cmd.GetCmdLine()->GetSTEd()->GetText()), chosen.substr(4));
  cmd.Terminate();
}

}  // namespace
