// descriptorsource.h - writes the C++ definitions of the expanded descriptor tables
#pragma once

#include <string>

class DescriptorFile;

// The source file defining every table, the two registries, the front-end table list, the
// module-type bits, the front-end groupings and the group-type bits that
// hwengine/descriptions/descriptortables.h declares. The file must be free of problems.
std::string DescriptorSource(const DescriptorFile& file);
