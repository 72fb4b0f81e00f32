// enumslot_test.cpp - a property of an enumerated type declared in a type table: it is described
// as a 32-bit number and travels through IDispatch::Invoke as one, both ways
#include <gtest/gtest.h>

#include <cstdint>

#include "com/object.h"
#include "com/typeinfo.h"
#include "com/typetable.h"

namespace {

// Checks that a property whose type is an enum over a 32-bit integer is described and passed as
// VT_I4. The object builds its type information from the declared table and forwards name lookup
// and Invoke to it, and the type information calls back into the two accessors. The test first
// reads the description of the put, then gets and sets the property through Invoke.
enum Shade : std::int32_t { Light = 0, Dark = 1, Darker = 2 };

struct IShaded : IDispatch {
  static constexpr IID Iid() {
    return {0x5E0C31A3, 0x7B41, 0x4C2E, {0x9A, 0x10, 0x3D, 0x52, 0x6B, 0x1F, 0x80, 0x48}};
  }
  virtual HRESULT get_Shade(Shade* shade) = 0;
  virtual HRESULT put_Shade(Shade shade) = 0;
};

const com::InterfaceDecl& ShadedDeclaration() {
  static const com::InterfaceDecl declaration{
      IShaded::Iid(),
      u"IShaded",
      {com::Declare<&IShaded::get_Shade>(7, u"Shade", INVOKE_PROPERTYGET),
       com::Declare<&IShaded::put_Shade>(7, u"Shade", INVOKE_PROPERTYPUT, {u"shade"})}};
  return declaration;
}

class CShaded : public com::Object<IShaded> {
 public:
  CShaded() { com::CreateTypeInfo(ShadedDeclaration(), info_.Receive()); }
  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 1, S_OK; }
  // Copying the pointer adds a reference and Detach hands that one to the caller, so info_ keeps
  // its own.
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    *info = com::ComPtr<ITypeInfo>(info_).Detach();
    return S_OK;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return info_->GetIDsOfNames(names, count, ids);
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                 UINT* argumentError) override {
    // The table was declared on IShaded's members, so the pointer passed on must be the address of
    // that interface.
    return info_->Invoke(static_cast<IShaded*>(this), member, flags, params, result, exception, argumentError);
  }
  HRESULT get_Shade(Shade* shade) override { return *shade = shade_, S_OK; }
  HRESULT put_Shade(Shade shade) override { return shade_ = shade, S_OK; }

  Shade shade_ = Dark;

 private:
  com::ComPtr<ITypeInfo> info_;
};

TEST(EnumSlot, AnEnumeratedPropertyIsA32BitNumberBothWays) {
  com::ComPtr<CShaded> shaded;
  shaded.Attach(new CShaded);
  FUNCDESC* put = nullptr;
  com::ComPtr<ITypeInfo> info;
  ASSERT_EQ(shaded->GetTypeInfo(0, 0, info.Receive()), S_OK);
  // Index 1 is the second table entry, the put; the id could not select it, as the get has id 7
  // too.
  ASSERT_EQ(info->GetFuncDesc(1, &put), S_OK);
  EXPECT_EQ(put->lprgelemdescParam[0].tdesc.vt, VT_I4);
  info->ReleaseFuncDesc(put);

  VARIANT value;
  VariantInit(&value);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(shaded->Invoke(7, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr), S_OK);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, Dark);

  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = Darker;
  // A property put passes the new value as an argument named DISPID_PROPERTYPUT, hence one
  // argument and one named id.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&argument, &named, 1, 1};
  ASSERT_EQ(shaded->Invoke(7, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(shaded->shade_, Darker);
}

}  // namespace
