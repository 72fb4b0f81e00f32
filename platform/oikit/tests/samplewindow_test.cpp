// samplewindow_test.cpp - the test module's window headless: what it draws, and a click
#include "kitfixture.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

using display::RecordedOp;

struct DemoState {
  NDWin* win = nullptr;
  int hits = 0;
};

int HitPButGo(NDRes* source, int nfy, void*) {
  auto* state = static_cast<DemoState*>(source->GetNfyHandlerClientData(nfy));
  ++state->hits;
  static_cast<NDWgt*>(state->win->GetNamedWgt("TAreaInfo"))->SetLabel("Clicked");
  return 1;
}

const RecordedOp* FindText(const std::vector<RecordedOp>& ops, const std::string& text) {
  for (const RecordedOp& op : ops)
    if (op.kind == RecordedOp::Kind::Text && op.text == text) return &op;
  return nullptr;
}

class SampleWindow : public KitTest {};

TEST_F(SampleWindow, DrawsFrameIconAndLabelAndAClickChangesTheLabel) {
  ASSERT_EQ(1, NDRLib::LoadLibFile("demo", "demo.dat")) << NDRLib::LastError();
  NDWin win("demo", "MainWin");
  DemoState state{&win, 0};
  ASSERT_EQ(1, win.SetWgtNfyHandler("Group.PButGo", NDPBut::kNfyHit, HitPButGo, &state));
  win.Show();
  NDEvent::ProcessPending();
  const display::HeadlessSurface* surface = backend.SurfaceOf(win.GetId());
  ASSERT_NE(nullptr, surface);
  EXPECT_TRUE(surface->Visible());
  EXPECT_EQ("Demo", surface->Title());
  const auto& ops = surface->Ops();
  ASSERT_FALSE(ops.empty());
  // The window's frame, the icon centred in its box, the label from the resource string.
  bool frame = false;
  for (const RecordedOp& op : ops) frame |= op.kind == RecordedOp::Kind::Frame && op.box == display::Rect{0, 0, 320, 200};
  EXPECT_TRUE(frame);
  bool icon = false;
  for (const RecordedOp& op : ops)
    icon |= op.kind == RecordedOp::Kind::Image && op.box == display::Rect{236, 26, 8, 8} && op.imageWidth == 8;
  EXPECT_TRUE(icon);
  const RecordedOp* label = FindText(ops, "Press the button");
  ASSERT_NE(nullptr, label);
  EXPECT_EQ((display::Rect{12, 11, 196, 22}), label->box);
  ASSERT_NE(nullptr, FindText(ops, "Go"));

  Click(win.GetId(), 10 + 10 + 50, 60 + 10 + 15);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, state.hits);
  EXPECT_NE(nullptr, FindText(surface->Ops(), "Clicked"));
  EXPECT_EQ(nullptr, FindText(surface->Ops(), "Press the button"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SampleWindow, AWindowBuiltByNameIsOfItsKitClassWithItsFields) {
  ASSERT_EQ(1, NDRLib::LoadLibText("decor", "module decor\nwindow W NDWin {\n  decor 0x1f\n  label \"D\"\n}\n"
                                   "widget T NDTArea {\n  flags 324\n}\n", "decor.dat"));
  NDWin win("decor", "W");
  EXPECT_TRUE(win.InheritsFrom("NDWin"));
  EXPECT_EQ(0x1f, win.GetDecorations());
  EXPECT_STREQ("D", win.GetLabel());
  NDTArea area("decor", "T");
  EXPECT_TRUE(area.InheritsFrom("NDTArea"));
  EXPECT_EQ(324, area.GetTextFlags());
}

TEST_F(SampleWindow, APressWithoutAReleaseInsideIsNoHit) {
  ASSERT_EQ(1, NDRLib::LoadLibFile("demo", "demo.dat"));
  NDWin win("demo", "MainWin");
  DemoState state{&win, 0};
  win.SetWgtNfyHandler("Group.PButGo", NDPBut::kNfyHit, HitPButGo, &state);
  win.Show();
  for (bool released : {true, false}) {  // released outside the button, or never
    Inject(display::InputEvent::Kind::MouseDown, win.GetId(), 70, 85);
    if (released) Inject(display::InputEvent::Kind::MouseUp, win.GetId(), 300, 190);
    NDEvent::ProcessPending();
    EXPECT_EQ(0, state.hits) << released;
    EXPECT_FALSE(static_cast<NDPBut*>(win.GetNamedWgt("Group.PButGo"))->IsPressed());
  }
}

TEST_F(SampleWindow, MissingWidgetNameIsAKitErrorNamingWindowAndWidget) {
  ASSERT_EQ(1, NDRLib::LoadLibFile("demo", "demo.dat"));
  NDWin win("demo", "MainWin");
  EXPECT_EQ(nullptr, win.GetNamedWgt("Group.PButNone"));
  EXPECT_EQ(0, win.SetWgtNfyHandler("PButNone", 150, HitPButGo, nullptr));
  ASSERT_EQ(1u, Errors().size());
  EXPECT_NE(std::string::npos, Errors()[0].find("demo.MainWin has no widget PButNone"));
}

TEST_F(SampleWindow, InputOutsideEveryWindowIsDropped) {
  display::InputEvent e;
  e.kind = display::InputEvent::Kind::MouseDown;
  e.surface = 999;
  backend.Queue().Inject(e);
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, backend.Queue().Queued());
}

}  // namespace
