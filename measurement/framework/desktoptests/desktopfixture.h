// desktopfixture.h - a test's gaugedesk session driven as a person does: clicks in its windows,
// its menus, its text fields, the pixels of its screenshots, and a bit error ratio measurement
// made by the menu
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/image.h"
#include "gaugedesksession.h"

// The File title of the menu bar, in the main window's client area; the Measurement title.
constexpr int kFileTitleX = 20, kFileTitleY = 10;
constexpr int kMeasurementTitleX = 110;
// The middles of a popup menu's rows from its top: its first and second; the File menu's Close
// Workspace and Save Workspace As.
constexpr int kFirstItemY = 12, kSecondItemY = 30;
constexpr int kCloseWorkspaceY = 48, kSaveWorkspaceAsY = 92;
// The Measurement menu's Properties row while a measurement is open.
constexpr int kPropertiesY = 136;
// In a measurement's property sheet: the tabs' row, its Ports tab and a point of the Ports grid's
// first row below a header of one text line or of two.
constexpr int kPortsTabX = 90, kParametersTabX = 150, kTabY = 17;
constexpr int kFirstPortRowY = 93;
// The workspace tree's nodes, in the main window's client pixels: the root's row, the first
// measurement's and the step to the next.
constexpr int kTreeNodeX = 100, kTreeRootY = 74, kFirstTreeNodeY = 92, kTreeNodeStep = 18;
// Run and Stop on the main window's toolbar.
constexpr int kRunButtonX = 245, kToolBarY = 33;
constexpr int kStopButtonX = 300;

// The pixels of a box of a screenshot for which the test on red, green and blue holds.
int CountPixels(const display::Image& shot, const XSession::Box& box, bool (*counts)(int r, int g, int b));
// Pixels of strong colour (the plot's colour scale and traces); the grey and white of a bare
// button or an empty area have none.
int ColouredPixels(const display::Image& shot, const XSession::Box& box);
// Pixels near black (lines, marks and texts on a light ground).
int DarkPixels(const display::Image& shot, const XSession::Box& box);
// Which pixels of the box are dark: two boxes that show the same text give the same pattern.
std::vector<bool> DarkPattern(const display::Image& shot, const XSession::Box& box);
// The colours of a white ground (a page, a highlighted tab) and of the ground of selected text.
bool White(int r, int g, int b);
bool Highlight(int r, int g, int b);

class GaugedeskDesktop : public ::testing::Test {
protected:
  GaugedeskDesktop() = default;
  explicit GaugedeskDesktop(const std::vector<std::string>& components) : session_(components) {}
  void SetUp() override;
  void ClickIn(unsigned long window, int x, int y) const;
  // Presses the left button at one point of a row of the window, moves the pointer along the row
  // to another with the button held and lets go there (a scroll bar's thumb dragged).
  void DragAlongRow(unsigned long window, int fromX, int toX, int y) const;
  // Whether a dark line down the whole box's height (a header cell's right edge) lies within its
  // last few pixels.
  static bool EdgeAtRight(const display::Image& shot, const XSession::Box& box);
  // Fresh screenshots under that name until two in a row show the same pattern in the box, other
  // than before (a drag settled): that pattern; empty when none settled within 10 s.
  std::vector<bool> SettledOtherThan(const std::string& name, display::Image& shot, const XSession::Box& box,
                                     const std::vector<bool>& before) const;
  // A box of the window's client area, in screen coordinates.
  XSession::Box In(unsigned long window, int x, int y, int w, int h) const {
    const XSession::Box client = session_.X().Geometry(window);
    return {client.x + x, client.y + y, w, h};
  }
  // The newest popup (a menu, a list) once one shows, which must be no managed window; 0 for none.
  unsigned long WaitForPopup() const;
  // Opens the menu of the title at titleX and chooses its row at itemY (from the popup's top);
  // false when the menu did not open.
  bool ChooseMenuItem(int titleX, int itemY) const;
  // The focused text field's text replaced by text, then Return.
  void EnterText(const std::string& text) const;
  // A fresh screenshot under that name, read back; false when there is none.
  bool ShotOf(const std::string& name, display::Image& shot) const;
  // Measurement > New Measurement..., the Type list's row at rowY (from the list's top), OK:
  // the measurement's property sheet, titled from its type's name; 0 when it did not open.
  unsigned long NewMeasurement(int rowY, const std::string& typeName);
  // Measurement > New Measurement... confirmed with its default type (eye opening): the new
  // measurement's property sheet, titled as the measurement; 0 when it did not open.
  unsigned long NewEyeMeasurement();
  // The sheet closed by the key, and gone.
  bool SheetClosesBy(unsigned long sheet, const char* key);
  // Measurement > New Measurement... with its default type (eye opening), its property sheet
  // closed by Escape; false when a step failed.
  bool NewMeasurementOfDefaultType();
  // Whether File > Open Workspace... shows enabled: its text is black, a greyed one's is not.
  bool OpenWorkspaceEnabled();
  // Run on the toolbar, until the run has ended: the workspace commands are greyed while it runs
  // and back after it, and the measurement window shows something new. A short run can begin
  // and end between two looks at the File menu; its new results (or times) still tell it ran.
  bool RunsToItsEnd();

  GaugedeskSession session_;
  unsigned long main_ = 0;
};

class GaugedeskBerRoad : public GaugedeskDesktop {
protected:
  // Measurement > New Measurement..., Type Bit Error Rate, OK: the measurement's property
  // sheet, 0 when it did not open.
  unsigned long NewBerMeasurement();
  // The eye opening sheet once another type was chosen last: the sheet offers the type chosen
  // last.
  unsigned long NewEyeMeasurementAfterAnother();
  // OK on the property sheet, and the sheet gone.
  bool ConfirmedSheetCloses(unsigned long sheet);
  // The dark pixels of the first port row's check mark, on a fresh screenshot (the band its box
  // takes below a one-line or a two-line header).
  int PortMark(unsigned long sheet, const std::string& shotName) const;
};
