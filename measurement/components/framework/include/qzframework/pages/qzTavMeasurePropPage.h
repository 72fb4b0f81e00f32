// qzTavMeasurePropPage.h - what every property page of a measurement control does, whatever it
// shows: the property-page protocol over its dialog, the edited controls with their change
// notifications, and the write-back of the changed properties with the control's refusals shown
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "atllite/ipropertypageimpl.h"
#include "com/connection.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/pages/qzDialogImpl.h"

struct ITavMeasureBase;
struct QzPageBindings;
class CqzEngEdit;
struct SEngEditChange;

// The overrides every page of a component's own declares: its dialog, its WM_INITDIALOG and
// the display of its properties.
#define QZ_PAGE_OWN_MEMBERS                                             \
  const winlite::DialogTemplate& DialogResource() const override;       \
  winlite::LRESULT OnInitDialog() override;                             \
  void UpdateControls(DISPID dispid) override
// The overrides of a page with commands of its own that edits DISPIDs beyond its bindings'.
#define QZ_PAGE_COMMAND_MEMBERS                                                                     \
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,    \
                          winlite::LRESULT& result) override;                                       \
  void GetPageDispIds(std::vector<DISPID>& dispids) override

// The page's part that is not particular to one page; CqzTavMeasurePropPageBase makes a COM
// object of a page class derived from it. A page supplies its dialog, the DISPIDs it edits
// (GetPageDispIds, by default those of its bindings), the code that shows them (UpdateControls)
// and its OnInitDialog.
class CqzTavMeasurePropPage : public IPropertyNotifySink,
                              public CqzDialogImpl,
                              public IPropertyPageImpl<CqzTavMeasurePropPage> {
 public:
  CqzTavMeasurePropPage();
  ~CqzTavMeasurePropPage() override;

  // IPropertyNotifySink: a change of an edited control shows again; every edit is allowed.
  HRESULT OnChanged(DISPID dispid) override;
  HRESULT OnRequestEdit(DISPID dispid) override;

  HRESULT Activate(winlite::HWND parent, const winlite::RECT* rect, BOOL modal) override;
  // A page whose size comes from its dialog answers that size in pixels, however it was moved.
  HRESULT GetPageInfo(PROPPAGEINFO* info) override;
  HRESULT SetObjects(ULONG count, IUnknown** objects) override;
  HRESULT Apply() override;
  // The first object's MeasureWinHelp at the page's help context; a failure is shown and S_OK
  // returned.
  HRESULT Help(LPCOLESTR helpDir) override;
  HRESULT EditProperty(DISPID dispid) override;

  bool ProcessWindowMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                            winlite::LRESULT& result) override;
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;
  HRESULT LoadProperties(IDispatch* object, const std::vector<DISPID>& dispids) override;

  // reload: the holders and bindings read again from the first object; otherwise the objects
  // advised and the unit steps loaded. A failure is thrown as its HRESULT.
  virtual void RefreshPage(bool reload);
  // Shows the property of dispid in its control, every property for -1.
  virtual void UpdateControls(DISPID dispid) = 0;
  virtual void ReloadPage() { RefreshPage(true); }
  virtual void GetPageDispIds(std::vector<DISPID>& dispids) { AddBoundDispids(dispids); }
  // Writes the immediate property of dispid to every object at once.
  virtual HRESULT ApplyProperty(IUnknown** objects, ULONG count, DISPID dispid);
  // The page's own WM_INITDIALOG.
  virtual winlite::LRESULT OnInitDialog() = 0;
  // The messages of the page's own controls.
  virtual bool ProcessPageMessage(winlite::UINT, winlite::WPARAM, winlite::LPARAM, winlite::LRESULT&) { return false; }
  // Asked before an engineering edit's checked entry is stored: true refuses it (the edit keeps
  // its value when it restores on refusal).
  virtual bool RefuseEngEditValue(int, const SEngEditChange&) { return false; }

  // The page's controls stated as data (proppagebindings.cpp), kept by reference for the page's
  // life: the switches' dependents are set at once, and a command to a bound control that the
  // page's ProcessPageMessage declines is applied to its record, enables the dependents of what
  // it switches and makes the page dirty.
  void BindControls(const QzPageBindings& bindings);
  // The DISPIDs of the bound radio groups, combo boxes and check boxes.
  void AddBoundDispids(std::vector<DISPID>& dispids) const;
  // Shows the bound controls of dispid (all of them for -1) from the first object.
  void LoadBoundControls(DISPID dispid);
  // The dependents of every switch enabled as it is checked.
  void EnableBoundSwitches();
  // A click or selection of a bound control (the wParam of WM_COMMAND) handled as above; false for
  // another command.
  bool OnBoundCommand(winlite::WPARAM wParam);

  // Reloads the page when dispid is -1 (every UpdateControls begins with it).
  void CallOnMinusOne(DISPID dispid);
  // Shows the control's last error under "Settings Error - <name>", shows the property again
  // when refresh is set, and throws failure (nothing for a success code).
  void ReportSettingsError(ITavMeasureBase* object, HRESULT failure, DISPID dispid, const std::string& name,
                           bool refresh);
  // A line feed after the first space at or after each multiple of width, for texts longer than
  // width.
  static std::string WrapText(const std::string& text, unsigned short width);

  // Numbers in engineering edits (proppageedits.cpp). A page puts each of its edits into the
  // edit map in its OnInitDialog.
  void AddEngEdit(CqzEngEdit& edit);
  // The dialog's edit controlId taken as a bit-error ratio (a plain number of four significant
  // digits in steps of 1e-15) into the edit map.
  void TakeBerEdit(CqzEngEdit& edit, int controlId);
  // Shows the property's number in the edit of the control; false without window or property.
  bool LoadEngEdit(int controlId, DISPID dispid);
  // The value as the edit's mode shows it ("125 us", "2.5 V", "1500 UI"); false for a mode
  // outside 0 to 3.
  static bool FormatEngValue(const CqzEngEdit& edit, double value, std::string& text);
  static bool IsUnitUI(const CqzEngEdit& edit);
  static bool IsUnitDbm(const CqzEngEdit& edit);
  static bool IsUnitDb(const CqzEngEdit& edit);
  // The entered value into the bound record (marked), shown again formatted when reformat is set.
  bool ApplyEngEditValue(int controlId, const SEngEditChange& change, bool reformat, bool setDirty);
  // The duration's seconds into the bound record (marked), shown again when reformat is set.
  bool ApplyDurationValue(int controlId, long seconds, bool reformat, bool setDirty);
  // True while Escape is held or the frame's Cancel button has the focus: a check then is skipped.
  bool IsCancelling() const;

  // The delay units of a timing edit (proppagedelayunits.cpp), with the timing step of the index
  // as their rounding step: index 0 "UI" and "ui" without multipliers, index 1 "s" with "munpf";
  // clear first empties the edit's units. The edit then shows the index's unit. False for
  // another index.
  bool SetDelayUnits(CqzEngEdit& edit, int unitIndex, bool clear) const;
  // The units of a threshold edit for a value in units 0 (volts: "V"/"v" with "munpf") or 1/2
  // (watts or dBm: "W"/"w" with "munpf", "dBm"/"dbm" without), each with the threshold step of
  // its unit; the edit's units are cleared first, then the value is shown in its unit.
  void ShowThreshold(CqzEngEdit& edit, double value, int units) const;
  // The threshold unit of an edit's value by its unit text in any case: "W" 1, "dBm" 2, else 0.
  static int EnteredThresholdUnits(const CqzEngEdit& edit);
  // The value shown in the edit with the unit text (which the edit must hold).
  static void ShowEngValue(CqzEngEdit& edit, double value, const char* unit);

  // The unit steps of the first object (ITavMeasureBaseCustom's precisions): threshold steps of
  // volts, watts and dBm, timing steps of unit intervals and seconds, ratio and power steps
  // (linear, dB) and the frequency step. The first failure is returned; steps before it stay.
  HRESULT LoadUnitSteps();
  // The cached step; 0.0 for an index never loaded.
  double ThresholdStep(int units) const;
  double TimingStep(int units) const;
  double PowerStep(int units) const;
  double FrequencyStep() const { return frequencyStep_; }

  ULONG ObjectCount() const { return ULONG(objects_.size()); }
  IUnknown** Objects() { return reinterpret_cast<IUnknown**>(objects_.data()); }
  using IPropertyPageImpl::SetDirty;

 protected:
  void SetPageInfo(std::u16string title, std::u16string docString, std::u16string helpFile, DWORD helpContext,
                   int width, int height);
  // The page's size is its dialog's, converted with the dialog's font.
  void SetPageInfo(std::u16string title, std::u16string docString, std::u16string helpFile, DWORD helpContext);
  void AdviseObjects();
  // "<page class> Destroyed" in the page's trace, for the concrete page's destructor.
  void TraceDestroyed(const std::type_info& page);

 private:
  friend class IPropertyPageImpl<CqzTavMeasurePropPage>;
  void ReleaseObjects();

  bool OnEditMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam, winlite::LRESULT& result);
  winlite::LRESULT OnEEEditValueChange(winlite::WPARAM wParam, winlite::LPARAM lParam, bool& handled);
  winlite::LRESULT OnEEEditValidationFail(winlite::WPARAM wParam, winlite::LPARAM lParam, bool& handled);
  winlite::LRESULT OnEEEditPerformValidation(bool& handled);
  winlite::LRESULT OnTimeEditChange(winlite::WPARAM wParam, winlite::LPARAM lParam, bool& handled);
  bool StoreEntered(int controlId, const VARIANT& value, const std::function<void()>& reformat, bool setDirty);
  CqzEngEdit* EngEditOf(int controlId) const;

  CqzLogger logger_{"CqzTavMeasurePropPageBase"};
  std::map<winlite::HWND, CqzEngEdit*> editMap_;
  std::map<int, double> thresholdSteps_;
  std::map<int, double> timingSteps_;
  std::map<int, double> ratioSteps_;
  std::map<int, double> powerSteps_;
  double frequencyStep_ = 0;
  bool validationEnabled_ = true;
  std::vector<ITavMeasureBase*> objects_;
  std::vector<DWORD> cookies_;
  DISPID pendingEdit_ = -1;
  bool sizedByDialog_ = false;
  const QzPageBindings* bindings_ = nullptr;
};
