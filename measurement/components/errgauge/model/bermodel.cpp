// bermodel.cpp - the bit-error-ratio model's parts, their wiring behind the gatekeeper, their
// order in the control's stream and the run mode's rules
#include "errgauge/qzBERMeasModel.h"

#include "com/activation.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "qzframework/persist/qzModelParts.h"

namespace {

constexpr CLSID kBerClass = {0xF2B74BB9, 0x1608, 0x4F6E, {0x97, 0x5D, 0x74, 0x00, 0x86, 0x4B, 0x0E, 0x5B}};
constexpr const char* kSetupTag = "CqzBERMeasSetup";

}  // namespace

CqzBERMeasModel::Parts::Parts(CqzBERMeasModel& model, const QzPlatformCalls& calls, const QzBerCalls& ber)
    : plug(&model, calls, ber), measMgr(model, plug), setup(model) {}

CqzBERMeasModel::CqzBERMeasModel(const QzPlatformCalls& calls, const QzBerCalls& ber)
    : CqzMeasModelBase("CqzBERMeasModel"), parts_(*this, calls, ber) {
  SetDefaultHelpId(kBerHelpId);
  parts_.dataMgr.SetModel(this);
}

CqzBERMeasModel::~CqzBERMeasModel() {
  // Ports and terminals first, while the attributes they observe still exist.
  parts_.copied.clear();
  parts_.dataMgr.RemoveAll();
}

CLSID CqzBERMeasModel::GetClassId() { return kBerClass; }

bool CqzBERMeasModel::HasSingleStop() {
  CqzBERMeasSetup& setup = parts_.setup;
  return setup.UsesMaxErrorCached() || setup.UsesSingleMaxTimeCached() || setup.UsesMaxComparedBitsCached();
}

bool CqzBERMeasModel::CanResetCalculations() {
  return (IsSingle() && !HasSingleStop()) || (IsRepetitive() && !IsLogging()) || IsIdle();
}

HRESULT CqzBERMeasModel::GetTypeText(std::string& text) {
  LPOLESTR name = nullptr;
  const HRESULT found = OleRegGetUserType(kBerClass, USERCLASSTYPE_FULL, &name);
  if (FAILED(found)) return found;
  text = com::Utf8FromUtf16(name);
  CoTaskMemFree(name);
  return S_OK;
}

NqzTools::CqzNestablePopupMenu* CqzBERMeasModel::PopupMenu() {
  NqzTools::CqzNestablePopupMenu* base = CqzMeasModelBase::PopupMenu();
  viewLogItem_.GetCall().Bind(this, &CqzBERMeasModel::ShowLogFile);
  viewLogItem_.SetEnabled(parts_.dataMgr.LogFileExists() && IsLogging() && parts_.dataMgr.HasData());
  menu_.SetText(base->GetText());
  menu_.RemoveAllItems();
  menu_.AddItem(&viewLogItem_);
  menu_.AddItem(&separator_);
  menu_.AddItems(*base);
  return &menu_;
}

void CqzBERMeasModel::Initalize() {
  GateModelSubjects();
  parts_.dataMgr.Initalize();
  LockUpdates(false);
}

void CqzBERMeasModel::Finalize() {
  parts_.dataMgr.Finalize();
  for (CqzBERDataMgr& copied : parts_.copied) copied.Finalize();
}

NqzModelParts::Parts<CqzBERDataMgr, CqzBERMeasModelAttributes> CqzBERMeasModel::StreamParts() {
  return {parts_.setup,     kSetupTag,         parts_.dataMgr, parts_.exportMgr, parts_.attributes,
          CqzBERMeasModelAttributes::kClassName, parts_.copied};
}

HRESULT CqzBERMeasModel::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  return PersistSaveWithParts(stream, clearDirty, version,
                              [&] { return NqzModelParts::Save(stream, clearDirty, version, StreamParts()); });
}

HRESULT CqzBERMeasModel::PersistLoad(IStream* stream, std::int32_t version) {
  return PersistLoadWithParts(
      stream, version, [&] { return NqzModelParts::Load(*this, stream, version, StreamParts()); },
      [&] { return NqzModelParts::SyncAfterLoad(*this); });
}
