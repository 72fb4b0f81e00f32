// sted_test.cpp - the single-line and multi-line text editors: typing, insertion point, selection,
// cut, copy and paste, validation
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "wgtfixture.h"

namespace {

namespace kc = display::key_code;

class TextEditor : public WgtTest {
protected:
  NDSTEd* Editor() {
    auto* ed = Place(new NDSTEd(), "STEdName", 10, 10, 150, 21);
    Place(new NDCBut(), "CButNext", 10, 50, 100, 20);
    Watch(ed, NDSTEd::kNfyValidate, [](void* d) { return std::string(static_cast<NDSTEdValidateNfy*>(d)->text); });
    Show();
    ed->SetFocus();
    return ed;
  }
};

TEST_F(TextEditor, KeysEditAtTheInsertionPoint) {
  NDSTEd* ed = Editor();
  Type("abd");
  Key(kc::kLeft);
  Type("c");
  EXPECT_STREQ("abcd", ed->GetText());
  EXPECT_EQ(3, ed->GetInsertionPoint());
  Key(kc::kHome);
  Key(kc::kDelete);
  Key(kc::kEnd);
  Key(kc::kBackspace);
  EXPECT_STREQ("bc", ed->GetText());
  Key(0, U'é');  // two bytes, stepped over as one character
  Key(kc::kLeft);
  EXPECT_EQ(2, ed->GetInsertionPoint());
  Key(kc::kBackspace);
  EXPECT_STREQ("bé", ed->GetText());
  ed->SetInsertionPoint(99);
  EXPECT_EQ(3, ed->GetInsertionPoint());  // the end: "bé" has three bytes
  ed->SetInsertionPoint(-3);
  EXPECT_EQ(0, ed->GetInsertionPoint());
  ed->SetMaxLength(5);
  EXPECT_EQ(2, ed->Insert("xyz"));  // only what fits
  EXPECT_STREQ("xybé", ed->GetText());
  NDEvent::Update();
  EXPECT_EQ((std::vector<std::string>{"xybé", ""}), Texts());  // the check button has no label
  EXPECT_TRUE(seen.empty());
}

TEST_F(TextEditor, PasteTakesTheClipboardsFirstLine) {
  NDSTEd* ed = Editor();
  NDMsw::SetClipboardText("12.5\nsecond line");
  Type("v=");
  Key(0, U'v', display::modifier::kControl);
  EXPECT_STREQ("v=12.5", ed->GetText());
}

TEST_F(TextEditor, CtrlASelectsTheWholeTextSoThatTypingReplacesIt) {
  NDSTEd* ed = Editor();
  Type(":VYR:IDN?");
  Key(0, U'a', display::modifier::kControl);
  EXPECT_EQ(":VYR:IDN?", ed->GetSelectedText());
  Type("*IDN?");
  EXPECT_STREQ("*IDN?", ed->GetText());
}

TEST_F(TextEditor, ShiftSelectsAndCutCopyAndTypingReplaceTheSelection) {
  NDSTEd* ed = Editor();
  Type("abcdef");
  Key(kc::kLeft, 0, display::modifier::kShift);
  Key(kc::kLeft, 0, display::modifier::kShift);
  EXPECT_EQ("ef", ed->GetSelectedText());
  NDMsw::SetClipboardText("kept");
  Key(kc::kHome);  // a move without Shift drops the selection
  EXPECT_EQ("", ed->GetSelectedText());
  ed->Copy();  // nothing selected: the clipboard keeps its text
  EXPECT_EQ("kept", NDMsw::GetClipboardText());
  Key(kc::kEnd, 0, display::modifier::kShift);
  ed->Copy();
  EXPECT_EQ("abcdef", NDMsw::GetClipboardText());
  ed->SetSelection(1, 3);
  ed->Cut();
  EXPECT_EQ("bc", NDMsw::GetClipboardText());
  EXPECT_STREQ("adef", ed->GetText());
  EXPECT_EQ(1, ed->GetInsertionPoint());
  ed->SetSelection(4, 2);  // backwards: the same bytes
  EXPECT_EQ("ef", ed->GetSelectedText());
  Type("X");
  EXPECT_STREQ("adX", ed->GetText());
  ed->SetSelection(0, 2);
  NDMsw::SetClipboardText("12\nnext");
  ed->Paste();  // the first line over the selection
  EXPECT_STREQ("12X", ed->GetText());
  ed->SetSelection(0, 1);
  Key(kc::kBackspace);
  EXPECT_STREQ("2X", ed->GetText());
  ed->SetSelection(0, 99);  // limited to the text
  Key(kc::kDelete);
  EXPECT_STREQ("", ed->GetText());
}

TEST_F(TextEditor, AMovedFocusIsReportedToTheWidgetThatLostAndTheOneThatGainedIt) {
  NDSTEd* ed = Editor();
  NDWgt* next = win->GetNamedWgt("CButNext");
  Watch(ed, NDWgt::kNfyFocusLost);
  Watch(ed, NDWgt::kNfyFocusGained);
  Watch(next, NDWgt::kNfyFocusGained);
  Key(kc::kTab);
  ed->SetFocus();
  ed->SetFocus();  // kept: nothing to report
  std::vector<std::string> log;
  for (const Seen& s : seen) log.push_back(s.source + " " + std::to_string(s.nfy));
  EXPECT_EQ((std::vector<std::string>{"STEdName 210", "STEdName 163", "CButNext 162", "STEdName 162"}), log);
}

TEST_F(TextEditor, ReturnAndFocusLossProposeAndARefusalRestoresTheAcceptedText) {
  NDSTEd* ed = Editor();
  ed->SetText("10");
  Type("0");
  Key(kc::kReturn);
  ASSERT_EQ(1u, seen.size());
  EXPECT_EQ(210, seen[0].nfy);
  EXPECT_EQ("100", seen[0].data);
  EXPECT_FALSE(seen[0].keyHandled);  // Return goes on to the panel
  // A handler that refuses: the text goes back to the last accepted one.
  ed->SetNfyHandler(NDSTEd::kNfyValidate, [](NDRes*, int, void* d) {
    static_cast<NDSTEdValidateNfy*>(d)->accept = 0;
    return 0;
  }, nullptr);
  Type("x");
  Key(kc::kTab);  // the focus moves on: the text is proposed and refused
  EXPECT_STREQ("100", ed->GetText());
  EXPECT_FALSE(ed->HasFocus());
  EXPECT_EQ(0, ed->ProposeLoseFocus());
}

}  // namespace

