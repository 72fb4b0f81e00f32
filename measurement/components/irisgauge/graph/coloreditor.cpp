// coloreditor.cpp - a stop's handle on the colour bar: drawing, the drag between its neighbours,
// the click that edits it, its cursor, readout line and "BER Color" menu
#include "irisgauge/qzEYEColorEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "com/server.h"
#include "gl/gl.h"
#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "irisgauge/qzEditBERColorDlg.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"

namespace {

// A press moves the stop once the pointer went more than this share of the bar's height.
constexpr double kLeastMove = 0.01;

// The cursor resources of this component over a stop: one that moves, one only edited.
constexpr int kMovableStopCursor = 215;
constexpr int kFixedStopCursor = 210;
// Only the address matters: it lies inside this component, which lets the module that owns the
// cursor resources be found.
const char kModuleAnchor = 0;

winlite::HINSTANCE ComponentModule() { return com::ModuleHandleOf(&kModuleAnchor); }

// Their images: the north-south sizing arrow, and the hand that offers the click.
[[maybe_unused]] const bool stopCursorsAdded =
    (winlite::AddCursorResource(ComponentModule(), kMovableStopCursor, winlite::IDC_SIZENS),
     winlite::AddCursorResource(ComponentModule(), kFixedStopCursor, winlite::IDC_HAND), true);

// Size is set before glBegin, as OpenGL requires. The handle sits on the bar's left edge, at x =
// 0.
void Point(double size, const double rgba[4], double y) {
  gl::glPointSize(float(size));
  gl::glColor4dv(rgba);
  gl::glBegin(gl::GL_POINTS);
  gl::glVertex2d(0, y);
  gl::glEnd();
}

}  // namespace

// Construction only records the values. The stop can be picked and answers the mouse once
// Initalize has succeeded.
CqzEYEColorEditor::CqzEYEColorEditor(CqzEYEGradientEdit* gradient, double ber, std::uint32_t colour)
    : ber_(ber), colour_(colour) {
  SetModel(gradient);
}

// The pick name is given back through the gradient's context, so the gradient must still be alive
// here or Model() must be null.
CqzEYEColorEditor::~CqzEYEColorEditor() {
  CqzEYEGradientEdit* gradient = Model();
  CqzEYEPlotInformation* context = gradient ? gradient->GetPlotInformation() : nullptr;
  if (context && context->GetPickNames() && pickName) context->GetPickNames()->Drop(*this);
}

bool CqzEYEColorEditor::Initalize() {
  CqzEYEGradientEdit* gradient = Model();
  CqzEYEPlotInformation* context = gradient ? gradient->GetPlotInformation() : nullptr;
  // A stop that already has a pick name is refused, so a second call cannot attach the handlers
  // twice.
  if (pickName || !context || !context->GetPickNames() || !context->GetEventNotifier()) return false;
  using Self = CqzEYEColorEditor;
  release_.Bind(this, &Self::OnRelease);
  information_.Bind(this, &Self::OnInformation);
  contextMenu_.Bind(this, &Self::OnContextMenu);
  hover_.Bind(this, &Self::OnHover);
  press_.Bind(this, &Self::OnPress);
  // The drag pair is bound now but attached by OnPress, and only for a stop that can move.
  drag_.Bind(this, &Self::OnDrag);
  endDrag_.Bind(this, &Self::OnEndDrag);
  const std::uint32_t name = context->GetPickNames()->Bind(*this);
  NqzTools::CqzGLEventContext& events = *context->GetEventNotifier();
  events.AttachItemHandler(name, &release_, winlite::WM_LBUTTONUP, 0, CqzEYEGradientEdit::kAnyKeys);
  events.AttachItemHandler(name, &information_, NqzTools::kGLToolTipRequest, 0, 0);
  events.AttachItemHandler(name, &contextMenu_, winlite::WM_CONTEXTMENU, 0, 0);
  events.AttachItemHandler(name, &hover_, winlite::WM_MOUSEMOVE, 0, CqzEYEGradientEdit::kAnyButRight);
  events.AttachItemHandler(name, &press_, winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, CqzEYEGradientEdit::kAnyButRight);
  return true;
}

