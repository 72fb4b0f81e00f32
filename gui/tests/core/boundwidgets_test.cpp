// boundwidgets_test.cpp - bound check, radio and text widgets in a window on the real firmware
// server: they show the values, follow another client's changes after a dirty-flag pass, write
// what the user sets and show a refused value in the failure colours
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "boundwindow.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndwin.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/vyrds.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "riglink/vyrinstrument.h"

namespace {

class BoundWidgetsTest : public BoundWindowTest {
protected:
  void SetUp() override {
    BoundWindowTest::SetUp();
    OpenWindow(&backend_);
  }
  void TearDown() override {
    CloseWindow();
    BoundWindowTest::TearDown();
  }
  // One pass of the poll: the changed headers, or everything after "ALL".
  void DirtyFlagPass() {
    ConditionList conditions;
    ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
    if (CoreSources::mDirtyFlagDs->IsDirty()) {
      ASSERT_EQ(0, CoreSources::mDirtyFlagDs->Update(conditions));
    }
  }
  void OtherSets(const std::string& tail) {
    Dstring other;
    auto client = OtherClient(other);
    Dstring answer;
    ASSERT_EQ(0, client->Call(":" + other + tail.c_str(), answer)) << tail;
  }
  std::string Texts() const {
    std::string out;
    for (const display::RecordedOp& op : backend_.SurfaceOf(win_->GetId())->Ops())
      if (op.kind == display::RecordedOp::Kind::Text) out += op.text + "|";
    return out;
  }
  void Key(int key, char32_t ch = 0) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::Key;
    e.surface = win_->GetId();
    e.key = key;
    e.ch = ch;
    backend_.Queue().Inject(e);
  }
  void Click(int x, int y) {
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = win_->GetId();
      e.at = {x, y};
      e.button = 1;
      backend_.Queue().Inject(e);
    }
    NDEvent::ProcessPending();
  }

  display::HeadlessBackend backend_;
};

TEST_F(BoundWidgetsTest, WidgetsFollowAnotherClientAfterADirtyFlagPass) {
  EXPECT_EQ(0, output_->GetState());
  EXPECT_EQ(0, on_->GetState());
  EXPECT_EQ(1, off_->GetState());
  EXPECT_STRNE("", period_->GetText());
  DirtyFlagPass();

  OtherSets(":SGEN:GLOB:PER 4E-9");
  OtherSets(":CGR1:MOD2:CONN1:VOLT:HIGH 0.7");
  OtherSets(":CGR1:MOD2:CONN1:OUTP ON");
  DirtyFlagPass();
  NDEvent::Update();
  EXPECT_DOUBLE_EQ(4e-9, std::stod(period_->GetText()));
  EXPECT_DOUBLE_EQ(0.7, std::stod(high_->GetText()));
  EXPECT_EQ(1, output_->GetState());
  EXPECT_EQ(1, on_->GetState());
  EXPECT_EQ(0, off_->GetState());
  const std::string texts = Texts();
  EXPECT_NE(std::string::npos, texts.find(period_->GetText())) << texts;
  EXPECT_NE(std::string::npos, texts.find("Output|")) << texts;
}

TEST_F(BoundWidgetsTest, UserActionsWriteTheHeaders) {
  Mark();
  Click(20, 80);  // the check button: on
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:OUTP ON")) << LogSinceMark();
  Click(90, 110);  // the radio button "Off"
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:OUTP OFF")) << LogSinceMark();

  Click(20, 50);  // the voltage field: new text and Return
  Key(display::key_code::kEnd);
  for (int i = 0; i < 20; ++i) Key(display::key_code::kBackspace);
  for (char c : std::string("0.6")) Key(0, char32_t(c));
  Key(display::key_code::kReturn);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:HIGH 0.6")) << LogSinceMark();
  EXPECT_DOUBLE_EQ(0.6, std::stod(high_->GetText()));
}

TEST_F(BoundWidgetsTest, ATextFieldSendsOnceOnALostFocusAndOnADeactivationWhileItHasTheFocus) {
  Click(20, 50);  // the voltage field takes the focus
  high_->SetText("0.62");
  Mark();
  Click(20, 20);  // the period field takes it
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:HIGH 0.62")) << LogSinceMark();
  // The window deactivated: the field with the focus sends its text, unchanged as it is.
  Mark();
  period_->NfyDeactivate();
  high_->NfyDeactivate();
  EXPECT_EQ(1, CountInLog(std::string(":SGEN:GLOB:PER ") + period_->GetText())) << LogSinceMark();
  EXPECT_EQ(0, CountInLog(std::string(":CGR1:MOD2:CONN1:VOLT:HIGH ") + high_->GetText())) << LogSinceMark();
}

