// qzSplashWnd.h - the start-up picture in the middle of the screen while the program starts
#pragma once

#include <string>
#include <vector>

#include "mfclite/cwnd.h"
#include "winlite/dib.h"

namespace display {
class Font;
}

// A borderless popup showing an 8-bit picture of the program's resources with its palette,
// centred on the screen, 4 pixels larger than the picture each way. It keeps status lines for
// the start-up code but draws only the picture; start-up destroys it.
//
//   CSplashWnd splash;
//   if (splash.Create(module, 135, nullptr)) { splash.Show(true); splash.AddText("Initializing..."); }
class CSplashWnd : public mfclite::CWnd {
 public:
  static constexpr int kBorder = 4;

  CSplashWnd() = default;
  ~CSplashWnd() override;

  // False for a null module, a missing picture or one without a palette (more than 8 bits per
  // pixel), or a window that cannot be made; no window is left then.
  bool Create(HINSTANCE module, int bitmapId, winlite::HWND parent);
  // Shows or hides the window and paints it at once.
  void Show(bool show);
  // Hides and destroys the window when it exists.
  void Hide();
  // An empty text adds nothing and gives 0; otherwise the new line's index.
  int AddText(const std::string& text);
  const std::vector<std::string>& Lines() const { return lines_; }
  const display::Font* Font() const { return font_; }

  winlite::HBITMAP m_bitmap = nullptr;
  winlite::HPALETTE m_palette = nullptr;

 private:
  std::vector<std::string> lines_;
  std::vector<unsigned> values_;
  const display::Font* font_ = nullptr;
};

// The picture as a bitmap and its colour table as a palette; no palette for a picture of more
// than 8 bits per pixel. False when the picture cannot be loaded.
bool LoadBitmapWithPalette(HINSTANCE module, int bitmapId, winlite::HBITMAP& bitmap,
                           winlite::HPALETTE& palette);