bool CqzEYEColorEditor::OnDraw() {
  CqzEYEGradientEdit* gradient = Model();
  if (!gradient || !gradient->GetPlotInformation()) return true;
  // A stop below the visible axis is drawn at its lower end, so it can still be seen and picked.
  // With a minimum of -12, a stop at -15 is drawn at -12.
  const double y = std::max(gradient->GetPlotInformation()->ToAxis(ber_), gradient->GetAxisMinimum());
  double background[4] = {1, 1, 1, 1};
  gl::glGetDoublev(gl::GL_COLOR_CLEAR_VALUE, background);
  const double black[4] = {0, 0, 0, 1};
  const NqzTools::CqzGLColor4d c = GetColor();
  const double colour[4] = {c.red, c.green, c.blue, c.alpha};
  // Drawn from large to small, the points leave a background ring and a black ring around the
  // colour, so the handle stands out even on its own shade.
  Point(9, background, y);
  Point(7, black, y);
  Point(5, colour, y);
  gl::glPointSize(1);
  return true;
}

void CqzEYEColorEditor::AttachDrag(bool attach) {
  if (Model()) Model()->AttachDrag(attach, drag_, endDrag_);
}

void CqzEYEColorEditor::OnPress(Event& event) {
  CqzEYEGradientEdit* gradient = Model();
  if (gradient && Movable()) {
    AttachDrag(true);
    // The start is kept in bar coordinates, the same measure in which OnDrag compares the distance
    // moved.
    dragStart_ = gradient->ToBar(event).second;
    const CqzEYEColorEditor* below = gradient->Neighbour(*this, false);
    const CqzEYEColorEditor* above = gradient->Neighbour(*this, true);
    // With no neighbour on a side, the limit is the end of the BER range, 0 or 1.
    lower_ = below ? below->GetBER() : 0;
    upper_ = above ? above->GetBER() : 1;
    ClipToNeighbours();
  }
  // The mark is cleared on every stop, and for a fixed stop's press too, so that a release without
  // a drag counts as a click. The loop ends at the first null stop.
  for (std::size_t k = 0; gradient && gradient->GetStop(k); ++k) gradient->GetStop(k)->moved_ = false;
}

void CqzEYEColorEditor::ClipToNeighbours() {
  CqzEYEGradientEdit* gradient = Model();
  CqzEYEPlotInformation* context = gradient->GetPlotInformation();
  const NqzTools::CqzWindowRect bar = gradient->GetBarViewport().GetClampedRect();
  const double minimum = gradient->GetAxisMinimum();
  const auto row = [&](double ber) {
    // The fraction is 0 at the axis minimum and 1 at axis value 0, the top of the bar. With a
    // minimum of -10 and a bar from row 100 to 300, an axis value of -5 gives 0.5 and row 200. The
    // clamp keeps a limit beyond the axis inside the bar.
    const double fraction = std::clamp((context->ToAxis(ber) - minimum) / (0.0 - minimum), 0.0, 1.0);
    return int(bar.bottom - fraction * (bar.bottom - bar.top));
  };
  // Rows grow downward, so the higher BER gives the top. One row is left free beside each
  // neighbour. When they are too close the edges cross: rows 200 and 201 give 201 and 200, and the
  // swap restores a valid rectangle.
  int top = row(upper_) + 1, bottom = row(lower_) - 1;
  if (top > bottom) std::swap(top, bottom);
  ClipCursorToClientRect(context->GetWindow(), {bar.left, top, bar.left + 1, bottom});
}

