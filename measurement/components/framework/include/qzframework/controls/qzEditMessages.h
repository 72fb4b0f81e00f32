// qzEditMessages.h - the registered window messages through which the engineering and time edits
// talk to their dialog, registered once per process by name
#pragma once

#include "winlite/types.h"

struct QzEditMessages {
  winlite::UINT performValidation;   // "EEM_EditPerformValidation": 0 answers "skip the check"
  winlite::UINT valueChange;         // "EEM_EditValueChange": 0 answers "refused"
  winlite::UINT validationFail;      // "EEM_EditValidationFail" (posted; wParam the error)
  winlite::UINT valueChangeFailure;  // "EEM_EditValueChangeFailure" (posted)
  winlite::UINT timeEditChange;      // "BLM_TimeEditChange"
};

const QzEditMessages& QzEditMessageIds();
