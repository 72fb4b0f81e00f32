// descriptiondirectory.h - test helper: a temporary directory holding description files
#pragma once

#include <string>

// A fresh directory below the system's temporary directory, removed with everything in it
// when the object goes.
//   DescriptionDirectory dir;
//   dir.Write("vyrsys.txt", "SYSTEM S { COMPONENTS { A } }");
//   pool.ReadSystemConfiguration(dir.Prefix().c_str(), session, conditions);
class DescriptionDirectory {
public:
  DescriptionDirectory();
  ~DescriptionDirectory();
  DescriptionDirectory(const DescriptionDirectory&) = delete;
  DescriptionDirectory& operator=(const DescriptionDirectory&) = delete;

  void Write(const std::string& name, const std::string& text) const;
  // Writes both files at once.
  void Describe(const std::string& systems, const std::string& instruments) const;
  std::string Path(const std::string& name) const { return directory_ + "/" + name; }
  // The directory with a trailing separator, as a directory argument takes it.
  std::string Prefix() const { return directory_ + "/"; }

private:
  std::string directory_;
};
