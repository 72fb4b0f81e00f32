// qzControlPersist.h - how a measurement control stores itself: the control stream (a fixed
// header, the model and, with windows, the graph, the grid and the split between them, each
// framed by its class tag), the storage form around it ("Contents", "Server", "Server Port"),
// the offer to reopen offline a measurement whose instrument cannot be reached, and the results
// as an HTML page with the graph as a JPEG picture beside it
//   class CqzMeasureEyeOpening : ..., public IqzPersistedControl,
//                                public IqzTavMeasPersistStorageImpl<CqzMeasureEyeOpening> { ... };
#pragma once

#include <cstdint>
#include <string>

#include "com/persiststorage.h"
#include "winlite/types.h"

class CqzGLDrawWindow;
class CqzGridWndBase;
class CqzMeasModelBase;
struct IStream;

// What the persistence needs of its control.
class IqzPersistedControl {
 public:
  virtual ~IqzPersistedControl() = default;
  virtual CqzMeasModelBase& GetPersistModel() = 0;
  // The setup's offline flag: while set the model loads without reaching the instrument.
  virtual bool& GetOfflineFlag() = 0;
  virtual void FreezeEvents(bool freeze) = 0;
  // The model's last error as the control's error information; its code.
  virtual HRESULT ReportLastError() = 0;
  // The control's window; null while it has none.
  virtual winlite::HWND GetControlWindow() = 0;
  // The graph and the grid window, each null unless it exists as a window.
  virtual CqzGLDrawWindow* GetGraphWnd() = 0;
  virtual CqzGridWndBase* GetGridWnd() = 0;
  // The graph's share of the control's height: the graph's client height over the control's
  // while the graph is lower than the control, else 0.6.
  virtual double GetSplitFraction() = 0;
  virtual void SetSplit(double fraction) = 0;
  virtual void SetRequiresSave(bool dirty) = 0;
  virtual bool GetRequiresSave() = 0;
  // The component's message-table text of an id; empty when it has none.
  virtual std::string GetMessageText(std::uint32_t) { return {}; }
  // The properties title and the full user-type name, the web page's title.
  virtual std::string GetPropertiesTitle() = 0;
  virtual std::string GetUserTypeName() = 0;
  // Whether the graph window draws (the picture goes on the web page).
  virtual bool IsGraphDrawing() = 0;
};

namespace NqzControlPersist {

constexpr std::uint32_t kPropertyMapVersion = 0x300;
// A model that could not load and the user declined to open it offline.
constexpr HRESULT kOfflineDeclined = static_cast<HRESULT>(0xE0150001u);
constexpr std::uint32_t kPropertyMapWriteText = 0xE0110003u;
constexpr std::uint32_t kPropertyMapReadText = 0xE0110004u;
constexpr std::uint32_t kControlVersionReadText = 0xE0110005u;

HRESULT Save(IqzPersistedControl& control, IStream* stream, BOOL clearDirty);
HRESULT Load(IqzPersistedControl& control, IStream* stream);
// The control stream in "Contents"; "Server" and "Server Port" created empty (save) or opened
// when present (load) and held by the model during the call.
HRESULT SaveStorage(IqzPersistedControl& control, IStorage* storage, BOOL sameAsLoad);
HRESULT LoadStorage(IqzPersistedControl& control, IStorage* storage);
// The page at path and, while the graph draws, its picture at the path's base name + ".jpg".
HRESULT SaveWebPage(IqzPersistedControl& control, const std::string& path);
// Text with &, <, > and " written as HTML entities.
std::string EscapeHtml(const std::string& text);

}  // namespace NqzControlPersist

// The control's storage persistence over the functions above; T derives from
// IqzPersistedControl and gives GetClsid().
template <class T>
class IqzTavMeasPersistStorageImpl : public IPersistStorage {
 public:
  HRESULT GetClassID(CLSID* clsid) override {
    if (clsid == nullptr) return E_POINTER;
    *clsid = Control().GetClsid();
    return S_OK;
  }
  HRESULT IsDirty() override { return Control().GetRequiresSave() ? S_OK : S_FALSE; }
  HRESULT InitNew(IStorage*) override { return S_OK; }
  HRESULT Load(IStorage* storage) override { return NqzControlPersist::LoadStorage(Control(), storage); }
  HRESULT Save(IStorage* storage, BOOL sameAsLoad) override {
    return NqzControlPersist::SaveStorage(Control(), storage, sameAsLoad);
  }
  HRESULT SaveCompleted(IStorage*) override { return S_OK; }
  HRESULT HandsOffStorage() override { return S_OK; }

  // The control's stream persistence hooks.
  HRESULT IPersistStreamInit_Save(IStream* stream, BOOL clearDirty) {
    return NqzControlPersist::Save(Control(), stream, clearDirty);
  }
  HRESULT IPersistStreamInit_Load(IStream* stream) { return NqzControlPersist::Load(Control(), stream); }

 private:
  T& Control() { return static_cast<T&>(*this); }
};
