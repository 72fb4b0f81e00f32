// qzMeasModelBase.h - the framework half of a measurement component's model: last error,
// update gatekeeper and list counter, sync state, silent message boxes, persistence of its own
// byte and the measurement file; the component's model supplies the parts
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "com/comtypes.h"
#include "qzGate.h"
#include "qzPopupMenu.h"
#include "qzSubject.h"
#include "qzSubjectLock.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/qzErrorSupport.h"
#include "qzframework/qzMeasModelAttributesBase.h"

class IqzGLDrawGraphSupportFactory;
namespace mfclite {
class CArchive;
}
struct IStorage;
struct IStream;
struct IUnknown;

class CqzMeasModelBase : public IqzErrorSupport {
 public:
  using UpdateLock = NqzTools::CqzSubjectLock<NqzTools::CqzGatekeeper>;
  static constexpr std::int32_t kCurrentVersion = 11;
  static constexpr std::int32_t kDefaultHelpId = 0x70000;

  // Notifications through the gatekeeper wait until the component's initialisation calls
  // LockUpdates(false).
  explicit CqzMeasModelBase(const char* loggerName = "CqzMeasModelBase");
  virtual ~CqzMeasModelBase();
  CqzMeasModelBase(const CqzMeasModelBase&) = delete;
  CqzMeasModelBase& operator=(const CqzMeasModelBase&) = delete;

