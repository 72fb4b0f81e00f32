// buttons_test.cpp - check and radio buttons driven by clicks and keys
#include "oikit/ndcontrols.h"
#include "wgtfixture.h"

namespace {

class Buttons : public WgtTest {};

TEST_F(Buttons, CheckButtonTogglesOnClickAndSpaceWithHitNotifications) {
  auto* check = Place(new NDCBut(), "CButLog", 10, 10, 120, 20);
  check->SetLabel("Log");
  Watch(check, NDCBut::kNfyHit, [](void*) { return std::string(); });
  Show();
  ClickAt(15, 15);
  EXPECT_EQ(1, check->GetState());
  Key(0, U' ');
  EXPECT_EQ(0, check->GetState());
  Key(0, U'x');  // other keys leave it
  EXPECT_EQ(0, check->GetState());
  ASSERT_EQ(2u, seen.size());
  EXPECT_EQ("CButLog", seen[0].source);
  EXPECT_EQ(150, seen[0].nfy);
  EXPECT_EQ(ClientOf(0), seen[0].client);
  EXPECT_TRUE(seen[0].mouseHandled);
  EXPECT_TRUE(seen[1].keyHandled);
  // A press released outside does nothing; a program's SetState sends nothing.
  Inject(display::InputEvent::Kind::MouseDown, win->GetId(), 15, 15);
  Inject(display::InputEvent::Kind::MouseMove, win->GetId(), 300, 200);
  Inject(display::InputEvent::Kind::MouseUp, win->GetId(), 300, 200);
  NDEvent::ProcessPending();
  check->SetState(1);
  EXPECT_EQ(2u, seen.size());
  check->Disable();
  ClickAt(15, 15);
  EXPECT_EQ(1, check->GetState());
  // The label is drawn, and the check mark while checked.
  NDEvent::Update();
  EXPECT_EQ(std::vector<std::string>{"Log"}, Texts());
  int lines = 0;
  for (const auto& op : backend.SurfaceOf(win->GetId())->Ops())
    lines += op.kind == display::RecordedOp::Kind::Line && op.pen.width == 2;
  EXPECT_EQ(2, lines);
}

TEST_F(Buttons, RadioButtonsOfAPanelKeepOneSelected) {
  auto* a = Place(new NDRBut(), "RButA", 10, 10, 100, 20);
  auto* b = Place(new NDRBut(), "RButB", 10, 40, 100, 20);
  auto* group = Place(new NDPanel(), "Group", 200, 0, 150, 100);
  auto* other = new NDRBut();
  const NDRect16 box{{0, 0}, {100, 20}};
  other->SetBox(&box);
  group->AddWgtAtIndex(other, 0);
  other->SetState(1);
  a->SetState(1);
  Watch(a, NDRBut::kNfyHit);
  Watch(b, NDRBut::kNfyHit);
  Show();
  ClickAt(15, 45);
  EXPECT_EQ(0, a->GetState());
  EXPECT_EQ(1, b->GetState());
  EXPECT_EQ(1, other->GetState());  // another panel is another group
  ClickAt(15, 45);                  // a selected radio button stays selected
  EXPECT_EQ(1, b->GetState());
  ClickAt(15, 15);
  EXPECT_EQ(1, a->GetState());
  EXPECT_EQ(0, b->GetState());
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ("RButB", seen[0].source);
  EXPECT_EQ("RButB", seen[1].source);
  EXPECT_EQ("RButA", seen[2].source);
  EXPECT_EQ(ClientOf(0), seen[2].client);
}

}  // namespace
