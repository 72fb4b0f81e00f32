// parfields_test.cpp - the parameter fields without an instrument: the three elements and the
// unit label beside the field, what a read-only or hidden field does with its label, the unit
// label's menu for the unit attributes held, and fields deleted with their window
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "panelcore/unitsmenu.h"
#include "panelcore/vyrparfield.h"
#include "panelcore/vyrpopup.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

class ParFields : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
  // The menu items of the label's submenu under id.
  static std::vector<NDMnu::Item>& Submenu(VyrUnitLabel& label, int id) {
    return label.GetPopupMenu()->FindItem(id)->submenu->Items();
  }
};

TEST_F(ParFields, AnUnboundFieldShowsAnEmptyValueWithItsUnitLabelAtTheRightEdge) {
  auto* field = Place(new VyrParEd(), "Field", 10, 20, 120, 21);
  ConditionList conditions;
  EXPECT_EQ(0, field->SetDsCmdName(":SGEN:GLOB:PER", conditions));
  auto* shown = Place(new VyrParLb(), "Shown", 10, 60, 100, 20);
  Show();
  ASSERT_EQ(3, field->GetMaxElts());
  EXPECT_EQ(1, field->GetCurElt());
  for (int i = 0; i < 3; ++i) EXPECT_STREQ("", field->GetEltLabel(i)) << i;
  ASSERT_NE(nullptr, field->GetSTEd());  // a text field with step arrows
  for (VyrUnitLabel* label : {field->GetUnitLabel(), shown->GetUnitLabel()}) {
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(win, label->GetParent());
    EXPECT_TRUE(label->IsVisible());
  }
  EXPECT_NE(nullptr, dynamic_cast<UnitEd*>(field->GetUnitLabel()));
  EXPECT_NE(nullptr, dynamic_cast<LbUnitEd*>(shown->GetUnitLabel()));
  const NDRect16 box = field->GetUnitLabel()->GetBox();
  EXPECT_EQ(130, box.ori.x);
  EXPECT_EQ(20, box.ori.y);
  EXPECT_EQ(21, box.ext.y);
  EXPECT_GT(box.ext.x, 0);
  EXPECT_STREQ("", shown->GetLabel());
  EXPECT_EQ(Dstring(""), field->OwnerHeader());  // no base name: nothing is bound

  // The label follows the field's box, visibility and state.
  const NDRect16 moved{{40, 100}, {80, 30}};
  field->SetBox(&moved);
  EXPECT_EQ(120, field->GetUnitLabel()->GetBox().ori.x);
  EXPECT_EQ(30, field->GetUnitLabel()->GetBox().ext.y);
  field->Hide();
  EXPECT_FALSE(field->GetUnitLabel()->IsVisible());
  field->Show();
  EXPECT_TRUE(field->GetUnitLabel()->IsVisible());
  field->SetEnabledComplete(0);
  EXPECT_FALSE(field->IsEnabled());
  EXPECT_FALSE(field->GetUnitLabel()->IsEnabled());
  field->SetEnabledComplete(1);
  EXPECT_TRUE(field->GetUnitLabel()->IsEnabled());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ParFields, AReadOnlyFieldIgnoresStepsButKeepsItsUnitLabel) {
  auto* field = new VyrParEd();
  field->SetIsEnabled(0);
  field->SetShowUnits(0);
  Place(field, "Field", 10, 20, 120, 21);
  Show();
  EXPECT_FALSE(field->IsEnabled());
  ASSERT_NE(nullptr, field->GetUnitLabel());
  EXPECT_TRUE(field->GetUnitLabel()->IsEnabled());
  EXPECT_FALSE(field->GetUnitLabel()->IsVisible());
  field->SelectElt(0, 1);  // a step up is turned back to the value
  EXPECT_EQ(1, field->GetCurElt());
  field->SelectElt(2, 1);
  EXPECT_EQ(1, field->GetCurElt());
}

