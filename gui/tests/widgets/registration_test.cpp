// registration_test.cpp - the GUI's own classes in the kit's registry: names, bases, property
// tables and order, and objects built from window layouts with their properties filled
#include <string>
#include <vector>

#include "oikit/ndres.h"
#include "oikit/ndresources.h"
#include "panelcore/vyrdisplay.h"
#include "panelcore/vyrparfield.h"
#include "panelcore/vyrtextlabel.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

// Every class the GUI library registers, in registration order, with its base and its property
// table (name and field kind).
struct ClassEntry {
  const char* name;
  // The direct base only, which may be a class of the kit or an earlier entry of this table.
  const char* base;
  // Only the fields the class adds itself, in table order; inherited ones stand with the base.
  // TipArea therefore has an empty list although VyrTArea has four fields.
  std::vector<std::pair<std::string, int>> fields;
};

const std::vector<ClassEntry>& AllClasses() {
  // Built on the first call and kept for the rest of the run, so references to its entries stay
  // valid and an entry can be recognised by its address. A new class has to be entered after its
  // base, or the order check below fails.
  static const std::vector<ClassEntry> classes = {
      {"VyrPanel", "NDPanel", {{"mPopupMenu", 8}, {"mKeysPopupMenu", 8}, {"mFocusColor", 8}, {"mDoubleClickAction", 3}}},
      {"VyrWgt", "NDWgt", {{"mPopupMenu", 8}, {"mKeysPopupMenu", 8}, {"mDoubleClickAction", 3}}},
      {"VyrTArea", "NDTArea", {{"mPopupMenu", 8}, {"mKeysPopupMenu", 8}, {"mFocusColor", 8}, {"mDoubleClickAction", 3}}},
      {"VyrMLTArea", "VyrWgt", {{"Label", 7}}},
      {"VyrTextLabel", "VyrTArea", {{"mText", 6}, {"mNumCharacters", 1}}},
      {"TipArea", "VyrTArea", {}},
      {"VyrArrow", "NDWgt",
       {{"mInnerOriX", 2}, {"mInnerOriY", 2}, {"mInnerEndX", 2}, {"mInnerEndY", 2}, {"mStartArrow", 0},
        {"mEndArrow", 0}, {"mArrowSize", 1}, {"mArrowAngle", 1}, {"mType", 1}}},
      {"VyrSplit", "NDWgt", {{"TLConnects", 17}, {"BRConnects", 17}}},
      {"VyrDsCBut", "NDCBut",
       {{"DsBaseName", 7}, {"DsCmdName", 7}, {"OnValue", 7}, {"OffValue", 7}, {"BgColorFailed", 8},
        {"FgColorFailed", 8}, {"IsSetupConfigFunction", 2}, {"IsSetupConfigParameter", 2}}},
      {"VyrDsRBut", "NDRBut",
       {{"DsBaseName", 7}, {"DsCmdName", 7}, {"OnValue", 7}, {"BgColorFailed", 8}, {"FgColorFailed", 8},
        {"IsDisabled", 2}, {"IsSetupConfigFunction", 2}, {"IsSetupConfigParameter", 2}}},
      {"VyrCBox", "NDCBox", {}},
      {"VyrDsCBox", "VyrCBox",
       {{"DsBaseName", 7}, {"DsCmdName", 7}, {"BgColorFailed", 8}, {"FgColorFailed", 8}, {"IsDisabled", 2},
        {"IsSetupConfigFunction", 2}, {"IsSetupConfigParameter", 2}}},
      {"VyrDsSlidr", "NDSlidr",
       {{"DsBaseName", 7}, {"DsCmdName", 7}, {"ColorFailed", 8}, {"ColorClashing", 8}, {"Denominator1", 7},
        {"Denominator2", 7}}},
      {"VyrDsSTEd", "NDSTEd",
       {{"DsBaseName", 7}, {"DsCmdName", 7}, {"BgColorFailed", 8}, {"FgColorFailed", 8}, {"IsSetupConfigParameter", 2}}},
      {"VyrParEd", "NDCBox",
       {{"DsBaseName", 7}, {"DsCmdName", 7}, {"BgColorFailed", 8}, {"FgColorFailed", 8}, {"IsEnabled", 2},
        {"ShowUnits", 2}, {"IsSetupConfigParameter", 2}}},
      {"UnitEd", "VyrTArea", {{"PenDown", 8}}},
      {"VyrParLb", "VyrTArea",
       {{"DsBaseName", 7}, {"DsCmdName", 7}, {"BgColorFailed", 8}, {"FgColorFailed", 8}, {"IsEnabled", 2},
        {"ShowUnits", 2}, {"IsSetupConfigParameter", 2}}},
      {"LbUnitEd", "VyrTArea", {{"PenDown", 8}}},
      {"DeskewPan", "VyrPanel", {}},
      {"ScrollPan", "VyrPanel", {}},
      {"EventPan", "VyrPanel", {}},
      {"BranchPan", "VyrPanel", {}},
      {"PickRootsCBox", "NDCBox", {}},
      {"GridManager", "VyrPanel", {{"dx", 2}, {"dy", 2}, {"offx", 2}, {"offy", 2}}},
      {"AddrDisp", "VyrWgt", {{"offx", 2}, {"foffy", 2}, {"digits", 2}}},
      {"DigitDisp", "VyrWgt", {{"offy", 2}, {"foffx", 2}, {"sepy", 2}, {"sepychadd", 2}}},
      {"SegmentEdit", "VyrWgt", {}},
      {"ParamEdit", "SegmentEdit", {}},
      {"NameDisp", "VyrTextLabel", {}},
  };
  return classes;
}

