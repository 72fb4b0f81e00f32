// parfields_test.cpp - the parameter entry field and the display field on the real firmware
// server: unit and step chosen through the unit label's menu and its units dialog, a typed
// value stepped and written, an unchanged text that sends nothing, a refused value in the
// failure colours
#include <algorithm>
#include <string>

#include "basetypes/conditionlist.h"
#include "boundwindow.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndwin.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/paramtext.h"
#include "panelcore/vyrparfield.h"
#include "riglink/vyrinstrument.h"

namespace {

namespace kc = display::key_code;

class ParFieldsTest : public BoundWindowTest {
protected:
  void SetUp() override {
    BoundWindowTest::SetUp();
    OtherSets(":CGR1:MOD2:CONN1:VOLT:HIGH 1.2");
    OtherSets(":CGR1:MOD2:CONN1:VOLT:LOW 0.5");
    OpenWindow(&backend_);
  }
  void TearDown() override {
    CloseWindow();
    BoundWindowTest::TearDown();
  }
  void OtherSets(const std::string& tail) {
    Dstring other;
    auto client = OtherClient(other);
    Dstring answer;
    ASSERT_EQ(0, client->Call(":" + other + tail.c_str(), answer)) << tail;
  }
  void DirtyFlagPass() {
    ConditionList conditions;
    ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
    if (CoreSources::mDirtyFlagDs->IsDirty()) {
      ASSERT_EQ(0, CoreSources::mDirtyFlagDs->Update(conditions));
    }
  }
  void Click(int x, int y, int button = 1) { ClickOn(win_->GetId(), x, y, button); }
  void ClickOn(int surface, int x, int y, int button = 1) { backend_.Queue().Click(surface, {x, y}, button); }
  // Clicks the unit label, then in the units dialog the milli button and OK or Cancel.
  void ChooseMilliInDialog(bool ok) {
    // Window numbers are not used again: a closed dialog's surface is no longer the newest.
    const int dialog = std::max(backend_.NewestSurface(), lastDialog_) + 1;
    lastDialog_ = dialog;
    Click(kLabelX, kLabelY);
    ClickOn(dialog, 20, 121);
    ClickOn(dialog, ok ? 50 : 270, 225);
    NDEvent::ProcessPending();
  }
  void Key(int surface, int key, char32_t ch = 0) { backend_.Queue().Key(surface, key, 0, ch); }
  // Right-clicks the unit label and chooses the item at position of the menu's submenu at
  // entry (counting visible items from 1).
  void ChooseInLabelMenu(int entry, int position) {
    const int menu = backend_.NewestSurface() + 1;
    Click(kLabelX, kLabelY, 3);
    for (int i = 0; i < entry; ++i) Key(menu, kc::kDown);
    Key(menu, kc::kRight);
    for (int i = 0; i < position; ++i) Key(menu + 1, kc::kDown);
    Key(menu + 1, kc::kReturn);
    NDEvent::ProcessPending();
  }
  void Type(const std::string& text) {
    Click(20, 140);
    Key(win_->GetId(), kc::kEnd);
    for (int i = 0; i < 20; ++i) Key(win_->GetId(), kc::kBackspace);
    for (char c : text) Key(win_->GetId(), 0, char32_t(c));
  }
  std::string Shown() const { return level_->GetEltLabel(1); }

