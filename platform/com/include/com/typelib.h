// typelib.h - type libraries: interface tables gathered under a library id, registered under
// "TypeLib\{LIBID}\<major>.<minor>" and found again by LoadRegTypeLib
#pragma once

#include <string>
#include <vector>

#include "com/typeinfo.h"

constexpr HRESULT TYPE_E_LIBNOTREGISTERED = MakeHresult(0x8002801D);
constexpr HRESULT TYPE_E_CANTLOADLIBRARY = MakeHresult(0x80029C4A);

struct ITypeLib : IUnknown {
  static constexpr IID Iid() {
    return {0x00020402, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  // The interfaces, then the classes.
  virtual UINT GetTypeInfoCount() = 0;
  virtual HRESULT GetTypeInfo(UINT index, ITypeInfo** info) = 0;
  // TYPE_E_ELEMENTNOTFOUND when no interface or class of the library has the id.
  virtual HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) = 0;
  // Index -1 is the library: its name, help string, help context and help file; an interface's
  // or class's index gives its name with the library's help file. Any out-pointer may be null.
  // TYPE_E_ELEMENTNOTFOUND for any other index.
  virtual HRESULT GetDocumentation(INT index, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) = 0;
};

// The registered library with that id and version; TYPE_E_LIBNOTREGISTERED when the registry
// does not name it, TYPE_E_CANTLOADLIBRARY when the library it names does not declare it.
HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, ITypeLib** library);

namespace com {

struct InterfaceDecl;
struct CoClassDecl;

struct TypeLibDecl {
  GUID libid;
  WORD major;
  WORD minor;
  std::string name;
  std::vector<const InterfaceDecl*> interfaces;
  std::u16string helpString = {};
  std::u16string helpFile = {};
  DWORD helpContext = 0;
  // The classes, counted after the interfaces.
  std::vector<const CoClassDecl*> coclasses = {};
};

// Makes the declaration known to the process while it lives: a library holding type tables
// defines one at namespace scope, so loading the library declares them.
class TypeLibDeclaration {
 public:
  explicit TypeLibDeclaration(const TypeLibDecl& declaration);
  ~TypeLibDeclaration();
  TypeLibDeclaration(const TypeLibDeclaration&) = delete;
  TypeLibDeclaration& operator=(const TypeLibDeclaration&) = delete;

 private:
  const TypeLibDecl& declaration_;
};

// "TypeLib\{LIBID}\<major>.<minor>" named after the library, "0\linux" holding the path of the
// library file that declares it, and "Interface\{IID}\TypeLib" for each interface.
// REGDB_E_WRITEREGDB when the registry refuses.
HRESULT RegisterTypeLib(const TypeLibDecl& declaration, const std::string& libraryPath);
HRESULT UnRegisterTypeLib(const TypeLibDecl& declaration);

}  // namespace com
