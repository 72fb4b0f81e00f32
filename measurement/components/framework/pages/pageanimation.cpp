// pageanimation.cpp - the connection animation in place of its frame static
#include "qzframework/pages/qzMeasPageAnimation.h"

#include "winlite/controls/animate.h"
#include "winlite/messages.h"
#include "winlite/pumpfor.h"
#include "winlite/window.h"

namespace {

constexpr int kTestAnimationMs = 500;

}  // namespace

winlite::HWND QzPutAnimationIntoFrame(winlite::HWND dialog, int frameId, int clipId) {
  const winlite::HWND frame = winlite::GetDlgItem(dialog, frameId);
  if (frame == nullptr) return nullptr;
  winlite::RegisterAnimateControl();
  const winlite::RECT box = winlite::GetWindowRect(frame);
  const winlite::POINT origin = winlite::ClientToScreen(dialog, {0, 0});
  const winlite::POINT topLeft{box.left - origin.x, box.top - origin.y};
  winlite::DestroyWindow(frame);
  const winlite::HWND animation = winlite::CreateWindow(
      winlite::ANIMATE_CLASS, "", winlite::WS_CHILD | winlite::WS_VISIBLE | winlite::ACS_CENTER | winlite::ACS_TRANSPARENT,
      {topLeft.x, topLeft.y, topLeft.x + box.Width(), topLeft.y + box.Height()}, dialog, frameId);
  if (animation != nullptr) winlite::SendMessage(animation, winlite::ACM_OPEN, 0, winlite::LPARAM(clipId));
  return animation;
}

void QzPlayAnimation(winlite::HWND animation, int clipId, bool playing) {
  if (animation == nullptr) return;
  const winlite::DWORD style = winlite::GetStyle(animation);
  winlite::SetStyle(animation, playing ? style | winlite::ACS_AUTOPLAY : style & ~winlite::ACS_AUTOPLAY);
  winlite::SendMessage(animation, winlite::ACM_OPEN, 0, winlite::LPARAM(clipId));
}

void QzPumpWhileAnimating(winlite::HWND window) { winlite::PumpMessagesFor(window, kTestAnimationMs); }
