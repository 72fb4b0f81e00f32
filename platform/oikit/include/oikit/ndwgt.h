// ndwgt.h - the kit's widget and panel: boxes, notifications, handled flags and components
#pragma once
#include <vector>

#include "oikit/ndres.h"

namespace display {
class Canvas;
}
class NDColor;
class NDCursor;
class NDFont;
class NDPanel;
class NDWin;

// One kit event: code (display/keycodes.h), window, location in window coordinates, mouse
// button and clicks, key code, character and modifier bits.
struct NDEventRec {
  int code = 0;
  NDWin* win = nullptr;
  NDPoint16 loc;
  int button = 0;
  int clicks = 1;
  int key = 0;
  char32_t ch = 0;
  int modifiers = 0;
};

// A widget: a box in its panel's coordinates (16-bit), a label, colours and font, and the
// notifications the kit sends it. Handlers mark what they handled (MouseHandled, ...), and
// an unhandled mouse or key event goes on to the panel that holds the widget.
class NDWgt : public NDRes {
public:
  // Sent (without data) after the widget gained or lost its window's focus.
  static constexpr int kNfyFocusGained = 162;
  static constexpr int kNfyFocusLost = 163;
  // Sent with the posted flags (an int*) when the loop delivers a user recalculation.
  static constexpr int kNfyUserRecal = 121;
  // Sent (with the NDEventRec) when a key reaches the widget's accelerator pass, the keys that
  // no widget took as it came; a non-zero result marks the key handled.
  static constexpr int kNfyKeyAccel = 109;
  NDWgt();
  // A widget built from resource name of module.
  NDWgt(const char* module, const char* name);
  ~NDWgt() override;
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];

  virtual void SetBox(const NDRect16* box);
  const NDRect16& GetBox() const { return mBox; }
  // The box before initialisation (as the resource gave it); the box after it.
  void SetResBox(const NDRect16* box);
  const NDRect16& GetResBox() const { return mResBox; }
  // The box in window coordinates.
  NDRect16 GetWinBox() const;
  // The location of the event being handled, relative to the widget; 0 without one.
  int QueryUserEventLoc(NDPoint16* loc) const;
  NDWin* GetWin() const;
  NDPanel* GetParent() const { return mParent; }
  void SetParent(NDPanel* parent) { mParent = parent; }
  int IsInEditor() const { return 0; }
  int IsInitialized() const { return mInitialized; }

  const char* GetLabel() const { return mLabel.GetStr(); }
  void SetLabel(const char* label);
  // The help text, shown as the widget's tool tip when the mouse rests on it.
  const char* GetHelp() const { return mHelp.GetStr(); }
  void SetHelp(const char* help) { mHelp.SetStr(help ? help : ""); }
  NDColor* GetFgColor() const;
  NDColor* GetBgColor() const;
  void SetFgColor(NDColor* color);
  void SetBgColor(NDColor* color);
  NDFont* GetFont() const;

  void Show();
  void Hide();
  int IsVisible() const { return !mHidden; }
  void Enable();
  void Disable();
  int IsEnabled() const { return !mDisabled; }
  // Gives this widget the keyboard focus of its window.
  void SetFocus();
  int HasFocus() const;
  virtual int AcceptsFocus() const { return 0; }
  // Shows the cursor over the window (null: the arrow) and marks the cursor handled; for
  // NfySetCursor, which the kit sends on each mouse move until a widget handles it.
  void UseCursor(const NDCursor* cursor);
  // Asks for a redraw of the widget's window.
  void Invalidate();
  // Posts a user recalculation: the flags are OR-ed into those already posted and delivered
  // (NfyUserRecal) by the loop once the running handler has returned; a deleted widget gets none.
  void PostUserRecal(int flags);
  // The flags posted and not yet delivered.
  int GetPostedRecal() const;
  virtual int IsPanel() const { return 0; }

  // The handled flags of the event being processed.
  static void MouseHandled();
  static int IsMouseHandled();
  static void KeyHandled();
  static int IsKeyHandled();
  static void CursorHandled();
  static int IsCursorHandled();
  static void FocusHandled();
  static int IsFocusHandled();

  // Init runs NfyInit once; End runs NfyEnd once (a window ends its widgets in Terminate).
  virtual void Init();
  virtual void End();

  virtual void NfyInit() {}
  virtual void NfyEnd() {}
  // Draws the widget; the canvas origin is the widget's top-left corner.
  virtual void NfyRedraw(display::Canvas& canvas);
  virtual void NfyMouseClick(NDEventRec*) {}
  virtual void NfyMouseUp(NDEventRec*) {}
  virtual void NfyMouseMove(NDEventRec*) {}
  // The pointer left the widget (its box, or its window).
  virtual void NfyMouseOut() {}
  virtual void NfyKeyCirc(NDEventRec*) {}
  // By default offers the key to the handler of kNfyKeyAccel.
  virtual void NfyKeyAccel(NDEventRec* event);
  virtual void NfySetCursor(NDEventRec*) {}
  virtual void NfyGainFocus() {}
  virtual void NfyFocusGained() {}
  virtual void NfyFocusLost() {}
  // The widget holds the focus of a window that stopped being the active one (an MDI child
  // another child took the activation from); it keeps the focus of its window.
  virtual void NfyDeactivate() {}
  virtual void NfyResize() {}
  virtual void NfyVisChange() {}
  virtual void NfyEnable() {}
  virtual void NfyDisable() {}
  // A posted user recalculation; by default sent to the kNfyUserRecal handler. The widget may be
  // deleted in it: the kit does not touch it afterwards.
  virtual void NfyUserRecal(int flags);

