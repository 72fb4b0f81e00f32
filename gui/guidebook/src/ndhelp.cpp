// ndhelp.cpp - the help dispatcher: static help requests, the help keys, the widget under the mouse
#include "guidebook/ndhelp.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"

NDHelp* NDHelp::self = nullptr;

namespace {

// Where the last mouse event was: its window and location in window coordinates.
NDWin* mouseWin = nullptr;
NDPoint16 mouseAt;

bool LearningProducts() { return std::getenv("LEARNINGPRODUCTS") != nullptr; }

// The window the mouse was last in, when it is surely still there: during event handling only
// the event's own window is (a window may have gone since the mouse left it).
NDWin* MouseWin() {
  const NDEventRec* current = NDEvent::Current();
  if (current && current->win != mouseWin) return nullptr;
  return mouseWin && !mouseWin->IsTerminated() ? mouseWin : nullptr;
}

}  // namespace

NDHelp::NDHelp() {
  mPrevious = NDEvent::SetEventDispatchProc(EventDispatch);
  self = this;
}

NDHelp::~NDHelp() {
  NDEvent::SetEventDispatchProc(mPrevious);
  if (self == this) self = nullptr;
  mouseWin = nullptr;
}

NDVStr NDHelp::FullName(const NDWgt* wgt) {
  if (!wgt) return NDVStr("");
  std::string path;
  const NDWgt* w = wgt;
  for (; w && w->GetParent(); w = w->GetParent()) path = std::string(".") + w->GetName() + path;
  // w is the window now.
  std::string name = std::string(w->GetModuleName()) + "." + w->GetName() + path;
  if (name.size() > 512) name.resize(512);
  return NDVStr(name);
}

NDWgt* NDHelp::GetWgtUnderMouse() {
  NDWin* win = MouseWin();
  if (!win) return nullptr;
  NDWgt* wgt = win->GetWgtOnLoc(&mouseAt);
  return wgt ? wgt : win;
}

int NDHelp::NfyHelpOnItem(NDVStr& target) {
  // The window the mouse was last in; the user presses and releases the button on a widget.
  NDWin* win = MouseWin();
  if (!win) return 0;
  win->UseCursor(dynamic_cast<const NDCursor*>(NDRLib::Find("ndhelp", "CursHelpOnItem")));
  NDPoint16 at{INT16_MIN, INT16_MIN};
  NDEvent::TrackDownBegin(win);
  while (NDEvent::TrackDown(&at)) {
  }
  NDEvent::TrackDownEnd();
  win->UseCursor(nullptr);
  if (!NDRect16{{0, 0}, win->GetBox().ext}.Contains(at)) return 0;
  mouseAt = at;
  NDWgt* wgt = win->GetWgtOnLoc(&at);
  return NfyHelpOnWidget(FullName(wgt ? wgt : win), target);
}

int NDHelp::NfyHelpOnWindow(NDWin* win, NDVStr& target) { return win ? NfyHelpOnWidget(FullName(win), target) : 0; }

void NDHelp::HelpOnHelp() {
  NDVStr target;
  if (self && self->NfyHelpOnHelp(target)) self->NfyHelpOn(target);
}
void NDHelp::HelpOnVersion() {
  NDVStr target;
  if (self && self->NfyHelpOnVersion(target)) self->NfyHelpOn(target);
}
void NDHelp::HelpAbout() {
  NDVStr target;
  if (self && self->NfyHelpAbout(target)) self->NfyHelpOn(target);
}
void NDHelp::HelpContents() {
  NDVStr target;
  if (self && self->NfyHelpContents(target)) self->NfyHelpOn(target);
}
void NDHelp::HelpIndex() {
  NDVStr target;
  if (self && self->NfyHelpIndex(target)) self->NfyHelpOn(target);
}
void NDHelp::HelpOnItem() {
  NDVStr target;
  if (self && self->NfyHelpOnItem(target)) self->NfyHelpOn(target);
}
void NDHelp::HelpOnWindow(NDWin* win) {
  NDVStr target;
  if (self && self->NfyHelpOnWindow(win, target)) self->NfyHelpOn(target);
}
void NDHelp::HelpOnWidget(const NDVStr& name) {
  NDVStr target;
  if (self && self->NfyHelpOnWidget(name, target)) self->NfyHelpOn(target);
}

int NDHelp::EventDispatch(NDWgt* target, int event, void* data) {
  namespace ec = display::event_code;  // key events reach the dispatch as kKeyDown
  auto* e = static_cast<NDEventRec*>(data);
  NDHelp* help = self;
  if (e && (event == ec::kMouseMove || event == ec::kMouseDown || event == ec::kMouseUp)) {
    mouseWin = e->win;
    mouseAt = e->loc;
  }
  if (help && e && event == ec::kKeyDown && e->key == help_key::kHelpOnWidget) {
    const int mods = e->modifiers & (display::modifier::kControl | display::modifier::kShift);
    if (mods == 0) {
      if (NDWgt* wgt = GetWgtUnderMouse()) HelpOnWidget(FullName(wgt));
      return 1;
    }
    if (LearningProducts() && mods == help_key::kCopyNameModifiers) {
      NDWgt* wgt = GetWgtUnderMouse();
      if (!wgt) {
        NDAlrtW::ShowInfo("There is no widget under the mouse");
        return 1;
      }
      const NDVStr name = FullName(wgt);
      NDMsw::SetClipboardText(name.Str());
      NDAlrtW::ShowInfo(name.GetStr());
      return 1;
    }
    if (LearningProducts() && mods == help_key::kEditorModifiers) {
      help->OpenEditor();
      return 1;
    }
  }
  return help && help->mPrevious ? help->mPrevious(target, event, data) : NDEvent::DefDispatch(target, event, data);
}
