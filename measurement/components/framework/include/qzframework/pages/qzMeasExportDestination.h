// qzMeasExportDestination.h - what the export dialog checks of a file before it takes it, the
// folder a file named without one goes to, and the choice of a text file
#pragma once

#include <functional>
#include <string>

#include "com/variant.h"
#include "winlite/types.h"

// The control's free-space check: the root path, the bytes needed and free, whether that is enough.
using QzDiskSpaceCheck = std::function<HRESULT(BSTR root, double* required, double* available, VARIANT_BOOL* enough)>;

// A name without a folder goes into the folder of the component's help file path (the component
// module's own folder unless the help path was set elsewhere); any other path stays as it is.
std::string QzExportFileInDefaultFolder(const std::string& fileName, const std::string& helpFilePath);

// The file option's OK: the file must open for writing (else its error text in a warning box over
// owner) and the free-space check of the file's folder must report room or be unable to tell
// (E_NOTIMPL). An existing file keeps its bytes and a file made for the check alone is removed
// again, so that nothing is lost when no export follows.
bool QzExportFileAccepted(const std::string& path, const QzDiskSpaceCheck& check, winlite::HWND owner);

// The save dialog of a text file over owner, starting at path (a prompt before an existing file):
// true with the chosen path, ".txt" added when it has no extension; false on cancel, path unchanged.
bool QzChooseTextFile(winlite::HWND owner, std::string& path);
