// qzModuleVersion.h - the product version a program or library file carries in its version texts
#pragma once

#include <string>

// The ProductVersion read from the file at the path: "" when the file cannot be read; without
// version texts in it the reason is shown in a box captioned "Error" and the text is
// "Error getting version".
std::string GetModuleProductVersion(const std::string& modulePath);
