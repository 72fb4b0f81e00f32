// dialogs_test.cpp - the units dialog (its unit and step buttons from the record, OK and Cancel)
// and the edit dialog, run modally with queued clicks and keys
#include <string>
#include <vector>

#include "oikit/ndcontrols.h"
#include "panelcore/editdialog.h"
#include "panelcore/unitsdialog.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

// The dialog built and initialised without its modal run, to look at its buttons.
class UnitsProbe : public UnitsdlgUnitsDialog {
public:
  explicit UnitsProbe(UnitsData* record) : UnitsdlgUnitsDialog("unitsdlg", record) { Init(); }
  NDRBut* Button(const char* path) const { return dynamic_cast<NDRBut*>(GetNamedWgt(path)); }
};

// A units dialog that notes the operations its buttons run, each still doing its work.
class UnitsWitness : public UnitsdlgUnitsDialog {
public:
  explicit UnitsWitness(UnitsData* record) : UnitsdlgUnitsDialog("unitsdlg", record) {}
  void HitRButUnitKilo() override {
    ran.push_back("HitRButUnitKilo");
    UnitsdlgUnitsDialog::HitRButUnitKilo();
  }
  void HitRButUnitPico() override {
    ran.push_back("HitRButUnitPico");
    UnitsdlgUnitsDialog::HitRButUnitPico();
  }
  void HitRButStep1000() override {
    ran.push_back("HitRButStep1000");
    UnitsdlgUnitsDialog::HitRButStep1000();
  }
  void HitRButStep_01() override {
    ran.push_back("HitRButStep_01");
    UnitsdlgUnitsDialog::HitRButStep_01();
  }
  void HitPButOK() override {
    ran.push_back("HitPButOK");
    UnitsdlgUnitsDialog::HitPButOK();
  }
  std::vector<std::string> ran;
};

// An edit dialog that notes the operations of its text field and buttons.
class EditWitness : public VyreddlgEditDialog {
public:
  void ValidateSTEdEditText() override { ran.push_back("ValidateSTEdEditText"); }
  void HitPButCancel() override {
    ran.push_back("HitPButCancel");
    VyreddlgEditDialog::HitPButCancel();
  }
  std::vector<std::string> ran;
};

class Dialogs : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    Show();  // the dialogs' windows follow on the next surfaces
  }
  // Unit buttons from the top: G, M, k, 1, m, u, n, p; step buttons: 1000 down to 0.001.
  void QueueUnit(int surface, int row) { QueueClick(surface, 20, 28 + row * 21 + 9); }
  void QueueStep(int surface, int row) { QueueClick(surface, 180, 28 + row * 21 + 9); }
};

TEST_F(Dialogs, StepButtonNearestTheRecordOnADecadeScale) {
  struct Case {
    double step;
    const char* selected;
  } cases[] = {
      {600, "RButStep1000"}, {500, "RButStep1000"}, {499, "RButStep100"}, {5, "RButStep10"},
      {4.9, "RButStep1"},    {0.5, "RButStep1"},    {0.05, "RButStep_1"}, {0.005, "RButStep_01"},
      {0.004, "RButStep_001"}, {0, "RButStep_001"},
  };
  for (const Case& c : cases) {
    UnitsData record{"V", -3, 0, 0, c.step};
    UnitsProbe dialog(&record);
    for (const char* name : {"RButStep1000", "RButStep100", "RButStep10", "RButStep1", "RButStep_1", "RButStep_01",
                             "RButStep_001"}) {
      NDRBut* button = dialog.Button((std::string("PanelStepsize.") + name).c_str());
      ASSERT_NE(nullptr, button) << name;
      EXPECT_EQ(std::string(name) == c.selected, button->GetState() == 1) << c.step << " " << name;
    }
    dialog.Terminate();
  }
}

