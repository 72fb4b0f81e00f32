// ndhelp.h - the help dispatcher: one help object per process answers the help requests of the
// GUI (contents, about, help on a window or on the widget under the mouse) with help targets,
// and catches the help keys before the kit delivers them
#pragma once
#include "display/keycodes.h"
#include "oikit/ndtypes.h"

class NDWgt;
class NDWin;

// The help keys: help on the widget under the mouse; with "LEARNINGPRODUCTS" set, the help
// table editor and copying the widget's full resource name.
namespace help_key {
constexpr int kHelpOnWidget = display::key_code::kF1;
constexpr int kEditorModifiers = display::modifier::kControl;
constexpr int kCopyNameModifiers = display::modifier::kControl | display::modifier::kShift;
}  // namespace help_key

class NDHelp {
public:
  NDHelp();  // installs the help keys' dispatch procedure and becomes the help object
  virtual ~NDHelp();
  NDHelp(const NDHelp&) = delete;
  NDHelp& operator=(const NDHelp&) = delete;
  static NDHelp* Class() { return self; }

  // Each fills target and returns nonzero when there is help.
  virtual int NfyHelpOnHelp(NDVStr&) { return 0; }
  virtual int NfyHelpOnVersion(NDVStr&) { return 0; }
  virtual int NfyHelpAbout(NDVStr&) { return 0; }
  virtual int NfyHelpContents(NDVStr&) { return 0; }
  virtual int NfyHelpIndex(NDVStr&) { return 0; }
  virtual int NfyHelpOnWidget(const NDVStr&, NDVStr&) { return 0; }
  // The user points at a widget (press and release); its help.
  virtual int NfyHelpOnItem(NDVStr& target);
  virtual int NfyHelpOnWindow(NDWin* win, NDVStr& target);
  virtual void NfyHelpOn(const NDVStr& target) = 0;

  static void HelpOnHelp();
  static void HelpOnVersion();
  static void HelpAbout();
  static void HelpContents();
  static void HelpIndex();
  static void HelpOnItem();
  static void HelpOnWindow(NDWin* win);
  static void HelpOnWidget(const NDVStr& name);
  // The widget under the mouse as the last mouse event left it; null when there is none.
  static NDWgt* GetWgtUnderMouse();
  // The full resource name: module, window and widget path joined by dots.
  static NDVStr FullName(const NDWgt* wgt);

protected:
  // The key that opens the help table editor (with "LEARNINGPRODUCTS" set).
  virtual void OpenEditor() {}

private:
  static int EventDispatch(NDWgt* target, int event, void* data);
  static NDHelp* self;
  int (*mPrevious)(NDWgt*, int, void*) = nullptr;
};
