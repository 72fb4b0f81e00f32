// pluginstart.h - the utility's services and callbacks as the plug-in keeps them
#pragma once

#include "lansetup/lansetup.h"

namespace lansetup {

// Starts the plug-in on first use (see lansetup.h); the utility's services.
const IoknitServices& Services();
// The callbacks the utility registered; null words when none.
const LansetupCallbacks& Callbacks();
void SetCallbacks(const LansetupCallbacks* callbacks);

}  // namespace lansetup
