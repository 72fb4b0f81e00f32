// treectrl_test.cpp - the kit's tree control: nodes in order with their data, selection by click
// and by call, expanding by the button, hit-testing the parts of a row, label editing ended by
// Enter, Escape or the loss of focus, started by a slow second click on the selected label,
// double clicks and context menu requests
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/headless.h"
#include "mfclite/cimagelist.h"
#include "otlite/sectreectrl.h"
#include "otlitefixture.h"
#include "winlite/controls.h"
#include "winlite/dib.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/pumpfor.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using namespace otlite;

class RecordingTree : public SECTreeCtrl {
 public:
  std::vector<std::string> events;
  bool keepRename = true;
  bool rebuildOnRename = false;

 protected:
  void OnSelChanged() override { events.push_back("selected " + GetItemText(GetSelectedItem())); }
  void OnDoubleClick() override { events.push_back("double " + GetItemText(GetSelectedItem())); }
  void OnItemExpanded(HTREEITEM node) override {
    events.push_back(std::string(IsExpanded(node) ? "expanded " : "collapsed ") + GetItemText(node));
  }
  bool OnEndLabelEdit(HTREEITEM node, const std::string* text) override {
    events.push_back("edited " + GetItemText(node) + " " + (text ? *text : std::string("(cancelled)")));
    if (rebuildOnRename) {
      // The same shape again: the new nodes may well take the old nodes' memory.
      DeleteAllItems();
      HTREEITEM root = InsertItem("Rebuilt", 0, 0, nullptr, -1);
      for (int index = 0; index < 3; ++index) InsertItem("New" + std::to_string(index + 1), 2, 2, root, index);
    }
    return keepRename;
  }
  bool OnContextMenu(POINT at) override {
    events.push_back("menu " + std::to_string(at.x) + "," + std::to_string(at.y));
    return true;
  }
};

class TreeCtrlTest : public OtliteTest {
 protected:
  void SetUp() override {
    OtliteTest::SetUp();
    winlite::ShowWindow(frame_, winlite::SW_SHOW);
    ASSERT_TRUE(tree_.Create(winlite::WS_VISIBLE, {10, 20, 210, 320}, frame_, 5000));
    root_ = tree_.InsertItem("Workspace", 0, 0, nullptr, -1);
    for (int index = 0; index < 3; ++index)
      children_.push_back(tree_.InsertItem("Eye" + std::to_string(index + 1), 2, 2, root_, index));
  }
  // The middle of the row's text.
  POINT OnLabel(HTREEITEM node) {
    RECT box;
    EXPECT_TRUE(tree_.GetItemRect(node, box, true));
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  }
  void Press(UINT message, POINT at) { tree_.SendMessage(message, 0, winlite::MAKELPARAM(at.x, at.y)); }

  RecordingTree tree_;
  HTREEITEM root_ = nullptr;
  std::vector<HTREEITEM> children_;
};

