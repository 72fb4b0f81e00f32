// usertypeinfo.cpp - a user type's attributes (its GUID, kind and aliased type) as ITypeInfo
#include "usertypeinfo.h"

#include "com/object.h"

namespace {

// Presents one UserTypeDecl through ITypeInfo: its GUID, kind and aliased type are copied once
// into a TYPEATTR at construction, and GetTypeAttr lends out a pointer to that copy.
// ReleaseTypeAttr therefore has nothing to free, and the pointer is valid only while the object
// lives. The type has no members or base types to list, so the lookup methods answer with fixed
// not-found codes.
class CUserTypeInfo : public com::Object<ITypeInfo> {
 public:
  explicit CUserTypeInfo(const com::UserTypeDecl& declaration)
      : attributes_{declaration.guid, 0, declaration.kind, 0, 0, {declaration.aliased}} {}

  HRESULT GetTypeAttr(TYPEATTR** attributes) override {
    if (!attributes) return E_POINTER;
    *attributes = &attributes_;
    return S_OK;
  }
  void ReleaseTypeAttr(TYPEATTR*) override {}
  HRESULT GetFuncDesc(UINT, FUNCDESC**) override { return DISP_E_BADINDEX; }
  void ReleaseFuncDesc(FUNCDESC*) override {}
  HRESULT GetNames(DISPID, BSTR*, UINT, UINT* count) override {
    // Callers that pass a count get zero names, even though the call fails.
    if (count) *count = 0;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT GetIDsOfNames(LPOLESTR*, UINT, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(void*, DISPID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT GetRefTypeOfImplType(UINT, HREFTYPE*) override { return TYPE_E_ELEMENTNOTFOUND; }
  HRESULT GetImplTypeFlags(UINT, INT*) override { return TYPE_E_ELEMENTNOTFOUND; }
  HRESULT GetRefTypeInfo(HREFTYPE, ITypeInfo**) override { return TYPE_E_ELEMENTNOTFOUND; }

 private:
  TYPEATTR attributes_;
};

}  // namespace

ITypeInfo* com::CreateUserTypeInfo(const UserTypeDecl& declaration) { return new CUserTypeInfo(declaration); }
