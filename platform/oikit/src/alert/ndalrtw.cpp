// ndalrtw.cpp - alert boxes: a modal kit window, or the answer of a responder
#include "oikit/ndalrtw.h"

#include <algorithm>

#include "../kitstate.h"
#include "display/font.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

NDAlrtW::Responder& AlertResponder() {
  static NDAlrtW::Responder responder;
  return responder;
}

const char* StandardLabel(int button) {
  static const char* const labels[] = {"", "No", "Yes", "Cancel", "OK", "Abort", "Retry"};
  return button >= 1 && button <= 6 ? labels[button] : "";
}

int AlertHit(NDRes* source, int, void*) {
  auto* win = static_cast<NDWin*>(source->GetNfyHandlerClientData(NDPBut::kNfyHit));
  const long answer = std::strtol(source->GetName() + 4, nullptr, 10);  // "PBut<answer>"
  win->EndModal(reinterpret_cast<void*>(answer));
  return 1;
}

NDRect16 AlertBox(int x, int y, int w, int h) {
  NDRect16 box;
  box.ori = {std::int16_t(x), std::int16_t(y)};
  box.ext = {std::int16_t(w), std::int16_t(h)};
  return box;
}

NDIcon* StockIcon(const char* name) { return dynamic_cast<NDIcon*>(oikit_detail::FindValue("AlrtW", name)); }

// The icon an alert shows: its own, else the stock icon of its kind (a custom alert has none).
NDIcon* AlertIcon(const NDAlrtRequest& request) {
  if (request.info.icon != nullptr) return request.info.icon;
  switch (request.kind) {
    case NDAlrtRequest::Kind::Question:
    case NDAlrtRequest::Kind::Confirm: return StockIcon("DefIconQuestionMsw");
    case NDAlrtRequest::Kind::Warning: return StockIcon("DefIconWarningMsw");
    case NDAlrtRequest::Kind::Info: return StockIcon("DefIconInfoMsw");
    default: return nullptr;
  }
}

// The alert as a modal window of the kit: icon, text and up to three buttons. The text area is
// as high as its wrapped lines (at least the icon's room), the buttons below it; without an
// icon the text takes the icon's place.
int RunAlertWindow(const NDAlrtRequest& request) {
  constexpr int kWidth = 360, kMinTextHeight = 90, kMaxTextHeight = 600;
  NDWin win;
  win.SetName("AlrtW");
  NDIcon* shown = AlertIcon(request);
  const int textX = shown != nullptr ? 60 : 10;
  auto* text = new NDTArea();
  const int textWidth = kWidth - 10 - textX;
  const display::Size needed = display::FontEngine::Instance().TextExtent(
      display::FontEngine::Instance().Default(), request.text, text->GetTextFlags(), textWidth - 4);
  const int textHeight = std::clamp(needed.h + 4, kMinTextHeight, kMaxTextHeight);
  const int buttonY = 10 + textHeight + 10;
  // Placed nowhere: the desktop centres it on the window it belongs to.
  NDRect16 box = AlertBox(0, 0, kWidth, buttonY + 28 + 12);
  win.SetBox(&box);
  win.SetLabel(request.kind == NDAlrtRequest::Kind::Question ? "Question" : "Message");
  if (shown != nullptr) {
    auto* icon = new NDIArea();
    box = AlertBox(10, 10, 40, 40);
    icon->SetBox(&box);
    icon->SetIcon(shown);
    win.AddWgtAtIndex(icon, 0);
  }
  box = AlertBox(textX, 10, textWidth, textHeight);
  text->SetBox(&box);
  text->SetLabel(request.text.c_str());
  win.AddWgtAtIndex(text, win.GetWgtCount());
  const short buttons[] = {request.info.button1, request.info.button2, request.info.button3};
  const char* labels[] = {request.info.label1, request.info.label2, request.info.label3};
  int x = 350;
  for (int i = 2; i >= 0; --i) {
    if (!buttons[i]) continue;
    auto* button = new NDPBut();
    button->SetName("PBut" + std::to_string(buttons[i]));
    button->SetLabel(labels[i] ? labels[i] : StandardLabel(buttons[i]));
    x -= 80;
    box = AlertBox(x, buttonY, 72, 28);
    button->SetBox(&box);
    win.AddWgtAtIndex(button, win.GetWgtCount());
    button->SetNfyHandler(NDPBut::kNfyHit, AlertHit, &win);
  }
  win.Init();
  if (NDWgt* def = win.GetNamedWgt(("PBut" + std::to_string(request.info.defaultButton)).c_str())) def->SetFocus();
  const long answer = reinterpret_cast<long>(win.Process());
  win.Terminate();
  return answer ? int(answer) : request.info.escapeAnswer;
}

