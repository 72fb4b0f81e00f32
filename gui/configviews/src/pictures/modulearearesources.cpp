// modulearearesources.cpp - the shared resources of the resource module "ModuleArea"
#include "configviews/modulearearesources.h"

#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"

NDRes* ModuleAreaResource(const char* name) { return NDRLib::Find("ModuleArea", name); }
NDIcon* ModuleAreaIcon(const char* name) { return dynamic_cast<NDIcon*>(ModuleAreaResource(name)); }
NDMnu* ModuleAreaMenu(const char* name) { return dynamic_cast<NDMnu*>(ModuleAreaResource(name)); }
