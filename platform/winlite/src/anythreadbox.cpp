// anythreadbox.cpp - message boxes of worker threads, shown on the GUI thread
#include "winlite/anythreadbox.h"

#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace winlite {

int MessageBoxFromAnyThread(HWND owner, const std::string& text, const std::string& caption,
                            UINT type) {
  if (std::this_thread::get_id() == GuiThread()) return MessageBox(owner, text, caption, type);
  int answer = IDCANCEL;
  RunOnThread(GuiThread(), [&] { answer = MessageBox(owner, text, caption, type); });
  return answer;
}

}  // namespace winlite
