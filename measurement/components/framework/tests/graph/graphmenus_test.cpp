// graphmenus_test.cpp - the graph's context menus as a user sees them through the menu chooser,
// their check and enable rules, and their commands
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphfixture.h"
#include "mfclite/colordialog.h"
#include "winlite/menuitem.h"

namespace NqzTools::graphtest {
namespace {

using winlite::ShownMenuItem;

// Searches depth first, an item before its own submenu, so the first match in menu order wins. The
// pointer leads into the caller's vector and lasts only as long as that vector is unchanged.
const ShownMenuItem* Find(const std::vector<ShownMenuItem>& items, const std::string& text) {
  for (const ShownMenuItem& item : items) {
    if (item.text == text) return &item;
    if (const ShownMenuItem* inner = Find(item.submenu, text)) return inner;
  }
  return nullptr;
}

// Shows the menus through a chooser that picks the item with the scripted text.
class GraphMenuTest : public GraphTest {
 protected:
  // The base class goes first because it starts the window layer. The chooser captures this, so it
  // must be removed before the fixture is destroyed.
  void SetUp() override {
    GraphTest::SetUp();
    winlite::SetMenuChooser([this](const std::vector<ShownMenuItem>& items, winlite::POINT) {
      // The items are copied before a choice is returned, so shown_ holds the check and grey
      // states from before the command ran.
      shown_ = items;
      const ShownMenuItem* item = Find(items, choice_);
      return item ? item->id : 0u;
    });
  }
  // Both hooks are cleared here, so no test has to remove its own colour handler, and the window
  // layer is shut down last.
  void TearDown() override {
    winlite::SetMenuChooser(nullptr);
    mfclite::SetColorDialogHandler(nullptr);
    GraphTest::TearDown();
  }
  // The graph's own menu, as the window shows it at a client point.
  bool ShowGraphMenu(const std::string& choice) {
    // The chooser reads choice_ while Track is running, so it has to be set first.
    choice_ = choice;
    return graph_->GetPopupMenu().Track(window_, winlite::POINT{200, 150}, true);
  }
  // Looks in the menu shown last. EXPECT_NE records a failure without stopping the test, so a
  // missing text yields an empty item instead of a null dereference. The reference goes stale once
  // another menu is shown.
  const ShownMenuItem& Item(const std::string& text) {
    const ShownMenuItem* item = Find(shown_, text);
    EXPECT_NE(item, nullptr) << text;
    static const ShownMenuItem none;
    return item ? *item : none;
  }

