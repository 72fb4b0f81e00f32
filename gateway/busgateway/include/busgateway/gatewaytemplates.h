// gatewaytemplates.h - the gateway program's dialog templates
#pragma once

#include "winlite/dialog.h"

namespace gateway {

const winlite::DialogTemplate& MainTemplate();
const winlite::DialogTemplate& MonitorTemplate();
const winlite::DialogTemplate& SettingsTemplate();
const winlite::DialogTemplate& InfoTemplate();
const winlite::DialogTemplate& InterfacesTemplate();
const winlite::DialogTemplate& AboutTemplate();

}  // namespace gateway
