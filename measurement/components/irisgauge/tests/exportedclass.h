// exportedclass.h - a control class registered as an export reads it: its full user type and its
// server library, a file in a test's folder that carries the version texts of a product version;
// a model's export delimiter and column switches, a data manager's export, the header every
// export starts with and an export's lines after it
//   RegisterExportedClass("{3371F789-...}", "Eye Opening Control", folder.File("server.so"));
//   ExportedClass exported{"{3371F789-...}", "Eye Opening Control"};
//   ... "Version:," + std::string(kExportedVersion)
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/variant.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "testfiles.h"

inline constexpr char kExportedVersion[] = "7.3";

inline void RegisterExportedClass(const std::string& classId, const std::string& userType, const std::string& library) {
  const std::string classKey = "Software\\Classes\\CLSID\\" + classId;
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, classKey, key);
  key.WriteText("", userType);
  registry::Key server;
  registry::Key::Create(registry::Hive::LocalMachine, classKey + "\\InprocServer32", server);
  server.WriteText("", library);
  std::ofstream(library, std::ios::binary) << "\x7F" "ELF" << std::string(1, '\0') << "@(#)ProductVersion "
                                           << kExportedVersion << std::string(1, '\0');
}

// A registry of the test's own with the class registered in it, its server library in a folder
// of the test's own.
struct ExportedClass {
  ExportedClass(const std::string& classId, const std::string& userType) {
    RegisterExportedClass(classId, userType, serverFolder.File("server.so"));
  }
  registry::ScopedRegistryRoot root;
  TempFolder serverFolder;
};

// The delimiter of the model's export settings.
template <class Model>
void SetExportDelimiter(Model& model, const char* delimiter) {
  BSTR text = com::BstrFromUtf8(delimiter);
  model.GetExportMgr().SetDelimiter(text);
  SysFreeString(text);
}

// The data type and the error columns of the model's export settings.
template <class Model>
void SetExportColumns(Model& model, std::int32_t type, bool all, bool zeros, bool ones) {
  auto& settings = model.GetExportMgr();
  settings.SetDataType(type);
  settings.SetUseAll1s0s(all ? VARIANT_TRUE : VARIANT_FALSE);
  settings.SetUse0s(zeros ? VARIANT_TRUE : VARIANT_FALSE);
  settings.SetUse1s(ones ? VARIANT_TRUE : VARIANT_FALSE);
}

// The lines after the empty line that ends an export's header.
inline std::vector<std::string> ExportBody(const std::vector<std::string>& lines) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].empty()) return std::vector<std::string>(lines.begin() + std::ptrdiff_t(k) + 1, lines.end());
  return {};
}

// The bytes of the data manager's export, or of its sample (the header and the column titles).
template <class DataMgr>
std::vector<std::uint8_t> ExportedBytes(DataMgr& data, bool sample = false) {
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  EXPECT_EQ(sample ? data.ExportSample(archive) : data.Export(archive), S_OK);
  return file.Bytes();
}

// A data manager that no model owns has no settings to export with: every export is refused and
// nothing is written.
template <class DataMgr>
void ExpectNoExportWithoutAModel() {
  DataMgr alone;
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  EXPECT_EQ(alone.ExportHeader(archive), E_FAIL);
  EXPECT_EQ(alone.Export(archive), E_FAIL);
  EXPECT_EQ(alone.ExportSample(archive), E_FAIL);
  EXPECT_TRUE(file.Bytes().empty());
}

// An export's first lines: the date, the version of the registered class and its type, each after
// its label and the delimiter, then the component's own header lines as given.
inline void ExpectExportHeader(const std::vector<std::string>& lines, const std::string& delimiter,
                               const std::string& type, const std::vector<std::string>& own) {
  ASSERT_GE(lines.size(), 3 + own.size());
  EXPECT_EQ(lines[0].rfind("Date:" + delimiter, 0), 0u);
  EXPECT_EQ(lines[1], "Version:" + delimiter + kExportedVersion);
  EXPECT_EQ(lines[2], "Type:" + delimiter + type);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + std::ptrdiff_t(3 + own.size())), own);
}
