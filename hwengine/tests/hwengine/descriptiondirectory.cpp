// descriptiondirectory.cpp - creating, filling and removing a temporary description directory
#include "descriptiondirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// Each object gets a directory of its own: mkdtemp replaces the six X in the pattern in place and
// creates the directory, so the final path is known only after the call. Files are then written
// below that path, and the destructor removes the whole tree.
DescriptionDirectory::DescriptionDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vyrdesc-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
  directory_ = pattern;
}

// The overload with an error code reports a failed removal there instead of throwing out of the
// destructor.
DescriptionDirectory::~DescriptionDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

// Binary mode keeps line ends and control characters as given, and a file of the same name is
// replaced.
void DescriptionDirectory::Write(const std::string& name, const std::string& text) const {
  std::ofstream(Path(name), std::ios::binary) << text;
}

void DescriptionDirectory::Describe(const std::string& systems,
                                    const std::string& instruments) const {
  Write("vyrsys.txt", systems);
  Write("vyrits.txt", instruments);
}
