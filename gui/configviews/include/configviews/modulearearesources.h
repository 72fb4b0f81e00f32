// modulearearesources.h - the icons of the resource module "ModuleArea", loaded once and shared
// by every picture for the life of the program
#pragma once

class NDIcon;

// The icon resource name of module "ModuleArea"; null when the module lacks it.
NDIcon* ModuleAreaIcon(const char* name);
