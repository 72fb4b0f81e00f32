// bermarker.cpp - the BER threshold marker on the colour bar: drawn at the threshold while the
// measurement is judged against it, dragged with the left button, stored at the release
#include "irisgauge/qzEYEBERMarker.h"

#include <cstdio>

#include "gl/gl.h"
#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"

namespace {

// Key states above this involve shift, control or the middle button.
constexpr std::uint32_t kButtonsOnly = 2;

// The bar's horizontal coordinate runs from 0 to 1, so the line spans its full width at axis
// height y. The width is set before glBegin because OpenGL does not allow that call between
// glBegin and glEnd.
void Line(float width, const double rgba[4], double y) {
  gl::glLineWidth(width);
  gl::glColor4dv(rgba);
  gl::glBegin(gl::GL_LINES);
  gl::glVertex2d(0, y);
  gl::glVertex2d(1, y);
  gl::glEnd();
}

// Handlers test this one result: a non-null context also proves that Model() is not null.
CqzEYEPlotInformation* ContextOf(CqzEYEGradientEdit* gradient) {
  return gradient ? gradient->GetPlotInformation() : nullptr;
}

}  // namespace

bool CqzEYEBERMarker::Initalize() {
  using Self = CqzEYEBERMarker;
  // All five callbacks are bound here, but drag_ and endDrag_ are attached only while a press is
  // being followed.
  endDrag_.Bind(this, &Self::OnEndDrag);
  press_.Bind(this, &Self::OnPress);
  drag_.Bind(this, &Self::OnDrag);
  hover_.Bind(this, &Self::OnHover);
  information_.Bind(this, &Self::OnInformation);
  CqzEYEPlotInformation* context = ContextOf(Model());
  if (context && context->GetPickNames() && context->GetEventNotifier()) {
    const std::uint32_t name = context->GetPickNames()->Bind(*this);
    NqzTools::CqzGLEventContext& events = *context->GetEventNotifier();
    events.AttachItemHandler(name, &information_, NqzTools::kGLToolTipRequest, 0, 0);
    events.AttachItemHandler(name, &hover_, winlite::WM_MOUSEMOVE, 0, CqzEYEGradientEdit::kAnyButRight);
    events.AttachItemHandler(name, &press_, winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, CqzEYEGradientEdit::kAnyButRight);
  }
  // Old connections go first, so a repeated call does not observe the same subjects twice.
  observer_.DisconnectAll();
  observer_.SetCallback(this, &Self::Update);
  if (context && context->Model()) {
    observer_.Observe(&context->Model()->GetBERThreshold());
    observer_.Observe(&context->Model()->GetCalcMeasParams());
  }
  // Observers run only on a change, so the starting position and visibility are set by hand.
  Update();
  return true;
}

// value_ is held in axis coordinates, the form that drawing and dragging use. The marker shows
// only while the calculated area is a nonzero choice.
void CqzEYEBERMarker::Update() {
  CqzEYEPlotInformation* context = ContextOf(Model());
  if (!context) return;
  value_ = context->GetBERThreshold(true);
  Enabled() = context->Model() && context->Model()->GetCalcMeasParams().Value() != 0;
}

bool CqzEYEBERMarker::OnDraw() {
  CqzEYEPlotInformation* context = ContextOf(Model());
  if (!context) return true;
  double background[4] = {1, 1, 1, 1};
  gl::glGetDoublev(gl::GL_COLOR_CLEAR_VALUE, background);
  const NqzTools::CqzGLColor4d c = context->GetBERMarkerColor();
  const double colour[4] = {c.red, c.green, c.blue, c.alpha};
  // The wider background line leaves a rim of one unit on each side of the coloured one, (5 - 3) /
  // 2, which sets the marker off from the gradient.
  Line(5, background, value_);
  Line(3, colour, value_);
  // Line width is lasting OpenGL state, so it is put back for whatever is drawn next.
  gl::glLineWidth(1);
  return true;
}

void CqzEYEBERMarker::AttachDrag(bool attach) {
  if (Model()) Model()->AttachDrag(attach, drag_, endDrag_);
}

// A plain left press carries key state 1 and passes. With shift it carries 5 and is ignored.
void CqzEYEBERMarker::OnPress(Event& event) {
  CqzEYEPlotInformation* context = ContextOf(Model());
  if (event.GetWParam() > kButtonsOnly || !context) return;
  AttachDrag(true);
  // The pointer is confined to the bar, so a drag cannot run past the axis ends. OnEndDrag must
  // lift this again.
  ClipCursorToClientRect(context->GetWindow(), Model()->GetBarViewport().GetClampedRect());
}

// Only the marker's own value follows the pointer. The stored threshold stays as it was until the
// release, so the measurement is not judged anew at each mouse move.
void CqzEYEBERMarker::OnDrag(Event& event) {
  CqzEYEGradientEdit* gradient = Model();
  if (!gradient) return;
  value_ = gradient->AxisAt(gradient->ToBar(event).second);
  gradient->GetPlotInformation()->Invalidate();
}

void CqzEYEBERMarker::OnEndDrag(Event&) {
  AttachDrag(false);
  winlite::ClipCursor(nullptr);
  // The threshold's observers redraw the plots and place the marker again.
  if (CqzEYEPlotInformation* context = ContextOf(Model())) context->SetBERThreshold(value_, true);
}

// This is the same key test as in OnPress, so the sizing arrow does not offer a drag that a press
// would ignore.
void CqzEYEBERMarker::OnHover(Event& event) {
  if (event.GetWParam() <= kButtonsOnly) event.SetCursor(winlite::LoadCursor(nullptr, winlite::IDC_SIZENS));
}

void CqzEYEBERMarker::OnInformation(Event& event) {
  CqzEYEPlotInformation* context = ContextOf(Model());
  if (!context || !Model()) return;
  char line[128];
  // The threshold is read with false here, as a BER and not as an axis position. It is the stored
  // value, so during a drag the line still gives the old threshold.
  std::snprintf(line, sizeof line, "BER Threshold = %s", Model()->BERText(context->GetBERThreshold(false)).c_str());
  event.AddLine() = line;
}
