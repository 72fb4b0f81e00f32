// objectnames.h - which names may name settings, segments, folders and systems
#pragma once

class Dstring;

// Names are stored as given (case matters) and must be 1 to kMaxNameLength
// bytes without a NUL byte; a folder may also be empty (the global folder).
inline constexpr unsigned long kMaxNameLength = 255;

bool IsObjectName(const Dstring& name);
bool IsFolderName(const Dstring& folder);
