// choosefile.h - the file dialog of the generation page: payload files and generator segment files
#pragma once
#include <string>

#include "winlite/types.h"

// The kinds of file the dialog asks for.
constexpr int kPayloadFileKind = 0;     // an open dialog for *.bin and *.dat
constexpr int kSegmentFileKind = 2;     // a save dialog for *.seg

// Asks for a file of the kind in the current directory (open or save dialog), asking before
// overwriting. On OK path is the chosen path (a segment file without extension gets ".seg") and
// title its name without the extension; false with path left empty on cancel.
bool ChooseFile(int kind, std::string& path, std::string& title, bool open, winlite::HWND owner);