  // The unit label sits at the field's right edge; the step arrows at its own.
  static constexpr int kLabelX = 140, kLabelY = 140;
  static constexpr int kArrowX = 122, kUpY = 134, kDownY = 147;
  display::HeadlessBackend backend_;
  int lastDialog_ = 0;
};

TEST_F(ParFieldsTest, TheFieldsShowTheValueInTheUnitOfTheAttributes) {
  EXPECT_EQ(" V", std::string(level_->GetUnitLabel()->GetLabel()));
  EXPECT_EQ("0.5", Shown());
  EXPECT_STREQ("0.5", levelShown_->GetLabel());
  EXPECT_STREQ(" V", levelShown_->GetUnitLabel()->GetLabel());
  EXPECT_EQ(-3, level_->GetUnits().minExponent);
  EXPECT_EQ(0, level_->GetUnits().maxExponent);

  OtherSets(":CGR1:MOD2:CONN1:VOLT:LOW 0.75");
  DirtyFlagPass();
  EXPECT_EQ("0.75", Shown());
  EXPECT_STREQ("0.75", levelShown_->GetLabel());
}

TEST_F(ParFieldsTest, UnitAndStepFromTheMenuThenATypedValueSteppedUpAndDown) {
  Mark();
  ChooseInLabelMenu(1, 2);  // the unit items shown are " V" and "mV"
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW:ATTR (\"V\",-3,0,-3,1.000000d)")) << LogSinceMark();
  EXPECT_STREQ("mV", level_->GetUnitLabel()->GetLabel());
  EXPECT_EQ("500", Shown());
  ChooseInLabelMenu(2, 5);  // steps 0.001 to 1000: the fifth is 10
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW:ATTR (\"V\",-3,0,-3,10.000000d)")) << LogSinceMark();
  EXPECT_DOUBLE_EQ(10, level_->GetUnits().step);

  Type("250");
  Click(kArrowX, kUpY);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW 2.600000000000E-01")) << LogSinceMark();
  EXPECT_EQ("260", Shown());
  Click(kArrowX, kDownY);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW 2.500000000000E-01")) << LogSinceMark();
  EXPECT_EQ("250", Shown());

  // The same value again, and an empty text, send nothing; a text that is no number sends 0.
  Mark();
  for (const char* typed : {"250", ""}) {
    Type(typed);
    Key(win_->GetId(), kc::kReturn);
    NDEvent::ProcessPending();
  }
  EXPECT_EQ(0, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW ")) << LogSinceMark();
  Type("abc");
  Key(win_->GetId(), kc::kReturn);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW 0.000000000000E+00")) << LogSinceMark();
  EXPECT_EQ("0", Shown());
}

TEST_F(ParFieldsTest, AttributesNeverSetKeepTheDefaultUnitWithoutAnAlert) {
  ConditionList conditions;
  Mark();
  EXPECT_EQ(0, level_->SetDsCmdName(":CGR1:MOD2:CONN1:VOLT:LOW", conditions));  // unchanged: nothing
  EXPECT_EQ("", LogSinceMark());
  // A fresh server answers an empty text for the high level's attributes.
  EXPECT_EQ(0, level_->SetDsCmdName(":CGR1:MOD2:CONN1:VOLT:HIGH", conditions));
  EXPECT_EQ(0u, conditions.length());
  EXPECT_STREQ(" V", level_->GetUnitLabel()->GetLabel());
  EXPECT_EQ("1.2", Shown());  // in base units: the default exponent
  EXPECT_DOUBLE_EQ(1, level_->GetUnits().step);
  Type("1.1");
  Click(kArrowX, kUpY);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:HIGH 2.100000000000E+00")) << LogSinceMark();
  EXPECT_EQ("2.1", Shown());
}

TEST_F(ParFieldsTest, AttributesThatDoNotReadLeaveTheLabelButTheValueStillShows) {
  OtherSets(":CGR1:MOD2:CONN1:VOLT:HIGH:ATTR (\"V\",-3)");
  ConditionList conditions;
  EXPECT_EQ(1, level_->SetDsCmdName(":CGR1:MOD2:CONN1:VOLT:HIGH", conditions));
  ASSERT_GE(conditions.length(), 1u);
  EXPECT_EQ(61040, conditions[0].tokenId);  // GUI_ATTR_QUERY_BAD_FORMAT
  EXPECT_STREQ(" V", level_->GetUnitLabel()->GetLabel());
  EXPECT_EQ("1.2", Shown());
  EXPECT_EQ(-3, level_->GetUnits().minExponent);
  EXPECT_EQ(0, level_->GetUnits().exponent);
  EXPECT_DOUBLE_EQ(1, level_->GetUnits().step);
}

