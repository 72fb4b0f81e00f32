// femmodel.cpp - the fast eye-mask model's parts, their wiring behind the gatekeeper, their
// order in the control's stream, and the setup's view of the attributes
#include "stencilgauge/qzFEMMeasModel.h"

#include <atomic>

#include "qzframework/persist/qzModelParts.h"
#include "stencilgauge/qzFEMErrors.h"

namespace {

constexpr CLSID kFemClass = {0xFD5A1968, 0x889E, 0x4AA3, {0x95, 0xAC, 0x7C, 0x07, 0xA7, 0x89, 0xE6, 0xEC}};
constexpr const char* kSetupTag = "CqzFEMMeasSetup";

std::atomic<IqzGLDrawGraphSupportFactory*> graphFactory{nullptr};

}  // namespace

ThresholdUnitEnums CqzFEMMeasSetup::DataSetupThresholdUnits() {
  return model_.GetAttributes().GetDataSetupThresholdUnits().Value();
}

void CqzFEMMeasSetup::SetDataSetupThresholdUnits(ThresholdUnitEnums units) {
  model_.GetAttributes().GetDataSetupThresholdUnits().SetValue(units);
}

bool CqzFEMMeasSetup::ContextDisplaysAbsolute() { return model_.GetAttributes().GetConversionContext().Value().absolute; }

void CqzFEMMeasSetup::SetContextDisplaysAbsolute(bool absolute) {
  CqzFEMMeasModelAttributes::ContextLock lock(model_.GetAttributes().GetConversionContext());
  lock.GetObject().absolute = absolute;
}

CqzFEMMeasModelParts::CqzFEMMeasModelParts(CqzFEMMeasModel& model, const QzPlatformCalls& calls,
                                           const QzFemCalls& fem)
    : plug(&model, calls, fem), measMgr(model, plug), setup(model) {}

CqzFEMMeasModel::CqzFEMMeasModel(const QzPlatformCalls& calls, const QzFemCalls& fem)
    : CqzMeasModelBase("CqzFEMMeasModel"), parts_(*this, calls, fem) {
  SetDefaultHelpId(kFemHelpId);
  parts_.dataMgr.SetModel(this);
  parts_.graphMenus.SetModel(this);
}

CqzFEMMeasModel::~CqzFEMMeasModel() {
  // Ports and terminals first, while the attributes they observe still exist.
  parts_.copied.clear();
  parts_.dataMgr.RemoveAll();
}

CLSID CqzFEMMeasModel::GetClassId() { return kFemClass; }

void CqzFEMMeasModel::SetLastError(std::int32_t code, const std::string& text) {
  SetLastMeasError(code, femcode::ErrorText(code, text));
}

void CqzFEMMeasModel::SetGraphFactory(IqzGLDrawGraphSupportFactory* factory) { graphFactory = factory; }

IqzGLDrawGraphSupportFactory* CqzFEMMeasModel::GetGraphFactory() { return graphFactory; }

NqzTools::CqzNestablePopupMenu* CqzFEMMeasModel::PopupMenu() {
  NqzTools::CqzNestablePopupMenu* base = CqzMeasModelBase::PopupMenu();
  menu_.SetText(base->GetText());
  menu_.RemoveAllItems();
  menu_.AddItems(parts_.graphMenus.Prepare());
  menu_.AddItem(&separator_);
  menu_.AddItems(*base);
  return &menu_;
}

void CqzFEMMeasModel::Initalize() {
  GateModelSubjects();
  // The browsable lists are there before any measurement is created, for pages shown offline.
  parts_.setup.Initialise();
  parts_.dataMgr.Initalize();
  LockUpdates(false);
}

void CqzFEMMeasModel::Finalize() {
  parts_.dataMgr.Finalize();
  for (CqzFEMDataMgr& copied : parts_.copied) copied.Finalize();
}

NqzModelParts::Parts<CqzFEMDataMgr, CqzFEMMeasModelAttributes> CqzFEMMeasModel::StreamParts() {
  return {parts_.setup,     kSetupTag,         parts_.dataMgr, parts_.exportMgr, parts_.attributes,
          CqzFEMMeasModelAttributes::kClassName, parts_.copied};
}

HRESULT CqzFEMMeasModel::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  return PersistSaveWithParts(stream, clearDirty, version,
                              [&] { return NqzModelParts::Save(stream, clearDirty, version, StreamParts()); });
}

HRESULT CqzFEMMeasModel::PersistLoad(IStream* stream, std::int32_t version) {
  return PersistLoadWithParts(
      stream, version, [&] { return NqzModelParts::Load(*this, stream, version, StreamParts()); },
      [&] { return NqzModelParts::SyncAfterLoad(*this); });
}
