// messagefiletestfile.cpp - writes message files for the tests in a temporary directory
#include "messagefiletestfile.h"

#include "catalogue.h"
#include "messagefilewriter.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

// Creates a uniquely named temporary directory, writes message files into it and deletes it with
// its contents at the end. Catalogue text is parsed into entries, entries are turned into bytes,
// and WriteBytes puts them on disk, so the writers share one way to the file.
MessageFileDir::MessageFileDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vyrkess-msg-XXXXXX").string();
  // mkdtemp fills in the X's in place. If it fails, dir_ stays empty and the destructor removes
  // nothing.
  if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
}

MessageFileDir::~MessageFileDir() {
  // With an error code remove_all reports failures without throwing, which a destructor must not
  // do.
  std::error_code error;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, error);
}

std::string MessageFileDir::WriteBytes(const std::string& name, const std::string& bytes) const {
  std::ofstream(dir_ / name, std::ios::binary) << bytes;
  return (dir_ / name).string();
}

std::string MessageFileDir::WriteCatalogue(const std::string& name, const std::string& lines) const {
  Catalogue catalogue;
  // The block line in front declares the id range the caller's lines must use.
  catalogue.AddFile(name, "@block 1000 1999\n" + lines);
  EXPECT_TRUE(catalogue.Problems().empty()) << FormatProblem(catalogue.Problems()[0]);
  return WriteRecords(name, catalogue.Entries());
}

std::string MessageFileDir::WriteRecords(const std::string& name,
                                         const std::vector<CatalogueEntry>& records) const {
  return WriteBytes(name, WriteMessageFile(records));
}
