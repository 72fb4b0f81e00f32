// filebacking.h - a compound file on disk, written at commit through a temporary file
#pragma once

#include <memory>
#include <string>

#include "document.h"

namespace cfb {

// Opens the backing of an existing file (a UTF-8 path), entering its share mode.
HRESULT OpenFileBacking(const std::string& path, DWORD mode, std::unique_ptr<Backing>& backing);
// Writes an empty compound file where none is.
HRESULT CreateEmptyFile(const std::string& path);

}  // namespace cfb
