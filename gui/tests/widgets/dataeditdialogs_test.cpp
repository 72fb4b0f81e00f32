// dataeditdialogs_test.cpp - the grids' delete, insert, set-to, serialize, deserialize and find
// dialogs run modally on their records: what they show first, what OK writes back, Cancel writes
// nothing, and the find dialog's searches, history and character filter
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwinlist.h"
#include "segments/editor/editcommanddialogs.h"
#include "segments/editor/finddialog.h"
#include "segments/editor/segmentedit.h"
#include "segments/editor/vectortracedialogs.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

// What the running dialog gets done to it, then the button pressed.
std::function<void(NDWin&)> act;
std::string press;

void ActOnDialog(void*) {
  for (NDWin* window : NDTopLevelWindows()) {
    auto* dialog = dynamic_cast<DataeditDialog*>(window);
    if (!dialog || !dialog->IsProcessing()) continue;
    act(*dialog);
    dialog->GetNamedWgt(press.c_str())->SendNfyData(NDPBut::kNfyHit, nullptr);
    return;
  }
  ADD_FAILURE() << "no dialog runs";
}

class DataeditDialogs : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
  // Runs the dialog through run with the action and the button.
  template <class Run>
  auto Drive(Run run, std::function<void(NDWin&)> action, const char* button) {
    act = std::move(action);
    press = button;
    NDEvent::StartCBackAlarm(ActOnDialog, nullptr, 10);
    return run();
  }
  static std::string Text(NDWin& dialog, const char* field) {
    return dynamic_cast<NDSTEd*>(dialog.GetNamedWgt(field))->GetText();
  }
  static void Type(NDWin& dialog, const char* field, const char* text) {
    dynamic_cast<NDSTEd*>(dialog.GetNamedWgt(field))->SetText(text);
  }
  static NDCBox* Combo(NDWin& dialog, const char* name) { return dynamic_cast<NDCBox*>(dialog.GetNamedWgt(name)); }
};

TEST_F(DataeditDialogs, DeleteShowsTheCountOfTheChosenKindAndTakesTheTypedOne) {
  DataeditDeleteDialogTransferBuffer record{3, 7, VT_VECTORS, 0};
  std::string shown, afterChoice;
  auto* result = Drive([&] { return DataeditDeleteDialog::LoadProcess(&record); },
                       [&](NDWin& d) {
                         shown = Text(d, "STEdDeleteSize");
                         Combo(d, "CBoxVectorTrace")->SelectElt(1);
                         afterChoice = Text(d, "STEdDeleteSize");
                         Type(d, "STEdDeleteSize", "5");
                       },
                       "PButOK");
  EXPECT_EQ(&record, result);
  EXPECT_EQ("7", shown);
  EXPECT_EQ("3", afterChoice) << "the traces when traces are chosen";
  EXPECT_EQ(VT_TRACES, record.kind);
  EXPECT_EQ(5, record.traces);
  EXPECT_EQ(7, record.vectors);

  DataeditDeleteDialogTransferBuffer restricted{4, 9, VT_TRACES, 1};
  int offered = 0;
  result = Drive([&] { return DataeditDeleteDialog::LoadProcess(&restricted); },
                 [&](NDWin& d) { offered = Combo(d, "CBoxVectorTrace")->GetMaxElts(); }, "PButOK");
  EXPECT_EQ(&restricted, result);
  EXPECT_EQ(1, offered) << "only the given kind";
  EXPECT_EQ(VT_TRACES, restricted.kind);
  EXPECT_EQ(4, restricted.traces);

  DataeditDeleteDialogTransferBuffer kept{3, 7, VT_VECTORS, 0};
  result = Drive([&] { return DataeditDeleteDialog::LoadProcess(&kept); },
                 [&](NDWin& d) { Type(d, "STEdDeleteSize", "99"); }, "PButCancel");
  EXPECT_EQ(nullptr, result);
  EXPECT_EQ(7, kept.vectors) << "Cancel writes nothing";
}

