// datformat_test.cpp - the .dat format: bad files, module names, stock resources, edits
#include <filesystem>
#include <fstream>

#include "display/font.h"
#include "display/image.h"
#include "kitfixture.h"
#include "oikit/ndresources.h"
#include "oikit/ndwin.h"

namespace {

class DatFormat : public KitTest {};

TEST_F(DatFormat, BadFilesNameLineAndReasonAndKeepNothing) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"color C 1 2 3\n", "x.dat:1: resource before the first module line"},
      {"module m\ncolor C 1 2\n", "x.dat:2: color takes red, green and blue from 0 to 255"},
      {"module m\nwidget W {\n}\n", "x.dat:2: widget W needs a class name before '{'"},
      {"module m\nwindow W NDWin {\n  box 1 2 3\n}\n", "x.dat:3: field box takes four numbers"},
      {"module m\nwindow W NoSuchClass {\n}\n", "x.dat:2: unknown class 'NoSuchClass'"},
      {"module m\nwindow W NDTArea {\n}\n", "x.dat:2: class NDTArea is no window class"},
      {"module m\nwindow W NDWin {\n  widget T NDTArea {\n    label \"x\n  }\n}\n", "x.dat:4: string not closed"},
      {"module m\nwindow W NDWin {\n", "x.dat:2: window W is not closed"},
      {"module m\n}\n", "x.dat:2: '}' without an open block"},
      {"module m\nshape S 1\n", "x.dat:2: unknown resource kind 'shape'"},
      {"module m\ncolor C 1 2 3\ncolor C 4 5 6\n", "x.dat:3: C is defined twice in module m"},
      {"module m\npen P solid 1 NoColor\n", "x.dat:2: colour NoColor not found"},
      {"module m\nicon I {\n  \"2 1 1 1\"\n  \". c #000000\"\n  \"..x\"\n}\n", "x.dat:5: icon I: XPM pixel row must have 2 characters"},
      {"module m\ncolor C 1 2 3\nmodule oikit\n", "x.dat:3: module oikit is loaded already (library oikit)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(0, NDRLib::LoadLibText("x", c.text, "x.dat")) << c.text;
    EXPECT_EQ(c.error, NDRLib::LastError());
    EXPECT_FALSE(NDRLib::HasModule("m")) << c.text;
    EXPECT_EQ(nullptr, NDRLib::Find("m", "C"));
  }
  EXPECT_TRUE(NDRLib::HasModule("oikit"));
  EXPECT_EQ(1, NDRLib::LoadLibText("x", "module m\ncolor C 1 2 3\n", "x.dat"));
}

TEST_F(DatFormat, ModuleNamesHaveNoCase) {
  ASSERT_EQ(1, NDRLib::LoadLibText("cases", "module MixedCase\nstring StrRHi \"hi\"\n", "c.dat"));
  for (const char* name : {"MixedCase", "mixedcase", "MIXEDCASE"}) {
    EXPECT_TRUE(NDRLib::HasModule(name)) << name;
    EXPECT_EQ("hi", NDStrR::Load(name, "StrRHi")) << name;
  }
  EXPECT_EQ(0, NDRLib::LoadLibText("other", "module MIXEDcase\n", "o.dat"));
  EXPECT_EQ("o.dat:1: module MIXEDcase is loaded already (library cases)", NDRLib::LastError());
}

TEST_F(DatFormat, StockResourcesOfTheKit) {
  for (const char* icon : {"DefIconCriticalMsw", "DefIconWarningMsw"}) {
    auto* found = dynamic_cast<NDIcon*>(NDRLib::Find("AlrtW", icon));
    ASSERT_NE(nullptr, found) << icon;
    EXPECT_EQ(16, found->Image().width);
  }
  for (const char* list : {"TBut", "Panel", "LBox", "Color"}) {
    NDRes* found = NDRLib::Find("oikit", list);
    ASSERT_NE(nullptr, dynamic_cast<NDColorList*>(found)) << list;
    EXPECT_TRUE(found->InheritsFrom("NDColorList"));
    EXPECT_FALSE(found->InheritsFrom("NDColor"));
  }
  // The panel's default background, the light blue of a highlighted panel and the light green
  // of a column heading; nothing for a list or an entry the kit does not have.
  const struct {
    const char* list;
    const char* name;
    display::Color colour;
  } kColours[] = {{"Panel", "DefBgColor", display::Color::Rgb(212, 208, 200)},
                  {"Color", "MswLightBlue", display::Color::Rgb(166, 202, 240)},
                  {"Color", "MSWLightGreen", display::Color::Rgb(192, 220, 192)}};
  for (const auto& entry : kColours) {
    NDColor* found = NDColorList::InKit(entry.list, entry.name);
    ASSERT_NE(nullptr, found) << entry.name;
    EXPECT_EQ(entry.colour, found->Get()) << entry.name;
  }
  EXPECT_EQ(nullptr, NDColorList::InKit("Color", "NoSuchColour"));
  EXPECT_EQ(nullptr, NDColorList::InKit("NoSuchList", "MswLightBlue"));
  auto* fixed = dynamic_cast<NDFont*>(NDRLib::Find("Font", "Fixed"));
  ASSERT_NE(nullptr, fixed);
  EXPECT_NE(std::string::npos, fixed->Face().File().find("LiberationMono"));
  auto* wait = dynamic_cast<NDCursor*>(NDRLib::Find("oikit", "CursWait"));
  ASSERT_NE(nullptr, wait);
  EXPECT_EQ(1, wait->Shape());
}

