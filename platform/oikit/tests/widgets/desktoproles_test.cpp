// desktoproles_test.cpp - what each kit window is on the desktop (frame, dialog over its owner,
// popup, tool tip, child without a surface), the desktop moving and sizing a window, and the
// mnemonics of menu labels drawn and chosen as the desktop does
#include <functional>

#include "display/backend.h"
#include "oikit/ndcbox.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "wgtfixture.h"

namespace {

namespace kc = display::key_code;
using display::SurfaceRole;

class DesktopRoles : public WgtTest {
protected:
  // The roles of the live surfaces other than the window's, as "role:owner" with the owner's
  // id (0 for none), seen while a modal run goes on.
  std::string Others() const {
    std::string out;
    for (SurfaceRole role : {SurfaceRole::Dialog, SurfaceRole::Popup, SurfaceRole::ToolTip})
      for (const display::HeadlessSurface* s : backend.SurfacesOf(role)) {
        int owner = 0;
        for (int id = 1; id <= backend.NewestSurface(); ++id)
          if (backend.SurfaceOf(id) && backend.SurfaceOf(id) == s->Owner()) owner = id;
        out += (out.empty() ? "" : " ") + std::string(display::RoleName(role)) + ":" + std::to_string(owner);
      }
    return out;
  }
  void QueueKey(int surface, int key, char32_t ch = 0, int modifiers = 0) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::Key;
    e.surface = surface;
    e.key = key;
    e.ch = ch;
    e.modifiers = modifiers;
    backend.Queue().Inject(e);
  }
  // Runs the check once the loop waits (the kit's alarm fires inside a modal run).
  static void Later(std::function<void()> check) {
    static std::function<void()> pending;
    pending = std::move(check);
    NDEvent::StartCBackAlarm([](void*) { pending(); }, nullptr, 10);
  }
};

TEST_F(DesktopRoles, TheFirstWindowIsAFrameAndAModalRunADialogCentredOnIt) {
  Show();
  EXPECT_EQ(SurfaceRole::Frame, backend.SurfaceOf(win->GetId())->Role());
  NDWin dialog;
  const NDRect16 size{{0, 0}, {200, 100}};
  dialog.SetBox(&size);
  std::string seen;
  Later([&] {
    seen = Others();
    dialog.EndModal(nullptr);
  });
  dialog.Process();
  EXPECT_EQ("dialog:" + std::to_string(win->GetId()), seen);
  // Placed nowhere by its layout: centred on the frame's box 100,100 400x300.
  EXPECT_EQ(200, dialog.GetBox().ori.x);
  EXPECT_EQ(200, dialog.GetBox().ori.y);
  dialog.Terminate();
}

TEST_F(DesktopRoles, MenusAndDropDownListsArePopupsOfTheirWindowAndToolTipsTipsThatTakeNoInput) {
  auto* bar = Place(new NDMnuBar(), "Bar", 0, 0, 400, 22);
  NDMnu top;
  NDMnu file;
  top.InsertItem(0, 1, "&File");
  top.Items()[0].submenu = &file;
  file.InsertItem(0, 11, "E&xit");
  bar->SetMenu(&top);
  auto* box = Place(new NDCBox(), "Box", 10, 40, 100, 20);
  box->AppendElt("one", 1);
  box->AppendElt("two", 2);
  box->SetHelp("Pick one");
  Show();
  const int frame = win->GetId();
  std::string menu;
  Later([&] {
    menu = Others();
    QueueKey(backend.NewestSurface(), kc::kEscape);
  });
  ClickAt(10, 10);
  EXPECT_EQ("popup:" + std::to_string(frame), menu);
  box->OpenList();
  ASSERT_NE(nullptr, box->GetListWin());
  EXPECT_EQ("popup:" + std::to_string(frame), Others());
  box->CloseList();
  display::InputEvent move;
  move.kind = display::InputEvent::Kind::MouseMove;
  move.surface = frame;
  move.at = {20, 45};
  backend.Queue().Inject(move);
  NDEvent::ProcessPending();
  backend.Fake().Advance(1000);
  NDEvent::ProcessPending();
  EXPECT_EQ("tooltip:" + std::to_string(frame), Others());
  // Below the box it explains (the window at 100,100; the box at 40 with 20 pixels).
  ASSERT_EQ(1u, backend.SurfacesOf(SurfaceRole::ToolTip).size());
  EXPECT_GE(backend.SurfacesOf(SurfaceRole::ToolTip)[0]->Box().y, 100 + 40 + 20);
}

TEST_F(DesktopRoles, ATallButtonsTipOpensBelowTheButtonNotOverIt) {
  auto* tall = Place(new NDWgt(), "Tall", 10, 10, 40, 60);
  tall->SetHelp("Run");
  Show();
  display::InputEvent move;
  move.kind = display::InputEvent::Kind::MouseMove;
  move.surface = win->GetId();
  move.at = {20, 12};  // near its top
  backend.Queue().Inject(move);
  NDEvent::ProcessPending();
  backend.Fake().Advance(1000);
  NDEvent::ProcessPending();
  ASSERT_EQ(1u, backend.SurfacesOf(SurfaceRole::ToolTip).size());
  EXPECT_GE(backend.SurfacesOf(SurfaceRole::ToolTip)[0]->Box().y, 100 + 10 + 60);
}

