// eyegraphmenus_test.cpp - the eye graph's context menu: its layout, each view item checked from
// and writing its attribute, the optical power units, the greyed BER threshold item of the
// equal-BER view, the optimisation flags, and a corner point's tooltip and colour menu
#include <gtest/gtest.h>

#include <string>

#include "eyegraphwindow.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "mfclite/colordialog.h"
#include "qzSubjectLock.h"
#include "winlite/menuitem.h"

namespace {

using NqzTools::CqzNestablePopupMenu;
using NqzTools::CqzPopupMenuItemStateImpl;
using NqzTools::IqzPopupMenuItem;

// The helpers ask the graph for its popup menu anew on each call, so a state read after a choice
// or an attribute change comes from a menu built for that moment, not from one kept by the test.
class EyeGraphMenuTest : public EyeGraphWindowTest {
 protected:
  void TearDown() override {
    // The handler is shared by the whole process, and a test's handler may capture its locals by
    // reference. Clearing it here also covers a test that an ASSERT ended early, so no later test
    // calls into dead locals.
    mfclite::SetColorDialogHandler(nullptr);
    // This override hides the base's, which closes the window, so it has to be called explicitly.
    EyeGraphWindowTest::TearDown();
  }
  // Dispatches a message at a window pixel (x across, row from the bottom).
  void Dispatch(std::int32_t message, std::pair<int, int> at) {
    int handled = 0;
    // Mouse messages count rows from the top: with a height of 400, row 0 from the bottom becomes
    // y = 399 and row 399 becomes y = 0.
    const int y = kHeight - 1 - at.second;
    Graph().GetEventContext().Dispatch(message, 0, std::uint32_t(winlite::MAKELPARAM(at.first, y)), &handled);
  }
  // An item of the menu or of a menu nested in it, by its text.
  static IqzPopupMenuItem* Find(const NqzTools::CqzDynamicPopupMenu& menu, const std::string& text) {
    // Depth first in menu order, so the first item with the text wins. Separators match neither
    // cast and are passed over.
    for (IqzPopupMenuItem* item : menu.Items()) {
      if (auto* state = dynamic_cast<CqzPopupMenuItemStateImpl*>(item); state && state->GetText() == text) return item;
      if (auto* nested = dynamic_cast<CqzNestablePopupMenu*>(item)) {
        if (nested->GetText() == text) return item;
        // Returned only when found; otherwise the search goes on with the items after this
        // submenu.
        if (IqzPopupMenuItem* found = Find(*nested, text)) return found;
      }
    }
    return nullptr;
  }
  IqzPopupMenuItem* Item(const char* text) { return Find(Graph().GetPopupMenu(), text); }
  winlite::UINT State(const char* text) {
    IqzPopupMenuItem* item = Item(text);
    // A text that is in no menu gives all bits set, so Checked and Greyed both answer true for it
    // and an expectation of false fails.
    return item ? item->GetItemInfo(winlite::MIIM_STATE)->fState : ~0u;
  }
  bool Checked(const char* text) { return State(text) & winlite::MFS_CHECKED; }
  bool Greyed(const char* text) { return State(text) & winlite::MFS_GRAYED; }
  void Choose(const char* text) {
    CqzNestablePopupMenu& root = Graph().GetPopupMenu();
    // Searched in the same root that then takes the command, so the id belongs to that menu.
    // Nested items are also commanded through the root, which has to pass the id down.
    IqzPopupMenuItem* item = Find(root, text);
    // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling test
    // runs on.
    ASSERT_NE(item, nullptr) << text;
    ASSERT_TRUE(root.OnCommand(item->GetId())) << text;
  }
  // The menu's items by their texts, separators as "-".
  static std::string Texts(const NqzTools::CqzDynamicPopupMenu& menu) {
    std::string texts;
    // A nested menu contributes its own text only; its items are not entered. A separator between
    // two items therefore reads "A|-|B".
    for (IqzPopupMenuItem* item : menu.Items()) {
      if (!texts.empty()) texts += "|";
      if (auto* state = dynamic_cast<CqzPopupMenuItemStateImpl*>(item))
        texts += state->GetText();
      else if (auto* nested = dynamic_cast<CqzNestablePopupMenu*>(item))
        texts += nested->GetText();
      else
        texts += "-";
    }
    return texts;
  }
};

TEST_F(EyeGraphMenuTest, TheMenusAreLaidOutWithPowerUnitsOnlyForOpticalMeasurements) {
  Settle();
  CqzNestablePopupMenu& root = Graph().GetPopupMenu();
  EXPECT_EQ(Texts(root), "View Settings|Display Options|-|Properties");
  EXPECT_EQ(Texts(Graph().GetMenus().GetViewMenu()),
            "Contour Plot|Pseudo Color Plot|Equal BER at BER Threshold|-|All Errors|1s Errors|0s Errors|-|"
            "Relative|Absolute|-|Unit Interval|Seconds|-|Show Measured Points");
  auto* display = dynamic_cast<CqzNestablePopupMenu*>(Item("Display Options"));
  ASSERT_NE(display, nullptr);
  const std::string displayTexts = Texts(*display);
  // Only the tail from "Zoom 40x" on is pinned, so the items before it may change freely. If that
  // text were gone, find would give npos and substr would throw, failing the test.
  EXPECT_EQ(displayTexts.substr(displayTexts.find("Zoom 40x")), "Zoom 40x|Show BER Threshold|-|Optimizations");
  EXPECT_EQ(Texts(Graph().GetMenus().GetOptimizationsMenu()),
            "Update Plots While Running|-|Rendering Speed|Memory Usage");
  // Built again, nothing doubles.
  EXPECT_EQ(Texts(*dynamic_cast<CqzNestablePopupMenu*>(Item("Display Options"))), displayTexts);

  eye_.model.GetSetup().GetMeasurementTypeSubject().SetValue(MeasTypeOptical);
  // Called for its effect, with the result dropped: the view menu is laid out for the optical type
  // before its texts are read.
  Graph().GetPopupMenu();
  const std::string view = Texts(Graph().GetMenus().GetViewMenu());
  EXPECT_NE(view.find("Seconds|-|Watts|dBm|-|Show Measured Points"), std::string::npos) << view;
  Choose("dBm");
  EXPECT_EQ(eye_.model.GetAttributes().GetThresholdUnits().Value(), dBm);
  EXPECT_TRUE(Checked("dBm"));
  EXPECT_FALSE(Checked("Watts"));
}

TEST_F(EyeGraphMenuTest, EachViewItemWritesItsAttributeAndIsCheckedFromIt) {
  Settle();
  CqzEYEMeasModelAttributes& a = eye_.model.GetAttributes();
  EXPECT_TRUE(Checked("Contour Plot"));
  EXPECT_TRUE(Checked("All Errors"));
  // Captureless lambdas convert to the function pointer only if their return type matches exactly,
  // hence the cast around IsRelativeDelay. The order matters too: contour and all errors are
  // already set, so their rows come after the others of their group and each is a real change.
  const struct {
    const char* item;
    std::int32_t (*read)(CqzEYEMeasModelAttributes&);
    std::int32_t expected;
  } cases[] = {
      {"Pseudo Color Plot", [](CqzEYEMeasModelAttributes& m) { return m.GetViewType().Value(); }, PseudoColorPlot},
      {"Contour Plot", [](CqzEYEMeasModelAttributes& m) { return m.GetViewType().Value(); }, ContourPlot},
      {"1s Errors", [](CqzEYEMeasModelAttributes& m) { return m.GetAnalyzeErrors().Value(); }, ErrorsIf1s},
      {"0s Errors", [](CqzEYEMeasModelAttributes& m) { return m.GetAnalyzeErrors().Value(); }, ErrorsIf0s},
      {"All Errors", [](CqzEYEMeasModelAttributes& m) { return m.GetAnalyzeErrors().Value(); }, AllErrors},
      {"Seconds", [](CqzEYEMeasModelAttributes& m) { return m.GetConversionContext().Value().unitType; }, Seconds},
      {"Unit Interval", [](CqzEYEMeasModelAttributes& m) { return m.GetConversionContext().Value().unitType; },
       UnitInterval},
      {"Relative", [](CqzEYEMeasModelAttributes& m) { return std::int32_t(m.IsRelativeDelay()); }, 1},
  };
  for (const auto& c : cases) {
    Choose(c.item);
    EXPECT_EQ(c.read(a), c.expected) << c.item;
    EXPECT_TRUE(Checked(c.item)) << c.item;
  }
  // The status line follows the choice through the graph's observers.
  Choose("1s Errors");
  EXPECT_EQ(Graph().GetRightTitle().GetText(), "1s Errors");

  // Read first and compared with its opposite, so the toggle is tested whatever the default is.
  const bool shown = a.GetDisplayPoints().Value();
  Choose("Show Measured Points");
  EXPECT_EQ(a.GetDisplayPoints().Value(), !shown);
  EXPECT_EQ(Checked("Show Measured Points"), !shown);
}

TEST_F(EyeGraphMenuTest, AbsoluteNeedsTheInstrumentsAbsoluteDelays) {
  Settle();
  CqzEYEMeasModelAttributes& a = eye_.model.GetAttributes();
  {
    // The value is edited in place under the lock; the braces release it before the menu is asked.
    NqzTools::CqzSubjectLock<CqzEYEMeasModelAttributes::ContextSubject> lock(a.GetConversionContext());
    a.GetConversionContext().Value().absolute = 0;
  }
  EXPECT_TRUE(Greyed("Absolute"));
  EXPECT_TRUE(Checked("Relative"));
  {
    NqzTools::CqzSubjectLock<CqzEYEMeasModelAttributes::ContextSubject> lock(a.GetConversionContext());
    a.GetConversionContext().Value().absolute = 1;
    // Starting from relative makes the choice of "Absolute" below a real change.
    a.GetConversionContext().Value().relativeDelay = 1;
  }
  EXPECT_FALSE(Greyed("Absolute"));
  Choose("Absolute");
  EXPECT_FALSE(a.IsRelativeDelay());
  EXPECT_EQ(Graph().GetModeCaption().GetText(), "Absolute");
}

TEST_F(EyeGraphMenuTest, TheEqualBERViewGreysTheThresholdItemUntilAnotherViewIsChosen) {
  Settle();
  CqzEYEMeasModelAttributes& a = eye_.model.GetAttributes();
  // This flag is what "Show BER Threshold" toggles and is checked from.
  const bool shown = a.GetFlag3().Value();
  Choose("Show BER Threshold");
  EXPECT_EQ(a.GetFlag3().Value(), !shown);
  EXPECT_EQ(Checked("Show BER Threshold"), !shown);
  EXPECT_FALSE(Greyed("Show BER Threshold"));
  Choose("Equal BER at BER Threshold");
  EXPECT_EQ(a.GetViewType().Value(), EqualBERatThreshold);
  EXPECT_TRUE(Greyed("Show BER Threshold"));
  // Only the view items change it: set from elsewhere, the grey stays.
  SetView(ContourPlot);
  EXPECT_TRUE(Greyed("Show BER Threshold"));
  Choose("Pseudo Color Plot");
  EXPECT_FALSE(Greyed("Show BER Threshold"));
}

TEST_F(EyeGraphMenuTest, TheOptimisationItemsSwitchThePlotContextsFlags) {
  Settle();
  CqzEYEPlotInformation& plots = Graph().GetPlotInformation();
  EXPECT_TRUE(Checked("Rendering Speed"));
  EXPECT_FALSE(Checked("Memory Usage"));
  Choose("Memory Usage");
  // One flag backs both items: true checks "Rendering Speed", false "Memory Usage", so choosing
  // one unchecks the other.
  EXPECT_FALSE(plots.RenderingSpeed());
  EXPECT_TRUE(Checked("Memory Usage"));
  Choose("Rendering Speed");
  EXPECT_TRUE(plots.RenderingSpeed());
  const bool update = plots.UpdatePlotsWhileRunning();
  Choose("Update Plots While Running");
  EXPECT_EQ(plots.UpdatePlotsWhileRunning(), !update);
  EXPECT_EQ(Checked("Update Plots While Running"), !update);
}

TEST_F(EyeGraphMenuTest, ACornerPointTellsItsValuesAndTakesAColourFromItsMenu) {
  Settle();
  eye_.model.GetAttributes().GetShowMarkers().SetValue(true);
  CqzEYEDrawGraph& graph = Graph();
  // Stays -1 if neither corner is enabled, which the ASSERT below catches before it is used as an
  // index. With both enabled, the second is taken.
  int shown = -1;
  for (int k : {0, 1})
    if (graph.GetMarkerPoints()[std::size_t(k)].Enabled()) shown = k;
  ASSERT_GE(shown, 0) << "no corner lies on the measured eye";
  CqzEYEMarkerPoint& point = graph.GetMarkerPoints()[std::size_t(shown)];
  // ToPixel's row counts from the bottom, as Dispatch expects.
  const std::pair<int, int> at = window_.ToPixel(point.position.x(), point.position.y());
  // Draws a frame with the markers switched on before any message is sent to the point's pixel.
  Paint();
  Dispatch(NqzTools::kGLToolTipRequest, at);
  const std::string expected = "Marker point = [" + graph.GetValueText(0, point.position.x()) + ", " +
                               graph.GetValueText(1, point.position.y()) + ", " +
                               graph.GetValueText(2, point.position.z()) + "]";
  // Looked for as a part, since the tooltip may hold other text around it.
  EXPECT_NE(graph.GetEventContext().GetText().find(expected), std::string::npos) << graph.GetEventContext().GetText();

  Dispatch(winlite::WM_CONTEXTMENU, at);
  NqzTools::CqzDynamicPopupMenu& menu = graph.GetEventContext().GetPopupMenu();
  IqzPopupMenuItem* pointMenu = Find(menu, "Marker Point");
  ASSERT_NE(pointMenu, nullptr);
  EXPECT_EQ(Texts(*dynamic_cast<CqzNestablePopupMenu*>(pointMenu)), "Color...");
  // Point 0 is the lower left corner and point 1 the upper right. Held by reference, so the later
  // reads see the new colour.
  NqzTools::CqzGLColor4d& corner = shown == 0 ? graph.GetLowerLeftColor() : graph.GetUpperRightColor();
  const winlite::COLORREF before = corner.ToColorRef();
  // A start value that differs from the corner's colour shows that the handler really ran and was
  // given the current colour.
  winlite::COLORREF offered = 1;
  mfclite::SetColorDialogHandler([&](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
    offered = request.initial;
    chosen = winlite::RGB(0, 128, 0);
    return true;
  });
  ASSERT_TRUE(menu.OnCommand(Find(menu, "Color...")->GetId()));
  EXPECT_EQ(offered, before);
  EXPECT_EQ(corner.ToColorRef(), winlite::RGB(0, 128, 0));
  // The point is drawn from the same colour, so it has to follow the corner without being set
  // itself.
  EXPECT_EQ(point.colour.Get().ToColorRef(), winlite::RGB(0, 128, 0));
  // Cancelled, nothing changes.
  mfclite::SetColorDialogHandler([](const mfclite::ColorDialogRequest&, winlite::COLORREF&) { return false; });
  // The command still counts as handled when the dialog is cancelled; only the colour stays.
  ASSERT_TRUE(menu.OnCommand(Find(menu, "Color...")->GetId()));
  EXPECT_EQ(corner.ToColorRef(), winlite::RGB(0, 128, 0));
}

}  // namespace
