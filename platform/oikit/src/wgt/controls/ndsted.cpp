// ndsted.cpp - the kit's single-line text editor: typing, insertion point, selection, cut, copy,
// paste, validation
#include <algorithm>
#include <cstdlib>
#include <string>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "display/font.h"
#include "display/keycodes.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndfield.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndstedkey.h"
#include "utf8steps.h"

using namespace oikit_detail;
namespace kc = display::key_code;

NDPFld NDSTEd::OiFields[] = {{"maxlen", ND_FIELD_OFFSET(NDSTEd, mMaxLength), nd_field::kShort, 2, 0, 0},
                             {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDSTEd::OiNew(const NDResConstruct* c) { return new NDSTEd(Class(), c); }

NDRClas* NDSTEd::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDSTEd", NDSTEd::OiNew, NDResDelete, nullptr, NDWgt::Class(), OiFields);
  return klass;
}

NDSTEd::NDSTEd() : NDSTEd(Class(), nullptr) {}
NDSTEd::NDSTEd(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDSTEd::NDSTEd(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }


void NDSTEd::SetText(const char* text) {
  mText = text ? text : "";
  if (int(mText.size()) > mMaxLength) mText.resize(size_t(PrevChar(mText, mMaxLength + 1)));
  mAccepted = mText;
  mCaret = mAnchor = int(mText.size());
  Invalidate();
}

void NDSTEd::SetInsertionPoint(int at) { MoveCaret(at, false); }

void NDSTEd::MoveCaret(int at, bool extend) {
  mCaret = at < 0 ? 0 : std::min(at, int(mText.size()));
  if (!extend) mAnchor = mCaret;
  Invalidate();
}

void NDSTEd::SetSelection(int anchor, int at) {
  MoveCaret(anchor, false);
  MoveCaret(at, true);
}

std::string NDSTEd::GetSelectedText() const {
  const int from = std::min(mAnchor, mCaret);
  return mText.substr(size_t(from), size_t(std::max(mAnchor, mCaret) - from));
}

void NDSTEd::EraseSelection() {
  const int from = std::min(mAnchor, mCaret);
  mText.erase(size_t(from), size_t(std::max(mAnchor, mCaret) - from));
  MoveCaret(from, false);
}

void NDSTEd::Copy() const {
  if (mAnchor != mCaret) NDMsw::SetClipboardText(GetSelectedText());
}

void NDSTEd::Cut() {
  Copy();
  EraseSelection();
}

int NDSTEd::Insert(const std::string& text) {
  EraseSelection();
  int inserted = 0;
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) ++len;
    if (int(mText.size() + len) > mMaxLength) break;
    mText.insert(size_t(mCaret), text, i, len);
    mCaret += int(len);
    mAnchor = mCaret;
    i += len;
    ++inserted;
  }
  Invalidate();
  return inserted;
}

void NDSTEd::Paste() {
  std::string text = NDMsw::GetClipboardText();
  text = text.substr(0, text.find_first_of("\r\n"));
  Insert(text);
}

int NDSTEd::ProposeLoseFocus() {
  if (mProposing) return 1;
  mProposing = 1;
  NDSTEdValidateNfy nfy;
  const std::string proposed = mText;
  nfy.text = proposed.c_str();
  SendNfyData(kNfyValidate, &nfy);
  mProposing = 0;
  if (!nfy.accept) {
    mText = mAccepted;
    mCaret = std::min(mCaret, int(mText.size()));
    mAnchor = mCaret;
    Invalidate();
    return 0;
  }
  mAccepted = mText;
  return 1;
}

void NDSTEd::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  display::Fill fill;
  fill.fg = GetBgColor() ? GetBgColor()->Get() : (IsEnabled() ? FieldColor() : FaceColor());
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, h});
  DrawBevel(canvas, {0, 0, w, h}, true);
  const display::Font& font = WgtFont(*this);
  canvas.SetFont(&font);
  canvas.SetTextColor(GetFgColor() ? GetFgColor()->Get() : TextColor(IsEnabled()));
  // The text scrolls left so that the insertion point stays inside the field.
  const int caretX = font.TextWidth(std::string_view(mText).substr(0, size_t(mCaret)));
  const int shift = std::max(0, caretX - (w - 8));
  if (mAnchor != mCaret) {
    const int anchorX = font.TextWidth(std::string_view(mText).substr(0, size_t(mAnchor)));
    fill.fg = HighlightColor();
    canvas.SetFill(fill);
    canvas.FillRect({3 + std::min(anchorX, caretX) - shift, 3, std::abs(anchorX - caretX), h - 6});
  }
  canvas.Text({3 - shift, 0, w - 6 + shift, h}, mText, display::text_flag::kLeft | display::text_flag::kVCenter);
  if (!HasFocus()) return;
  canvas.SetPen({display::PenKind::Solid, 1, TextColor(true)});
  canvas.Line({3 + caretX - shift, 3}, {3 + caretX - shift, h - 4});
}

void NDSTEd::NfyMouseClick(NDEventRec* event) {
  NDPoint16 loc;
  if (!TakeLeftPress(*this, *event, &loc)) return;
  const display::Font& font = WgtFont(*this);
  int at = 0;
  while (at < int(mText.size())) {
    const int next = NextChar(mText, at);
    const int left = font.TextWidth(std::string_view(mText).substr(0, size_t(at)));
    const int right = font.TextWidth(std::string_view(mText).substr(0, size_t(next)));
    if (3 + (left + right) / 2 > loc.x) break;
    at = next;
  }
  SetInsertionPoint(at);
}

void NDSTEd::NfyKeyCirc(NDEventRec* event) {
  if (!IsEnabled()) return;
  if (NDSTEdOfferKey(*this, event)) return;
  const int size = int(mText.size());
  const bool extend = (event->modifiers & display::modifier::kShift) != 0;
  switch (event->key) {
    case kc::kLeft: MoveCaret(PrevChar(mText, mCaret), extend); break;
    case kc::kRight: MoveCaret(NextChar(mText, mCaret), extend); break;
    case kc::kHome: MoveCaret(0, extend); break;
    case kc::kEnd: MoveCaret(size, extend); break;
    case kc::kBackspace:
      if (mAnchor != mCaret) {
        EraseSelection();
      } else if (mCaret > 0) {
        const int from = PrevChar(mText, mCaret);
        mText.erase(size_t(from), size_t(mCaret - from));
        SetInsertionPoint(from);
      }
      break;
    case kc::kDelete:
      if (mAnchor != mCaret) {
        EraseSelection();
      } else if (mCaret < size) {
        mText.erase(size_t(mCaret), size_t(NextChar(mText, mCaret) - mCaret));
        Invalidate();
      }
      break;
    case kc::kReturn:
    case kc::kEnter:
      ProposeLoseFocus();
      return;  // the key goes on: the panel (a combo box, a dialog) acts on it too
    case 0:
      if ((event->modifiers & display::modifier::kControl) && (event->ch == U'v' || event->ch == U'V')) Paste();
      else if ((event->modifiers & display::modifier::kControl) && (event->ch == U'a' || event->ch == U'A'))
        SetSelection(0, size);
      else if (event->ch >= 0x20 && !(event->modifiers & display::modifier::kControl)) Insert(Utf8(event->ch));
      else return;
      break;
    default: return;
  }
  KeyHandled();
}

void NDSTEd::NfyFocusLost() { ProposeLoseFocus(); }
