// qzEngEditTexts.h - what a dialog shows of its engineering edits: a value as the edit's mode
// and unit print it, and the warning box that explains an entry the edit refused
#pragma once

#include <string>

#include "winlite/types.h"

class CqzEngEdit;
struct SEngEditChange;

// True when the edit's unit text is unit, whatever the case of its letters.
bool QzEngEditUnitIs(const CqzEngEdit& edit, const char* unit);
// The value as the edit's mode shows it ("125 us", "2.5 V", "1500 UI"); false, and text left
// alone, for a mode outside 0 to 3.
bool QzFormatEngEditValue(const CqzEngEdit& edit, double value, std::string& text);
// The "Engineering Edit Error" box over owner for the edit's failure code, then the focus back
// in the edit with its whole text selected; false (and nothing shown) for an unknown code.
bool QzReportEngEditFailure(winlite::HWND owner, int error, const SEngEditChange& change);
