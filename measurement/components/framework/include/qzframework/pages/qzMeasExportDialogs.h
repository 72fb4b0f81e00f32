// qzMeasExportDialogs.h - the export dialog (where the results go: a file or the clipboard) and
// the export-format dialog (locale, delimiter, data and error columns, with a live sample). Both
// edit the control's export properties by DISPID, as the property pages do.
//   QzExportDialogServices services = QzExportServicesOf(exportSupport, miscSupport, application);
//   if (QzShowExportOptions(control, services, owner) == S_OK) ExecuteExport();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzMeasExportDestination.h"
#include "qzframework/qzTavMeasureBase.h"

class CqzMeasComponentApp;
class CqzTavMeasExportBaseImpl;
class CqzTavMeasMiscBaseImpl;

// What the dialogs ask of the control besides its properties.
struct QzExportDialogServices {
  // The free-space check of a folder.
  QzDiskSpaceCheck checkDiskSpace;
  // The control's ExecuteExportSample: the sample under "Sample Export Internal Format".
  std::function<HRESULT()> executeSample;
  // The component's application object, whose help file's folder a bare file name goes to; may
  // be null (the name then stays as it is).
  const CqzMeasComponentApp* application = nullptr;
  // The control's help at a context (its MeasureWinHelp); F1 asks for the dialog's own.
  std::function<void(DWORD context)> showHelp;
};

// The services of a control's export and miscellaneous support objects (neither owned; both must
// outlive the dialog): their free-space check, format sample and help at a context.
QzExportDialogServices QzExportServicesOf(CqzTavMeasExportBaseImpl& exporting, CqzTavMeasMiscBaseImpl& misc,
                                          const CqzMeasComponentApp* application);

// The help context of a framework dialog: its resource id after the dialogs' base.
constexpr DWORD QzDialogHelpContext(int dialogId) { return 131072 + DWORD(dialogId); }

// A modal dialog of the control's export properties, held by DISPID: its initialisation and
// commands go to the dialog's own handlers.
class CqzMeasExportDialogBase : public CqzDialogImpl {
 public:
  CqzMeasExportDialogBase(IUnknown* control, QzExportDialogServices services);
  ~CqzMeasExportDialogBase() override;

  bool ProcessWindowMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                            winlite::LRESULT& result) override;

 protected:
  virtual void OnInitDialog() = 0;
  virtual int DialogId() const = 0;
  // True when the dialog handled the command.
  virtual bool OnCommand(int id, int code) = 0;
  // The holders emptied and loaded with the control's properties of dispids.
  void LoadControlProperties(const std::vector<DISPID>& dispids);
  // The marked properties written to the control.
  void ApplyToControl();

  IDispatch* control_ = nullptr;
  QzExportDialogServices services_;
};

// Dialog 5001 "Export/Logfile Format". Every sample writes the current choices to the control;
// Cancel puts back the values found when the dialog opened. A component's own format dialog
// gives its resource id and control ids (without an extrapolated flag: 0); the layout is the same,
// but for a component without data and error columns (ber 0): locale, delimiter and example only.
class CqzMeasExportFormatDialog : public CqzMeasExportDialogBase {
 public:
  static constexpr int kDialogId = 5001;
  static constexpr int kLocale = 5000, kDelimiter = 5002, kBer = 5003, kAllData = 5004, kAllErrors = 5005,
                       kErrorsOf1s = 5006, kErrorsOf0s = 5007, kSample = 5008, kExtrapolated = 5009;
  static constexpr const char* kSampleFileName = "exportSample.txt";
  static constexpr const char* kTabName = "<Tab>";
  // The most of the clipboard sample shown.
  static constexpr std::size_t kSampleLimit = 1000;

  struct ControlIds {
    int dialog = kDialogId;
    int locale = kLocale, delimiter = kDelimiter, ber = kBer, allData = kAllData, allErrors = kAllErrors,
        errorsOf1s = kErrorsOf1s, errorsOf0s = kErrorsOf0s, sample = kSample, extrapolated = kExtrapolated;
    bool FormatOnly() const { return ber == 0; }
  };

  // Puts the control's export file name to the sample file's at once (Cancel leaves it so).
  CqzMeasExportFormatDialog(IUnknown* control, QzExportDialogServices services);
  CqzMeasExportFormatDialog(IUnknown* control, QzExportDialogServices services, ControlIds ids);

 protected:
  const winlite::DialogTemplate& DialogResource() const override;
  void OnInitDialog() override;
  int DialogId() const override { return ids_.dialog; }
  bool OnCommand(int id, int code) override;
  // The current choices applied to the control and its sample shown.
  void BuildSample();

 private:
  void ValuesIntoControls();
  void FillDelimiters();
  // A delimiter typed into the field joins the list, selected.
  void CommitTypedDelimiter();

  ControlIds ids_;
  std::shared_ptr<const winlite::DialogTemplate> template_;
  bool delimiterTyped_ = false;
};

// Dialog 5010 "Export". OK with the file option checks the file and the free space first.
class CqzMeasExportDialog : public CqzMeasExportDialogBase {
 public:
  static constexpr int kDialogId = 5010;
  static constexpr int kFile = 5011, kClipboard = 5012, kBrowse = 5013, kFormatOptions = 5014;

  CqzMeasExportDialog(IUnknown* control, QzExportDialogServices services);

 protected:
  const winlite::DialogTemplate& DialogResource() const override;
  void OnInitDialog() override;
  int DialogId() const override { return kDialogId; }
  bool OnCommand(int id, int code) override;

 private:
  void EnableFileControls();
  void Browse();
  void OnOK();
};

// The owner of a control's dialogs: the top window of the one with the focus; none: the dialog
// is centred on the screen.
winlite::HWND QzActiveWindow();
// The export dialog over owner: S_OK when it was closed with OK, else E_FAIL.
HRESULT QzShowExportOptions(IUnknown* control, const QzExportDialogServices& services, winlite::HWND owner);
// The format dialog over owner; S_OK however it was closed.
HRESULT QzShowExportFormatOptions(IUnknown* control, const QzExportDialogServices& services, winlite::HWND owner);
