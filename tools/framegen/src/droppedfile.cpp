// droppedfile.cpp - the first dropped file, when it is one, handed to the page
#include "framegen/droppedfile.h"

#include <filesystem>

#include "mfclite/cwnd.h"
#include "winlite/dropfiles.h"

void AcceptDroppedFile(mfclite::CWnd& window, std::function<void(const std::string&)> take) {
  winlite::DragAcceptFiles(window.m_hWnd, true);
  window.OnMessage(winlite::WM_DROPFILES, [take = std::move(take)](winlite::WPARAM wParam, winlite::LPARAM) -> winlite::LRESULT {
    std::string path;
    std::error_code error;
    if (winlite::DragQueryFile(reinterpret_cast<winlite::HDROP>(wParam), 0, path) > 0 &&
        std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error))
      take(path);
    return 0;
  });
}
