// paramdescs_test.cpp - parameters described beyond their plain type in the type information:
// pointers, user types resolved to their own attributes, and the members' browsing flags
#include <gtest/gtest.h>

#include <vector>

#include "com/olestdtypes.h"
#include "com/typeinfo.h"
#include "com/typetable.h"

namespace {

// Declares an interface of five property puts and reads their parameter descriptions back from its
// type information. One helper makes a put whose thunk merely answers E_NOTIMPL, and the other
// attaches a description to its parameter. The fixture builds the type information before each of
// its tests, which then pick members by index, one less than the member's id.
com::MemberDecl Put(DISPID id, VARTYPE plain) {
  const com::DispatchThunk unused = [](void*, VARIANT*, VARIANT*) -> HRESULT { return E_NOTIMPL; };
  return {id, u"Value", INVOKE_PROPERTYPUT, {u"value"}, {plain}, VT_EMPTY, unused};
}

// Replaces the whole list on its own copy, giving one description for the one parameter that Put
// declares.
com::MemberDecl Described(com::MemberDecl member, com::ParamDescDecl param) {
  member.paramDescs = {param};
  return member;
}

class ParamDescsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    com::MemberDecl hidden = Put(5, VT_I4);
    hidden.funcFlags = FUNCFLAG_FHIDDEN;
    // The third member names a user type directly, an alias of VT_I4. The fourth points to one, so
    // its own type is VT_PTR and the user type lies one level down.
    const com::InterfaceDecl declaration{
        {0x4C1E7B52, 0x2D90, 0x4A6F, {0x8E, 0x13, 0x5F, 0x20, 0xC7, 0x9A, 0x61, 0x0B}},
        u"IDescribed",
        {Put(1, VT_R8), Described(Put(2, VT_BOOL), {VT_PTR, VT_BOOL}),
         Described(Put(3, VT_I4), {VT_USERDEFINED, VT_EMPTY, {GUID_COLOR, TKIND_ALIAS, VT_I4}}),
         Described(Put(4, VT_DISPATCH), {VT_PTR, VT_USERDEFINED, {IID_IPictureDisp, TKIND_DISPATCH}}), hidden}};
    ASSERT_EQ(com::CreateTypeInfo(declaration, info.Receive()), S_OK);
  }
  const FUNCDESC& At(UINT index) {
    FUNCDESC* function = nullptr;
    EXPECT_EQ(info->GetFuncDesc(index, &function), S_OK);
    return *function;
  }
  // The attributes of the user type the description names.
  TYPEATTR UserType(const TYPEDESC& type) {
    // A type handle has meaning only for the type information that gave it out, so it is resolved
    // through info.
    com::ComPtr<ITypeInfo> user;
    EXPECT_EQ(info->GetRefTypeInfo(type.hreftype, user.Receive()), S_OK);
    TYPEATTR* attributes = nullptr;
    EXPECT_EQ(user->GetTypeAttr(&attributes), S_OK);
    // Copied first because the attributes must not be read after they are released.
    const TYPEATTR copy = *attributes;
    user->ReleaseTypeAttr(attributes);
    return copy;
  }

  com::ComPtr<ITypeInfo> info;
};

TEST_F(ParamDescsTest, PlainParametersKeepTheirTypeAndNoFlags) {
  const FUNCDESC& plain = At(0);
  EXPECT_EQ(plain.lprgelemdescParam[0].tdesc.vt, VT_R8);
  EXPECT_EQ(plain.lprgelemdescParam[0].tdesc.lptdesc, nullptr);
  EXPECT_EQ(plain.wFuncFlags, 0);
  EXPECT_EQ(At(4).wFuncFlags, FUNCFLAG_FHIDDEN);
}

TEST_F(ParamDescsTest, APointerPointsToItsTypesDescription) {
  const TYPEDESC& type = At(1).lprgelemdescParam[0].tdesc;
  ASSERT_EQ(type.vt, VT_PTR);
  ASSERT_NE(type.lptdesc, nullptr);
  EXPECT_EQ(type.lptdesc->vt, VT_BOOL);
}

TEST_F(ParamDescsTest, UserTypesResolveToTheirGuidKindAndAliasedType) {
  const TYPEDESC& colour = At(2).lprgelemdescParam[0].tdesc;
  ASSERT_EQ(colour.vt, VT_USERDEFINED);
  const TYPEATTR alias = UserType(colour);
  EXPECT_EQ(alias.guid, GUID_COLOR);
  EXPECT_EQ(alias.typekind, TKIND_ALIAS);
  EXPECT_EQ(alias.tdescAlias.vt, VT_I4);
  const TYPEDESC& picture = At(3).lprgelemdescParam[0].tdesc;
  ASSERT_EQ(picture.vt, VT_PTR);
  ASSERT_EQ(picture.lptdesc->vt, VT_USERDEFINED);
  const TYPEATTR dispatch = UserType(*picture.lptdesc);
  EXPECT_EQ(dispatch.guid, IID_IPictureDisp);
  EXPECT_EQ(dispatch.typekind, TKIND_DISPATCH);
  // The declaration gives just a guid and a kind for this type, so it lists no functions.
  EXPECT_EQ(dispatch.cFuncs, 0);
  com::ComPtr<ITypeInfo> none;
  // Neither 0 nor 9 was handed out as a handle, so 0 can never be mistaken for the first user
  // type.
  EXPECT_EQ(info->GetRefTypeInfo(0, none.Receive()), TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(info->GetRefTypeInfo(9, none.Receive()), TYPE_E_ELEMENTNOTFOUND);
}

TEST(ParamDescsDeclarationTest, OneDescriptionPerParameterOrNone) {
  // The member has one parameter, so two descriptions do not fit it; the whole declaration is
  // refused and info stays empty.
  com::MemberDecl member = Put(1, VT_I4);
  member.paramDescs = {{VT_PTR, VT_I4}, {VT_PTR, VT_I4}};
  com::ComPtr<ITypeInfo> info;
  EXPECT_EQ(com::CreateTypeInfo({{}, u"IBad", {member}}, info.Receive()), E_INVALIDARG);
  EXPECT_EQ(info.Get(), nullptr);
}

}  // namespace