TEST_F(DesktopRoles, AChildWindowHasNoSurfaceOfItsOwn) {
  auto* child = new NDWin();
  const NDRect16 box{{10, 10}, {50, 50}};
  child->SetBox(&box);
  win->AddWgtAtIndex(child, 0);
  Show();
  EXPECT_EQ(nullptr, child->GetSurface());
  EXPECT_EQ(SurfaceRole::Child, child->GetRole());
  EXPECT_EQ(1u, backend.SurfacesOf(SurfaceRole::Frame).size());
}

TEST_F(DesktopRoles, TheDesktopMovingAndSizingAWindowLaysItOutThereWithoutMovingItBack) {
  struct Sized : NDWin {
    int resizes = 0;
    void NfyResize() override { ++resizes; }
  } frame;
  const NDRect16 box{{0, 0}, {300, 200}};
  frame.SetBox(&box);
  frame.Show();
  NDEvent::ProcessPending();
  display::InputEvent configure;
  configure.kind = display::InputEvent::Kind::Configure;
  configure.surface = frame.GetId();
  configure.box = {5, 30, 1280, 990};  // maximised under a title bar
  backend.Queue().Inject(configure);
  NDEvent::ProcessPending();
  EXPECT_EQ(5, frame.GetBox().ori.x);
  EXPECT_EQ(30, frame.GetBox().ori.y);
  EXPECT_EQ(1280, frame.GetBox().ext.x);
  EXPECT_EQ(990, frame.GetBox().ext.y);
  EXPECT_EQ(1, frame.resizes);
  // The surface was not told to go anywhere: the desktop put it there.
  EXPECT_EQ((display::Rect{0, 0, 300, 200}), backend.SurfaceOf(frame.GetId())->Box());
  frame.Terminate();
}

TEST_F(DesktopRoles, MenuLabelsShowTheirMnemonicUnderlinedAndAltWithTheLetterOpensTheTitle) {
  auto* bar = Place(new NDMnuBar(), "Bar", 0, 0, 400, 22);
  NDMnu top;
  NDMnu file;
  top.InsertItem(0, 1, "&File");
  top.InsertItem(1, 2, "Fish && &Chips");
  top.Items()[0].submenu = &file;
  file.InsertItem(0, 11, "&Open");
  file.InsertItem(1, 12, "Save &As...\tCtrl+S");
  bar->SetMenu(&top);
  Watch(bar, NDMnuBar::kNfySelect, [](void* d) { return std::to_string(static_cast<NDMnuSelectInfo*>(d)->id); });
  Show();
  EXPECT_EQ((std::vector<std::string>{"File", "Fish & Chips"}), Texts());
  // The F of "File" is underlined at the text's baseline: a line of the first letter's width.
  int underlines = 0;
  for (const auto& op : backend.SurfaceOf(win->GetId())->Ops())
    underlines += op.kind == display::RecordedOp::Kind::Line && op.box.y == op.box.h ? 1 : 0;
  EXPECT_EQ(2, underlines);
  std::vector<std::string> items;
  Later([&] {
    const int menu = backend.NewestSurface();
    for (const auto& op : backend.SurfaceOf(menu)->Ops())
      if (op.kind == display::RecordedOp::Kind::Text) items.push_back(op.text);
    QueueKey(menu, 0, U'a');  // the item's mnemonic chooses it
  });
  QueueKey(win->GetId(), 0, U'f', display::modifier::kAlt);
  NDEvent::ProcessPending();
  EXPECT_EQ((std::vector<std::string>{"Open", "Save As...", "Ctrl+S"}), items);
  ASSERT_EQ(1u, seen.size());
  EXPECT_EQ("12", seen[0].data);
}

TEST_F(DesktopRoles, AnItemOfTheWindowListReportsItsOwnWindowThoughTheEntriesShareAnId) {
  auto* bar = Place(new NDMnuBar(), "Bar", 0, 0, 400, 22);
  NDMnu top;
  NDMnu windows;
  top.InsertItem(0, 5, "&Window");
  top.Items()[0].submenu = &windows;
  static char first[] = "first";
  static char second[] = "second";
  windows.InsertItem(0, 9, "&1 Connections", first);
  windows.InsertItem(1, 9, "&2 Command Window", second);
  bar->SetMenu(&top);
  Watch(bar, NDMnuBar::kNfySelect, [](void* d) {
    auto* info = static_cast<NDMnuSelectInfo*>(d);
    return std::to_string(info->id) + ":" + static_cast<const char*>(info->clientData);
  });
  Show();
  Later([&] { Click(backend.NewestSurface(), 30, 1 + 20 + 10); });  // the second row
  ClickAt(20, 10);
  ASSERT_EQ(1u, seen.size());
  EXPECT_EQ("9:second", seen[0].data);
}

TEST_F(DesktopRoles, AButtonShowsItsMnemonicUnderlinedAndAltWithTheLetterPressesIt) {
  auto* edit = Place(new NDPBut(), "PButEdit", 10, 10, 80, 24);
  edit->SetLabel("&Edit");
  auto* other = Place(new NDPBut(), "PButOther", 100, 10, 80, 24);
  other->SetLabel("Fish && Chips");
  Watch(edit, NDPBut::kNfyHit);
  Watch(other, NDPBut::kNfyHit);
  Show();
  EXPECT_EQ((std::vector<std::string>{"Edit", "Fish & Chips"}), Texts());
  Key(0, U'e', display::modifier::kAlt);
  ASSERT_EQ(1u, seen.size());
  EXPECT_EQ("PButEdit", seen[0].source);
  Key(0, U'f', display::modifier::kAlt);  // "&&" marks no letter
  EXPECT_EQ(1u, seen.size());
}

}  // namespace
