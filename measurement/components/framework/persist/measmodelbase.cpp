// measmodelbase.cpp - the model base's property pages, update lock, sync state, last error,
// messages and its persisted byte
#include "qzframework/qzMeasModelBase.h"

#include <dlfcn.h>

#include <mutex>

#include "com/dispatch.h"
#include "com/moduletables.h"
#include "com/server.h"
#include "com/unknown.h"
#include "qzframework/persist/qzStreamFields.h"
#include "registry/registry.h"
#include "winlite/menuitem.h"
#include "winlite/msgbox.h"
#include "winlite/pointer.h"

namespace {

constexpr char kMeasureBaseServerKey[] =
    "Software\\CLASSES\\CLSID\\{A210B3A4-0742-4D79-B840-71F6A7B0B138}\\InprocServer32";
constexpr std::size_t kMaxServerPath = 260;

// The measure-base class library, whose message table serves every component; loaded on first
// need and kept for the life of the process. Looked up again while it is not registered.
HMODULE MeasureBaseModule() {
  static std::mutex guard;
  static HMODULE module = nullptr;
  std::lock_guard<std::mutex> lock(guard);
  if (module != nullptr) return module;
  registry::Key server;
  std::string path;
  if (registry::Key::Open(registry::Hive::LocalMachine, kMeasureBaseServerKey, server) != registry::Status::Ok ||
      server.ReadText("", path) != registry::Status::Ok || path.empty() || path.size() >= kMaxServerPath)
    return nullptr;
  if (dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr) return nullptr;
  module = com::LoadedModule(path);
  return module;
}

// The component's own message for the code, else the measure-base library's, each before the
// system's text; trailing white space cut.
std::string MessageOf(HRESULT code) {
  std::string message;
  const HMODULE component = com::ModuleHandleOf(kMeasureBaseServerKey);
  if (!com::FormatMessageText(component, DWORD(code), {}, message))
    com::FormatMessageText(MeasureBaseModule(), DWORD(code), {}, message);
  while (!message.empty() && (message.back() == ' ' || message.back() == '\n' || message.back() == '\r' ||
                              message.back() == '\t'))
    message.pop_back();
  return message;
}

}  // namespace

CqzMeasModelBase::CqzMeasModelBase(const char* loggerName)
    : logger_(loggerName), updateLock_(gatekeeper_, true), separator_(winlite::MFT_SEPARATOR) {}

CqzMeasModelBase::~CqzMeasModelBase() {
  // The update lock goes with the members; what it held back reaches no observer of the model.
  updateLists_.DetachAll();
  gatekeeper_.DetachAll();
}

HRESULT CqzMeasModelBase::ShowProperties() {
  IUnknown* control = GetControlUnknown();
  if (!IsIdle() || control == nullptr) return E_FAIL;
  com::ComPtr<IDispatch> dispatch;
  HRESULT result = control->QueryInterface(IDispatch::Iid(), dispatch.ReceiveVoid());
  if (FAILED(result)) return result;
  OLECHAR name[] = u"ShowProperties";
  LPOLESTR names[] = {name};
  DISPID id = 0;
  result = dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(result)) return result;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  return dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
}

void CqzMeasModelBase::LockUpdates(bool lock) {
  if (lock) updateLock_.Lock();
  else updateLock_.Unlock(true);
}

void CqzMeasModelBase::UpdateLists() { updateLists_.SetValue(updateLists_.Value() + 1); }

void CqzMeasModelBase::SetSyncState(bool force) { syncState_.SetValue(force || !HasMeasuredData()); }

int CqzMeasModelBase::ShowMessage(const std::string& text, const std::string& caption, unsigned type,
                                  int defaultAnswer) {
  if (silent_ || AreEventsFrozen()) return defaultAnswer;
  // A pointer held inside a window (as while dragging) must be free to reach the box.
  winlite::ClipCursor(nullptr);
  return winlite::MessageBox(nullptr, text, caption.empty() ? GetDefaultCaption() : caption, type);
}

void CqzMeasModelBase::SetLastMeasError(HRESULT code, const std::string& text) {
  lastErrorText_ = text;
  if (FAILED(code)) {
    const std::string message = MessageOf(code);
    if (!message.empty()) lastErrorText_ = text.empty() ? message : message + ".\n" + text;
  }
  lastError_ = code;
}

HRESULT CqzMeasModelBase::GetLastMeasError(std::string& text) const {
  text = lastErrorText_;
  return lastError_;
}

HRESULT CqzMeasModelBase::PersistSave(IStream* stream, BOOL, std::int32_t) {
  return NqzPersist::WriteBool(stream, syncState_.Value());
}

HRESULT CqzMeasModelBase::PersistLoad(IStream* stream, std::int32_t) {
  try {
    UpdateLock lock(gatekeeper_);
    bool synchronized = false;
    const HRESULT result = NqzPersist::ReadBool(stream, synchronized);
    if (SUCCEEDED(result)) syncState_.SetValue(synchronized);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzMeasModelBase::PersistLoadWithParts(IStream* stream, std::int32_t version,
                                               const std::function<HRESULT()>& loadParts,
                                               const std::function<HRESULT()>& afterLoad) {
  try {
    HRESULT result = S_OK;
    bool synchronized = false;
    {
      UpdateLock lock(gatekeeper_);
      result = CqzMeasModelBase::PersistLoad(stream, version);
      synchronized = IsSynchronized();
      if (SUCCEEDED(result)) result = loadParts();
    }
    if (FAILED(result)) return result;
    result = afterLoad();
    syncState_.SetValue(synchronized);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzMeasModelBase::PersistSaveWithParts(IStream* stream, BOOL clearDirty, std::int32_t version,
                                               const std::function<HRESULT()>& saveParts) {
  try {
    HRESULT result = CqzMeasModelBase::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result)) result = saveParts();
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

NqzTools::CqzNestablePopupMenu* CqzMeasModelBase::PopupMenu() {
  clearItem_.GetCall().Bind(this, &CqzMeasModelBase::OnClearCopiedData);
  propertiesItem_.GetCall().Bind(this, &CqzMeasModelBase::OnProperties);
  menu_.RemoveAllItems();
  clearItem_.SetEnabled(HasCopiedData());
  propertiesItem_.SetEnabled(IsIdle());
  propertiesItem_.SetDefault();
  menu_.AddItem(&clearItem_);
  menu_.AddItem(&separator_);
  menu_.AddItem(&propertiesItem_);
  return &menu_;
}

void CqzMeasModelBase::GateModelSubjects() {
  CqzMeasModelAttributesBase& attributes = GetMeasAttributes();
  attributes.PublishAll();
  NqzTools::CqzGate* gate = GetGatekeeper().GetGate();
  attributes.GetGatekeeper().AttachGate(gate);
  GetUpdateListsSubject().AttachGate(gate);
  GetSyncStateSubject().AttachGate(gate);
}