TEST_F(ParFieldsTest, AFieldWhoseUnitIsNotKnownYetTakesTypedValuesInBaseUnits) {
  // The module has no such property: the value does not read, so the attributes are never
  // asked for and the exponent stays unknown.
  auto* fresh = new VyrParEd();
  const NDRect16 box{{10, 165}, {120, 21}};
  fresh->SetBox(&box);
  win_->AddWgtAtIndex(fresh, win_->GetWgtCount());
  ConditionList conditions;
  ASSERT_EQ(0, fresh->SetDsCmdName(":CGR1:MOD3:CONN1:VOLT:HIGH", conditions));
  EXPECT_NE(0, fresh->SetDsBaseName(level_->GetDsBaseName(), conditions));
  EXPECT_EQ(kUnknownExponent, fresh->GetUnits().exponent);
  EXPECT_STREQ("0", fresh->GetEltLabel(1));
  Mark();
  fresh->GetSTEd()->SetText("1.5");
  conditions.remove();
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR 51002", 4);
  EXPECT_EQ(0, fresh->AdjustAndSend(0, conditions));  // refused in the box, but sent as typed
  EXPECT_EQ(1, CountInLog(":CGR1:MOD3:CONN1:VOLT:HIGH 1.500000000000E+00")) << LogSinceMark();
}

TEST_F(ParFieldsTest, FieldsEndedWhileAnotherClientLocksTheInstrumentLeaveNoViews) {
  const Dstring attributes = level_->GetUnitLabel()->GetAttrName();
  ASSERT_NE(nullptr, Dte::GetDsByName(attributes));
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:LOCK", answer));
  win_->Terminate();
  EXPECT_EQ(nullptr, Dte::GetDsByName(attributes));
  EXPECT_EQ(nullptr, Dte::GetDsByName(level_->GetDsName()));
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
}

TEST_F(ParFieldsTest, AClickOnTheUnitLabelOpensTheUnitsDialogWhoseOkWritesTheChoice) {
  Mark();
  ChooseMilliInDialog(false);
  EXPECT_EQ(0, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW:ATTR (")) << LogSinceMark();
  EXPECT_STREQ(" V", level_->GetUnitLabel()->GetLabel());
  ChooseMilliInDialog(true);
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW:ATTR (\"V\",-3,0,-3,1.000000d)")) << LogSinceMark();
  EXPECT_STREQ("mV", level_->GetUnitLabel()->GetLabel());
  EXPECT_EQ("500", Shown());
  // The display field hears of the new attributes after a dirty-flag pass.
  DirtyFlagPass();
  EXPECT_STREQ("mV", levelShown_->GetUnitLabel()->GetLabel());
  EXPECT_STREQ("500", levelShown_->GetLabel());
}

TEST_F(ParFieldsTest, ARefusedValueIsShownInTheBoxAndTheFieldShowsTheInstrumentsValueAgain) {
  NDSTEd* text = level_->GetSTEd();
  ASSERT_NE(nullptr, text);
  NDColor* normal = text->GetBgColor();
  const std::string held = Shown();
  Mark();
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR 38476", 4);
  Type("1000");  // 1 kV: beyond the connector's range
  Key(win_->GetId(), kc::kReturn);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW 1.000000000000E+03")) << LogSinceMark();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(held, Shown());
  EXPECT_EQ(held, text->GetText());
  EXPECT_EQ(normal, text->GetBgColor());

  Type("0.4");
  Key(win_->GetId(), kc::kReturn);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:VOLT:LOW 4.000000000000E-01")) << LogSinceMark();
  EXPECT_EQ(normal, text->GetBgColor());
  EXPECT_EQ("0.4", Shown());
}

}  // namespace
