// classesroot.cpp - reading and writing class registrations in the project's registry
#include "classesroot.h"

#include <cstring>

#include "com/bstr.h"
#include "com/memory.h"
#include "registry/registry.h"

namespace com::detail {
namespace {

std::string FullPath(std::string_view path) {
  std::string full = "Software\\Classes";
  if (!path.empty()) {
    full += '\\';
    full += path;
  }
  return full;
}

}  // namespace

bool ReadClassesText(std::string_view path, std::string_view name, std::string& text) {
  registry::Key key;
  return registry::Key::Open(registry::Hive::LocalMachine, FullPath(path), key) ==
             registry::Status::Ok &&
         key.ReadText(name, text) == registry::Status::Ok;
}

bool WriteClassesText(std::string_view path, std::string_view name, std::string_view text) {
  registry::Key key;
  return registry::Key::Create(registry::Hive::LocalMachine, FullPath(path), key) ==
             registry::Status::Ok &&
         key.WriteText(name, text) == registry::Status::Ok;
}

bool CreateClassesKey(std::string_view path) {
  registry::Key key;
  return registry::Key::Create(registry::Hive::LocalMachine, FullPath(path), key) ==
         registry::Status::Ok;
}

bool DeleteClassesKey(std::string_view path) {
  registry::Status status = registry::Key::Delete(registry::Hive::LocalMachine, FullPath(path));
  return status == registry::Status::Ok || status == registry::Status::NotFound;
}

bool ClassesKeyExists(std::string_view path) {
  registry::Key key;
  return registry::Key::Open(registry::Hive::LocalMachine, FullPath(path), key) ==
         registry::Status::Ok;
}

bool ListClassesSubkeys(std::string_view path, std::vector<std::string>& names) {
  registry::Key key;
  return registry::Key::Open(registry::Hive::LocalMachine, FullPath(path), key) ==
             registry::Status::Ok &&
         key.ListSubkeys(names) == registry::Status::Ok;
}

std::vector<std::string> ListClassesValues(std::string_view path) {
  std::vector<std::string> names;
  registry::Key key;
  std::vector<registry::ValueInfo> values;
  if (registry::Key::Open(registry::Hive::LocalMachine, FullPath(path), key) ==
          registry::Status::Ok &&
      key.ListValues(values) == registry::Status::Ok)
    for (const registry::ValueInfo& value : values) names.push_back(value.name);
  return names;
}

std::string ClassKey(const CLSID& clsid) { return "CLSID\\" + GuidToString(clsid); }

HRESULT AllocateOleText(const std::string& text, LPOLESTR* out) {
  if (!out) return E_POINTER;
  std::u16string wide = Utf16FromUtf8(text);
  *out = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
  if (!*out) return E_OUTOFMEMORY;
  std::memcpy(*out, wide.c_str(), (wide.size() + 1) * sizeof(OLECHAR));
  return S_OK;
}

}  // namespace com::detail
