// questions.h - the kit question the main window asks before a command: Yes, No and, where the
// user may drop the command, Cancel
#pragma once

#include <string>

// The answer: Yes 2, No 1, Cancel 3 (also the escape key's when offered, else No).
int AskYesNo(const std::string& text, bool withCancel);