TEST_F(DataeditDialogs, InsertAlsoTakesThePosition) {
  DataeditInsertDialogTransferBuffer record{2, 6, VT_VECTORS, INSERT_AFTER, 0};
  int shownPosition = -1;
  auto* result = Drive([&] { return DataeditInsertDialog::LoadProcess(&record); },
                       [&](NDWin& d) {
                         shownPosition = Combo(d, "CBoxBeforeAfter")->GetCurElt();
                         Combo(d, "CBoxBeforeAfter")->SelectElt(0);
                         Type(d, "STEdInsertSize", "12");
                       },
                       "PButOK");
  EXPECT_EQ(&record, result);
  EXPECT_EQ(1, shownPosition);
  EXPECT_EQ(INSERT_BEFORE, record.position);
  EXPECT_EQ(VT_VECTORS, record.kind);
  EXPECT_EQ(12, record.vectors);
  EXPECT_EQ(2, record.traces);
}

TEST_F(DataeditDialogs, SetToOffersTheCodingsStatesWithoutBlanks) {
  DataeditCodedValues record{"0 1X", 0};
  std::string labels;
  auto* result = Drive([&] { return DataeditWinSetTo::LoadProcess(&record); },
                       [&](NDWin& d) {
                         NDCBox* box = Combo(d, "CBoxSetTo");
                         for (int i = 0; i < box->GetMaxElts(); ++i) labels += box->GetEltLabel(i);
                         box->SelectElt(2);
                       },
                       "PButOk");
  EXPECT_EQ(&record, result);
  EXPECT_EQ("01X", labels);
  EXPECT_EQ(3, record.state) << "the chosen state's place in the coding";
}