int ShowStandard(NDAlrtRequest::Kind kind, const char* text, short b1, short b2, short def, const char* icon) {
  NDAlrtRequest request{kind, text ? text : "", {}};
  request.info.button1 = b1;
  request.info.button2 = b2;
  request.info.defaultButton = def;
  request.info.icon = StockIcon(icon);
  return NDAlrtW::Run(request);
}

}  // namespace

int NDAlrtW::Run(NDAlrtRequest request) {
  if (AlertResponder()) return AlertResponder()(request);
  return RunAlertWindow(request);
}

int NDAlrtW::ShowInfo(const char* text) {
  return ShowStandard(NDAlrtRequest::Kind::Info, text, nd_answer::kOK, 0, nd_answer::kOK, "DefIconInfoMsw");
}

int NDAlrtW::ShowQuestion(const char* text) {
  return ShowStandard(NDAlrtRequest::Kind::Question, text, nd_answer::kYes, nd_answer::kNo, nd_answer::kYes,
              "DefIconQuestionMsw");
}

int NDAlrtW::ShowConfirm(const char* text) {
  return ShowStandard(NDAlrtRequest::Kind::Confirm, text, nd_answer::kOK, nd_answer::kCancel, nd_answer::kOK,
              "DefIconQuestionMsw");
}

int NDAlrtW::ShowWarning(const char* text) {
  return ShowStandard(NDAlrtRequest::Kind::Warning, text, nd_answer::kOK, 0, nd_answer::kOK, "DefIconWarningMsw");
}

NDAlrtW::NDAlrtW() = default;
NDAlrtW::~NDAlrtW() = default;

void NDAlrtW::SetInfo(const char* text, const NDAlrtInfo& info) {
  mRequest.text = text ? text : "";
  mRequest.info = info;
}

int NDAlrtW::Init() {
  mReady = 1;
  return 1;
}

int NDAlrtW::Process() { return mReady ? Run(mRequest) : 0; }

void NDAlrtW::End() { mReady = 0; }

NDAlrtW::Responder NDAlrtW::SetResponder(Responder responder) {
  Responder previous = std::move(AlertResponder());
  AlertResponder() = std::move(responder);
  return previous;
}

NDAlrtScript::NDAlrtScript(std::function<void(const std::string&)> fail) : mFail(std::move(fail)) {
  mPrevious = NDAlrtW::SetResponder([this](const NDAlrtRequest& r) { return Answer(r); });
}

NDAlrtScript::~NDAlrtScript() {
  NDAlrtW::SetResponder(std::move(mPrevious));
  if (!mExpected.empty()) mFail("alert expected but never shown: " + mExpected.front().textPart);
}

void NDAlrtScript::Expect(NDAlrtRequest::Kind kind, std::string textPart, int answer) {
  mExpected.push_back({kind, std::move(textPart), answer});
}

int NDAlrtScript::Answer(const NDAlrtRequest& request) {
  if (mExpected.empty() || mExpected.front().kind != request.kind ||
      request.text.find(mExpected.front().textPart) == std::string::npos) {
    mFail("unexpected alert: " + request.text);
    return nd_answer::kCancel;
  }
  const int answer = mExpected.front().answer;
  mExpected.pop_front();
  return answer;
}