  std::vector<ShownMenuItem> shown_;
  std::string choice_;
};

TEST_F(GraphMenuTest, WithMarkersHiddenTheMenuGreysTheirItems) {
  // No command is run, hence false, but the chooser has already filled shown_ for the checks
  // below.
  EXPECT_FALSE(ShowGraphMenu(""));
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[0].text, "Display Options");
  EXPECT_EQ(shown_[1].type, winlite::MFT_SEPARATOR);
  EXPECT_EQ(shown_[2].text, "Properties");
  EXPECT_TRUE(shown_[2].Default());
  EXPECT_FALSE(shown_[2].Grayed());
  const std::vector<ShownMenuItem>& display = shown_[0].submenu;
  ASSERT_EQ(display.size(), 9u);
  const char* texts[] = {"Show Markers", "Show Marker Readout", "Reset Markers", "", "Show Zoom Graph",
                         "Zoom Graph Tracks Mouse", "Zoom 10x", "Zoom 20x", "Zoom 40x"};
  // Grey and checked are independent: the readout and mouse tracking items keep their check marks
  // while the markers and the zoom graph they depend on are off. "Zoom 20x" is checked because a
  // fresh graph has a zoom of 20.
  const struct {
    bool checked, grey;
  } states[] = {{false, false}, {true, true}, {false, true}, {false, false}, {false, false},
                {true, true},   {false, false}, {true, false}, {false, false}};
  for (std::size_t k = 0; k < display.size(); ++k) {
    EXPECT_EQ(display[k].text, texts[k]) << k;
    EXPECT_EQ(display[k].Checked(), states[k].checked) << texts[k];
    EXPECT_EQ(display[k].Grayed(), states[k].grey) << texts[k];
  }
  EXPECT_EQ(display[3].type, winlite::MFT_SEPARATOR);
}

TEST_F(GraphMenuTest, CommandsChangeTheAttributesAndTheGraph) {
  TestGraph& g = *graph_;
  const int readouts = g.readoutUpdates;
  // Switched off by hand, so that finding the list enabled below proves the command did it.
  g.GetMarkerList().Enabled() = false;
  EXPECT_TRUE(ShowGraphMenu("Show Markers"));
  EXPECT_TRUE(model_.attributes.GetShowMarkers().Value());
  EXPECT_TRUE(g.GetMarkerList().Enabled());
  EXPECT_EQ(g.readoutUpdates, readouts + 1);
  EXPECT_TRUE(ShowGraphMenu("Show Marker Readout"));
  // The item is no longer grey because the command before it turned the markers on; picking it
  // turns the readout off.
  EXPECT_FALSE(Item("Show Marker Readout").Grayed());
  EXPECT_FALSE(g.GetReadoutList().Enabled());
  EXPECT_TRUE(ShowGraphMenu("Show Zoom Graph"));
  EXPECT_TRUE(model_.attributes.GetFlag4().Value());
  EXPECT_TRUE(g.GetZoomList().Enabled());
  EXPECT_TRUE(ShowGraphMenu("Zoom Graph Tracks Mouse"));
  // Available now that the zoom graph is shown. The attribute started as true, so one pick clears
  // it.
  EXPECT_FALSE(Item("Zoom Graph Tracks Mouse").Grayed());
  EXPECT_FALSE(model_.attributes.GetZoomTracksMouse().Value());
  EXPECT_TRUE(ShowGraphMenu("Zoom 10x"));
  EXPECT_EQ(g.GetZoomMatrix().zoom, 10.0);
  EXPECT_TRUE(ShowGraphMenu("Zoom 40x"));
  // The 10x item is still checked because shown_ was taken before the 40x command took effect.
  EXPECT_TRUE(Item("Zoom 10x").Checked());
  EXPECT_EQ(g.GetZoomMatrix().zoom, 40.0);
  // A factor set elsewhere checks none of them.
  g.GetZoomMatrix().zoom = 15.0;
  // Shown again only to refresh shown_ after the factor was changed directly.
  ShowGraphMenu("");
  for (const char* zoom : {"Zoom 10x", "Zoom 20x", "Zoom 40x"}) EXPECT_FALSE(Item(zoom).Checked()) << zoom;
  EXPECT_TRUE(ShowGraphMenu("Properties"));
  EXPECT_EQ(model_.propertiesShown, 1);
}

TEST_F(GraphMenuTest, PropertiesAreGreyWhileTheModelCannotShowThem) {
  model_.canShowProperties = false;
  // The chooser hands back the item's id without looking at its grey state, so the refusal has to
  // come from the menu code.
  EXPECT_FALSE(ShowGraphMenu("Properties"));
  EXPECT_TRUE(Item("Properties").Grayed());
  EXPECT_TRUE(Item("Properties").Default());
  EXPECT_EQ(model_.propertiesShown, 0);
  // Calls the command directly, with no menu shown, to check that it asks the model itself and
  // does not rely on the grey item.
  CqzGLDrawGraphPopupMenus menus;
  menus.SetModel(&model_);
  EXPECT_FALSE(menus.OnProperties());
}

TEST_F(GraphMenuTest, ARightClickOverAMarkerPutsTheMarkersMenuFirst) {
  TestGraph& g = *graph_;
  // Has to start as true, or the check after "&Hide" at the end would prove nothing.
  model_.attributes.GetShowMarkers().SetValue(true);
  // The window's menu: the handlers' items, a separator, then the graph's items.
  const auto show = [&](const std::string& choice) {
    Dispatch(winlite::WM_CONTEXTMENU, 0, ClientX(2), ClientY(2));
    CqzDynamicPopupMenu& menu = g.context.GetPopupMenu();
    CqzPopupMenuSeparator separator(winlite::MFT_SEPARATOR);
    // The separator is added only when the handlers put something above it, so a menu never starts
    // with one.
    if (!menu.IsEmpty()) menu.AddItem(&separator);
    menu.AddItems(g.GetPopupMenu());
    choice_ = choice;
    return menu.Track(window_, winlite::POINT{ClientX(2), ClientY(2)}, true);
  };
  // Starts as 1, so that a 0 below shows the handler ran and was given the marker's black.
  winlite::COLORREF initial = 1;
  mfclite::SetColorDialogHandler([&](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
    initial = request.initial;
    chosen = winlite::RGB(255, 0, 0);
    return true;
  });
  EXPECT_TRUE(show("&Color..."));
  // One "Markers" submenu, one separator and the graph's own three entries.
  ASSERT_EQ(shown_.size(), 5u);
  EXPECT_EQ(shown_[0].text, "Markers");
  ASSERT_EQ(shown_[0].submenu.size(), 3u);
  EXPECT_EQ(shown_[0].submenu[0].text, "&Color...");
  EXPECT_EQ(shown_[0].submenu[1].text, "&Hide");
  EXPECT_EQ(shown_[0].submenu[2].text, "&Reset");
  EXPECT_EQ(shown_[1].type, winlite::MFT_SEPARATOR);
  EXPECT_EQ(shown_[2].text, "Display Options");
  EXPECT_EQ(shown_[4].text, "Properties");
  EXPECT_EQ(initial, 0u);
  // The click at (2, 2) is on a crossing, so the first marker of each axis takes the colour while
  // the second ones, at 8, stay black.
  for (int axis : {0, 1}) {
    const CqzGLColor4d& colour = g.GetMarkerCollection().Markers(axis)[0].colour.Get();
    EXPECT_EQ(colour.ToColorRef(), winlite::RGB(255, 0, 0));
    EXPECT_EQ(colour.alpha, 1.0);
    EXPECT_EQ(g.GetMarkerCollection().Markers(axis)[1].colour.Get().ToColorRef(), 0u);  // not under the pointer
  }
  // Cancelled: nothing changes.
  mfclite::SetColorDialogHandler([](const mfclite::ColorDialogRequest&, winlite::COLORREF&) { return false; });
  // Track still returns true: the command was picked and run, and only the dialog inside it was
  // cancelled.
  EXPECT_TRUE(show("&Color..."));
  EXPECT_EQ(g.GetMarkerCollection().Markers(0)[0].colour.Get().ToColorRef(), winlite::RGB(255, 0, 0));
  EXPECT_TRUE(show("&Reset"));
  EXPECT_EQ(g.GetMarkerCollection().Markers(0)[0].colour.Get().ToColorRef(), 0u);
  // 0.2 of the range 0..10 puts the marker back at 2, where the next right click expects to find
  // it.
  EXPECT_DOUBLE_EQ(g.GetMarkerCollection().Markers(0)[0].PositionFraction(), 0.2);
  EXPECT_TRUE(show("&Hide"));
  EXPECT_FALSE(model_.attributes.GetShowMarkers().Value());
}

}  // namespace
}  // namespace NqzTools::graphtest