TEST_F(DataeditDialogs, SerializeStartsNormalAndDeserializeTakesTracesAndPhase) {
  Direction direction = DIRECTION_REVERSE;
  int normalFirst = 0;
  auto* chosen = Drive([&] { return DataeditWinSerialize::LoadProcess(&direction); },
                       [&](NDWin& d) { normalFirst = dynamic_cast<NDRBut*>(d.GetNamedWgt("RButNormal"))->GetState(); },
                       "PButOK");
  EXPECT_EQ(&direction, chosen);
  EXPECT_EQ(1, normalFirst);
  EXPECT_EQ(DIRECTION_NORMAL, direction);
  chosen = Drive([&] { return DataeditWinSerialize::LoadProcess(&direction); },
                 [&](NDWin& d) { dynamic_cast<NDRBut*>(d.GetNamedWgt("RButReverse"))->SetState(1); }, "PButOK");
  EXPECT_EQ(DIRECTION_REVERSE, direction);

  DataeditDeserializeParameters parameters{4, 0};
  std::string shown;
  auto* result = Drive([&] { return DataeditWinDeserialize::LoadProcess(&parameters); },
                       [&](NDWin& d) {
                         shown = Text(d, "STEdNumTraces") + "," + Text(d, "STEdPhase");
                         Type(d, "STEdNumTraces", "8");
                         Type(d, "STEdPhase", "3");
                       },
                       "PButOK");
  EXPECT_EQ(&parameters, result);
  EXPECT_EQ("4,0", shown);
  EXPECT_EQ(8, parameters.traces);
  EXPECT_EQ(3, parameters.phase);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// An edit widget of a notation and coding that records the searches it is asked for.
class ProbeEdit : public SegmentEdit {
public:
  DataFormat GetDataFormat() override { return format; }
  int GetCoding(Dstring& c, ConditionList&) override {
    c = coding;
    return 0;
  }
  int NfyFindPattern(ConditionList&, Dstring pattern, FindDirection direction, VectorTrace axis) override {
    finds.push_back(std::string(pattern.c_str()) + " " + std::to_string(direction) + " " + std::to_string(axis));
    return 0;
  }
  DataFormat format = DATA_FORMAT_HEX;
  Dstring coding = "0 1X";
  std::vector<std::string> finds;
};

TEST_F(DataeditDialogs, FindSearchesMovesTheChosenPatternUpAndKeepsTheHistoryPerNotation) {
  ProbeEdit edit;
  DataeditFindRequest request{&edit};
  std::vector<std::string> labels;
  const auto labelsOf = [&](NDWin& d) {
    labels.clear();
    NDCBox* box = Combo(d, "CBoxSearchPattern");
    for (int i = 0; i < box->GetMaxElts(); ++i) labels.push_back(box->GetEltLabel(i));
  };
  EXPECT_EQ(nullptr, Drive([&] { return DataeditFindDialog::LoadProcess(&request); },
                           [&](NDWin& d) {
                             auto& find = dynamic_cast<DataeditFindDialog&>(d);
                             find.NewString("a5");
                             find.NewString("ff");
                             Combo(d, "CBoxSearchPattern")->SelectElt(1);
                             find.Search(FIND_NEXT);
                             Combo(d, "CBoxAxis")->SelectElt(1);
                             find.Search(FIND_FIRST);
                             labelsOf(d);
                           },
                           "PButClose"));
  EXPECT_EQ((std::vector<std::string>{"a5 1 0", "a5 2 1"}), edit.finds);
  EXPECT_EQ((std::vector<std::string>{"a5", "ff"}), labels) << "the searched pattern moved to the top";

  edit.finds.clear();
  int axis = -1;
  Drive([&] { return DataeditFindDialog::LoadProcess(&request); },
        [&](NDWin& d) {
          labelsOf(d);
          axis = Combo(d, "CBoxAxis")->GetCurElt();
          dynamic_cast<DataeditFindDialog&>(d).Search(FIND_PREVIOUS);
        },
        "PButClose");
  EXPECT_EQ((std::vector<std::string>{"a5", "ff"}), labels) << "the history comes back in its order";
  EXPECT_EQ(1, axis);
  EXPECT_EQ((std::vector<std::string>{"a5 0 1"}), edit.finds);

  edit.format = DATA_FORMAT_BIN;
  Drive([&] { return DataeditFindDialog::LoadProcess(&request); }, labelsOf, "PButClose");
  EXPECT_TRUE(labels.empty()) << "another notation has its own history";
}

TEST_F(DataeditDialogs, FindAcceptsOnlyTheCharactersOfTheNotation) {
  ProbeEdit edit;
  DataeditFindRequest request{&edit};
  struct Case {
    DataFormat format;
    char32_t ch;
    bool accepted;
  };
  const Case cases[] = {{DATA_FORMAT_HEX, U'a', true},  {DATA_FORMAT_HEX, U'A', false}, {DATA_FORMAT_HEX, U'9', true},
                        {DATA_FORMAT_HEX, U'g', false}, {DATA_FORMAT_OCT, U'7', true},  {DATA_FORMAT_OCT, U'8', false},
                        {DATA_FORMAT_BIN, U'X', true},  {DATA_FORMAT_BIN, U' ', false}, {DATA_FORMAT_BIN, U'2', false},
                        {DATA_FORMAT_NONE, U'Q', true}};
  std::vector<bool> accepted;
  for (const Case& c : cases) {
    edit.format = c.format;
    Drive([&] { return DataeditFindDialog::LoadProcess(&request); },
          [&](NDWin& d) { accepted.push_back(dynamic_cast<DataeditFindDialog&>(d).AcceptsTyped(c.ch)); },
          "PButClose");
  }
  ASSERT_EQ(std::size(cases), accepted.size());
  for (std::size_t i = 0; i < accepted.size(); ++i)
    EXPECT_EQ(cases[i].accepted, accepted[i]) << cases[i].format << " " << char(cases[i].ch);
}

}  // namespace
