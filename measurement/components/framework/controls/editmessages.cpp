// editmessages.cpp - the edits' registered window messages
#include "qzframework/controls/qzEditMessages.h"

#include "winlite/dialogkeys.h"

const QzEditMessages& QzEditMessageIds() {
  static const QzEditMessages ids{winlite::RegisterWindowMessage("EEM_EditPerformValidation"),
                                  winlite::RegisterWindowMessage("EEM_EditValueChange"),
                                  winlite::RegisterWindowMessage("EEM_EditValidationFail"),
                                  winlite::RegisterWindowMessage("EEM_EditValueChangeFailure"),
                                  winlite::RegisterWindowMessage("BLM_TimeEditChange")};
  return ids;
}