TEST_F(TreeCtrlTest, NodesKeepTheirOrderDataAndImagesAndClearAltogether) {
  EXPECT_EQ(tree_.GetCount(), 4);
  EXPECT_EQ(tree_.GetRootItem(), root_);
  EXPECT_EQ(tree_.GetItemData(root_), -1);
  std::vector<std::string> texts;
  for (HTREEITEM node = tree_.GetChildItem(root_); node; node = tree_.GetNextSiblingItem(node)) {
    texts.push_back(tree_.GetItemText(node));
    EXPECT_EQ(tree_.GetParentItem(node), root_);
    EXPECT_EQ(tree_.GetItemData(node), static_cast<LPARAM>(texts.size() - 1));
    EXPECT_EQ(tree_.GetItemImage(node), 2);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Eye1", "Eye2", "Eye3"}));
  EXPECT_EQ(tree_.GetNextSiblingItem(root_), nullptr);
  tree_.SelectItem(root_);
  tree_.DeleteAllItems();
  EXPECT_EQ(tree_.GetCount(), 0);
  EXPECT_EQ(tree_.GetRootItem(), nullptr);
  EXPECT_EQ(tree_.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree_.events, std::vector<std::string>{"selected Workspace"});
}

// The images painted on the frame's surface, each as "<left>,<top> <width>x<height>".
std::vector<std::string> PaintedImages(winlite::HWND frame) {
  winlite::UpdateWindow(frame);
  std::vector<std::string> images;
  const auto* surface = dynamic_cast<display::HeadlessSurface*>(winlite::GetSurface(frame));
  if (!surface) return images;
  for (const display::RecordedOp& op : surface->Ops())
    if (op.kind == display::RecordedOp::Kind::Image)
      images.push_back(std::to_string(op.box.x) + "," + std::to_string(op.box.y) + " " + std::to_string(op.imageWidth) +
                       "x" + std::to_string(op.imageHeight));
  return images;
}

TEST_F(TreeCtrlTest, EachShownNodeShowsItsImageFromTheImageListAndWithoutOneAnEmptySquare) {
  tree_.Expand(root_, true);
  EXPECT_TRUE(PaintedImages(frame_).empty());
  winlite::AddBitmapResource(nullptr, 7130, winlite::BitmapFileBytes(48, 16, 24, {}, [](int x, int) {
                               return x < 16 ? 0xFF00FFu : 0x336699u;
                             }));
  mfclite::CImageList images;
  ASSERT_TRUE(images.Create(7130, 16, 25, winlite::RGB(255, 0, 255)));
  EXPECT_EQ(tree_.SetImageList(&images), nullptr);
  EXPECT_EQ(tree_.GetImageList(), &images);
  // The root one indent in, its three children two, a row each; the tree at (10, 20).
  const std::vector<std::string> painted = PaintedImages(frame_);
  ASSERT_EQ(painted.size(), 4u);
  EXPECT_EQ(painted[0], "26,21 16x16");
  EXPECT_EQ(painted[1], "42,39 16x16");
  EXPECT_EQ(painted[3], "42,75 16x16");
  // A node whose image the list lacks shows the square.
  tree_.InsertItem("Eye4", 5, 5, root_, 3);
  EXPECT_EQ(PaintedImages(frame_).size(), 4u);
  EXPECT_EQ(tree_.SetImageList(nullptr), &images);
}

TEST_F(TreeCtrlTest, TheButtonExpandsAndCollapsesAndAClickOnARowSelectsIt) {
  // Collapsed, only the root is shown.
  RECT box;
  EXPECT_FALSE(tree_.GetItemRect(children_[0], box, false));
  UINT flags = 0;
  EXPECT_EQ(tree_.HitTest({4 + SECTreeCtrl::kIndent / 2 - 4, 9}, &flags), root_);
  EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
  Press(winlite::WM_LBUTTONDOWN, {SECTreeCtrl::kIndent / 2, SECTreeCtrl::kRowHeight / 2});
  EXPECT_TRUE(tree_.IsExpanded(root_));
  ASSERT_TRUE(tree_.GetItemRect(children_[1], box, false));
  EXPECT_EQ(box.top, 2 * SECTreeCtrl::kRowHeight);
  Press(winlite::WM_LBUTTONDOWN, OnLabel(children_[1]));
  EXPECT_EQ(tree_.GetSelectedItem(), children_[1]);
  EXPECT_EQ(winlite::GetFocus(), tree_.m_hWnd);
  // Collapsing the root moves the selection from its child to it.
  tree_.Expand(root_, false);
  EXPECT_EQ(tree_.GetSelectedItem(), root_);
  EXPECT_EQ(tree_.events, (std::vector<std::string>{"expanded Workspace", "selected Eye2", "selected Workspace",
                                                    "collapsed Workspace"}));
}

TEST_F(TreeCtrlTest, HitTestTellsThePartOfTheRow) {
  tree_.Expand(root_, true);
  RECT text;
  ASSERT_TRUE(tree_.GetItemRect(children_[0], text, true));
  const int y = text.top + 5;
  struct Case {
    int x;
    UINT flags;
  } cases[] = {{2, TVHT_ONITEMINDENT},      {SECTreeCtrl::kIndent + 4, TVHT_ONITEMINDENT},
               {2 * SECTreeCtrl::kIndent + 4, TVHT_ONITEMICON}, {text.left + 1, TVHT_ONITEMLABEL},
               {text.right + 5, TVHT_ONITEMRIGHT}};
  for (const Case& c : cases) {
    UINT flags = 0;
    EXPECT_EQ(tree_.HitTest({c.x, y}, &flags), children_[0]) << c.x;
    EXPECT_EQ(flags, c.flags) << c.x;
  }
  UINT flags = 0;
  EXPECT_EQ(tree_.HitTest({20, 10 * SECTreeCtrl::kRowHeight}, &flags), nullptr);
  EXPECT_EQ(flags, TVHT_NOWHERE);
}

// The label's box, which the selection fills, holds the whole label in the font the tree paints
// with, also one wider than the dialogs' font.
TEST_F(TreeCtrlTest, TheLabelBoxHoldsTheLabelInTheTreesFont) {
  tree_.Expand(root_, true);
  const HTREEITEM long_ = tree_.InsertItem("Measurement", 2, 2, root_, 3);
  for (const display::Font* font : {static_cast<const display::Font*>(nullptr), winlite::CreateFont("Arial", 14)}) {
    winlite::SetWindowFont(tree_.m_hWnd, font);
    RECT box;
    ASSERT_TRUE(tree_.GetItemRect(long_, box, true));
    EXPECT_GE(box.right - box.left, winlite::GetTextExtent(font, "Measurement").x + 2 * 3) << (font ? "Arial 14" : "default");
  }
  winlite::SetWindowFont(tree_.m_hWnd, nullptr);
}

TEST_F(TreeCtrlTest, LabelEditsEndWithTheTextOnEnterOrFocusLossAndWithoutOnEscape) {
  tree_.Expand(root_, true);
  tree_.events.clear();
  HWND edit = tree_.EditLabel(children_[0]);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(tree_.GetEditControl(), edit);
  EXPECT_EQ(winlite::GetWindowText(edit), "Eye1");
  EXPECT_EQ(winlite::GetFocus(), edit);
  winlite::SetWindowText(edit, "Jitter");
  winlite::SendMessage(edit, winlite::WM_KEYDOWN, winlite::VK_RETURN, 0);
  EXPECT_EQ(tree_.GetEditControl(), nullptr);
  EXPECT_FALSE(winlite::IsWindow(edit));
  EXPECT_EQ(tree_.GetItemText(children_[0]), "Jitter");

  edit = tree_.EditLabel(children_[1]);
  winlite::SetWindowText(edit, "Lost");
  winlite::SendMessage(edit, winlite::WM_KEYDOWN, winlite::VK_ESCAPE, 0);
  EXPECT_EQ(tree_.GetItemText(children_[1]), "Eye2");

  // A refused text is not kept; the focus leaving the edit ends it.
  tree_.keepRename = false;
  edit = tree_.EditLabel(children_[2]);
  winlite::SetWindowText(edit, "Refused");
  winlite::SetFocus(frame_);
  EXPECT_EQ(tree_.GetEditControl(), nullptr);
  EXPECT_EQ(tree_.GetItemText(children_[2]), "Eye3");
  EXPECT_EQ(tree_.events, (std::vector<std::string>{"edited Eye1 Jitter", "edited Eye2 (cancelled)", "edited Eye3 Refused"}));
  tree_.events.clear();
  // A node not shown cannot be edited.
  tree_.Expand(root_, false);
  EXPECT_EQ(tree_.EditLabel(children_[0]), nullptr);
  // A hook that rebuilds the tree leaves the new nodes as they are.
  tree_.Expand(root_, true);
  tree_.keepRename = true;
  tree_.rebuildOnRename = true;
  edit = tree_.EditLabel(children_[0]);
  winlite::SetWindowText(edit, "Typed");
  winlite::SendMessage(edit, winlite::WM_KEYDOWN, winlite::VK_RETURN, 0);
  std::vector<std::string> texts{tree_.GetItemText(tree_.GetRootItem())};
  for (HTREEITEM node = tree_.GetChildItem(tree_.GetRootItem()); node; node = tree_.GetNextSiblingItem(node))
    texts.push_back(tree_.GetItemText(node));
  EXPECT_EQ(texts, (std::vector<std::string>{"Rebuilt", "New1", "New2", "New3"}));
}

// As the desktop's tree does: the click that selects a node never edits it; a later click on the
// label of the selected node, in the focused tree, edits it once the double-click time has passed;
// a double click, a tree without the style and a click that brings the focus edit nothing.
TEST_F(TreeCtrlTest, OnlyASlowSecondClickOnTheSelectedLabelStartsAnEdit) {
  tree_.Expand(root_, true);
  winlite::TestDriver driver(backend_);
  const auto clickAndWait = [&](HTREEITEM node) {
    driver.ClickAt(tree_.m_hWnd, OnLabel(node));
    winlite::PumpMessagesFor(frame_, 2 * SECTreeCtrl::kEditDelayMs);
  };
  winlite::SetFocus(tree_.m_hWnd);
  winlite::SetStyle(tree_.m_hWnd, winlite::GetStyle(tree_.m_hWnd) | TVS_EDITLABELS);
  clickAndWait(children_[0]);
  EXPECT_EQ(tree_.GetSelectedItem(), children_[0]);
  EXPECT_EQ(tree_.GetEditControl(), nullptr) << "the click that selects";
  driver.ClickAt(tree_.m_hWnd, OnLabel(children_[0]));
  EXPECT_EQ(tree_.GetEditControl(), nullptr) << "not before the double-click time";
  winlite::PumpMessagesFor(frame_, 2 * SECTreeCtrl::kEditDelayMs);
  ASSERT_NE(tree_.GetEditControl(), nullptr);
  EXPECT_EQ(winlite::GetWindowText(tree_.GetEditControl()), "Eye1");
  winlite::SendMessage(tree_.GetEditControl(), winlite::WM_KEYDOWN, winlite::VK_ESCAPE, 0);

  // A double click on the selected node opens it instead.
  tree_.events.clear();
  Press(winlite::WM_LBUTTONDOWN, OnLabel(children_[0]));
  Press(winlite::WM_LBUTTONDBLCLK, OnLabel(children_[0]));
  winlite::PumpMessagesFor(frame_, 2 * SECTreeCtrl::kEditDelayMs);
  EXPECT_EQ(tree_.GetEditControl(), nullptr);
  EXPECT_EQ(tree_.events, std::vector<std::string>{"double Eye1"});

  // The click that brings the focus back to the tree.
  winlite::SetFocus(frame_);
  clickAndWait(children_[0]);
  EXPECT_EQ(tree_.GetEditControl(), nullptr);

  // Without the style, no click edits.
  winlite::SetStyle(tree_.m_hWnd, winlite::GetStyle(tree_.m_hWnd) & ~TVS_EDITLABELS);
  clickAndWait(children_[0]);
  EXPECT_EQ(tree_.GetEditControl(), nullptr);
}

TEST_F(TreeCtrlTest, ADoubleClickSelectsAndTellsAndARightClickAsksForTheMenuAtItsScreenPoint) {
  tree_.Expand(root_, true);
  tree_.events.clear();
  const POINT label = OnLabel(children_[2]);
  Press(winlite::WM_LBUTTONDBLCLK, label);
  Press(winlite::WM_RBUTTONUP, label);
  const POINT screen = winlite::ClientToScreen(tree_.m_hWnd, label);
  EXPECT_EQ(tree_.events, (std::vector<std::string>{"selected Eye3", "double Eye3",
                                                    "menu " + std::to_string(screen.x) + "," + std::to_string(screen.y)}));
}

TEST_F(TreeCtrlTest, ArrowKeysMoveTheSelectionAndExpandAndShiftF10AsksForTheMenuFromTheKeyboard) {
  auto key = [this](int virtualKey, LPARAM state = 0) { tree_.SendMessage(winlite::WM_KEYDOWN, WPARAM(virtualKey), state); };
  key(winlite::VK_DOWN);
  EXPECT_EQ(tree_.GetSelectedItem(), root_);
  key(winlite::VK_RIGHT);
  EXPECT_TRUE(tree_.IsExpanded(root_));
  key(winlite::VK_DOWN);
  key(winlite::VK_DOWN);
  EXPECT_EQ(tree_.GetSelectedItem(), children_[1]);
  key(winlite::VK_UP);
  EXPECT_EQ(tree_.GetSelectedItem(), children_[0]);
  key(winlite::VK_LEFT);
  EXPECT_EQ(tree_.GetSelectedItem(), root_);
  key(winlite::VK_LEFT);
  EXPECT_FALSE(tree_.IsExpanded(root_));
  key(winlite::VK_UP);
  EXPECT_EQ(tree_.GetSelectedItem(), root_);
  tree_.events.clear();
  key(winlite::VK_F1 + 9);
  EXPECT_TRUE(tree_.events.empty());
  key(winlite::VK_F1 + 9, LPARAM(winlite::MK_SHIFT));
  EXPECT_EQ(tree_.events, std::vector<std::string>{"menu -1,-1"});
}

}  // namespace
