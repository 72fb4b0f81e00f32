// typeinfo.cpp - type information over a declared interface table, and Invoke through its thunks
#include <algorithm>
#include <cctype>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "com/errorinfo.h"
#include "com/object.h"
#include "com/typeinfo.h"
#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "usertypeinfo.h"

namespace {

// Presents a declared interface table as ITypeInfo and makes calls through it. CreateTypeInfo
// checks the declaration; CTableTypeInfo then copies it and builds its descriptions in the
// constructor, so the pointers handed out later lead into the object itself. A late-bound call
// goes from a name through GetIDsOfNames to an id; Invoke finds the member for that id and the
// flags, converts the arguments, calls the member's thunk and turns a failure into an exception
// record.
bool SameName(std::u16string_view left, const OLECHAR* right) {
  std::u16string_view other = right ? std::u16string_view(right) : std::u16string_view();
  // Case is ignored below 0x80, where std::tolower gets a value it accepts; other characters have
  // to match exactly.
  auto lower = [](char16_t c) { return c < 0x80 ? static_cast<char16_t>(std::tolower(c)) : c; };
  return left.size() == other.size() &&
         std::equal(left.begin(), left.end(), other.begin(), [&](char16_t a, char16_t b) { return lower(a) == lower(b); });
}

// A failed call's result and the thread's error information, as the caller's exception record.
void FillException(HRESULT failure, EXCEPINFO* exception) {
  *exception = EXCEPINFO{};
  exception->scode = failure;
  com::ComPtr<IErrorInfo> error;
  // GetErrorInfo takes the error object off the thread, so a later failure does not report it
  // again. Without one, the record holds just the code.
  if (GetErrorInfo(0, error.Receive()) != S_OK || !error) return;
  error->GetSource(&exception->bstrSource);
  error->GetDescription(&exception->bstrDescription);
  error->GetHelpFile(&exception->bstrHelpFile);
  error->GetHelpContext(&exception->dwHelpContext);
}

// A caller may set several flags at once: DISPATCH_METHOD with DISPATCH_PROPERTYGET matches a
// method as well as a getter, and Find takes the one declared first. Every kind other than these
// two is treated as a property put.
bool Matches(INVOKEKIND kind, WORD flags) {
  if (kind == INVOKE_FUNC) return (flags & DISPATCH_METHOD) != 0;
  if (kind == INVOKE_PROPERTYGET) return (flags & DISPATCH_PROPERTYGET) != 0;
  return (flags & DISPATCH_PROPERTYPUT) != 0;
}

// Converted arguments in declaration order, cleared on every way out.
class Arguments {
 public:
  explicit Arguments(std::size_t count) : values_(count) {
    // Every value is made empty first, so the destructor can clear them all even when Invoke
    // returns halfway through the conversions.
    for (VARIANT& value : values_) VariantInit(&value);
  }
  ~Arguments() {
    for (VARIANT& value : values_) VariantClear(&value);
  }
  // A copy would hold the same strings and interface pointers and release them a second time.
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
  VARIANT* Data() { return values_.data(); }

 private:
  std::vector<VARIANT> values_;
};

// The descriptions are built once and lent to callers by address, so the containers behind them
// must not change after construction.
class CTableTypeInfo : public com::Object<ITypeInfo> {
 public:
  explicit CTableTypeInfo(const com::InterfaceDecl& declaration) : declaration_(declaration) {
    for (const com::MemberDecl& member : declaration_.members) {
      std::vector<ELEMDESC> params;
      // Without paramDescs the plain type is the whole description; otherwise there is one entry
      // for each parameter, which CreateTypeInfo has checked.
      for (std::size_t i = 0; i < member.params.size(); ++i)
        params.push_back({member.paramDescs.empty() ? TYPEDESC{member.params[i]} : Describe(member.paramDescs[i])});
      params_.push_back(std::move(params));
    }
    // This is a second loop because each description stores the address of its parameter list,
    // which has to be complete by then.
    for (std::size_t i = 0; i < declaration_.members.size(); ++i) {
      const com::MemberDecl& member = declaration_.members[i];
      descriptions_.push_back({member.id, member.kind, static_cast<SHORT>(member.params.size()), params_[i].data(),
                               {{member.result}}, member.funcFlags});
    }
    attributes_ = {declaration_.iid, static_cast<WORD>(declaration_.members.size()), TKIND_DISPATCH, 0, 0};
  }

