// cbox_test.cpp - combo boxes of every kind driven by clicks and keys, their list window,
// notifications and fill helpers
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "wgtfixture.h"

namespace {

namespace kc = display::key_code;

std::string DescribeSelected(void* d) {
  auto* n = static_cast<NDCBoxEltSelectedNfy*>(d);
  return std::to_string(n->index) + ":" + std::to_string(n->id) + ":" + n->label + ":" +
         (n->clientData ? static_cast<const char*>(n->clientData) : "-");
}

class ComboBoxes : public WgtTest {
protected:
  NDCBox* Combo(int kind) {
    auto* box = Place(new NDCBox(), "CBoxUnit", 10, 10, 120, 21);
    box->SetKind(kind);
    box->AppendElt("mV", 10, const_cast<char*>("milli"));
    box->AppendElt("V", 20, const_cast<char*>("unit"));
    box->AppendElt("kV", 30);
    Watch(box, NDCBox::kNfyEltSelected, DescribeSelected);
    Watch(box, NDCBox::kNfyListOpened);
    Watch(box, NDCBox::kNfyListClosed);
    Watch(box, NDCBox::kNfyNewString, [](void* d) { return std::string(static_cast<const char*>(d)); });
    Show();
    box->SelectElt(1, 0);
    return box;
  }
  std::string Log() const {
    std::string out;
    for (const Seen& s : seen) out += (out.empty() ? "" : " ") + std::to_string(s.nfy) + (s.data.empty() ? "" : "=" + s.data);
    return out;
  }
};

// Per kind: a typed text entered with Return (kinds 3 to 5), a click on the face or the
// arrow (which, when it opens the list window, is followed by a click on its first row),
// then the key Down. The box starts on "V" (element 1), selected without a notification.
TEST_F(ComboBoxes, KindsTable) {
  struct Case {
    int kind;
    const char* typed;
    int clickX;  // in the box, in its upper half
    const char* log;
    int cur;
  } cases[] = {
      {0, nullptr, 20, "173 174 172=0:10:mV:milli 172=1:20:V:unit", 1},  // the face opens the list
      {1, nullptr, 20, "172=2:30:kV:-", 2},  // the face cycles; Down past the end is refused
      {2, nullptr, 110, "172=0:10:mV:milli 172=1:20:V:unit", 1},  // the upper step arrow
      {3, "kV", 110, "172=2:30:kV:- 173 174 172=0:10:mV:milli 172=1:20:V:unit", 1},
      {4, "MV", 110, "179=MV 173 174 172=0:10:mV:milli 172=1:20:V:unit", 1},  // a new string
      {5, "kV", 110, "172=2:30:kV:- 172=1:20:V:unit 172=2:30:kV:-", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    seen.clear();
    while (win->GetWgtCount()) delete win->GetWgt(0);
    NDCBox* box = Combo(c.kind);
    EXPECT_EQ(c.kind >= 3, box->GetSTEd() != nullptr);
    NDWgt* keys = box->GetSTEd() ? static_cast<NDWgt*>(box->GetSTEd()) : box;
    keys->SetFocus();
    if (c.typed) {
      box->GetSTEd()->SetText("");
      Type(c.typed);
      Key(kc::kReturn);
    }
    ClickAt(10 + c.clickX, 14);
    if (NDWin* list = box->GetListWin()) {
      EXPECT_EQ((NDRect16{{110, 131}, {120, 59}}).ori.y, list->GetBox().ori.y);
      NDEvent::Update();
      EXPECT_EQ((std::vector<std::string>{"mV", "V", "kV"}), Texts(list->GetId()));
      ClickAt(20, 6, list->GetId());
      EXPECT_FALSE(box->IsListOpen());
    }
    Key(kc::kDown);
    EXPECT_EQ(c.log, Log());
    EXPECT_EQ(c.cur, box->GetCurElt());
    EXPECT_EQ(box->GetEltLabel(c.cur), box->GetProposedText());
  }
}

TEST_F(ComboBoxes, ListWindowKeysAndOutsideClick) {
  NDCBox* box = Combo(0);
  box->SetFocus();
  Key(kc::kDown, 0, display::modifier::kAlt);
  ASSERT_TRUE(box->IsListOpen());
  const int list = box->GetListWin()->GetId();
  Key(kc::kDown, 0, 0, list);
  Key(kc::kReturn, 0, 0, list);
  EXPECT_EQ(2, box->GetCurElt());
  EXPECT_EQ(1, box->OpenList());
  EXPECT_EQ(0, box->OpenList());  // already open
  ClickAt(300, 250);              // a click anywhere else closes it and selects nothing
  EXPECT_FALSE(box->IsListOpen());
  box->OpenList();
  Key(kc::kEscape, 0, 0, box->GetListWin()->GetId());
  EXPECT_EQ("173 174 172=2:30:kV:- 173 174 173 174", Log());
  EXPECT_EQ(2, box->GetCurElt());
}

TEST_F(ComboBoxes, TypedTextThatNamesNoElementIsRefusedByKind3) {
  NDCBox* box = Combo(3);
  box->GetSTEd()->SetFocus();
  Type("x");
  Key(kc::kReturn);
  EXPECT_STREQ("V", box->GetSTEd()->GetText());
  EXPECT_TRUE(seen.empty());
}

// The three-element step use: the middle element shows the value; the keys Up and Down
// select element 0 or 2, which the handler turns into a step and then selects element 1
// again without a notification.
TEST_F(ComboBoxes, ThreeElementStepping) {
  auto* box = Place(new NDCBox(), "VyrParEd", 10, 10, 120, 21);
  box->SetKind(5);
  for (int i = 0; i < 3; ++i) box->AppendElt("", i);
  static int value = 5;
  box->SetNfyHandler(NDCBox::kNfyEltSelected, [](NDRes* s, int, void* d) {
    auto* b = static_cast<NDCBox*>(s);
    const int index = static_cast<NDCBoxEltSelectedNfy*>(d)->index;
    if (index != 1) value += index == 0 ? 1 : -1;
    b->SetEltLabel(1, std::to_string(value).c_str());
    b->SelectElt(1, 0);
    return 0;
  }, nullptr);
  // Keys 7 (Tab), 8 (Return), 10 (Enter), 20 (Home), 28 (End) reach the box's key handler.
  box->SetNfyHandler(NDCBox::kNfyKey, [](NDRes*, int, void* d) {
    const int key = static_cast<NDEventRec*>(d)->key;
    return key == kc::kTab || key == kc::kHome || key == kc::kEnd ? 1 : 0;
  }, nullptr);
  Show();
  box->SelectElt(1);
  box->GetSTEd()->SetFocus();
  Key(kc::kUp);
  Key(kc::kUp);
  Key(kc::kDown);
  EXPECT_EQ(6, value);
  EXPECT_STREQ("6", box->GetSTEd()->GetText());
  EXPECT_EQ(1, box->GetCurElt());
  ClickAt(10 + 110, 10 + 17);  // the lower step arrow
  EXPECT_EQ(5, value);
  Key(kc::kHome);
  Key(kc::kTab);
  EXPECT_TRUE(box->GetSTEd()->HasFocus());  // consumed by the key handler: the focus stays
  EXPECT_EQ(0, box->GetSTEd()->GetInsertionPoint());  // Home moved the insertion point first
}

TEST_F(ComboBoxes, ElementsByIndexIdAndLabelWithBadInputRefused) {
  NDCBox* box = Combo(0);
  EXPECT_EQ(ND_NOT_FOUND, box->SelectElt(3));
  EXPECT_EQ(ND_NOT_FOUND, box->SelectElt(-1));
  EXPECT_EQ(ND_NOT_FOUND, box->RemoveElt(7));
  EXPECT_EQ(ND_NOT_FOUND, box->GetEltId(3));
  EXPECT_EQ(nullptr, box->GetEltClientData(-2));
  EXPECT_STREQ("", box->GetEltLabel(99));
  EXPECT_EQ(ND_NOT_FOUND, box->SetEltLabel(3, "x"));
  EXPECT_EQ(1, box->GetCurElt());
  box->SetEltLimit(4);
  EXPECT_EQ(3, box->AppendElt("MV", 40));
  EXPECT_EQ(ND_NOT_FOUND, box->AppendElt("GV", 50));  // full
  EXPECT_EQ(4, box->GetMaxElts());
  EXPECT_EQ(1, box->RemoveElt(3));
  EXPECT_EQ(0, box->InsertElt(-5, "uV", 5));  // room again; before the start inserts first
  EXPECT_EQ(2, box->GetCurElt());  // the current element moved with the insertion
  EXPECT_EQ(1, NDCBoxGetIdIndex(box, 10));
  EXPECT_EQ(ND_NOT_FOUND, NDCBoxGetIdIndex(box, 11));
  EXPECT_EQ(3, NDCBoxGetStringIndex(box, "kV"));
  EXPECT_EQ(ND_NOT_FOUND, NDCBoxGetStringIndex(box, "KV"));
  EXPECT_EQ(ND_NOT_FOUND, NDCBoxGetStringIndex(box, nullptr));
  EXPECT_EQ(1u, NDCBoxSelectId(box, 30));
  EXPECT_EQ(0u, NDCBoxSelectId(box, 31));
  EXPECT_EQ(1u, NDCBoxSelectString(box, "uV"));
  EXPECT_EQ(0u, NDCBoxSelectString(box, "nV"));
  EXPECT_EQ("172=3:30:kV:- 172=0:5:uV:-", Log());
  NDCBoxRemove(box, nullptr, -1);
  NDCBoxRemove(box, "V", 0);
  NDCBoxRemove(box, nullptr, 10);
  EXPECT_EQ(2, box->GetMaxElts());
  NDCBoxRemove(nullptr, "V", 0);
  NDCBoxClear(nullptr);
  NDCBoxAppend(nullptr, "x", 1);
  NDCBoxSetDropDownHeight(nullptr, 3);
  NDCBoxClear(box);
  EXPECT_EQ(0, box->GetMaxElts());
  EXPECT_EQ(ND_NOT_FOUND, box->GetCurElt());
  EXPECT_EQ(0, box->OpenList());  // nothing to list
  EXPECT_EQ(0, box->SetKind(6));
}

TEST_F(ComboBoxes, AppendListAndDropDownHeight) {
  NDCBox* box = Combo(0);
  NDCBoxAppendList(box, "(\"CRC-8\", PRBS7 , \"A, B\")");
  ASSERT_EQ(6, box->GetMaxElts());
  EXPECT_STREQ("CRC-8", box->GetEltLabel(3));
  EXPECT_STREQ("PRBS7", box->GetEltLabel(4));
  EXPECT_STREQ("A, B", box->GetEltLabel(5));
  EXPECT_EQ(5, box->GetEltId(5));  // ids continue from the count before
  EXPECT_EQ(6 * 19 + 21, box->GetBox().ext.y);
  NDCBoxClear(box);
  for (int i = 0; i < 3; ++i) NDCBoxAppend(box, "x", i);
  NDCBoxSetDropDownHeight(box, 6);
  EXPECT_EQ(78, box->GetBox().ext.y);
  NDCBox fresh;
  NDCBoxSetDropDownHeight(&fresh, 2);  // not initialised: the resource box
  EXPECT_EQ(21, fresh.GetResBox().ext.y);
}

// An owner-drawn box draws its elements itself, on the face and in the list window.
TEST_F(ComboBoxes, OwnerDrawnElements) {
  struct Swatches : NDCBox {
    void NfyDrawElt(display::Canvas& canvas, int index, const display::Rect& box, bool) override {
      display::Fill fill;
      fill.fg = display::Color::Rgb(index * 100, 0, 0);
      canvas.SetFill(fill);
      canvas.FillRect(box);
    }
  };
  auto* box = Place(new Swatches(), "CBoxColour", 10, 10, 120, 21);
  box->AppendElt("", 1);
  box->AppendElt("", 2);
  Show();
  box->SelectElt(1, 0);
  box->OpenList();
  NDEvent::Update();
  int swatches = 0;
  for (const auto& op : backend.SurfaceOf(box->GetListWin()->GetId())->Ops())
    swatches += op.kind == display::RecordedOp::Kind::Fill && op.fill.fg.R() == 100;
  EXPECT_EQ(1, swatches);
  for (const auto& op : backend.SurfaceOf(win->GetId())->Ops())
    swatches += op.kind == display::RecordedOp::Kind::Fill && op.fill.fg.R() == 100 && op.box.x == 10;
  EXPECT_EQ(2, swatches);
  box->CloseList();
}

}  // namespace

namespace {

// The display step of the three-element use discards the keys typed meanwhile; mouse
// events stay.
TEST_F(ComboBoxes, PendingKeysAreDiscarded) {
  NDCBox* box = Combo(5);
  box->GetSTEd()->SetFocus();
  display::InputEvent key;
  key.kind = display::InputEvent::Kind::Key;
  key.surface = win->GetId();
  key.ch = U'x';
  backend.Queue().Inject(key);
  backend.Queue().Inject(key);
  Inject(display::InputEvent::Kind::MouseMove, win->GetId(), 1, 1);
  NDEvent::DiscardPending(0, 1);
  EXPECT_EQ(1u, backend.Queue().Queued());
  NDEvent::ProcessPending();
  EXPECT_STREQ("V", box->GetSTEd()->GetText());
  Inject(display::InputEvent::Kind::MouseMove, win->GetId(), 1, 1);
  NDEvent::DiscardPending(1, 0);
  EXPECT_EQ(0u, backend.Queue().Queued());
}

}  // namespace