TEST_F(ParFields, TheUnitMenuShowsTheUnitsWithinTheRangeAndChecksTheCurrentOnes) {
  auto* field = Place(new VyrParEd(), "Field", 10, 20, 120, 21);
  Show();
  VyrUnitLabel& label = *field->GetUnitLabel();
  ASSERT_NE(nullptr, label.GetPopupMenu());
  EXPECT_EQ(unitsmenu::kUnitsDialog, label.GetDoubleClickAction());
  ASSERT_NE(nullptr, label.GetPenDown());
  UnitsData& units = field->OwnerUnits();
  units.unit = Dstring("V");
  units.minExponent = -3;
  units.maxExponent = 0;
  units.exponent = -3;
  units.step = 10;
  label.NfyPopupMenuUpdate();
  const struct {
    int id;
    bool visible;
    const char* label;
    bool checked;
  } unitCases[] = {{109, false, "", false}, {103, false, "", false}, {100, true, " V", false},
                   {97, true, "mV", true},  {94, false, "", false},  {88, false, "", false}};
  for (const auto& c : unitCases) {
    const NDMnu::Item* item = label.GetPopupMenu()->FindItem(100)->submenu->FindItem(c.id);
    ASSERT_NE(nullptr, item) << c.id;
    EXPECT_EQ(c.visible, item->visible) << c.id;
    if (c.visible) {
      EXPECT_EQ(c.label, item->label) << c.id;
    }
    EXPECT_EQ(c.checked, item->checked) << c.id;
  }
  for (const NDMnu::Item& item : Submenu(label, 200)) EXPECT_EQ(item.id == 201, item.checked) << item.id;
  // The top items are available, every other id is not.
  for (unsigned short id : {100, 200, 300}) EXPECT_EQ(vyr_item_state::kAvailable, label.NfyGetMenuItemState(id));
  for (unsigned short id : {97, 201, 0, 301}) EXPECT_EQ(0u, label.NfyGetMenuItemState(id));

  // Exponent 0 shows a blank before the unit; the label of an unbound field stays as it was.
  units.exponent = 0;
  label.NfyPopupMenuUpdate();
  EXPECT_TRUE(Submenu(label, 100)[3].checked);
  EXPECT_EQ(" V", Submenu(label, 100)[3].label);
}

TEST_F(ParFields, FieldsDeletedWithTheirWindowOrAloneTakeTheirLabelsAlong) {
  Place(new VyrParEd(), "Field", 10, 20, 120, 21);
  Place(new VyrParLb(), "Shown", 10, 60, 100, 20);
  auto* alone = Place(new VyrParEd(), "Alone", 10, 100, 100, 21);
  Show();
  EXPECT_EQ(2, UnitEd::Class()->LiveObjects());
  delete alone;  // out of its window, never ended
  EXPECT_EQ(1, UnitEd::Class()->LiveObjects());
  EXPECT_EQ(4, win->GetWgtCount());  // two fields, two labels
  delete win;  // never ended either: the panel deletes the labels
  win = nullptr;
  EXPECT_EQ(0, UnitEd::Class()->LiveObjects());
  EXPECT_EQ(0, LbUnitEd::Class()->LiveObjects());
  EXPECT_EQ(0, VyrParEd::Class()->LiveObjects());
}

TEST_F(ParFields, AnEndedWindowEndsItsFieldsAndTheirLabels) {
  Place(new VyrParEd(), "Field", 10, 20, 120, 21);
  Place(new VyrParLb(), "Shown", 10, 60, 100, 20);
  Show();
  EXPECT_EQ(4, win->GetWgtCount());
  win->Terminate();
  EXPECT_EQ(2, win->GetWgtCount());
  EXPECT_EQ(0, UnitEd::Class()->LiveObjects());
  EXPECT_EQ(0, LbUnitEd::Class()->LiveObjects());
}

}  // namespace
