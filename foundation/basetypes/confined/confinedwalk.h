// confinedwalk.h - opening a relative name beneath a folder descriptor without following links
#pragma once

#include <string>
#include <vector>

#include "basetypes/confinedfile.h"

// The parts of an allowed client name ("." and empty parts left out); false for a name never
// allowed: empty, absolute, with a ".." part or a NUL.
bool ConfinedParts(const std::string& name, std::vector<std::string>& parts);

// A descriptor closed when it goes.
class OwnedDescriptor {
public:
  explicit OwnedDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  OwnedDescriptor(OwnedDescriptor&& other) noexcept : descriptor_(other.Release()) {}
  OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept;
  ~OwnedDescriptor();
  int Get() const { return descriptor_; }
  int Release();

private:
  int descriptor_;
};

// Opens the parts beneath folder with flags (O_CLOEXEC added): openat2 kept
// beneath and refusing every link where the kernel has it, else WalkBeneath. No parts open
// folder itself. -1 with errno on failure; refused tells that a link stood in the way.
OwnedDescriptor OpenBeneath(int folder, const std::vector<std::string>& parts, int flags, bool& refused);

// The same, one part at a time: each folder part opened with O_DIRECTORY | O_NOFOLLOW from the
// descriptor of the one before it.
OwnedDescriptor WalkBeneath(int folder, const std::vector<std::string>& parts, int flags, bool& refused);

// Opens the parts beneath the directory named by the installation as OpenBeneath does.
Confined OpenParts(const std::string& directory, const std::vector<std::string>& parts, int flags,
                   OwnedDescriptor& entry);

// The folder that holds the last part of name, opened beneath directory, and that last part.
Confined OpenHolder(const std::string& directory, const std::string& name, OwnedDescriptor& holder,
                    std::string& last);