protected:
  NDWgt(NDRClas* klass, const NDResConstruct* construct);
  // Builds the widget from resource name of module as an object of klass.
  NDWgt(NDRClas* klass, const char* module, const char* name);
  // Sets the layout's fields that the object's class knows. Each kit constructor by name
  // calls it last, after its members' initial values.
  void ApplyKnownFields();
  // Draws the background and frame of the box (at 0,0) with the widget's colours.
  void DrawBackground(display::Canvas& canvas, bool frame) const;

  NDRect16 mBox;
  NDRect16 mResBox;
  NDVStr mLabel;
  NDVStr mHelp;
  NDRes* mFg = nullptr;
  NDRes* mBg = nullptr;
  NDRes* mFont = nullptr;
  short mHidden = 0;
  short mDisabled = 0;

private:
  NDPanel* mParent = nullptr;
  int mInitialized = 0;
  int mEnded = 0;
};

// Gives the widget a new height and width, keeping its origin (the resource box before
// initialisation); a null widget is ignored.
void NDWgtSetHeightWidth(NDWgt* wgt, int height, int width);

// A widget that holds component widgets (owned, the last on top).
class NDPanel : public NDWgt {
public:
  // Sent (without data) after the window's focus moved from a widget inside the panel to one
  // outside it (or to none): the panel was left. A move within the panel sends nothing.
  static constexpr int kNfyFocusLeft = 164;
  NDPanel();
  NDPanel(const char* module, const char* name);
  ~NDPanel() override;
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);

  int IsPanel() const override { return 1; }
  // The component of a dotted path ("Group.PButOK"); null when there is none.
  NDWgt* GetNamedWgt(const char* path) const;
  // The deepest visible component under a point in panel coordinates; null when none.
  NDWgt* GetWgtOnLoc(const NDPoint16* loc) const;
  // The window's focus widget when it lies in this panel; null otherwise.
  NDWgt* GetFocusWgt() const;
  // Moves the focus to the next widget that accepts it, wrapping; 0 when there is none.
  int FocusOnNextWgt();
  // Takes ownership; an index past the end appends.
  void AddWgtAtIndex(NDWgt* wgt, int index);
  // Hands the widget back to the caller; 0 when it is not a component.
  int RemoveWgt(NDWgt* wgt);
  int GetWgtCount() const { return int(mWgts.size()); }
  NDWgt* GetWgt(int index) const { return mWgts.at(size_t(index)); }
  // Moves a component on top of the others, keeping the window's focus; 0 when it is not one.
  int RaiseWgt(NDWgt* wgt);
  // Calls proc on every widget below the panel, depth first.
  void Propagate(void (*proc)(NDWgt*, void*), void* data);

  void Init() override;
  void End() override;
  void NfyRedraw(display::Canvas& canvas) override;
  // The focus left the panel (see kNfyFocusLeft); sent before the handlers of kNfyFocusLeft.
  virtual void NfyFocusLeft() {}

protected:
  NDPanel(NDRClas* klass, const NDResConstruct* construct);
  NDPanel(NDRClas* klass, const char* module, const char* name);
  // Draws the visible components, each at its place and clipped to its box.
  void DrawComponents(display::Canvas& canvas);
  // Draws one component at its place, clipped to its box and to the panel.
  void DrawComponent(display::Canvas& canvas, NDWgt* wgt);
  // Builds the components of a layout.
  void BuildComponents(const DatNode* node, const std::string& module);
  // Where a component takes the mouse, in panel coordinates: its box, or more where the panel
  // draws a frame around it.
  virtual NDRect16 HitBoxOf(NDWgt* wgt) const { return wgt->GetBox(); }

private:
  std::vector<NDWgt*> mWgts;
};