TEST_F(BoundWidgetsTest, ARadioLabelBeginsAt9AndAFailedSourceDrawsTheButtonLabelsInItsColour) {
  NDColor* failed = period_->GetFgColorFailed();
  ASSERT_NE(nullptr, failed);
  output_->SetFgColorFailed(failed);
  on_->SetFgColorFailed(failed);
  // The switch's source failed, as a refresh that failed after an accepted write leaves it.
  auto* source = dynamic_cast<VyrParamDs*>(Dte::GetDsByName(output_->GetDsName()));
  ASSERT_NE(nullptr, source);
  source->SetFailed(1);
  ASSERT_TRUE(source->IsFailed());
  output_->Invalidate();
  on_->Invalidate();
  NDEvent::Update();
  struct Label {
    const char* text;
    int left;  // in the window: the button's left plus its label box's
  };
  for (const Label& label : {Label{"Output", 10 + 18}, Label{"On", 10 + 9}}) {
    const display::RecordedOp* drawn = nullptr;
    for (const display::RecordedOp& op : backend_.SurfaceOf(win_->GetId())->Ops())
      if (op.kind == display::RecordedOp::Kind::Text && op.text == label.text) drawn = &op;
    ASSERT_NE(nullptr, drawn) << label.text;
    EXPECT_EQ(label.left, drawn->box.x) << label.text;
    EXPECT_EQ(failed->Get(), drawn->textColor) << label.text;
  }
}

// A view on a widget's header that notes the window's cursor whenever the source tells it.
class CursorWitness : public VyrDsView {
public:
  explicit CursorWitness(const display::HeadlessBackend& backend, const NDWin& win) : backend_(backend), win_(win) {}
  int NfyViewDataUpdated(VyrDs*, ConditionList&) override {
    shapes.push_back(backend_.SurfaceOf(win_.GetId())->CursorShape());
    return 0;
  }
  std::vector<int> shapes;

private:
  const display::HeadlessBackend& backend_;
  const NDWin& win_;
};

TEST_F(BoundWidgetsTest, UserWritesRunUnderTheWaitCursor) {
  CursorWitness output(backend_, *win_), high(backend_, *win_);
  ConditionList conditions;
  ASSERT_EQ(0, Dte::RegisterView(output_->GetDsName(), &output, conditions, 0));
  ASSERT_EQ(0, Dte::RegisterView(high_->GetDsName(), &high, conditions, 0));
  output.shapes.clear();
  high.shapes.clear();
  Click(20, 80);  // the check button writes its value
  high_->SetText("0.65");
  EXPECT_EQ(0, high_->SendValue(conditions));
  ASSERT_FALSE(output.shapes.empty());
  ASSERT_FALSE(high.shapes.empty());
  EXPECT_EQ(1, output.shapes.front());
  EXPECT_EQ(1, high.shapes.front());
  EXPECT_EQ(0, backend_.SurfaceOf(win_->GetId())->CursorShape());  // and the arrow after it
  EXPECT_EQ(0, Dte::UnregisterView(output_->GetDsName(), &output, conditions));
  EXPECT_EQ(0, Dte::UnregisterView(high_->GetDsName(), &high, conditions));
}

TEST_F(BoundWidgetsTest, ARefusedValueIsShownInTheBoxAndTheFieldShowsTheInstrumentsValueAgain) {
  NDColor* initialBg = period_->GetBgColor();
  const std::string held = period_->GetText();
  // A period of one second is outside the system's range: the server refuses it, the box says
  // why, and the field shows the period the instrument kept, in its own colours.
  period_->SetText("1");
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR 38302", 4);
  ConditionList conditions;
  EXPECT_EQ(0, period_->SendValue(conditions));
  EXPECT_EQ(held, period_->GetText());
  EXPECT_EQ(initialBg, period_->GetBgColor());
  EXPECT_EQ(nullptr, period_->GetFgColor());
  EXPECT_EQ(0u, Dte::IsFailed());
  // A good value is shown as set.
  period_->SetText("3E-9");
  EXPECT_EQ(0, period_->SendValue(conditions));
  EXPECT_DOUBLE_EQ(3e-9, std::stod(period_->GetText()));
  EXPECT_EQ(initialBg, period_->GetBgColor());
}

TEST_F(BoundWidgetsTest, RebindingMovesTheViewToTheNewHeader) {
  ConditionList conditions;
  const Dstring oldHeader = high_->GetDsName();
  EXPECT_EQ(0, high_->SetDsCmdName(":CGR1:MOD2:CONN1:VOLT:LOW", conditions));
  EXPECT_EQ(nullptr, Dte::GetDsByName(oldHeader));
  EXPECT_NE(nullptr, Dte::GetDsByName(high_->GetDsName()));
  EXPECT_STRNE("", high_->GetText());
  EXPECT_EQ(0, high_->SetDsBaseName("", conditions));  // unbound: no source, nothing shown anew
  EXPECT_EQ(0, high_->Refresh(conditions));
}

TEST_F(BoundWidgetsTest, AWidgetDeletedWithoutItsEndLeavesNoViewBehind) {
  const Dstring header = high_->GetDsName();
  delete high_;  // out of its window, never ended
  high_ = nullptr;
  ConditionList conditions;
  EXPECT_EQ(nullptr, Dte::GetDsByName(header));  // its only view is gone, and with it the source
  EXPECT_EQ(0, Dte::Update(conditions));
}

}  // namespace