TEST_F(DatFormat, MissingNamesAreKitErrorsOrNull) {
  EXPECT_EQ("", NDStrR::Load("oikit", "StrRNothing"));
  EXPECT_EQ(nullptr, NDRes::LoadDetach("nomodule", "Thing"));
  ASSERT_EQ(2u, Errors().size());
  EXPECT_EQ("resource string oikit.StrRNothing not found", Errors()[0]);
  EXPECT_EQ("resource nomodule.Thing not found", Errors()[1]);
}

TEST_F(DatFormat, LoadDetachGivesCopiesTheCallerOwns) {
  ASSERT_EQ(1, NDRLib::LoadLibFile("demo", "demo.dat"));
  NDRes* label = NDRes::LoadDetach("demo", "StrRReady");
  ASSERT_NE(nullptr, label);
  static_cast<NDStrR*>(label)->SetText("changed");
  EXPECT_EQ("Press the button", NDStrR::Load("demo", "StrRReady"));
  delete label;
  NDRes* window = NDRes::LoadDetach("demo", "MainWin");
  ASSERT_NE(nullptr, dynamic_cast<NDWin*>(window));
  EXPECT_NE(nullptr, static_cast<NDWin*>(window)->GetNamedWgt("Group.PButGo"));
  NDRes* again = window->Clone();
  ASSERT_NE(nullptr, again);
  EXPECT_NE(window, again);
  delete again;
  delete window;
}

TEST_F(DatFormat, EditedStringListsAreSavedAndModulesExported) {
  const std::string text =
      "module edit\nstrlist StrLNames {\n  \"one\"\n  \"two\"\n}\nstring StrRTitle \"Quote \\\" and\\nbreak\"\n";
  ASSERT_EQ(1, NDRLib::LoadLibText("edit", text, "edit.dat", 1));
  auto* names = dynamic_cast<NDStrL*>(NDRLib::Find("edit", "StrLNames"));
  ASSERT_NE(nullptr, names);
  names->Items()[1] = "zwei";
  names->Items().push_back("three \"3\"");
  std::string exported;
  ASSERT_EQ(1, NDRLib::ExportModule("EDIT", exported));
  EXPECT_NE(std::string::npos, exported.find("\"three \\\"3\\\"\""));
  const std::string path = testing::TempDir() + "/oikit_edit_test.dat";
  ASSERT_EQ(1, NDRLib::SaveLib("edit", path.c_str()));
  ASSERT_EQ(1, NDRLib::UnloadLib("edit"));
  ASSERT_EQ(1, NDRLib::LoadLibFile("edit", path.c_str()));
  names = dynamic_cast<NDStrL*>(NDRLib::Find("edit", "StrLNames"));
  ASSERT_NE(nullptr, names);
  EXPECT_EQ((std::vector<std::string>{"one", "zwei", "three \"3\""}), names->Items());
  EXPECT_EQ("Quote \" and\nbreak", NDStrR::Load("edit", "StrRTitle"));
  // A library loaded without editing cannot be saved.
  EXPECT_EQ(0, NDRLib::SaveLib("edit", path.c_str()));
  std::filesystem::remove(path);
}

TEST_F(DatFormat, MenusKeyListsToolBarsPensAndPatterns) {
  ASSERT_EQ(1, NDRLib::LoadLibText("more", R"(module more
icon Dot {
  "1 1 1 1"
  "x c #ff0000"
  "x"
}
menu MenuSub {
  item 101 "Inner"
}
menu MenuMain {
  item 100 "&Open"
  separator
  item 0 "More" MenuSub
}
keylist Keys {
  key 51 0 100
}
toolbar Bar {
  button 100 Dot
}
pen Dashed dashed 2 oikit.Color.Red
pattern Half "55aa55aa55aa55aa" oikit.Color.Black oikit.Color.White
pattern Flip invert
)", "more.dat")) << NDRLib::LastError();
  auto* menu = dynamic_cast<NDMnu*>(NDRLib::Find("more", "MenuMain"));
  ASSERT_NE(nullptr, menu);
  ASSERT_EQ(3u, menu->Items().size());
  EXPECT_EQ(NDRLib::Find("more", "MenuSub"), menu->Items()[2].submenu);
  EXPECT_EQ(100, dynamic_cast<NDKyLst*>(NDRLib::Find("more", "Keys"))->Match(51, 0));
  EXPECT_EQ(0, dynamic_cast<NDKyLst*>(NDRLib::Find("more", "Keys"))->Match(51, 1));
  EXPECT_EQ(1u, dynamic_cast<NDTBar*>(NDRLib::Find("more", "Bar"))->Items().size());
  const display::Pen& pen = dynamic_cast<NDPen*>(NDRLib::Find("more", "Dashed"))->Get();
  EXPECT_EQ(display::PenKind::Dashed, pen.kind);
  EXPECT_EQ(display::Color::Rgb(255, 0, 0), pen.color);
  EXPECT_EQ(0x55, dynamic_cast<NDPatt*>(NDRLib::Find("more", "Half"))->Get().rows[0]);
  EXPECT_EQ(display::Fill::Kind::Invert, dynamic_cast<NDPatt*>(NDRLib::Find("more", "Flip"))->Get().kind);
}

}  // namespace
