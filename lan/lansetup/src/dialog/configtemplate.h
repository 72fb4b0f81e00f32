// configtemplate.h - the template of the dialog "Internal Instrument Configuration"
#pragma once

#include "winlite/dialog.h"

namespace lansetup {

const winlite::DialogTemplate& ConfigTemplate();

}  // namespace lansetup
