// droppedfile.h - a page that takes the first file dropped on it
#pragma once
#include <functional>
#include <string>

namespace mfclite {
class CWnd;
}

// Accepts dropped files on the window; take gets the first one when it is a file that exists
// (not a directory).
void AcceptDroppedFile(mfclite::CWnd& window, std::function<void(const std::string&)> take);
