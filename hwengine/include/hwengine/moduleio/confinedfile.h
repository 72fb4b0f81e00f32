// confinedfile.h - the refusal of client file names that leave their directory
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;

// The refusal of a client's file name that its directory may not hold (an absolute name, a
// ".." part, a link on its way or at its end): FW_FILE_OUTSIDE_DIRECTORY (name, directory), 2.
ExState RefuseOutsideDirectory(const Dstring& directory, const Dstring& name, ConditionList& conditions);

// A name kept for a later use, checked now as that use will check it again: refused as above
// when it is never allowed or a link stands on its way, else 0.
ExState CheckConfinedName(const Dstring& directory, const Dstring& name, ConditionList& conditions);