class ClassRegistration : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
};

TEST_F(ClassRegistration, EveryClassHasItsBaseAndPropertyTable) {
  std::vector<std::string> registered;
  for (const ClassEntry& entry : AllClasses()) {
    NDRClas* klass = NDRClas::Find(entry.name);
    // The checks for null are fatal because the lines after them use the pointer; the first
    // missing class therefore ends the whole test.
    ASSERT_NE(nullptr, klass) << entry.name;
    ASSERT_NE(nullptr, klass->GetBase()) << entry.name;
    EXPECT_STREQ(entry.base, klass->GetBase()->GetName()) << entry.name;
    std::vector<std::pair<std::string, int>> fields;
    // The walk ends at the row with a null name. A class without any table gives an empty list
    // too, the same as one whose table holds just the end mark.
    for (const NDPFld* f = klass->GetFields(); f && f->name; ++f) {
      fields.emplace_back(f->name, f->kind);
      EXPECT_EQ(2u, f->flags) << entry.name << "." << f->name;
    }
    // One comparison covers the names, the kinds, the number of fields and their order, so
    // swapping two rows of a property table fails here.
    EXPECT_EQ(entry.fields, fields) << entry.name;
    // A base of the GUI's own stands earlier in the order.
    for (const ClassEntry& other : AllClasses()) {
      // The loop stops at the entry itself, so only earlier entries are looked at. If VyrMLTArea
      // stood before VyrWgt, the pass for VyrWgt would meet an entry that names it as base and
      // fail. Bases from the kit, such as NDPanel, are not entries and so are not checked for
      // order.
      if (&other == &entry) break;
      EXPECT_NE(std::string(other.base), entry.name) << other.name << " registered before its base";
    }
  }
}

