// qzTavMeasExportBaseImpl.h - the support object of the control's export members: the export into
// a text file or onto the clipboard, its format sample on the clipboard, the export settings and
// the free-space check of a drive
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "com/variant.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"
#include "winlite/types.h"

class CqzExportMgr;
class CqzMeasExportFormatDialog;
class CqzMeasModelBase;
class CqzTavMeasMiscBaseImpl;
struct IDispatch;
struct IUnknown;
struct QzExportDialogServices;

// The export text itself is the model's (its data manager's); this object gives it an archive on
// the destination and reports what fails.
class CqzTavMeasExportBaseImpl : public IqzTavMeasurementBaseSupportImpl {
 public:
  // The component's model, not owned. Without it the exports answer E_UNEXPECTED, and so does
  // every member when the control has no export settings.
  void SetMeasModel(CqzMeasModelBase* model) { measModel_ = model; }
  CqzMeasModelBase* GetMeasModel() const { return measModel_; }

  virtual HRESULT ExecuteExport();
  virtual HRESULT ExecuteExportSample();
  virtual HRESULT get_ExportFileName(BSTR* name);
  virtual HRESULT put_ExportFileName(BSTR name);
  virtual HRESULT get_ExportToClipboard(VARIANT_BOOL* flag);
  virtual HRESULT put_ExportToClipboard(VARIANT_BOOL flag);
  virtual HRESULT get_ExportLocale(BSTR* locale);
  virtual HRESULT put_ExportLocale(BSTR locale);
  virtual HRESULT get_ExportDelimiter(BSTR* delimiter);
  virtual HRESULT put_ExportDelimiter(BSTR delimiter);
  virtual HRESULT get_ExportDataType(LONG* type);
  virtual HRESULT put_ExportDataType(LONG type);
  virtual HRESULT get_ExportUseAll1s0s(VARIANT_BOOL* flag);
  virtual HRESULT put_ExportUseAll1s0s(VARIANT_BOOL flag);
  virtual HRESULT get_ExportUse1s(VARIANT_BOOL* flag);
  virtual HRESULT put_ExportUse1s(VARIANT_BOOL flag);
  virtual HRESULT get_ExportUse0s(VARIANT_BOOL* flag);
  virtual HRESULT put_ExportUse0s(VARIANT_BOOL flag);
  virtual HRESULT get_ExportUseExtrapolatedFlag(VARIANT_BOOL* flag);
  virtual HRESULT put_ExportUseExtrapolatedFlag(VARIANT_BOOL flag);
  // Enough room is four times the model's estimate; E_NOTIMPL (results untouched) when the model
  // cannot estimate. Values of 1000 or more come back divided by 1000 when there is not enough.
  virtual HRESULT CheckDiskSpace(BSTR rootPath, double* required, double* available, VARIANT_BOOL* enough);

 private:
  // The archive's destination: the clipboard format (0: the named file).
  HRESULT Export(bool sample, winlite::UINT clipboardFormat);
  void ShowExportError(const std::string& text);
  // The use of the control's export settings; E_UNEXPECTED without them.
  HRESULT WithSettings(const std::function<HRESULT(CqzExportMgr&)>& use);

  CqzMeasModelBase* measModel_ = nullptr;
};

// "Sample Export Internal Format", registered once per process.
winlite::UINT GetSampleExportClipboardFormat();

// The framework's export dialog over the active window, editing the control's export settings
// with the support objects' services: S_OK when it was closed with OK, else E_FAIL.
HRESULT QzShowExportDialog(IDispatch* control, CqzTavMeasExportBaseImpl& exporting, CqzTavMeasMiscBaseImpl& misc);

// A component's own export-format dialog, made over the control with the dialogs' services.
using QzExportFormatDialogMaker = std::unique_ptr<CqzMeasExportFormatDialog> (*)(IUnknown* control,
                                                                                 QzExportDialogServices services);
// The export-format dialog over the active window (the one make gives, the framework's where it is
// null), editing the control's export settings; S_OK whatever the user chose.
HRESULT QzShowExportFormatDialog(IUnknown* control, CqzTavMeasExportBaseImpl& exporting, CqzTavMeasMiscBaseImpl& misc,
                                 QzExportFormatDialogMaker make);
