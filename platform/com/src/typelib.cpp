// typelib.cpp - the process's declared type libraries, their registration and loading
#include <dlfcn.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "classesroot.h"
#include "com/object.h"
#include "com/typelib.h"
#include "com/typetable.h"

namespace {

// Keeps a process-wide list of declared type libraries, registers them and opens them by id and
// version. A TypeLibDeclaration adds its library to the list while it lives, and
// FindDeclaredTypeLib searches it; the lock guards the list for both. LoadRegTypeLib reads the
// registered path, loads the library at that path if its declaration is not yet in the list, and
// wraps the declaration in a CTypeLib.
struct DeclaredTypeLibs {
  std::mutex lock;
  std::vector<const com::TypeLibDecl*> libraries;
};

DeclaredTypeLibs& DeclaredTypeLibraries() {
  // Built on first use, so a declaration constructed during static initialisation finds the list
  // ready, whatever the order of the source files.
  static DeclaredTypeLibs declared;
  return declared;
}

const com::TypeLibDecl* FindDeclaredTypeLib(REFGUID libid, WORD major, WORD minor) {
  DeclaredTypeLibs& declared = DeclaredTypeLibraries();
  // The lock covers the search alone. The pointer returned is used after it is released, so the
  // declaration has to stay alive by other means.
  std::lock_guard guard(declared.lock);
  for (const com::TypeLibDecl* library : declared.libraries)
    if (library->libid == libid && library->major == major && library->minor == minor) return library;
  return nullptr;
}

std::string TypeLibVersionKey(REFGUID libid, WORD major, WORD minor) {
  // Version 2, 10 ends in "2.10": both numbers are decimal, and registering, deleting and loading
  // share this one spelling.
  return "TypeLib\\" + com::GuidToString(libid) + "\\" + std::to_string(major) + "." + std::to_string(minor);
}

// Refers to the declaration without copying it, so the library that holds the tables must stay
// loaded as long as this object exists.
class CTypeLib : public com::Object<ITypeLib> {
 public:
  explicit CTypeLib(const com::TypeLibDecl& declaration) : declaration_(declaration) {}

  UINT GetTypeInfoCount() override {
    return static_cast<UINT>(declaration_.interfaces.size() + declaration_.coclasses.size());
  }
  HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    const std::size_t interfaces = declaration_.interfaces.size();
    if (index < interfaces) return com::CreateTypeInfo(*declaration_.interfaces[index], info);
    // Interfaces come first in the numbering, then coclasses: with three interfaces, index 4 is
    // coclass 1. The subtraction cannot wrap, as smaller indices have already returned.
    if (index - interfaces < declaration_.coclasses.size())
      return com::CreateCoClassTypeInfo(*declaration_.coclasses[index - interfaces], info);
    return TYPE_E_ELEMENTNOTFOUND;
  }
  HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    for (const com::InterfaceDecl* entry : declaration_.interfaces)
      if (entry->iid == guid) return com::CreateTypeInfo(*entry, info);
    for (const com::CoClassDecl* entry : declaration_.coclasses)
      if (entry->clsid == guid) return com::CreateCoClassTypeInfo(*entry, info);
    return TYPE_E_ELEMENTNOTFOUND;
  }
  HRESULT GetDocumentation(INT index, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) override {
    const bool library = index == -1;
    if (!library && (index < 0 || static_cast<UINT>(index) >= GetTypeInfoCount())) return TYPE_E_ELEMENTNOTFOUND;
    // For the library itself, index -1, entry is a huge number, but library is tested before it is
    // used.
    const std::size_t entry = static_cast<std::size_t>(index), interfaces = declaration_.interfaces.size();
    const std::u16string named = library                ? com::Utf16FromUtf8(declaration_.name)
                                 : entry < interfaces ? declaration_.interfaces[entry]->name
                                                      : declaration_.coclasses[entry - interfaces]->name;
    if (name) *name = SysAllocString(named.c_str());
    if (docString) *docString = SysAllocString(library ? declaration_.helpString.c_str() : u"");
    if (helpContext) *helpContext = library ? declaration_.helpContext : 0;
    if (helpFile) *helpFile = SysAllocString(declaration_.helpFile.c_str());
    return S_OK;
  }

 private:
  const com::TypeLibDecl& declaration_;
};

}  // namespace

com::TypeLibDeclaration::TypeLibDeclaration(const TypeLibDecl& declaration) : declaration_(declaration) {
  DeclaredTypeLibs& declared = DeclaredTypeLibraries();
  std::lock_guard guard(declared.lock);
  // The address is what the list keeps, and the destructor finds its entry again by the same
  // address.
  declared.libraries.push_back(&declaration_);
}

com::TypeLibDeclaration::~TypeLibDeclaration() {
  DeclaredTypeLibs& declared = DeclaredTypeLibraries();
  std::lock_guard guard(declared.lock);
  std::erase(declared.libraries, &declaration_);
}

HRESULT com::RegisterTypeLib(const TypeLibDecl& declaration, const std::string& libraryPath) {
  std::string key = TypeLibVersionKey(declaration.libid, declaration.major, declaration.minor);
  bool written = detail::WriteClassesText(key, "", declaration.name) &&
                 detail::WriteClassesText(key + "\\0\\linux", "", libraryPath);
  for (const InterfaceDecl* entry : declaration.interfaces) {
    std::string interfaceKey = "Interface\\" + GuidToString(entry->iid);
    // Once a write has failed, written keeps the later ones from being tried.
    written = written && detail::WriteClassesText(interfaceKey, "", Utf8FromUtf16(entry->name)) &&
              detail::WriteClassesText(interfaceKey + "\\TypeLib", "", GuidToString(declaration.libid));
  }
  return written ? S_OK : REGDB_E_WRITEREGDB;
}

HRESULT com::UnRegisterTypeLib(const TypeLibDecl& declaration) {
  bool removed = detail::DeleteClassesKey(TypeLibVersionKey(declaration.libid, declaration.major, declaration.minor));
  for (const InterfaceDecl* entry : declaration.interfaces)
    removed = detail::DeleteClassesKey("Interface\\" + GuidToString(entry->iid)) && removed;
  return removed ? S_OK : REGDB_E_WRITEREGDB;
}

HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, LCID, ITypeLib** library) {
  if (!library) return E_POINTER;
  *library = nullptr;
  std::string path;
  // The registered path is required even when the library is already declared in this process.
  if (!com::detail::ReadClassesText(TypeLibVersionKey(libid, major, minor) + "\\0\\linux", "", path) || path.empty())
    return TYPE_E_LIBNOTREGISTERED;
  // The lock is free again before dlopen runs, because the static constructors of the loaded
  // library take it to add their declarations.
  const com::TypeLibDecl* declaration = FindDeclaredTypeLib(libid, major, minor);
  if (!declaration) {
    // Loading the library declares its type libraries; it stays loaded, as the tables must.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return TYPE_E_CANTLOADLIBRARY;
    // The second search tells whether the loaded file really declares this id and version; if not,
    // its handle is closed again.
    declaration = FindDeclaredTypeLib(libid, major, minor);
    if (!declaration) {
      dlclose(handle);
      return TYPE_E_CANTLOADLIBRARY;
    }
  }
  *library = new CTypeLib(*declaration);
  return S_OK;
}
