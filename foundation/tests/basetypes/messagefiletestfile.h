// messagefiletestfile.h - writes message files for the tests in a temporary directory
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CatalogueEntry;

// A temporary directory that holds message files; removed with the object.
class MessageFileDir {
public:
  MessageFileDir();
  ~MessageFileDir();
  MessageFileDir(const MessageFileDir&) = delete;
  MessageFileDir& operator=(const MessageFileDir&) = delete;

  // Writes the bytes as the file name; its path.
  std::string WriteBytes(const std::string& name, const std::string& bytes) const;
  // Writes the catalogue lines ("TOKEN ARGS ID LEVEL template", ids 1000 to
  // 1999) through the catalogue compiler's writer; its path.
  std::string WriteCatalogue(const std::string& name, const std::string& lines) const;
  // Writes the records as they are, also ones the catalogue would refuse.
  std::string WriteRecords(const std::string& name, const std::vector<CatalogueEntry>& records) const;

private:
  std::filesystem::path dir_;
};