  // The Sync State byte, set under an update lock.
  virtual HRESULT PersistLoad(IStream* stream, std::int32_t version);
  virtual HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version);
  // Called with the control stream before and after (when successful) the control loads from it;
  // their results are not looked at.
  virtual HRESULT OnStreamLoadBegin(IStream*) { return 0; }
  virtual HRESULT OnStreamLoadEnd(IStream*) { return 0; }
  // The control's storage and its "Server" and "Server Port" streams, held (not owned) while the
  // control saves into or loads from a storage; null otherwise.
  void SetPersistStorage(IStorage* storage, IStream* server, IStream* serverPort) {
    storage_ = storage;
    serverStream_ = server;
    serverPortStream_ = serverPort;
  }
  IStorage* GetPersistStorage() const { return storage_; }
  IStream* GetServerStream() const { return serverStream_; }
  IStream* GetServerPortStream() const { return serverPortStream_; }
  // A component model's load: under one gatekeeper hold the Sync State byte and the parts, then
  // what follows the load, then the Sync State read set again so that its observers hear of it
  // after everything else. The first failure ends it.
  HRESULT PersistLoadWithParts(IStream* stream, std::int32_t version, const std::function<HRESULT()>& loadParts,
                               const std::function<HRESULT()>& afterLoad);
  // A component model's save: the Sync State byte, then the parts; a failure or a throw (E_FAIL)
  // ends it.
  HRESULT PersistSaveWithParts(IStream* stream, BOOL clearDirty, std::int32_t version,
                               const std::function<HRESULT()>& saveParts);

  virtual CqzMeasModelAttributesBase& GetMeasAttributes() = 0;
  // True while no measurement runs.
  virtual bool CanShowProperties() = 0;
  // Opens the property pages through the control's automation method "ShowProperties" and
  // answers its result; E_FAIL while a measurement runs or without a control.
  virtual HRESULT ShowProperties();
  // The control as an object to query (for its storage persistence); null without one.
  virtual IUnknown* GetControlUnknown() { return nullptr; }
  // Makes the component's graph for the graph window; null for a model without a graph.
  virtual IqzGLDrawGraphSupportFactory* GetGraphFactory() { return nullptr; }
  // The control's class id, written into measurement files.
  virtual CLSID GetClassId() { return CLSID{}; }
  virtual bool AreEventsFrozen() { return false; }
  // The caption of a message box that brings none.
  virtual std::string GetDefaultCaption() { return std::string(); }
  // Whether the measured data still belong to the settings: SetSyncState(false) asks this.
  virtual bool HasMeasuredData() { return false; }
  // No measurement runs.
  virtual bool IsIdle() { return true; }
  // The component's copy and paste of measured data; a model without them offers neither.
  virtual bool CanCopyData() { return false; }
  virtual bool CanPasteData() { return false; }
  virtual bool HasCopiedData() const { return false; }
  virtual HRESULT CopyDataToClipboard() { return E_NOTIMPL; }
  virtual HRESULT PasteData() { return E_NOTIMPL; }
  virtual HRESULT ClearCopiedData() { return E_NOTIMPL; }
  // The data manager's export text, and a short sample of its format, into a storing archive; a
  // model without an export writes nothing.
  virtual HRESULT ExportDataToArchive(mfclite::CArchive&) { return E_NOTIMPL; }
  virtual HRESULT ExportDataFormatSample(mfclite::CArchive&) { return E_NOTIMPL; }
  // The bytes the measurement needs on disk; E_NOTIMPL when the model cannot tell.
  virtual HRESULT GetRequiredSpace(double&) { return E_NOTIMPL; }

  CqzLogger& GetLogger() { return logger_; }
  bool& GetShowHideAllowedRef() { return showHideAllowed_; }
  bool IsShowHideAllowed() const { return showHideAllowed_; }

  NqzTools::CqzGatekeeper& GetGatekeeper() { return gatekeeper_; }
  // "Gatekeeper::Update Lists": views rebuild their lists when it changes; while locked, the
  // graph window draws nothing.
  virtual NqzTools::CqzSimpleSubject<std::uint32_t>& GetUpdateListsSubject() { return updateLists_; }
  // true: one more level of the model's update lock; false: one level less, the last one
  // notifying the gated observers once.
  void LockUpdates(bool lock);
  // Publishes the attributes and gates them, the list counter and Sync State by the model's
  // gatekeeper: the first step of a component model's initialisation.
  void GateModelSubjects();
  void UpdateLists();
  NqzTools::CqzSimpleSubject<bool>& GetSyncStateSubject() { return syncState_; }
  // Sync State becomes true when forced or when no measured data are held.
  void SetSyncState(bool force);
  bool IsSynchronized() const { return syncState_.Value(); }

  std::int32_t GetCurrentVersion() const { return kCurrentVersion; }
  std::int32_t GetLoadedVersion() const { return loadedVersion_; }
  void SetLoadedVersion(std::int32_t version) { loadedVersion_ = version; }
  bool GetSilentMode() const { return silent_; }
  void SetSilentMode(bool silent) { silent_ = silent; }
  std::int32_t GetDefaultHelpId() const { return defaultHelpId_; }
  void SetDefaultHelpId(std::int32_t id) { defaultHelpId_ = id; }

  // The default answer without showing anything while silent or while the events are frozen.
  int ShowMessage(const std::string& text, const std::string& caption, unsigned type, int defaultAnswer);

  // A failing code with a known text leads the text: "Unspecified error.\n" + text for E_FAIL.
  void SetLastMeasError(HRESULT code, const std::string& text);
  HRESULT GetLastMeasError(std::string& text) const;
  void SetLastError(std::int32_t code, const std::string& text) override { SetLastMeasError(code, text); }
  std::int32_t GetLastError(std::string& text) const override { return GetLastMeasError(text); }

  // "C&lear Copied Data" while there are copied data, "P&roperties" while idle (the default).
  NqzTools::CqzNestablePopupMenu* PopupMenu();
  bool OnClearCopiedData() { return SUCCEEDED(ClearCopiedData()); }
  bool OnProperties() { return SUCCEEDED(ShowProperties()); }

  // The measurement file: the control's state in the storage "QZ Measurement Control" and the
  // stream "QZ File Information". A failed save leaves an existing file as it was.
  virtual HRESULT SaveMeasurement(const std::string& path);
  virtual HRESULT LoadMeasurement(const std::string& path);

 private:
  CqzLogger logger_;
  std::string lastErrorText_ = "None";
  HRESULT lastError_ = 0;
  std::int32_t loadedVersion_ = kCurrentVersion;
  bool showHideAllowed_ = true;
  NqzTools::CqzSimpleSubject<bool> syncState_{true};
  NqzTools::CqzSimpleSubject<std::uint32_t> updateLists_{0};
  NqzTools::CqzGatekeeper gatekeeper_;
  UpdateLock updateLock_;
  bool silent_ = true;
  IStorage* storage_ = nullptr;
  IStream* serverStream_ = nullptr;
  IStream* serverPortStream_ = nullptr;
  NqzTools::CqzNestablePopupMenu menu_{"Control"};
  NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzMeasModelBase>> clearItem_{"C&lear Copied Data"};
  NqzTools::CqzPopupMenuSeparator separator_;
  NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzMeasModelBase>> propertiesItem_{"P&roperties"};
  std::int32_t defaultHelpId_ = kDefaultHelpId;
};
