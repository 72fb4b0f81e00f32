// ndcontrols.h - the kit's check button, radio button and single-line text editor
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "oikit/ndwgt.h"

// A check button: a click (or the space key) toggles its state and sends the hit
// notification 150.
class NDCBut : public NDWgt {
public:
  static constexpr int kNfyHit = 150;
  NDCBut();
  NDCBut(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];
  int GetState() const { return mState; }
  // Sets the state without a notification.
  virtual void SetState(int state);
  int AcceptsFocus() const override { return 1; }
  void NfyRedraw(display::Canvas& canvas) override;
  // Draws the label into the label box right of the mark (in the button's coordinates), in
  // the button's foreground colour when it has one; the redraw calls it.
  virtual void NfyDrawLabel(display::Canvas& canvas, const NDRect16* box);
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;

protected:
  NDCBut(NDRClas* klass, const NDResConstruct* construct);
  NDCBut(NDRClas* klass, const char* module, const char* name);
  // What a click or the space key does: the check button toggles.
  virtual void Hit();
  short mState = 0;
  int mPressed = 0;
};

// A radio button: the radio buttons of one panel form a group in which one is selected; a
// hit selects this one, clears the others and sends 150.
class NDRBut : public NDCBut {
public:
  NDRBut();
  NDRBut(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  // Selecting clears the other radio buttons of the panel.
  void SetState(int state) override;
  void NfyRedraw(display::Canvas& canvas) override;

protected:
  NDRBut(NDRClas* klass, const NDResConstruct* construct);
  void Hit() override;
};

// What a text editor proposes to its validate handler (210): the handler clears accept to
// refuse the text.
struct NDSTEdValidateNfy {
  const char* text = "";
  int accept = 1;
};

// A single-line text editor with an insertion point. Return or Enter (which then go on to
// the panel), and losing the focus, propose the text: the validate notification 210 may refuse it, which puts the last
// accepted text back. Control-V pastes the clipboard's first line at the insertion point;
// Control-A selects the whole text.
// The selection runs from an anchor to the insertion point: Shift with the arrows, Home and End
// extends it, another move or a click drops it; typed and pasted text replaces it.
class NDSTEd : public NDWgt {
public:
  static constexpr int kNfyValidate = 210;
  NDSTEd();
  NDSTEd(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];

  const char* GetText() const { return mText.c_str(); }
  // Sets and accepts the text (cut to the maximum length); the insertion point goes to its end.
  void SetText(const char* text);
  int GetInsertionPoint() const { return mCaret; }
  // Places the insertion point, limited to the text; in characters (bytes of the text).
  void SetInsertionPoint(int at);
  int GetMaxLength() const { return mMaxLength; }
  void SetMaxLength(int length) { mMaxLength = short(length); }
  // Inserts text at the insertion point as typed text; characters past the maximum length
  // are dropped. Returns the count inserted.
  int Insert(const std::string& text);
  // Pastes over the selection.
  void Paste();
  // Selects the bytes from anchor to the insertion point at (both limited to the text).
  void SetSelection(int anchor, int at);
  // The selected text, empty when nothing is selected.
  std::string GetSelectedText() const;
  // The selection to the clipboard (nothing when none); Cut removes it then.
  void Copy() const;
  void Cut();
  // Sends 210 with the current text: 1 when accepted (it becomes the accepted text), 0 when
  // refused (the accepted text comes back).
  int ProposeLoseFocus();

  int AcceptsFocus() const override { return 1; }
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;
  void NfyFocusLost() override;

protected:
  NDSTEd(NDRClas* klass, const NDResConstruct* construct);

private:
  std::string mText;
  std::string mAccepted;
  int mCaret = 0;
  // The selection's other end; equal to the insertion point when nothing is selected.
  int mAnchor = 0;
  void MoveCaret(int at, bool extend);
  void EraseSelection();
  short mMaxLength = 255;
  int mProposing = 0;
};

// A multi-line text editor: lines of text with an insertion point (line and byte column).
// Characters insert, Return breaks the line, Backspace and Delete join lines at their ends,
// the arrows, Home, End, PageUp and PageDown move (with Shift they extend the selection from
// its anchor, else they drop it); the view scrolls to keep the insertion point visible. Typed,
// inserted and pasted text replaces the selection.
class NDMLTEd : public NDWgt {
public:
  NDMLTEd();
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  // The lines joined by '\n'.
  std::string GetText() const;
  void SetText(const char* text);
  int GetLineCount() const { return int(mLines.size()); }
  int GetCaretLine() const { return mLine; }
  int GetCaretColumn() const { return mColumn; }
  // Places the insertion point, limited to the text, and scrolls to it.
  void SetInsertionPoint(int line, int column);
  void Insert(const std::string& text);
  // Selects from the anchor to the insertion point (both limited to the text).
  void SetSelection(int anchorLine, int anchorColumn, int line, int column);
  // The selected text, lines joined by '\n'; empty when nothing is selected.
  std::string GetSelectedText() const;
  // The selection to the clipboard (nothing when none); Cut removes it then.
  void Copy() const;
  void Cut();
  // The clipboard's text over the selection.
  void Paste();
  int GetTopLine() const { return mTop; }
  int GetVisibleLines() const;

  int AcceptsFocus() const override { return 1; }
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;

protected:
  NDMLTEd(NDRClas* klass, const NDResConstruct* construct);

private:
  void ScrollToCaret();
  void MoveCaret(int line, int column, bool extend);
  void EraseSelection();
  // The selection's ends in text order: {line, column} of its start and its end.
  std::pair<std::pair<int, int>, std::pair<int, int>> SelectionRange() const;
  std::vector<std::string> mLines{std::string()};
  int mLine = 0;
  int mColumn = 0;
  // The selection's other end; equal to the insertion point when nothing is selected.
  int mAnchorLine = 0;
  int mAnchorColumn = 0;
  int mTop = 0;
};
