// qzTavMeasExportMembersImpl.h - a component control's export settings members over the
// framework's export support object, and the services its export dialogs take, for a control
// whose interface declares them (the base interface has none)
//   class CqzMeasureBer : public CqzTavMeasExportMembersImpl<CqzInPlaceMeasControl<...>> {...};
#pragma once

#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/pages/qzMeasExportDialogs.h"

// Base: a control on CqzWindowlessMeasControl (its model_ is the component's model).
template <class Base>
class CqzTavMeasExportMembersImpl : public Base {
 public:
  CqzTavMeasExportMembersImpl() {
    IqzTavMeasurementBaseSupport* self = this;
    exportSupport_.SetModel(self);
    exportSupport_.SetMeasModel(this->model_.get());
  }

  HRESULT get_ExportFileName(BSTR* name) override { return exportSupport_.get_ExportFileName(name); }
  HRESULT put_ExportFileName(BSTR name) override { return exportSupport_.put_ExportFileName(name); }
  HRESULT get_ExportToClipboard(VARIANT_BOOL* flag) override { return exportSupport_.get_ExportToClipboard(flag); }
  HRESULT put_ExportToClipboard(VARIANT_BOOL flag) override { return exportSupport_.put_ExportToClipboard(flag); }
  HRESULT get_ExportLocale(BSTR* locale) override { return exportSupport_.get_ExportLocale(locale); }
  HRESULT put_ExportLocale(BSTR locale) override { return exportSupport_.put_ExportLocale(locale); }
  HRESULT get_ExportDelimiter(BSTR* delimiter) override { return exportSupport_.get_ExportDelimiter(delimiter); }
  HRESULT put_ExportDelimiter(BSTR delimiter) override { return exportSupport_.put_ExportDelimiter(delimiter); }
  HRESULT get_ExportDataType(LONG* type) override { return exportSupport_.get_ExportDataType(type); }
  HRESULT put_ExportDataType(LONG type) override { return exportSupport_.put_ExportDataType(type); }
  HRESULT get_ExportUseAll1s0s(VARIANT_BOOL* flag) override { return exportSupport_.get_ExportUseAll1s0s(flag); }
  HRESULT put_ExportUseAll1s0s(VARIANT_BOOL flag) override { return exportSupport_.put_ExportUseAll1s0s(flag); }
  HRESULT get_ExportUse1s(VARIANT_BOOL* flag) override { return exportSupport_.get_ExportUse1s(flag); }
  HRESULT put_ExportUse1s(VARIANT_BOOL flag) override { return exportSupport_.put_ExportUse1s(flag); }
  HRESULT get_ExportUse0s(VARIANT_BOOL* flag) override { return exportSupport_.get_ExportUse0s(flag); }
  HRESULT put_ExportUse0s(VARIANT_BOOL flag) override { return exportSupport_.put_ExportUse0s(flag); }

 protected:
  // The export dialogs' free-space check, format sample and help.
  QzExportDialogServices ExportServices() {
    return QzExportServicesOf(exportSupport_, this->GetMiscSupport(), nullptr);
  }

  CqzTavMeasExportBaseImpl exportSupport_;
};
