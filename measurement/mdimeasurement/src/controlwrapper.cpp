// controlwrapper.cpp - the hosted control and the descriptions of its events
#include "mdimeasurement/qzControlWrapper.h"

#include "com/activation.h"
#include "com/bstr.h"
#include "com/typeinfo.h"
#include "mfclite/colecontrolsite.h"

namespace {

// Creates a COM control from a class id text, hosts it in a window through a control site, and
// learns from its type information which events it can fire. The control must have been created
// before BuildEventMap has anything to read, and FindEventInfo looks up what BuildEventMap stored.
// The wrapper owns one reference to the control, which the destructor drops after the site has
// gone.
constexpr INT kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;

// Releases a COM pointer when it goes.
template <class T>
struct Held {
  ~Held() {
    if (p) p->Release();
  }
  T* p = nullptr;
};

// The events of one interface's type information into the map.
void ReadEvents(ITypeInfo* events, const TYPEATTR& attributes, std::map<WORD, CqzEventInfo>& map) {
  for (UINT index = 0; index < attributes.cFuncs; ++index) {
    FUNCDESC* function = nullptr;
    if (FAILED(events->GetFuncDesc(index, &function)) || function == nullptr) continue;
    CqzEventInfo info;
    BSTR names[32] = {};
    UINT count = 0;
    events->GetNames(function->memid, names, 32, &count);
    info.m_name = count > 0 ? com::Utf8FromBstr(names[0]) : std::string();
    // The first name is the event's own and the rest are its parameters', so a count of 3 gives
    // two parameters; without any name the result is 0 rather than -1.
    info.m_paramCount = count > 0 ? static_cast<int>(count) - 1 : 0;
    for (UINT name = 1; name < count; ++name) info.m_paramNames.push_back(com::Utf8FromBstr(names[name]));
    for (UINT name = 0; name < count; ++name) SysFreeString(names[name]);
    info.m_returnType = function->elemdescFunc.tdesc.vt;
    // The names and the description may disagree on the number of parameters; stopping at the
    // smaller keeps the index inside lprgelemdescParam.
    for (int parameter = 0; parameter < info.m_paramCount && parameter < function->cParams; ++parameter)
      info.m_paramTypes.push_back(function->lprgelemdescParam[parameter].tdesc.vt);
    // The key is the low 16 bits of the id, masked the same way in FindEventInfo: 0x00010003 is
    // stored under 3.
    map[static_cast<WORD>(function->memid & 0xFFFF)] = std::move(info);
    events->ReleaseFuncDesc(function);
  }
}

}  // namespace

CqzControlWrapper::CqzControlWrapper() = default;

CqzControlWrapper::~CqzControlWrapper() {
  // The control lets go of its site (and its window) before it is released.
  site_.reset();
  if (control_) control_->Release();
}

bool CqzControlWrapper::IsInPlaceActive() const { return site_ && site_->IsInPlaceActive(); }

bool CqzControlWrapper::CreateControl(const std::string& classId, winlite::HWND container) {
  CLSID clsid{};
  BSTR text = com::BstrFromUtf8(classId);
  const HRESULT parsed = CLSIDFromString(text, &clsid);
  SysFreeString(text);
  if (FAILED(parsed)) return false;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&control_))) ||
      control_ == nullptr)
    return false;
  site_ = std::make_unique<mfclite::COleControlSite>(container);
  return SUCCEEDED(site_->Activate(control_));
}

// The result is true even for a control that offers no type information; the map then simply stays
// as it was.
bool CqzControlWrapper::BuildEventMap() {
  Held<IProvideClassInfo> provider;
  Held<ITypeInfo> coclass;
  TYPEATTR* classAttributes = nullptr;
  if (!control_ || FAILED(control_->QueryInterface(IProvideClassInfo::Iid(), reinterpret_cast<void**>(&provider.p))) ||
      FAILED(provider.p->GetClassInfo(&coclass.p)) || FAILED(coclass.p->GetTypeAttr(&classAttributes)))
    return true;
  for (UINT index = 0; index < classAttributes->cImplTypes; ++index) {
    INT flags = 0;
    HREFTYPE reference = 0;
    Held<ITypeInfo> events;
    // The mask keeps the default, source and restricted bits: flags of 3 or 11 match, while 7, a
    // restricted interface, is passed over.
    if (FAILED(coclass.p->GetImplTypeFlags(index, &flags)) || (flags & 7) != kDefaultSource ||
        FAILED(coclass.p->GetRefTypeOfImplType(index, &reference)) ||
        FAILED(coclass.p->GetRefTypeInfo(reference, &events.p)))
      continue;
    TYPEATTR* attributes = nullptr;
    if (FAILED(events.p->GetTypeAttr(&attributes))) break;
    eventInterface_ = attributes->guid;
    m_eventCount = attributes->cFuncs;
    ReadEvents(events.p, *attributes, m_eventMap);
    events.p->ReleaseTypeAttr(attributes);
    break;
  }
  // The attributes belong to coclass, so they go back before its holder releases it at the end of
  // the scope.
  coclass.p->ReleaseTypeAttr(classAttributes);
  return true;
}

const CqzEventInfo* CqzControlWrapper::FindEventInfo(DISPID dispid) const {
  const auto found = m_eventMap.find(static_cast<WORD>(dispid & 0xFFFF));
  return found == m_eventMap.end() ? nullptr : &found->second;
}