TEST_F(Dialogs, UnitButtonsWithinTheRangeAreLabelledAndTheExponentSelected) {
  UnitsData record{"V", -9, -3, -6, 1};
  UnitsProbe dialog(&record);
  struct Case {
    const char* name;
    bool visible;
    const char* label;
    bool selected;
  } cases[] = {
      {"RButUnitGiga", false, "", false}, {"RBut1Unit", false, "", false}, {"RButUnitMilli", true, "mV", false},
      {"RButUnitMicro", true, "uV", true}, {"RButUnitNano", true, "nV", false}, {"RButUnitPico", false, "", false},
  };
  for (const Case& c : cases) {
    NDRBut* button = dialog.Button((std::string("PanelUnits.") + c.name).c_str());
    ASSERT_NE(nullptr, button) << c.name;
    EXPECT_EQ(c.visible, button->IsVisible() != 0) << c.name;
    if (c.visible) {
      EXPECT_STREQ(c.label, button->GetLabel()) << c.name;
    }
    EXPECT_EQ(c.selected, button->GetState() == 1) << c.name;
  }
  dialog.Terminate();
  UnitsData unitless{"V", -3, 3, 0, 1};
  UnitsProbe zero(&unitless);
  EXPECT_STREQ(" V", zero.Button("PanelUnits.RBut1Unit")->GetLabel());  // exponent 0: a blank prefix
  zero.Terminate();
}

TEST_F(Dialogs, UnitsDialogEditsTheRecordAndEndsWithOkOrCancel) {
  UnitsData record{"V", -3, 0, 0, 1};
  int surface = NextSurface();
  QueueUnit(surface, 4);   // m
  QueueStep(surface, 2);   // 10
  QueueClick(surface, 55, 225);  // OK
  EXPECT_EQ(0u, UnitsdlgUnitsDialog::LoadProcess(&record));
  EXPECT_EQ(-3, record.exponent);
  EXPECT_DOUBLE_EQ(10, record.step);

  UnitsData copy = record;
  surface = NextSurface();
  QueueClick(surface, 275, 225);  // Cancel
  EXPECT_EQ(1u, LbUnitsdlgUnitsDialog::LoadProcess(&copy));
  EXPECT_FALSE(copy != record);
  UnitsData changed = record;
  changed.step = 100;
  EXPECT_TRUE(changed != record);
}

TEST_F(Dialogs, EachUnitsDialogButtonRunsItsOwnOperation) {
  UnitsData record{"V", -12, 9, 0, 1};
  const int surface = NextSurface();
  QueueUnit(surface, 7);   // p
  QueueUnit(surface, 2);   // k
  QueueStep(surface, 0);   // 1000
  QueueStep(surface, 5);   // 0.01
  QueueClick(surface, 55, 225);  // OK
  UnitsWitness dialog(&record);
  dialog.Init();
  dialog.Show();
  EXPECT_NE(nullptr, dialog.Process());
  dialog.Terminate();
  EXPECT_EQ((std::vector<std::string>{"HitRButUnitPico", "HitRButUnitKilo", "HitRButStep1000", "HitRButStep_01",
                                      "HitPButOK"}),
            dialog.ran);
  EXPECT_EQ(3, record.exponent);
  EXPECT_DOUBLE_EQ(0.01, record.step);
}

TEST_F(Dialogs, EditDialogValidatesItsTextThroughItsOwnOperation) {
  VyreddlgEditDialogTransferBufferTAG buffer{"Rename port", "Port1", "The new name of the port"};
  const int surface = NextSurface();
  QueueClick(surface, 100, 65);   // into the text
  QueueClick(surface, 305, 125);  // Cancel: the text leaves the focus first
  EditWitness dialog;
  dialog.SetTransferBuffer(&buffer);
  dialog.Init();
  dialog.Show();
  EXPECT_EQ(nullptr, dialog.Process());
  dialog.Terminate();
  EXPECT_EQ((std::vector<std::string>{"ValidateSTEdEditText", "HitPButCancel"}), dialog.ran);
}

TEST_F(Dialogs, EditDialogReturnsTheTextAsTypedOrNull) {
  VyreddlgEditDialogTransferBufferTAG buffer{"Rename port", "Port1", "The new name of the port"};
  int surface = NextSurface();
  QueueClick(surface, 100, 65);
  for (char c : std::string(" b")) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::Key;
    e.surface = surface;
    e.ch = char32_t(c);
    backend.Queue().Inject(e);
  }
  QueueClick(surface, 55, 125);  // OK
  EXPECT_EQ(&buffer, VyreddlgEditDialog::LoadProcess(&buffer));
  EXPECT_STREQ("Port1 b", buffer.text.data());

  surface = NextSurface();
  QueueClick(surface, 305, 125);  // Cancel
  EXPECT_EQ(nullptr, VyreddlgEditDialog::LoadProcess(&buffer));
  EXPECT_STREQ("Port1 b", buffer.text.data());
}

}  // namespace
