// ndcbox.cpp - the kit's combo box: elements, kinds, selection, keys and its list window
#include "oikit/ndcbox.h"

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "cboxlistwin.h"
#include "display/canvas.h"
#include "display/keycodes.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"

using namespace oikit_detail;
namespace kc = display::key_code;

NDPFld NDCBox::OiFields[] = {{"kind", ND_FIELD_OFFSET(NDCBox, mKind), nd_field::kShort, 2, 0, 0},
                             {"datatype", ND_FIELD_OFFSET(NDCBox, mDataType), nd_field::kShort, 2, 0, 0},
                             {"maxelts", ND_FIELD_OFFSET(NDCBox, mEltLimit), nd_field::kShort, 2, 0, 0},
                             {"rows", ND_FIELD_OFFSET(NDCBox, mDropRows), nd_field::kShort, 2, 0, 0},
                             {"items", ND_FIELD_OFFSET(NDCBox, mItems), nd_field::kList, 2, 0, 0},
                             {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDCBox::OiNew(const NDResConstruct* c) { return new NDCBox(Class(), c); }

NDRClas* NDCBox::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDCBox", NDCBox::OiNew, NDResDelete, nullptr, NDPanel::Class(), OiFields);
  return klass;
}

NDCBox::NDCBox() : NDCBox(Class(), nullptr) {}
NDCBox::NDCBox(NDRClas* klass, const NDResConstruct* construct) : NDPanel(klass, construct) {}
NDCBox::NDCBox(const char* module, const char* name) : NDPanel(Class(), module, name) { ApplyKnownFields(); }
NDCBox::~NDCBox() {
  if (IsListOpen()) NDEvent::UnseizeEvents();
}

namespace {
constexpr int kArrowWidth = 16;
bool HasList(int kind) { return kind != 2 && kind != 5; }
}  // namespace

int NDCBox::SetKind(int kind) {
  if (kind < 0 || kind > 5) return 0;
  mKind = short(kind);
  if (kind >= 3 && !mSTEd) {
    mSTEd = new NDSTEd();
    mSTEd->SetName("STEd");
    AddWgtAtIndex(mSTEd, 0);
    mSTEd->SetText(GetEltLabel(mCur));
  } else if (kind < 3 && mSTEd) {
    RemoveWgt(mSTEd);
    delete mSTEd;
    mSTEd = nullptr;
  }
  PlaceSTEd();
  Invalidate();
  return 1;
}

void NDCBox::NfyInit() {
  for (const std::string& item : mItems.items) AppendElt(item.c_str(), GetMaxElts());
  if (!mElts.empty() && mCur == ND_NOT_FOUND) mCur = 0;
  SetKind(mKind);
}

void NDCBox::NfyResize() { PlaceSTEd(); }

void NDCBox::PlaceSTEd() {
  if (!mSTEd) return;
  const NDRect16 box{{0, 0}, {std::int16_t(GetBox().ext.x - kArrowWidth), std::int16_t(std::min<int>(GetBox().ext.y, 21))}};
  mSTEd->SetBox(&box);
}

int NDCBox::InsertElt(int index, const char* label, int id, void* clientData) {
  if (mEltLimit > 0 && int(mElts.size()) >= mEltLimit) return ND_NOT_FOUND;
  const int at = index < 0 ? 0 : std::min(index, int(mElts.size()));
  mElts.insert(mElts.begin() + at, Elt{label ? label : "", id, clientData});
  if (mCur >= at) ++mCur;
  Invalidate();
  return at;
}

int NDCBox::AppendElt(const char* label, int id, void* clientData) {
  return InsertElt(int(mElts.size()), label, id, clientData);
}

int NDCBox::RemoveElt(int index) {
  if (index < 0 || index >= int(mElts.size())) return ND_NOT_FOUND;
  mElts.erase(mElts.begin() + index);
  if (mCur == index) mCur = ND_NOT_FOUND;
  else if (mCur > index) --mCur;
  Invalidate();
  return 1;
}

void NDCBox::RemoveAllElts() {
  mElts.clear();
  mCur = ND_NOT_FOUND;
  Invalidate();
}

const char* NDCBox::GetEltLabel(int index) const {
  return index >= 0 && index < int(mElts.size()) ? mElts[size_t(index)].label.c_str() : "";
}

int NDCBox::SetEltLabel(int index, const char* label) {
  if (index < 0 || index >= int(mElts.size())) return ND_NOT_FOUND;
  mElts[size_t(index)].label = label ? label : "";
  if (index == mCur && mSTEd) mSTEd->SetText(label);
  Invalidate();
  return 1;
}

int NDCBox::GetEltId(int index) const {
  return index >= 0 && index < int(mElts.size()) ? mElts[size_t(index)].id : ND_NOT_FOUND;
}

void* NDCBox::GetEltClientData(int index) const {
  return index >= 0 && index < int(mElts.size()) ? mElts[size_t(index)].clientData : nullptr;
}

int NDCBox::SetEltClientData(int index, void* data) {
  if (index < 0 || index >= int(mElts.size())) return ND_NOT_FOUND;
  mElts[size_t(index)].clientData = data;
  return 1;
}

int NDCBox::SelectElt(int index, int notify) {
  if (index < 0 || index >= int(mElts.size())) return ND_NOT_FOUND;
  mCur = index;
  if (mSTEd) mSTEd->SetText(mElts[size_t(index)].label.c_str());
  Invalidate();
  if (!notify) return 1;
  const Elt& elt = mElts[size_t(index)];
  NDCBoxEltSelectedNfy nfy;
  nfy.index = index;
  nfy.id = elt.id;
  const std::string label = elt.label;
  nfy.label = label.c_str();
  nfy.clientData = elt.clientData;
  SendNfyData(kNfyEltSelected, &nfy);
  return 1;
}

std::string NDCBox::GetProposedText() const { return mSTEd ? mSTEd->GetText() : GetEltLabel(mCur); }

void NDCBox::Step(int direction) {
  const int next = mCur == ND_NOT_FOUND ? (direction > 0 ? 0 : int(mElts.size()) - 1) : mCur + direction;
  SelectElt(next, 1);
}

void NDCBox::EnterTypedText() {
  const std::string text = mSTEd->GetText();
  for (size_t i = 0; i < mElts.size(); ++i)
    if (mElts[i].label == text) {
      SelectElt(int(i), 1);
      return;
    }
  if (mKind == 4) {
    SendNfyData(kNfyNewString, const_cast<char*>(text.c_str()));
    return;
  }
  mSTEd->SetText(GetEltLabel(mCur));  // kind 3: a text that names no element is refused
}

int NDCBox::OpenList() {
  if (!HasList(mKind) || IsListOpen() || !GetWin() || mElts.empty()) return 0;
  mList = std::make_unique<NDCBoxListWin>(this, mDropRows);
  mList->Show();
  NDEvent::SeizeEvents(mList.get(), 1, 1);
  SendNfyData(kNfyListOpened, nullptr);
  return 1;
}

void NDCBox::CloseList() {
  if (!IsListOpen()) return;
  NDEvent::UnseizeEvents();
  // The window may be handling the event that closes it: it is deleted on the next opening.
  mList->Terminate();
  Invalidate();
  SendNfyData(kNfyListClosed, nullptr);
}

int NDCBox::IsListOpen() const { return mList && !mList->IsTerminated(); }

NDWin* NDCBox::GetListWin() const { return IsListOpen() ? mList.get() : nullptr; }

void NDCBox::NfyDrawElt(display::Canvas& canvas, int index, const display::Rect& box, bool selected) {
  display::Fill fill;
  fill.fg = selected ? HighlightColor() : FieldColor();
  canvas.SetFill(fill);
  canvas.FillRect(box);
  canvas.SetFont(&WgtFont(*this));
  canvas.SetTextColor(selected ? FieldColor() : TextColor(IsEnabled()));
  canvas.Text({box.x + 3, box.y, box.w - 6, box.h}, GetEltLabel(index),
              display::text_flag::kLeft | display::text_flag::kVCenter | display::text_flag::kClip);
}

void NDCBox::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  const int h = std::min<int>(GetBox().ext.y, 21);
  const display::Rect face{0, 0, w - kArrowWidth, h};
  if (!mSTEd) {
    NfyDrawElt(canvas, mCur, face, false);
    DrawBevel(canvas, face, true);
    if (HasFocus()) {
      canvas.SetPen({display::PenKind::Dashed, 1, TextColor(true)});
      canvas.FrameRect({2, 2, face.w - 4, h - 4});
    }
  }
  const display::Rect arrow{w - kArrowWidth, 0, kArrowWidth, h};
  display::Fill fill;
  fill.fg = FaceColor();
  canvas.SetFill(fill);
  canvas.FillRect(arrow);
  DrawBevel(canvas, arrow, false);
  fill.fg = TextColor(IsEnabled());
  canvas.SetFill(fill);
  const int cx = arrow.x + kArrowWidth / 2;
  if (mKind == 5 || mKind == 2) {  // step arrows: up in the top half, down in the bottom half
    canvas.FillPolygon({{cx - 4, h / 2 - 2}, {cx + 4, h / 2 - 2}, {cx, h / 2 - 6}});
    canvas.FillPolygon({{cx - 4, h / 2 + 2}, {cx + 4, h / 2 + 2}, {cx, h / 2 + 6}});
  } else {
    canvas.FillPolygon({{cx - 4, h / 2 - 2}, {cx + 4, h / 2 - 2}, {cx, h / 2 + 2}});
  }
  DrawComponents(canvas);
}

