// boundchoice_test.cpp - the bound combo box and slider against exact answers of a scripted peer:
// the nearest entry, text entries, "<No Value>", writes of a choice, and the slider's rounding
#include <string>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "panelcore/vyrdschoice.h"
#include "scriptedgui.h"

namespace {

constexpr const char* kChoiceLayout = R"(module choice
window W NDWin {
  box 0 0 300 200
  widget Box VyrDsCBox {
    box 10 10 150 22
    kind 3
    items "x#1=one" "#2=two" "#4=four" "$AUTO=Automatic"
    DsBaseName ":_GUI"
    DsCmdName ":X"
  }
  widget Slider VyrDsSlidr {
    box 10 50 150 20
    DsBaseName ":_GUI"
    DsCmdName ":S"
    Denominator1 "100 per volt"
    Denominator2 "none"
  }
}
)";

class BoundChoiceTest : public ScriptedGuiTest {
protected:
  void SetUp() override {
    ScriptedGuiTest::SetUp();
    CORE_SetNDApp("panelcore_tests", &backend_);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibText("choice", kChoiceLayout, "choice.dat")) << NDRLib::LastError();
    Script(":_GUI:X?", {{0, "2"}});
    Script(":_GUI:S?", {{0, "0"}});
    win_ = new NDWin("choice", "W");
    box_ = dynamic_cast<VyrDsCBox*>(win_->GetNamedWgt("Box"));
    slider_ = dynamic_cast<VyrDsSlidr*>(win_->GetNamedWgt("Slider"));
    ASSERT_TRUE(box_ && slider_);
    slider_->SetScale(0, -100, 100);
    win_->Show();
  }
  void TearDown() override {
    win_->Terminate();
    delete win_;
    RES_LibExit();
    ScriptedGuiTest::TearDown();
  }
  display::HeadlessBackend backend_;
  NDWin* win_ = nullptr;
  VyrDsCBox* box_ = nullptr;
  VyrDsSlidr* slider_ = nullptr;
};

TEST_F(BoundChoiceTest, ComboChoosesTheEntryOfTheValue) {
  ASSERT_EQ(4u, box_->Entries().size());
  EXPECT_STREQ("one", box_->GetEltLabel(0));
  EXPECT_EQ(1, box_->GetCurElt());  // "2" at initialisation
  struct Case {
    const char* answer;
    int selected;
    const char* shown;
  } cases[] = {
      {"3", 1, "two"},   // 1 and 1 from 2 and 4: the earlier wins
      {"3.2", 2, "four"}, {"-5", 0, "one"}, {"AUTO", 3, "Automatic"},
      {"auto", 0, "one"},  // no text entry matches, and as a number it is 0
      {"CLAS", 0, "<No Value>"},  // the selection stays
      {"9.91E+37", 0, "<No Value>"},
  };
  ConditionList conditions;
  for (const Case& c : cases) {
    Script(":_GUI:X?", {{0, c.answer}});
    ClearCommands();
    EXPECT_EQ(0, box_->Refresh(conditions)) << c.answer;
    EXPECT_EQ(c.selected, box_->GetCurElt()) << c.answer;
    EXPECT_STREQ(c.shown, box_->GetSTEd()->GetText()) << c.answer;
    for (const std::string& command : Commands()) EXPECT_EQ(std::string::npos, command.find(":X ")) << command;
  }
  // A choice of the user writes the entry's value text.
  ClearCommands();
  box_->SelectElt(2);
  bool written = false;
  for (const std::string& command : Commands()) written = written || command.find(":_GUI:X 4") != std::string::npos;
  EXPECT_TRUE(written);
}

TEST_F(BoundChoiceTest, EntryWithoutMarkIsSkippedWithAResourceError) {
  CBoxEnum entry;
  EXPECT_FALSE(CBoxEnum::Parse("plain", entry));
  ASSERT_TRUE(CBoxEnum::Parse("pre$ON=Switched on=yes", entry));
  EXPECT_EQ(0, entry.kind);
  EXPECT_EQ("ON", entry.value);
  EXPECT_EQ("Switched on=yes", entry.label);
  ASSERT_TRUE(CBoxEnum::Parse("#2.5", entry));
  EXPECT_EQ(1, entry.kind);
  EXPECT_DOUBLE_EQ(2.5, entry.number);
  EXPECT_EQ("", entry.label);

  std::vector<std::string> errors;
  static std::vector<std::string>* sink = nullptr;
  sink = &errors;
  NDEvent::SetErrReportProc([](NDErrFrame* frame) { sink->push_back(frame->message); });
  // A window fills the box anew and rebuilds the entries from the stored labels.
  NDCBoxClear(box_);
  NDCBoxAppend(box_, "#1=one", 0);
  NDCBoxAppend(box_, "no mark", 1);
  NDCBoxAppend(box_, "$A=a", 2);
  box_->ReInitList();
  NDEvent::SetErrReportProc(nullptr);
  EXPECT_EQ(2u, box_->Entries().size());
  ASSERT_EQ(2, box_->GetMaxElts());
  EXPECT_STREQ("a", box_->GetEltLabel(1));
  ASSERT_EQ(1u, errors.size());
  EXPECT_NE(std::string::npos, errors[0].find("no mark")) << errors[0];
}

TEST_F(BoundChoiceTest, SliderRoundsHalvesAwayFromZeroWithinItsScale) {
  EXPECT_DOUBLE_EQ(100, slider_->GetDenominator(0));  // the leading number of the text
  EXPECT_DOUBLE_EQ(0, slider_->GetDenominator(1));
  struct Case {
    const char* answer;
    double position;
  } cases[] = {{"0.125", 13}, {"-0.125", -13}, {"0.124", 12}, {"5", 100}, {"-7", -100}};
  ConditionList conditions;
  for (const Case& c : cases) {
    Script(":_GUI:S?", {{0, c.answer}});
    EXPECT_EQ(0, slider_->Refresh(conditions)) << c.answer;
    EXPECT_NEAR(c.position, slider_->GetValue(), 1e-9) << c.answer;
  }
  // A move writes position / denominator and takes the read-back value.
  Script(":_GUI:S?", {{0, "0.25"}});
  ClearCommands();
  EXPECT_EQ(0, slider_->NfyPropose(30));
  EXPECT_NEAR(25, slider_->GetValue(), 1e-9);
  bool written = false;
  for (const std::string& command : Commands()) written = written || command.find(":_GUI:S 0.3") != std::string::npos;
  EXPECT_TRUE(written);
}

}  // namespace
