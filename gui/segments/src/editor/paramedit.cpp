// paramedit.cpp - the parameter view: its data source registration, saving and the sheet
#include "segments/editor/paramedit.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "display/font.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/fwblocker.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/gridmanager.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"

namespace {

// Shows a segment's parameters as a sheet of text lines and follows the segment's data source
// while the view lives. NfyInit registers the view with the pool by segment name,
// NfyViewRegistered stores and opens the source, and later update notices only invalidate, since
// NfyRedraw reads the properties afresh. NfyEnd or the destructor unregisters the view. The shared
// mDs pointer tells all of them whether there is a source.
constexpr int kSheetMargin = 4;
constexpr int kValueIndent = 8;
constexpr int kSheetTextFlags = 529;  // top left, wrapped in the area

const display::Font& SheetFont(const char* name, const NDWgt& wgt) {
  // A missing resource, or one that is not a font, falls back to the widget's grid face, so the
  // sheet can still be drawn.
  const auto* font = dynamic_cast<const NDFont*>(NDRLib::Find("dataedit", name));
  return font ? font->Face() : GridFace(wgt);
}

}  // namespace

NDPFld ParamEdit::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void ParamEdit::CppRegister() { RegisterAs("ParamEdit", SegmentEdit::Class()); }

ParamEdit::ParamEdit() : ParamEdit(Class(), nullptr) {}

ParamEdit::ParamEdit(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<ParamEdit, SegmentEdit>(klass, construct) {}

// A view deleted without its end notification must not stay registered.
ParamEdit::~ParamEdit() {
  // NfyEnd clears mDs after unregistering, so null means there is nothing left to undo.
  if (!mDs) return;
  ConditionList conditions;
  VyrSegmentPool::UnregisterView(mDs, this, conditions);
}

int ParamEdit::NfyViewRegistered(VyrDs* source, ConditionList& conditions) {
  FWBlocker blocker("ParamEdit::NfyViewRegistered", conditions);
  if (int result = blocker.Block()) return result;
  // The source that took this view is the pool's source of the cell's name.
  mDs = dynamic_cast<VyrSegmentDs*>(source);
  // A source of another type leaves the view without data and counts as success, not as an error.
  if (!mDs) return 0;
  // mDs stays set even if Open fails, so the view is still unregistered at its end.
  const int result = mDs->Open(conditions);
  if (result == 0) Invalidate();
  return result;
}

// Balances the Open in NfyViewRegistered and needs mDs for it. NfyEnd therefore clears the pointer
// only after UnregisterView has returned.
int ParamEdit::NfyViewUnregistered(VyrDs*, ConditionList& conditions) { return mDs ? mDs->Close(conditions) : 0; }

int ParamEdit::NfyViewDataUpdated(VyrDs*, ConditionList&) {
  Invalidate();
  return 0;
}

int ParamEdit::Refresh(unsigned, ConditionList&) {
  Invalidate();
  return 0;
}

void ParamEdit::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("ParamEdit::NfyInit", conditions);
  // The result is kept instead of returned at once, so the base class is initialised even when
  // blocked; only the registration is skipped.
  const int blocked = blocker.Block();
  SegmentEdit::NfyInit();
  if (blocked != 0 || IsInEditor()) return;
  const Dstring name = SegmentName(conditions);
  if (name.length() != 0) VyrSegmentPool::RegisterView(name, this, conditions);  // failures dropped
}

void ParamEdit::NfyEnd() {
  if (!IsInEditor() && mDs) {
    ConditionList conditions;
    VyrSegmentPool::UnregisterView(mDs, this, conditions);
    mDs = nullptr;
  }
  SegmentEdit::NfyEnd();
}

void ParamEdit::NfyRedraw(display::Canvas& canvas) {
  SegmentEdit::NfyRedraw(canvas);
  if (!mDs) return;
  ConditionList conditions;
  // On failure the base drawing stands alone, without any sheet lines.
  if (mDs->GetProperties(&mProperties, conditions) != 0) return;
  const display::Font& bold = SheetFont("FontParamEditBold", *this);
  const display::Font& italic = SheetFont("FontParamEditItalic", *this);
  const display::Font& own = GridFace(*this);
  const display::Color ownColour = GetFgColor() ? GetFgColor()->Get() : NDColor::Stock("Black");
  const int right = GetBox().ext.x - kSheetMargin, bottom = GetBox().ext.y - kSheetMargin;
  int y = kSheetMargin;
  // Starting with Label spares the first line the extra gap; a later label that follows a value or
  // description moves down 4 more.
  ParamSheetLine::Kind previous = ParamSheetLine::Kind::Label;
  for (const ParamSheetLine& line : ParamSheetLines(mProperties)) {
    using K = ParamSheetLine::Kind;
    const bool label = line.kind == K::Label;
    if (label && previous != K::Label) y += kSheetMargin;
    previous = line.kind;
    const int x = line.kind == K::Value ? kValueIndent : kSheetMargin;
    const display::Font& font = label ? bold : line.kind == K::Description ? italic : own;
    // The text is measured with the same flags and wrap width it is drawn with, or the box height
    // would not fit the wrapped lines. The max keeps the width from going negative in a narrow
    // widget.
    const display::Size extent = display::FontEngine::Instance().TextExtent(font, line.text, kSheetTextFlags,
                                                                            std::max(0, right - x));
    const display::Rect box{x, y, std::min(extent.w, std::max(0, right - x)), std::min(extent.h, std::max(0, bottom - y))};
    if (label) {
      display::Fill background;
      background.fg = NDColor::Stock("MswLightGray");
      canvas.SetFill(background);
      canvas.FillRect(box);
    }
    canvas.SetFont(&font);
    canvas.SetTextColor(label ? NDColor::Stock("Black") : ownColour);
    canvas.Text(box, line.text, kSheetTextFlags);
    y += box.h;
  }
}
