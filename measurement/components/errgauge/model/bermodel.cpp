// bermodel.cpp - the bit-error-ratio model's parts, the run mode's rules and its menu
#include "errgauge/qzBERMeasModel.h"

#include "com/activation.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "qzframework/model/qzComponentModelImpl.h"

namespace {

constexpr CLSID kBerClass = {0xF2B74BB9, 0x1608, 0x4F6E, {0x97, 0x5D, 0x74, 0x00, 0x86, 0x4B, 0x0E, 0x5B}};

}  // namespace

CqzBERMeasModel::CqzBERMeasModel(const QzPlatformCalls& calls, const QzBerCalls& ber)
    : CqzComponentModel_t("CqzBERMeasModel", kBerHelpId) {
  MakeParts(calls, ber);
}

CqzBERMeasModel::~CqzBERMeasModel() { ReleaseParts(); }

CLSID CqzBERMeasModel::GetClassId() { return kBerClass; }

bool CqzBERMeasModel::HasSingleStop() {
  CqzBERMeasSetup& setup = GetSetup();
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
  viewLogItem_.SetEnabled(GetDataMgr().LogFileExists() && IsLogging() && GetDataMgr().HasData());
  menu_.SetText(base->GetText());
  menu_.RemoveAllItems();
  menu_.AddItem(&viewLogItem_);
  menu_.AddItem(&separator_);
  menu_.AddItems(*base);
  return &menu_;
}

template class CqzComponentModel_t<CqzBERMeasModel, CqzBERModelTypes>;