namespace {

class MultiLineEditor : public WgtTest {};

TEST_F(MultiLineEditor, TypingBreaksAndJoinsLinesAndTheViewFollowsTheInsertionPoint) {
  auto* ed = Place(new NDMLTEd(), "MLTEdNotes", 10, 10, 200, 4 + 3 * 15);
  Show();
  ed->SetFocus();
  const int shown = ed->GetVisibleLines();
  ASSERT_GE(shown, 2);
  Type("ab");
  Key(kc::kReturn);
  Type("cd");
  EXPECT_EQ("ab\ncd", ed->GetText());
  Key(kc::kHome);
  Key(kc::kBackspace);  // joins with the line above
  EXPECT_EQ("abcd", ed->GetText());
  EXPECT_EQ(0, ed->GetCaretLine());
  EXPECT_EQ(2, ed->GetCaretColumn());
  Key(kc::kEnd);
  Key(kc::kDelete);  // at the end of the last line: nothing
  ed->SetText("1\n2\n3\n4\n5\n6\n7\n8\n9");
  EXPECT_EQ(9, ed->GetLineCount());
  EXPECT_EQ(8 - shown + 1, ed->GetTopLine());  // the insertion point at the end is shown
  Key(kc::kPageUp);
  EXPECT_EQ(8 - shown, ed->GetCaretLine());
  Key(kc::kHome);
  for (int i = 0; i < 10; ++i) Key(kc::kUp);
  EXPECT_EQ(0, ed->GetTopLine());
  Key(kc::kLeft);  // at the start: stays
  EXPECT_EQ(0, ed->GetCaretColumn());
  Key(kc::kRight);
  Key(kc::kRight);  // over the line end onto the next line
  EXPECT_EQ(1, ed->GetCaretLine());
  NDEvent::Update();
  EXPECT_EQ("1", Texts().at(0));
  EXPECT_EQ(size_t(shown), Texts().size());  // only the visible lines are drawn
}

TEST_F(MultiLineEditor, ASelectionOverLinesIsCopiedCutAndReplaced) {
  auto* ed = Place(new NDMLTEd(), "MLTEdNotes", 10, 10, 200, 4 + 5 * 15);
  Show();
  ed->SetFocus();
  ed->SetText("one\ntwo\nthree");
  ed->SetInsertionPoint(0, 1);
  Key(kc::kDown, 0, display::modifier::kShift);
  Key(kc::kDown, 0, display::modifier::kShift);
  EXPECT_EQ("ne\ntwo\nt", ed->GetSelectedText());
  ed->Copy();
  EXPECT_EQ("ne\ntwo\nt", NDMsw::GetClipboardText());
  ed->Cut();
  EXPECT_EQ("ohree", ed->GetText());
  EXPECT_EQ(0, ed->GetCaretLine());
  EXPECT_EQ(1, ed->GetCaretColumn());
  EXPECT_EQ("", ed->GetSelectedText());
  ed->Paste();  // the clipboard's lines come back where they were
  EXPECT_EQ("one\ntwo\nthree", ed->GetText());
  ed->SetSelection(2, 5, 1, 1);  // backwards, the end past the line: its end
  EXPECT_EQ("wo\nthree", ed->GetSelectedText());
  Type("X");
  EXPECT_EQ("one\ntX", ed->GetText());
  ed->SetSelection(0, 0, 0, 3);
  Key(kc::kRight);  // a move without Shift drops the selection
  EXPECT_EQ("", ed->GetSelectedText());
  ed->SetSelection(0, 2, 1, 0);
  Key(kc::kBackspace);
  EXPECT_EQ("ontX", ed->GetText());
  ed->SetSelection(0, 0, 0, 2);
  Key(kc::kDelete);
  EXPECT_EQ("tX", ed->GetText());
}

}  // namespace
