// arrangesignals_test.cpp - the arrange-signals dialog: moves between the lists, order, formats,
// OK and Cancel on a display of scripted signals
#include "basetypes/conditionlist.h"
#include "guidebook/ndhelp.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndcbox.h"
#include "oikit/ndlbox.h"
#include "panelcore/classregistration.h"
#include "resultviews/arrangesignals.h"
#include "vyrbuildtree.h"
#include "waveformfixture.h"

namespace {

class ArrangeSignals : public WaveformTest {
protected:
  void SetUp() override {
    WaveformTest::SetUp();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    source.AddBits("a", "");
    source.AddBits("b", "");
    source.AddBus("bus", 8, [](long s) { return ScriptedSource::Bus{std::uint32_t(s)}; });
    source.AddBits("c", "");
    waveform_display& w = Build();
    const short rows[] = {3, 1};
    w.set_viz_signals(rows, 2);
  }
  static std::vector<std::string> Rows(NDLBox* box) {
    std::vector<std::string> rows;
    for (int i = 0; i < box->GetRowCount(); ++i) rows.push_back(box->GetCellString(i, 0));
    return rows;
  }
};

TEST_F(ArrangeSignals, MovesKeepTheAvailableOrderAndLandBelowTheFocus) {
  SignalArrangement a(*wave);
  EXPECT_EQ((std::vector<short>{2, 4}), a.Available());
  EXPECT_EQ((std::vector<short>{3, 1}), a.Displayed());
  a.SelectAvailable(1);
  a.SelectDisplayed(0, true);
  a.MoveIn();  // signal 4 below the focused first row
  EXPECT_EQ((std::vector<short>{3, 4, 1}), a.Displayed());
  EXPECT_EQ((std::vector<short>{2}), a.Available());
  EXPECT_EQ(1, a.CurrentDisplayed());
  EXPECT_EQ(0, a.CurrentAvailable());
  a.SelectDisplayed(0, true);
  a.MoveOut();  // signal 3 back between 2 and nothing: ascending
  EXPECT_EQ((std::vector<short>{2, 3}), a.Available());
  EXPECT_EQ((std::vector<short>{4, 1}), a.Displayed());
  a.SelectAvailable(1);
  a.SelectDisplayed(0, false);
  a.MoveIn();  // without the focus: at the end
  EXPECT_EQ((std::vector<short>{4, 1, 3}), a.Displayed());
  // Up on the first row and down on the last change nothing.
  a.SelectDisplayed(0, true);
  a.MoveUp();
  a.SelectDisplayed(2, true);
  a.MoveDown();
  EXPECT_EQ((std::vector<short>{4, 1, 3}), a.Displayed());
  a.MoveUp();
  EXPECT_EQ((std::vector<short>{4, 3, 1}), a.Displayed());
  EXPECT_EQ(1, a.CurrentDisplayed());
  // The bus offers its formats, a one-bit signal none.
  EXPECT_EQ(1, a.FormatChoice());
  a.ChooseFormat("Decimal");
  EXPECT_EQ(0, a.FormatChoice());
  a.SelectDisplayed(0, true);
  EXPECT_EQ(-1, a.FormatChoice());
  ConditionList conditions;
  EXPECT_EQ(0, a.Apply(conditions));
  ASSERT_EQ(3, wave->get_num_viz_sig());
  EXPECT_EQ(4, wave->get_viz_signals()[0]);
  EXPECT_EQ(dig_sig_fmt_dec, wave->get_sig_fmt(3));
}

TEST_F(ArrangeSignals, MovingEveryRowOutLeavesNoneAndNoFormat) {
  SignalArrangement a(*wave);
  for (int i = 0; i < 2; ++i) {
    a.SelectDisplayed(0, true);
    a.MoveOut();
  }
  EXPECT_TRUE(a.Displayed().empty());
  EXPECT_EQ((std::vector<short>{1, 2, 3, 4}), a.Available());
  EXPECT_EQ(-1, a.FormatChoice());
  a.MoveOut();  // nothing current: nothing happens
  ConditionList conditions;
  EXPECT_EQ(0, a.Apply(conditions));
  EXPECT_EQ(0, wave->get_num_viz_sig());
}

TEST_F(ArrangeSignals, TheDialogShowsNamesAndAppliesOnlyOnOk) {
  {
    Arr_sigArrangeSigWin dialog(*wave);
    dialog.Init();
    dialog.Show();
    NDEvent::ProcessPending();
    EXPECT_EQ((std::vector<std::string>{"b", "c"}), Rows(dialog.AvailBox()));
    EXPECT_EQ((std::vector<std::string>{"bus", "a"}), Rows(dialog.DisplayBox()));
    EXPECT_FALSE(dialog.FormatBox()->IsEnabled());  // no displayed row is current
    dialog.SelDisplayed(0);
    EXPECT_TRUE(dialog.FormatBox()->IsEnabled());
    EXPECT_EQ(dialog.FormatBox()->GetMaxElts() - 1, dialog.FormatBox()->GetCurElt());  // hexadecimal
    dialog.SelAvail(1);
    dialog.HitRArrowIBut();
    EXPECT_EQ((std::vector<std::string>{"bus", "c", "a"}), Rows(dialog.DisplayBox()));
    EXPECT_EQ((std::vector<std::string>{"b"}), Rows(dialog.AvailBox()));
    dialog.HitCancelPBut();
    dialog.Terminate();
  }
  EXPECT_EQ(2, wave->get_num_viz_sig());  // Cancel applied nothing
  Arr_sigArrangeSigWin dialog(*wave);
  dialog.Init();
  dialog.SelAvail(0);
  dialog.HitRArrowIBut();
  dialog.HitOKPBut();
  dialog.Terminate();
  ASSERT_EQ(3, wave->get_num_viz_sig());
  EXPECT_EQ(2, wave->get_viz_signals()[2]);
}

// Remembers the windows whose help was asked for.
class WindowHelp : public NDHelp {
public:
  int NfyHelpOnWindow(NDWin* win, NDVStr&) override {
    asked.push_back(win);
    return 0;
  }
  void NfyHelpOn(const NDVStr&) override {}
  std::vector<NDWin*> asked;
};

TEST_F(ArrangeSignals, TheHelpButtonAsksForTheDialogsHelp) {
  WindowHelp help;
  Arr_sigArrangeSigWin dialog(*wave);
  dialog.Init();
  NDWgt* button = dialog.GetNamedWgt("HelpPBut");
  ASSERT_NE(nullptr, button);
  button->SendNfyData(NDPBut::kNfyHit, nullptr);
  EXPECT_EQ((std::vector<NDWin*>{&dialog}), help.asked);
  dialog.Terminate();
}

}  // namespace
