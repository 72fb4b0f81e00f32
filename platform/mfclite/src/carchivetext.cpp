// carchivetext.cpp - plain text written through an archive
#include "mfclite/carchive.h"

namespace mfclite {

void CArchive::WriteString(const std::string& text) { Put(text.data(), text.size()); }

}  // namespace mfclite
