// wgtfixture.h - a window on the headless backend for widget tests: widgets placed in it,
// injected mouse and keys, and the notifications the widgets sent, in order
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "../kitfixture.h"
#include "display/keycodes.h"
#include "oikit/ndwin.h"

class WgtTest : public KitTest {
protected:
  // One notification as a handler saw it: the source's name, the number, the client data,
  // what the widget passed (as text), and the handled flags at that moment.
  struct Seen {
    std::string source;
    int nfy;
    void* client;
    std::string data;
    bool mouseHandled;
    bool keyHandled;
  };

  void SetUp() override {
    KitTest::SetUp();
    win = new NDWin();
    const NDRect16 box{{100, 100}, {400, 300}};
    win->SetBox(&box);
  }
  void TearDown() override {
    delete win;
    KitTest::TearDown();
  }
  // Places wgt at x, y with extent w, h in the window, named name.
  template <class W>
  W* Place(W* wgt, const char* name, int x, int y, int w, int h) {
    wgt->SetName(name);
    const NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(w), std::int16_t(h)}};
    wgt->SetBox(&box);
    win->AddWgtAtIndex(wgt, win->GetWgtCount());
    return wgt;
  }
  // Records notification nfy of wgt with client data; describe turns its data into text.
  void Watch(NDRes* wgt, int nfy, std::string (*describe)(void*) = nullptr, int result = 0) {
    watches.push_back({this, describe, result});
    wgt->SetNfyHandler(nfy, Record, &watches.back());
  }
  void Show() {
    win->Show();
    NDEvent::ProcessPending();
  }
  void Key(int key, char32_t ch = 0, int modifiers = 0, int surface = 0) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::Key;
    e.surface = surface ? surface : win->GetId();
    e.key = key;
    e.ch = ch;
    e.modifiers = modifiers;
    backend.Queue().Inject(e);
    NDEvent::ProcessPending();
  }
  void Type(const std::string& text) {
    for (char c : text) Key(0, char32_t(c));
  }
  void ClickAt(int x, int y, int surface = 0) {
    Click(surface ? surface : win->GetId(), x, y);
    NDEvent::ProcessPending();
  }
  // The texts of the last paint of a surface (the window's by default), in drawing order.
  std::vector<std::string> Texts(int surface = 0) const;
  std::string Numbers() const {
    std::string out;
    for (const Seen& s : seen) out += (out.empty() ? "" : " ") + std::to_string(s.nfy);
    return out;
  }

  NDWin* win = nullptr;
  std::vector<Seen> seen;

private:
  struct WatchRec {
    WgtTest* test;
    std::string (*describe)(void*);
    int result;
  };
  static int Record(NDRes* source, int nfy, void* data) {
    auto* w = static_cast<WatchRec*>(source->GetNfyHandlerClientData(nfy));
    w->test->seen.push_back({source->GetName(), nfy, w, w->describe ? w->describe(data) : "",
                             NDWgt::IsMouseHandled() != 0, NDWgt::IsKeyHandled() != 0});
    return w->result;
  }
  std::deque<WatchRec> watches;  // stable addresses: they are the handlers' client data

protected:
  // The client data given to the handler of the n-th Watch.
  void* ClientOf(size_t watch) { return &watches.at(watch); }
};

inline std::vector<std::string> WgtTest::Texts(int surface) const {
  std::vector<std::string> out;
  const display::HeadlessSurface* s = backend.SurfaceOf(surface ? surface : win->GetId());
  if (!s) return out;
  for (const display::RecordedOp& op : s->Ops())
    if (op.kind == display::RecordedOp::Kind::Text) out.push_back(op.text);
  return out;
}