void NDCBox::NfyMouseClick(NDEventRec* event) {
  NDPoint16 loc;
  if (!TakeLeftPress(*this, *event, &loc)) return;
  const bool onArrow = loc.x >= GetBox().ext.x - kArrowWidth;
  const int h = std::min<int>(GetBox().ext.y, 21);
  if (mKind == 5 || mKind == 2) {
    if (onArrow) Step(loc.y < h / 2 ? -1 : 1);
    return;
  }
  if (mKind == 1 && !onArrow) {
    if (!mElts.empty()) SelectElt(mCur + 1 < int(mElts.size()) ? mCur + 1 : 0, 1);
    return;
  }
  if (IsListOpen()) CloseList();
  else OpenList();
}

void NDCBox::NfyKeyCirc(NDEventRec* event) {
  if (!IsEnabled()) return;
  if (SendNfyData(kNfyKey, event)) {
    KeyHandled();
    return;
  }
  switch (event->key) {
    case kc::kUp: Step(-1); break;
    case kc::kDown:
      if ((event->modifiers & display::modifier::kAlt) && HasList(mKind)) OpenList();
      else Step(1);
      break;
    case kc::kReturn:
    case kc::kEnter:
      if (!mSTEd) return;
      EnterTypedText();
      break;
    default: return;
  }
  KeyHandled();
}
