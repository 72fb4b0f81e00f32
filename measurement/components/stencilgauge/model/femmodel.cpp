// femmodel.cpp - the fast eye-mask model's parts, its errors and menu, and the setup's view of
// the attributes
#include "stencilgauge/qzFEMMeasModel.h"

#include "qzframework/model/qzComponentModelImpl.h"
#include "stencilgauge/qzFEMErrors.h"

namespace {

// Builds the model from its parts and joins them: the graph menus are given the model once the
// parts exist, because they read its attributes and setup. The setup's accessors here go straight
// to the attributes for the threshold units and the absolute display. Error texts pass through
// femcode::ErrorText before they are recorded.
constexpr CLSID kFemClass = {0xFD5A1968, 0x889E, 0x4AA3, {0x95, 0xAC, 0x7C, 0x07, 0xA7, 0x89, 0xE6, 0xEC}};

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

CqzFEMMeasModel::CqzFEMMeasModel(const QzPlatformCalls& calls, const QzFemCalls& fem)
    : CqzComponentModel_t("CqzFEMMeasModel", kFemHelpId) {
  MakeParts(calls, fem);
  GetGraphMenus().SetModel(this);
}

CqzFEMMeasModel::~CqzFEMMeasModel() {
  // The menu lets go of the graph menu set's entries while they still exist.
  menu_.RemoveAllItems();
  ReleaseParts();
}

CLSID CqzFEMMeasModel::GetClassId() { return kFemClass; }

void CqzFEMMeasModel::SetLastError(std::int32_t code, const std::string& text) {
  SetLastMeasError(code, femcode::ErrorText(code, text));
}

// Rebuilt on each call: the freshly prepared graph entries, a separator, then the base menu's
// entries under the base's text. The returned menu is a member and stays owned by the model.
NqzTools::CqzNestablePopupMenu* CqzFEMMeasModel::PopupMenu() {
  NqzTools::CqzNestablePopupMenu* base = CqzMeasModelBase::PopupMenu();
  menu_.SetText(base->GetText());
  menu_.RemoveAllItems();
  menu_.AddItems(GetGraphMenus().Prepare());
  menu_.AddItem(&separator_);
  menu_.AddItems(*base);
  return &menu_;
}

template class CqzComponentModel_t<CqzFEMMeasModel, CqzFEMModelTypes, CqzFEMMeasModelParts>;
