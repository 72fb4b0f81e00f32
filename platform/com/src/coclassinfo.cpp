// coclassinfo.cpp - type information of a class: the interfaces it implements and their flags
#include "com/object.h"
#include "com/typeinfo.h"
#include "com/typetable.h"

namespace {

// A reference names an interface by its index.
class CCoClassTypeInfo : public com::Object<ITypeInfo> {
 public:
  explicit CCoClassTypeInfo(const com::CoClassDecl& declaration)
      : declaration_(declaration),
        attributes_{declaration.clsid, 0, TKIND_COCLASS, static_cast<WORD>(declaration.interfaces.size()),
                    declaration.flags} {}

  HRESULT GetTypeAttr(TYPEATTR** attributes) override {
    if (!attributes) return E_POINTER;
    *attributes = &attributes_;
    return S_OK;
  }
  void ReleaseTypeAttr(TYPEATTR*) override {}
  // A class has no members of its own.
  HRESULT GetFuncDesc(UINT, FUNCDESC**) override { return TYPE_E_WRONGTYPEKIND; }
  void ReleaseFuncDesc(FUNCDESC*) override {}
  HRESULT GetNames(DISPID, BSTR*, UINT, UINT*) override { return TYPE_E_WRONGTYPEKIND; }
  HRESULT GetIDsOfNames(LPOLESTR*, UINT, DISPID*) override { return TYPE_E_WRONGTYPEKIND; }
  HRESULT Invoke(void*, DISPID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return TYPE_E_WRONGTYPEKIND;
  }

  HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* reference) override {
    if (!reference) return E_POINTER;
    if (index >= declaration_.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
    *reference = index;
    return S_OK;
  }
  HRESULT GetImplTypeFlags(UINT index, INT* flags) override {
    if (!flags) return E_POINTER;
    if (index >= declaration_.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
    *flags = declaration_.interfaces[index].flags;
    return S_OK;
  }
  HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (reference >= declaration_.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
    return com::CreateTypeInfo(*declaration_.interfaces[reference].declaration, info);
  }

 private:
  com::CoClassDecl declaration_;
  TYPEATTR attributes_;
};

}  // namespace

HRESULT com::CreateCoClassTypeInfo(const CoClassDecl& declaration, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  for (const ImplTypeDecl& implemented : declaration.interfaces)
    if (!implemented.declaration) return E_INVALIDARG;
  *info = new CCoClassTypeInfo(declaration);
  return S_OK;
}