  HRESULT GetTypeAttr(TYPEATTR** attributes) override {
    if (!attributes) return E_POINTER;
    *attributes = &attributes_;
    return S_OK;
  }
  // There is nothing to free: GetTypeAttr lends attributes_, which lives as long as this object.
  // ReleaseFuncDesc is empty for the same reason.
  void ReleaseTypeAttr(TYPEATTR*) override {}

  HRESULT GetFuncDesc(UINT index, FUNCDESC** description) override {
    if (!description) return E_POINTER;
    if (index >= descriptions_.size()) return DISP_E_BADINDEX;
    *description = &descriptions_[index];
    return S_OK;
  }
  void ReleaseFuncDesc(FUNCDESC*) override {}

  HRESULT GetNames(DISPID id, BSTR* names, UINT maxNames, UINT* count) override {
    if (!names || !count) return E_POINTER;
    *count = 0;
    auto member = std::find_if(declaration_.members.begin(), declaration_.members.end(),
                               [id](const com::MemberDecl& m) { return m.id == id; });
    if (member == declaration_.members.end()) return DISP_E_MEMBERNOTFOUND;
    // Names that do not fit are dropped without an error: with maxNames 2, a member with three
    // parameters gives its own name and that of the first parameter.
    auto give = [&](const std::u16string& name) {
      if (*count < maxNames) names[(*count)++] = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
    };
    give(member->name);
    for (const std::u16string& name : member->paramNames) give(name);
    return S_OK;
  }

  HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) override {
    if (!names || !ids) return E_POINTER;
    if (count == 0) return E_INVALIDARG;
    // An unknown parameter name does not stop the search, so after a failure the ids still at
    // DISPID_UNKNOWN show which names were not found.
    std::fill(ids, ids + count, DISPID_UNKNOWN);
    auto member = std::find_if(declaration_.members.begin(), declaration_.members.end(),
                               [&](const com::MemberDecl& m) { return SameName(m.name, names[0]); });
    if (member == declaration_.members.end()) return DISP_E_UNKNOWNNAME;
    ids[0] = member->id;
    HRESULT result = S_OK;
    // A parameter's id is its position in the declaration.
    for (UINT i = 1; i < count; ++i) {
      auto param = std::find_if(member->paramNames.begin(), member->paramNames.end(),
                                [&](const std::u16string& name) { return SameName(name, names[i]); });
      if (param == member->paramNames.end())
        result = DISP_E_UNKNOWNNAME;
      else
        ids[i] = static_cast<DISPID>(param - member->paramNames.begin());
    }
    return result;
  }

