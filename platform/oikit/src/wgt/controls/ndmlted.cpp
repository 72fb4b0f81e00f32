// ndmlted.cpp - the kit's multi-line text editor: lines, insertion point, selection, cut, copy,
// paste, scrolling
#include <algorithm>
#include <string>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "display/font.h"
#include "display/keycodes.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "utf8steps.h"

using namespace oikit_detail;
namespace kc = display::key_code;

NDRes* NDMLTEd::OiNew(const NDResConstruct* c) { return new NDMLTEd(Class(), c); }

NDRClas* NDMLTEd::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDMLTEd", NDMLTEd::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  return klass;
}

NDMLTEd::NDMLTEd() : NDMLTEd(Class(), nullptr) {}
NDMLTEd::NDMLTEd(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}

std::string NDMLTEd::GetText() const {
  std::string text;
  for (size_t i = 0; i < mLines.size(); ++i) text += (i ? "\n" : "") + mLines[i];
  return text;
}

void NDMLTEd::SetText(const char* text) {
  mLines.assign(1, std::string());
  mLine = mColumn = mAnchorLine = mAnchorColumn = mTop = 0;
  Insert(text ? text : "");
}

int NDMLTEd::GetVisibleLines() const {
  return std::max(1, (GetBox().ext.y - 4) / WgtFont(*this).Height());
}

void NDMLTEd::ScrollToCaret() {
  if (mLine < mTop) mTop = mLine;
  if (mLine >= mTop + GetVisibleLines()) mTop = mLine - GetVisibleLines() + 1;
  Invalidate();
}

void NDMLTEd::SetInsertionPoint(int line, int column) { MoveCaret(line, column, false); }

void NDMLTEd::MoveCaret(int line, int column, bool extend) {
  mLine = std::clamp(line, 0, int(mLines.size()) - 1);
  mColumn = std::clamp(column, 0, int(mLines[size_t(mLine)].size()));
  if (!extend) {
    mAnchorLine = mLine;
    mAnchorColumn = mColumn;
  }
  ScrollToCaret();
}

void NDMLTEd::SetSelection(int anchorLine, int anchorColumn, int line, int column) {
  MoveCaret(anchorLine, anchorColumn, false);
  MoveCaret(line, column, true);
}

std::pair<std::pair<int, int>, std::pair<int, int>> NDMLTEd::SelectionRange() const {
  const std::pair<int, int> caret{mLine, mColumn};
  const std::pair<int, int> anchor{mAnchorLine, mAnchorColumn};
  return {std::min(caret, anchor), std::max(caret, anchor)};
}

std::string NDMLTEd::GetSelectedText() const {
  const auto [from, to] = SelectionRange();
  if (from.first == to.first) return mLines[size_t(from.first)].substr(size_t(from.second), size_t(to.second - from.second));
  std::string text = mLines[size_t(from.first)].substr(size_t(from.second));
  for (int l = from.first + 1; l < to.first; ++l) text += "\n" + mLines[size_t(l)];
  return text + "\n" + mLines[size_t(to.first)].substr(0, size_t(to.second));
}

void NDMLTEd::EraseSelection() {
  const auto [from, to] = SelectionRange();
  std::string& first = mLines[size_t(from.first)];
  first = first.substr(0, size_t(from.second)) + mLines[size_t(to.first)].substr(size_t(to.second));
  mLines.erase(mLines.begin() + from.first + 1, mLines.begin() + to.first + 1);
  MoveCaret(from.first, from.second, false);
}

void NDMLTEd::Copy() const {
  if (mLine != mAnchorLine || mColumn != mAnchorColumn) NDMsw::SetClipboardText(GetSelectedText());
}

void NDMLTEd::Cut() {
  Copy();
  EraseSelection();
}

void NDMLTEd::Paste() { Insert(NDMsw::GetClipboardText()); }

void NDMLTEd::Insert(const std::string& text) {
  EraseSelection();
  for (char c : text) {
    std::string& line = mLines[size_t(mLine)];
    if (c == '\r') continue;
    if (c == '\n') {
      const std::string rest = line.substr(size_t(mColumn));
      line.resize(size_t(mColumn));
      mLines.insert(mLines.begin() + mLine + 1, rest);
      ++mLine;
      mColumn = 0;
      continue;
    }
    line.insert(size_t(mColumn), 1, c);
    ++mColumn;
  }
  mAnchorLine = mLine;
  mAnchorColumn = mColumn;
  ScrollToCaret();
}

