// menus_test.cpp - the context menus of the output timing data: the data set's copy, paste and
// clear, a data terminal's and a clock terminal's entries with the clock's edges, and the port's
// colour that reaches its terminals
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfclite/colordialog.h"
#include "skewmodelfixture.h"
#include "winlite/clipboard.h"

namespace {

// The captions in order, "-" for a separator.
std::vector<std::string> Texts(const NqzTools::CqzDynamicPopupMenu& menu) {
  std::vector<std::string> texts;
  for (NqzTools::IqzPopupMenuItem* item : menu.Items()) {
    const auto* stated = dynamic_cast<const NqzTools::CqzPopupMenuItemStateImpl*>(item);
    texts.push_back(stated != nullptr ? stated->GetText() : "-");
  }
  return texts;
}

NqzTools::IqzPopupMenuItem& Item(const NqzTools::CqzDynamicPopupMenu& menu, const std::string& caption) {
  for (NqzTools::IqzPopupMenuItem* item : menu.Items()) {
    const auto* stated = dynamic_cast<const NqzTools::CqzPopupMenuItemStateImpl*>(item);
    if (stated != nullptr && stated->GetText() == caption) return *item;
  }
  ADD_FAILURE() << "no " << caption;
  return *menu.Items().front();
}

bool Grayed(NqzTools::CqzDynamicPopupMenu& menu, const std::string& caption) {
  return (Item(menu, caption).GetItemInfo(winlite::MIIM_STATE)->fState & winlite::MFS_GRAYED) != 0;
}

bool Checked(NqzTools::CqzDynamicPopupMenu& menu, const std::string& caption) {
  return (Item(menu, caption).GetItemInfo(winlite::MIIM_STATE)->fState & winlite::MFS_CHECKED) != 0;
}

// Chooses the entry as the user would.
bool Choose(NqzTools::CqzDynamicPopupMenu& menu, const std::string& caption) {
  return menu.OnCommand(Item(menu, caption).GetId());
}

struct SkewMenus : SkewModelFixture {
  void SetUp() override {
    SkewModelFixture::SetUp();
    ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
    winlite::OpenClipboard(nullptr);
    winlite::EmptyClipboard();
    winlite::CloseClipboard();
  }
  void TearDown() override { mfclite::SetColorDialogHandler(nullptr); }
};

TEST_F(SkewMenus, TheDataSetCopiesPastesAndClearsItsCopy) {
  CqzDUTDataMgr& live = model.GetDataMgr();
  NqzTools::CqzNestablePopupMenu* menu = live.PopupMenu();
  EXPECT_STREQ(menu->GetText(), "Measurement");
  EXPECT_EQ(Texts(*menu), (std::vector<std::string>{"&Copy", "&Paste", "C&lear"}));
  EXPECT_FALSE(Grayed(*menu, "&Copy"));
  EXPECT_TRUE(Grayed(*menu, "C&lear")) << "the live data set";
  Choose(*menu, "C&lear");
  EXPECT_EQ(live.GetPortCount(), 1) << "the live data set is not cleared";

  // Copy takes every port and terminal; paste adds them as a copied set.
  ASSERT_TRUE(Choose(*menu, "&Copy"));
  menu = live.PopupMenu();
  EXPECT_FALSE(Grayed(*menu, "&Paste"));
  ASSERT_TRUE(Choose(*menu, "&Paste"));
  ASSERT_EQ(model.GetCopiedData().size(), 1u);
  CqzDUTDataMgr& copy = model.GetCopiedData().front();
  EXPECT_NE(copy.GetTerminal(1, 0), nullptr);
  EXPECT_NE(copy.GetTerminal(1, 1), nullptr);
  ASSERT_NE(copy.GetPort(1), nullptr);
  EXPECT_EQ(copy.GetPort(1)->GetClockDataTerminal(), copy.GetTerminal(1, 2));

  // The copy's own menu is titled with its name and clears it.
  NqzTools::CqzNestablePopupMenu* copied = copy.PopupMenu();
  EXPECT_EQ(std::string(copied->GetText()).rfind("Copied ", 0), 0u) << copied->GetText();
  EXPECT_FALSE(Grayed(*copied, "C&lear"));
  Choose(*copied, "C&lear");
  EXPECT_TRUE(model.GetCopiedData().empty());
}

TEST_F(SkewMenus, ADataTerminalOffersItsColourAndCalculationAClockItsEdges) {
  NqzTools::CqzNestablePopupMenu* data = early->PopupMenu();
  EXPECT_EQ(std::string(data->GetText()), "[1:0] D0");
  EXPECT_EQ(Texts(*data), (std::vector<std::string>{"&Show", "Co&lor...", "-", "Part of C&alculation", "-",
                                                    "&Copy Terminal", "&Paste", "-", "Properties"}));
  // The colour dialog starts at the terminal's colour; OK takes the choice.
  winlite::COLORREF offered = 1;
  mfclite::SetColorDialogHandler([&](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
    offered = request.initial;
    chosen = 0x00123456;
    return true;
  });
  const std::uint32_t before = early->GetColor();
  ASSERT_TRUE(Choose(*data, "Co&lor..."));
  EXPECT_EQ(offered, before);
  EXPECT_EQ(early->GetColor(), 0x00123456u);
  // The shared entries still act: out of the calculation and back.
  ASSERT_TRUE(Choose(*early->PopupMenu(), "Part of C&alculation"));
  EXPECT_FALSE(early->IsPartOfCalculation());
  EXPECT_FALSE(Checked(*early->PopupMenu(), "Part of C&alculation"));

  NqzTools::CqzNestablePopupMenu* edges = clock->PopupMenu();
  EXPECT_EQ(Texts(*edges), (std::vector<std::string>{"&Show", "Co&lor...", "-", "Positive Edge", "Negative Edge",
                                                     "Both Edges", "-", "&Paste", "-", "Properties"}));
  EXPECT_TRUE(Checked(*edges, "Positive Edge"));
  EXPECT_FALSE(Checked(*edges, "Both Edges"));
  ASSERT_TRUE(Choose(*edges, "Both Edges"));
  EXPECT_EQ(clock->GetClockEdge(), EdgeBoth);
  edges = clock->PopupMenu();
  EXPECT_TRUE(Checked(*edges, "Both Edges"));
  EXPECT_FALSE(Checked(*edges, "Positive Edge"));
  // A terminal that is no clock keeps its edge whatever the callbacks are asked.
  EXPECT_TRUE(early->OnPopupNegativeEdge());
  EXPECT_EQ(early->GetClockEdge(), EdgeNone);
}

TEST_F(SkewMenus, ThePortsColourGoesToItsTerminalsAndItsClock) {
  NqzTools::CqzNestablePopupMenu* menu = port->PopupMenu();
  EXPECT_EQ(std::string(menu->GetText()), "[1] Bus");
  EXPECT_EQ(Texts(*menu), (std::vector<std::string>{"Part of C&alculation", "Color...", "-", "&Copy Port", "&Paste"}));
  winlite::COLORREF offered = 1;
  mfclite::SetColorDialogHandler([&](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
    offered = request.initial;
    chosen = 0x00ABCDEF;
    return true;
  });
  ASSERT_TRUE(Choose(*menu, "Color..."));
  EXPECT_EQ(offered, 0u) << "the port's dialog starts at black";
  for (const CqzDUTDataTerminal* terminal : {early, late, clock}) EXPECT_EQ(terminal->GetColor(), 0x00ABCDEFu);
  EXPECT_EQ(port->GetColor(), 0x00ABCDEFu);
  // Cancel changes nothing.
  mfclite::SetColorDialogHandler([](const mfclite::ColorDialogRequest&, winlite::COLORREF&) { return false; });
  ASSERT_TRUE(Choose(*port->PopupMenu(), "Color..."));
  EXPECT_EQ(early->GetColor(), 0x00ABCDEFu);
}

}  // namespace