  HRESULT Invoke(void* instance, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                 UINT* argumentError) override {
    if (!instance) return E_POINTER;
    const com::MemberDecl* member = Find(id, flags);
    if (!member) return DISP_E_MEMBERNOTFOUND;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (!params) params = &none;
    if (params->cArgs > 0 && !params->rgvarg) return E_INVALIDARG;
    // A property's new value is the one named argument, DISPID_PROPERTYPUT; methods take none.
    bool put = member->kind == INVOKE_PROPERTYPUT;
    if (params->cNamedArgs != (put ? 1u : 0u) ||
        (put && (!params->rgdispidNamedArgs || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)))
      return DISP_E_PARAMNOTFOUND;
    std::size_t count = member->params.size();
    // There are no optional arguments here. For a property put the new value counts as one of
    // them.
    if (params->cArgs != count) return DISP_E_BADPARAMCOUNT;
    Arguments args(count);
    for (std::size_t i = 0; i < count; ++i) {
      // rgvarg holds the arguments last first: of three, declared parameter 0 is rgvarg[2] and
      // parameter 2 is rgvarg[0]. The new value of a property put, at rgvarg[0], thus becomes the
      // last declared parameter.
      UINT position = static_cast<UINT>(count - 1 - i);
      HRESULT changed = com::ConvertArgument(&args.Data()[i], &params->rgvarg[position], member->params[i]);
      if (FAILED(changed)) {
        // The caller gets the index within rgvarg, not the declared position.
        if (argumentError) *argumentError = position;
        return changed == DISP_E_OVERFLOW ? changed : DISP_E_TYPEMISMATCH;
      }
    }
    VARIANT value{};
    VariantInit(&value);
    HRESULT called = member->thunk(instance, args.Data(), &value);
    if (FAILED(called)) {
      VariantClear(&value);
      // Without an exception record the caller gets the thunk's own code; with one it gets
      // DISP_E_EXCEPTION and finds that code in scode.
      if (!exception) return called;
      FillException(called, exception);
      return DISP_E_EXCEPTION;
    }
    // A flag result leaves the thunk as the SHORT it is to the compiler.
    if (member->result == VT_BOOL && value.vt == VT_I2) value.vt = VT_BOOL;
    // The result must be an initialised variant, as its old contents are released first. value is
    // then handed over bit for bit and not cleared, because the caller now owns what it holds.
    if (result) {
      VariantClear(result);
      *result = value;
    } else {
      VariantClear(&value);
    }
    return called;
  }

  // An interface implements no further interfaces.
  HRESULT GetRefTypeOfImplType(UINT, HREFTYPE*) override { return TYPE_E_ELEMENTNOTFOUND; }
  HRESULT GetImplTypeFlags(UINT, INT*) override { return TYPE_E_ELEMENTNOTFOUND; }
  // A parameter's own type by the reference its description carries.
  HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (reference == 0 || reference > userTypes_.size()) return TYPE_E_ELEMENTNOTFOUND;
    *info = com::CreateUserTypeInfo(userTypes_[reference - 1]);
    return S_OK;
  }

 private:
  // A user type becomes a reference to its type information; a pointer points to a description
  // kept as long as this object.
  TYPEDESC Describe(const com::ParamDescDecl& param) {
    if (param.vt != VT_PTR) return DescribeType(param.vt, param.user);
    pointees_.push_back(DescribeType(param.pointee, param.user));
    return {VT_PTR, &pointees_.back()};
  }
  TYPEDESC DescribeType(VARTYPE vt, const com::UserTypeDecl& user) {
    if (vt != VT_USERDEFINED) return {vt};
    userTypes_.push_back(user);
    // The reference is the index plus one, so zero stays free to mean none: the first user type
    // gets 1, and GetRefTypeInfo subtracts one to find it again.
    return {VT_USERDEFINED, nullptr, static_cast<HREFTYPE>(userTypes_.size())};
  }

  const com::MemberDecl* Find(DISPID id, WORD flags) const {
    for (const com::MemberDecl& member : declaration_.members)
      if (member.id == id && Matches(member.kind, flags)) return &member;
    return nullptr;
  }

  com::InterfaceDecl declaration_;
  std::vector<std::vector<ELEMDESC>> params_;
  // A deque leaves its elements in place when it grows at the end. The VT_PTR descriptions hold
  // the addresses of these elements, which a growing vector would move.
  std::deque<TYPEDESC> pointees_;
  std::vector<com::UserTypeDecl> userTypes_;
  std::vector<FUNCDESC> descriptions_;
  TYPEATTR attributes_{};
};

}  // namespace

HRESULT com::CreateTypeInfo(const InterfaceDecl& declaration, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  // Invoke calls the thunk without testing it, and the constructor reads paramDescs at each
  // parameter's index, so a missing thunk or a list of the wrong length is refused here. Empty
  // lists are allowed.
  for (const MemberDecl& member : declaration.members)
    if (!member.thunk || (!member.paramNames.empty() && member.paramNames.size() != member.params.size()) ||
        (!member.paramDescs.empty() && member.paramDescs.size() != member.params.size()))
      return E_INVALIDARG;
  *info = new CTableTypeInfo(declaration);
  return S_OK;
}