void CqzEYEColorEditor::OnDrag(Event& event) {
  CqzEYEGradientEdit* gradient = Model();
  if (!gradient) return;
  const double v = gradient->ToBar(event).second;
  // Once set, the mark stays set for the whole drag, so moving back to the start does not turn the
  // drag into a click. It also keeps a slight tremble during a click from shifting the stop.
  moved_ = moved_ || std::fabs(v - dragStart_) > kLeastMove;
  if (!moved_) return;
  const double ber = gradient->GetPlotInformation()->FromAxis(gradient->AxisAt(v));
  // Both comparisons are strict, so a stop never reaches or passes a neighbour's BER and the order
  // of the stops holds.
  if (!(lower_ < ber && ber < upper_)) return;
  gradient->MoveStop(*this, ber);
  // False marks a change still in progress. OnEndDrag sends true once the stop has come to rest.
  gradient->NotifyChanged(false);
}

// moved_ is left as it is, so OnRelease can still tell a drag from a click whichever of the two
// runs first.
void CqzEYEColorEditor::OnEndDrag(Event&) {
  AttachDrag(false);
  if (moved_ && Model()) Model()->NotifyChanged(true);
  winlite::ClipCursor(nullptr);
}

void CqzEYEColorEditor::OnRelease(Event&) {
  if (moved_) return;
  // The press may have confined the pointer: it is free before the dialog opens.
  winlite::ClipCursor(nullptr);
  Edit();
}

void CqzEYEColorEditor::OnHover(Event& event) {
  event.SetCursor(winlite::LoadCursor(ComponentModule(), Movable() ? kMovableStopCursor : kFixedStopCursor));
}

void CqzEYEColorEditor::OnInformation(Event& event) {
  if (!Model()) return;
  char line[160];
  // The colour holds red in its lowest byte, so the bytes are printed from low to high: 0x00123456
  // reads as #563412.
  std::snprintf(line, sizeof line, "BER = %s, Color = #%02X%02X%02X", Model()->BERText(ber_).c_str(),
                unsigned(colour_ & 0xFF), unsigned(colour_ >> 8 & 0xFF), unsigned(colour_ >> 16 & 0xFF));
  event.AddLine() = line;
}

void CqzEYEColorEditor::OnContextMenu(Event& event) {
  edit_.GetCall().Bind(this, &CqzEYEColorEditor::Edit);
  delete_.GetCall().Bind(this, &CqzEYEColorEditor::Delete);
  // A stop that cannot move cannot be deleted either.
  delete_.SetEnabled(Movable());
  const std::string title = (Model() ? Model()->BERText(ber_) : std::string()) + " BER Color";
  menu_.SetText(title.c_str());
  // The menu is kept between openings, so it is emptied first or its items would pile up.
  menu_.RemoveAllItems();
  menu_.AddItem(&edit_);
  menu_.AddItem(&delete_);
  event.GetPopupMenu().AddItem(&menu_);
}

// A changed BER replaces the stop, while a changed colour alone is stored in place. Cancelling
// changes nothing and returns true as well.
bool CqzEYEColorEditor::Edit() {
  CqzEYEGradientEdit* gradient = Model();
  if (!gradient) return true;
  CqzEditBERColorDlg dialog(ber_, colour_, nullptr);
  dialog.SetMode(CqzEditBERColorDlg::kEdit);
  dialog.EnableBERField(Movable());
  if (dialog.DoModal() != winlite::IDOK) return true;
  const double ber = dialog.GetBER();
  const std::uint32_t colour = dialog.GetColor();
  if (dialog.IsBERFieldEnabled() && ber != ber_) {
    // The old BER is copied before the gradient's stops change, since the removal below looks the
    // stop up by it. Stops at 0 and 1 are not removed.
    const double old = ber_;
    gradient->AddColor(ber, colour);
    // This stop is retired here, not destroyed: its handler is still running.
    if (old > 0 && old < 1) gradient->RemoveColor(old);
  } else if (colour != colour_) {
    colour_ = colour;
    gradient->NotifyChanged(true);
  }
  return true;
}

// The stop is found by its BER, and the Movable test is repeated here although the menu item is
// already disabled for fixed stops.
bool CqzEYEColorEditor::Delete() {
  if (Movable() && Model()) Model()->RemoveColor(ber_);
  return true;
}
