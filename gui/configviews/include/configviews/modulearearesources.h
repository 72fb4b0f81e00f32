// modulearearesources.h - the shared icons and menus of the resource module "ModuleArea", which
// live as long as the GUI's resource library is loaded
#pragma once

class NDIcon;
class NDMnu;
class NDRes;

// The shared resource name of module "ModuleArea"; null when the module lacks it.
NDRes* ModuleAreaResource(const char* name);
// The same when it is an icon or a menu; null otherwise.
NDIcon* ModuleAreaIcon(const char* name);
NDMnu* ModuleAreaMenu(const char* name);
