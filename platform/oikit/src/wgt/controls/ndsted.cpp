// ndsted.cpp - the kit's single-line text editor: typing, insertion point, paste, validation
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
  mCaret = int(mText.size());
  Invalidate();
}

void NDSTEd::SetInsertionPoint(int at) {
  mCaret = at < 0 ? 0 : std::min(at, int(mText.size()));
  Invalidate();
}

int NDSTEd::Insert(const std::string& text) {
  int inserted = 0;
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) ++len;
    if (int(mText.size() + len) > mMaxLength) break;
    mText.insert(size_t(mCaret), text, i, len);
    mCaret += int(len);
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
  switch (event->key) {
    case kc::kLeft: SetInsertionPoint(PrevChar(mText, mCaret)); break;
    case kc::kRight: SetInsertionPoint(NextChar(mText, mCaret)); break;
    case kc::kHome: SetInsertionPoint(0); break;
    case kc::kEnd: SetInsertionPoint(size); break;
    case kc::kBackspace:
      if (mCaret > 0) {
        const int from = PrevChar(mText, mCaret);
        mText.erase(size_t(from), size_t(mCaret - from));
        SetInsertionPoint(from);
      }
      break;
    case kc::kDelete:
      if (mCaret < size) {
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
      else if (event->ch >= 0x20 && !(event->modifiers & display::modifier::kControl)) Insert(Utf8(event->ch));
      else return;
      break;
    default: return;
  }
  KeyHandled();
}

void NDSTEd::NfyFocusLost() { ProposeLoseFocus(); }
