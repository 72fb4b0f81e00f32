// filepicking.h - the file picker run by the setting commands and their dialogs
#pragma once

#include "segments/filepickdata.h"

// Fills record with the folder, mode, filter (none for null) and selection, and runs the picker
// under the wait cursor; true after OK.
bool PickFiles(FilePickData& record, const Dstring& folder, FilePickMode mode, const char* filter,
               FP_SELECT_MODE selection = FP_SELECT_SINGLE);
