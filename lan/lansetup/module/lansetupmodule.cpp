// lansetupmodule.cpp - the plug-in library the configuration utility loads: the core library is
// linked in whole, so that every entry point of lansetup.h is exported by name
#include "lansetup/lansetup.h"