TEST_F(ClassRegistration, LayoutsBuildEveryClassWithItsProperties) {
  // Some values in the layout are chosen for their edge: a double-click action above 16 bits, a
  // menu named where a colour belongs, and a connection to "Q", which no widget of the window is
  // called. Properties left out, such as mEndArrow of the arrow and IsEnabled of the label D, show
  // the defaults.
  ASSERT_EQ(1, NDRLib::LoadLibText("layouts", R"(module layouts
menu Pop {
  item 1 "One"
}
keylist Keys {
  key 60 0 1
}
color Focus 1 2 3
pen Pen solid 2 Focus
window W NDWin {
  box 0 0 400 300
  widget P VyrPanel {
    box 0 0 200 200
    mPopupMenu Pop
    mKeysPopupMenu Keys
    mFocusColor Focus
    mDoubleClickAction 70000
    widget G VyrWgt {
      box 0 0 10 10
      mPopupMenu Pop
      mDoubleClickAction 7
    }
    widget T VyrTArea {
      box 0 20 10 10
      mFocusColor Pop
      mDoubleClickAction 8
    }
  }
  widget A VyrArrow {
    box 200 0 41 21
    mInnerOriX 1
    mInnerOriY 2
    mInnerEndX 3
    mInnerEndY 4
    mStartArrow 1
    mArrowSize 8
    mArrowAngle 30
    mType 2
  }
  widget M VyrMLTArea {
    box 0 250 100 10
    Label "many words in a narrow area"
  }
  widget L VyrTextLabel {
    box 200 200 100 16
    mText "label text"
    mNumCharacters 4
  }
  widget E VyrParEd {
    box 0 270 100 21
    DsCmdName ":SGEN:GLOB:PER"
    BgColorFailed Focus
    IsEnabled 0
    ShowUnits 0
    IsSetupConfigParameter 1
  }
  widget D VyrParLb {
    box 150 270 100 20
    DsBaseName ""
    DsCmdName ":SGEN:GLOB:PER"
    FgColorFailed Focus
  }
  widget U UnitEd {
    box 300 270 40 20
    PenDown Pen
  }
  widget B LbUnitEd {
    box 350 270 40 20
    PenDown Pen
  }
  widget S VyrSplit {
    box 200 100 100 4
    TLConnects "P" "A"
    BRConnects "Q"
  }
}
)", "layouts.dat")) << NDRLib::LastError();
  {
    // The window lives in a block of its own, so it and its widgets are destroyed at the closing
    // brace, before the live objects are counted. It is never shown: the properties must be filled
    // by building it alone.
    NDWin win("layouts", "W");
    // The cast gives null both for a missing widget and for one built as another class, so the
    // check after it proves the class named in the layout was really used.
    auto* panel = dynamic_cast<VyrPanel*>(win.GetNamedWgt("P"));
    ASSERT_NE(nullptr, panel);
    // Pointers are compared, so the panel has to refer to the library's own menu and not to a
    // copy; the same holds for the key list, colours and pens below.
    EXPECT_EQ(NDRLib::Find("layouts", "Pop"), panel->GetPopupMenu());
    EXPECT_EQ(NDRLib::Find("layouts", "Keys"), panel->GetPopupAccel());
    EXPECT_EQ(NDRLib::Find("layouts", "Focus"), panel->GetFocusColor());
    EXPECT_EQ(70000 - 65536, panel->GetDoubleClickAction());  // the low 16 bits of the field
    // A widget inside another is found by its path, the names joined with a dot.
    auto* wgt = dynamic_cast<VyrWgt*>(win.GetNamedWgt("P.G"));
    ASSERT_NE(nullptr, wgt);
    EXPECT_EQ(7, wgt->GetDoubleClickAction());
    EXPECT_EQ(NDRLib::Find("layouts", "Pop"), wgt->GetPopupMenu());
    auto* area = dynamic_cast<VyrTArea*>(win.GetNamedWgt("P.T"));
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(nullptr, area->GetFocusColor());  // a menu given as colour counts as none
    EXPECT_EQ(8, area->GetDoubleClickAction());
    auto* arrow = dynamic_cast<VyrArrow*>(win.GetNamedWgt("A"));
    ASSERT_NE(nullptr, arrow);
    // The layout gives the type as the number 2, so renumbering the arrow types would change the
    // meaning of existing layouts.
    EXPECT_EQ(VyrArrowRight, arrow->GetType());
    // One coordinate is taken from each corner, x of the first and y of the second. The four
    // values in the layout are all different, so a mix-up of fields shows.
    EXPECT_EQ(1, arrow->GetInnerBoxOri().x);
    EXPECT_EQ(4, arrow->GetInnerBoxEnd().y);
    EXPECT_EQ(1u, arrow->HasStartArrow());
    // Not given in the layout, so this is the default: no arrow head at the end.
    EXPECT_EQ(0u, arrow->HasEndArrow());
    EXPECT_EQ(8, arrow->GetArrowSize());
    EXPECT_EQ(30, arrow->GetArrowAngle());
    auto* split = dynamic_cast<VyrSplit*>(win.GetNamedWgt("S"));
    ASSERT_NE(nullptr, split);
    // The names of a list are joined by line breaks, with none after the last, so a list of one
    // name is just that name.
    EXPECT_EQ("P\nA", split->GetTLStrings());
    EXPECT_EQ("Q", split->GetBRStrings());
    ASSERT_NE(nullptr, split->GetCursor(true));
    EXPECT_EQ(8, split->GetCursor(true)->Shape());
    // The count while the window is alive; it gives the zero expected after the window is gone its
    // meaning.
    EXPECT_EQ(1, VyrSplit::Class()->LiveObjects());
    auto* multi = dynamic_cast<VyrMLTArea*>(win.GetNamedWgt("M"));
    ASSERT_NE(nullptr, multi);
    EXPECT_STREQ("many words in a narrow area", multi->GetLabel());
    auto* label = dynamic_cast<VyrTextLabel*>(win.GetNamedWgt("L"));
    ASSERT_NE(nullptr, label);
    // The character count of 4 does not shorten the stored text: all 10 characters are returned.
    EXPECT_STREQ("label text", label->GetText());
    EXPECT_EQ(4, label->GetNumCharacters());
    auto* entry = dynamic_cast<VyrParEd*>(win.GetNamedWgt("E"));
    ASSERT_NE(nullptr, entry);
    // The command name is kept as written, although the layout gives this field no base name.
    EXPECT_STREQ(":SGEN:GLOB:PER", entry->GetDsCmdName());
    EXPECT_EQ(NDRLib::Find("layouts", "Focus"), entry->GetBgColorFailed());
    // Both properties are 0 in the layout, which tells a value that was read from the default of 1
    // that the label D shows for IsEnabled.
    EXPECT_EQ(0, entry->GetIsEnabled());
    EXPECT_EQ(0, entry->GetShowUnits());
    auto* shown = dynamic_cast<VyrParLb*>(win.GetNamedWgt("D"));
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(NDRLib::Find("layouts", "Focus"), shown->GetFgColorFailed());
    EXPECT_EQ(1, shown->GetIsEnabled());  // not in the layout: the default
    for (const char* name : {"U", "B"}) {
      // Both unit labels are read through their common base, so this loop cannot tell them apart;
      // the two casts after it check that each is of its own class.
      auto* unit = dynamic_cast<VyrUnitLabel*>(win.GetNamedWgt(name));
      ASSERT_NE(nullptr, unit) << name;
      EXPECT_EQ(NDRLib::Find("layouts", "Pen"), unit->GetPenDown()) << name;
    }
    EXPECT_NE(nullptr, dynamic_cast<UnitEd*>(win.GetNamedWgt("U")));
    EXPECT_NE(nullptr, dynamic_cast<LbUnitEd*>(win.GetNamedWgt("B")));
  }
  // Every class of the table must be back at zero, including base classes and those the layout
  // does not use. An object left behind is reported under its class name.
  for (const ClassEntry& entry : AllClasses())
    EXPECT_EQ(0, NDRClas::Find(entry.name)->LiveObjects()) << entry.name;
  // The message is built only when the check fails, so front is never called on an empty list. The
  // empty list also shows that the menu given as a colour was dropped without an error.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The classes the configuration views, sequence editor and segment editor register, each with
// its base: a window layout that names one gets that class. The locked cell and the error-state
// grid reuse the special cell and the segment grid, whose records (and fields) they inherit.
TEST_F(ClassRegistration, ViewClassesStandOnTheirBases) {
  // Each row gives the direct base only, and a longer chain is spread over several rows:
  // LockedSegmentEdit stands on SpecialSegmentEdit, whose own row leads to SegmentEdit. Property
  // tables and registration order are not compared for these classes.
  const std::pair<const char*, const char*> classes[] = {
      {"ModuleArea", "NDSPanl"}, {"VyrModule", "VyrPanel"}, {"ModuleR2350B", "VyrModule"},
      {"ModuleR2353A", "VyrModule"}, {"ModuleR2357A", "VyrModule"}, {"ModuleR2396A", "VyrModule"},
      {"ModuleR2318A", "VyrModule"}, {"ModuleR2318B", "VyrModule"}, {"ModuleR2311A", "VyrModule"},
      {"ModuleR2314A", "VyrModule"}, {"ModuleS2346A", "VyrModule"}, {"ModuleS2349A", "VyrModule"},
      {"ModuleR2313A", "VyrModule"}, {"ModuleR2317A", "VyrModule"}, {"ModuleR2385A", "VyrModule"},
      {"ModuleR2388A", "VyrModule"}, {"ModuleS2313A", "VyrModule"}, {"ModuleR2338A", "VyrModule"},
      {"ModuleR2336A", "VyrModule"}, {"ModuleUnknown", "VyrModule"}, {"VyrFrontendConnector", "NDIArea"},
      {"VyrConnParameters", "VyrTArea"}, {"VyrSystemParameters", "VyrTArea"}, {"VyrMuxParameters", "VyrTArea"},
      {"VyrDeMuxParameters", "VyrTArea"}, {"VyrPseudofrontendConnector", "NDIArea"}, {"CCacPan", "VyrPanel"},
      {"SchemeArea", "NDSPanl"}, {"Scheme", "VyrPanel"}, {"GeneralScheme", "Scheme"},
      {"UnknownScheme", "Scheme"}, {"PortArea", "VyrPanel"}, {"DataPortArea", "PortArea"},
      {"PulsePortArea", "PortArea"}, {"UnknownPortArea", "PortArea"}, {"Port", "VyrPanel"},
      {"DataPort", "Port"}, {"PulsePort", "Port"}, {"UnknownPort", "Port"}, {"TerminalArea", "VyrPanel"},
      {"Terminal", "VyrTextLabel"}, {"ConnLabelArea", "VyrPanel"}, {"ConnLabel", "VyrTArea"},
      {"GenericLabel", "VyrTextLabel"}, {"SequencePan", "VyrPanel"}, {"BlockPan", "VyrPanel"},
      {"SegPan", "VyrPanel"}, {"PortPan", "VyrPanel"}, {"LoopPan", "VyrPanel"}, {"PatternEdit", "SegmentEdit"},
      {"SpecialSegmentEdit", "SegmentEdit"}, {"LockedSegmentEdit", "SpecialSegmentEdit"},
      {"SegmentGridManager", "GridManager"}, {"ErrStateGridManager", "SegmentGridManager"},
      {"LoopGridManager", "GridManager"}, {"PortLabel", "VyrPanel"}, {"BlockLabel", "VyrPanel"},
      {"LoopPanel", "VyrPanel"}, {"SegmentLabel", "NameDisp"}, {"GridPanel", "VyrPanel"},
      {"ClkRefSrcDiagram", "VyrPanel"}, {"ClkRefSrcDiagram2357", "VyrPanel"}, {"ExtInpSrcDiagram", "VyrPanel"},
      {"ExtClkInpDiagram", "VyrPanel"}, {"ExtClkInpMeas", "NDPBut"}, {"SubClkOutDiagram", "VyrPanel"},
      {"DiffZDiagram", "VyrPanel"}, {"TextLabel", "VyrTextLabel"}};
  for (const auto& [name, base] : classes) {
    NDRClas* klass = NDRClas::Find(name);
    ASSERT_NE(nullptr, klass) << name;
    ASSERT_NE(nullptr, klass->GetBase()) << name;
    // The names are compared as text, so the base record may come from the kit or from the GUI. A
    // wrong base lets the loop go on to the next class, while a missing class ends it.
    EXPECT_STREQ(base, klass->GetBase()->GetName()) << name;
  }
}

}  // namespace