void NDMLTEd::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  display::Fill fill;
  fill.fg = FieldColor();
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, h});
  const display::Font& font = WgtFont(*this);
  canvas.SetFont(&font);
  canvas.SetTextColor(TextColor(IsEnabled()));
  const int lh = font.Height();
  const auto [from, to] = SelectionRange();
  for (int i = std::max(mTop, from.first); i <= to.first && i < mTop + GetVisibleLines() && from != to; ++i) {
    const std::string_view text = mLines[size_t(i)];
    const int left = i == from.first ? font.TextWidth(text.substr(0, size_t(from.second))) : 0;
    const int right = i == to.first ? font.TextWidth(text.substr(0, size_t(to.second))) : font.TextWidth(text);
    fill.fg = HighlightColor();
    canvas.SetFill(fill);
    canvas.FillRect({3 + left, 2 + (i - mTop) * lh, right - left, lh});
  }
  for (int i = mTop; i < int(mLines.size()) && i < mTop + GetVisibleLines(); ++i) {
    const int y = 2 + (i - mTop) * lh;
    canvas.Text({3, y, w - 6, lh}, mLines[size_t(i)], display::text_flag::kLeft | display::text_flag::kTop | display::text_flag::kClip);
    if (i == mLine && HasFocus()) {
      const int x = 3 + font.TextWidth(std::string_view(mLines[size_t(i)]).substr(0, size_t(mColumn)));
      canvas.SetPen({display::PenKind::Solid, 1, TextColor(true)});
      canvas.Line({x, y}, {x, y + lh - 1});
    }
  }
  DrawBevel(canvas, {0, 0, w, h}, true);
}

void NDMLTEd::NfyMouseClick(NDEventRec* event) {
  NDPoint16 loc;
  if (!TakeLeftPress(*this, *event, &loc)) return;
  const display::Font& font = WgtFont(*this);
  const int line = std::clamp(mTop + (loc.y - 2) / font.Height(), 0, int(mLines.size()) - 1);
  const std::string& text = mLines[size_t(line)];
  int at = 0;
  while (at < int(text.size()) && 3 + font.TextWidth(std::string_view(text).substr(0, size_t(NextChar(text, at)))) <= loc.x)
    at = NextChar(text, at);
  SetInsertionPoint(line, at);
}

void NDMLTEd::NfyKeyCirc(NDEventRec* event) {
  if (!IsEnabled()) return;
  std::string& line = mLines[size_t(mLine)];
  const bool extend = (event->modifiers & display::modifier::kShift) != 0;
  const bool selected = mLine != mAnchorLine || mColumn != mAnchorColumn;
  switch (event->key) {
    case kc::kLeft:
      if (mColumn > 0) MoveCaret(mLine, PrevChar(line, mColumn), extend);
      else if (mLine > 0) MoveCaret(mLine - 1, int(mLines[size_t(mLine - 1)].size()), extend);
      break;
    case kc::kRight:
      if (mColumn < int(line.size())) MoveCaret(mLine, NextChar(line, mColumn), extend);
      else if (mLine + 1 < int(mLines.size())) MoveCaret(mLine + 1, 0, extend);
      break;
    case kc::kUp: MoveCaret(mLine - 1, mColumn, extend); break;
    case kc::kDown: MoveCaret(mLine + 1, mColumn, extend); break;
    case kc::kPageUp: MoveCaret(mLine - GetVisibleLines(), mColumn, extend); break;
    case kc::kPageDown: MoveCaret(mLine + GetVisibleLines(), mColumn, extend); break;
    case kc::kHome: MoveCaret(mLine, 0, extend); break;
    case kc::kEnd: MoveCaret(mLine, int(line.size()), extend); break;
    case kc::kReturn:
    case kc::kEnter: Insert("\n"); break;
    case kc::kBackspace:
      if (selected) {
        EraseSelection();
      } else if (mColumn > 0) {
        const int from = PrevChar(line, mColumn);
        line.erase(size_t(from), size_t(mColumn - from));
        SetInsertionPoint(mLine, from);
      } else if (mLine > 0) {
        const int column = int(mLines[size_t(mLine - 1)].size());
        mLines[size_t(mLine - 1)] += line;
        mLines.erase(mLines.begin() + mLine);
        SetInsertionPoint(mLine - 1, column);
      }
      break;
    case kc::kDelete:
      if (selected) EraseSelection();
      else if (mColumn < int(line.size())) line.erase(size_t(mColumn), size_t(NextChar(line, mColumn) - mColumn));
      else if (mLine + 1 < int(mLines.size())) {
        line += mLines[size_t(mLine + 1)];
        mLines.erase(mLines.begin() + mLine + 1);
      }
      Invalidate();
      break;
    case 0:
      if (event->ch < 0x20 || (event->modifiers & display::modifier::kControl)) return;
      Insert(Utf8(event->ch));
      break;
    default: return;
  }
  KeyHandled();
}
