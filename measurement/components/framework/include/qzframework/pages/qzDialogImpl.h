// qzDialogImpl.h - the dialog part of the measurement controls' property pages and settings
// dialogs: the properties of the edited control in two holders, the dialog's controls bound to
// them, and the write-back of what the user changed
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "qzframework/pages/qzPropertyHolder.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/types.h"

namespace winlite {
struct DialogTemplate;
}
class CQZProperty;

// The control property that a control must be able to draw without while several linked
// properties change.
constexpr DISPID kDispidRedrawingEnabled = tavdispid::kRedrawingEnabled;

// A dialog made as a child from the template DialogResource gives. Its messages reach
// ProcessWindowMessage, which answers the style change and leaves the rest to derived classes.
//   class Page : public CqzDialogImpl { ... };
//   page.Create(parent);
//   page.LoadCheckBox(kUseId, kDispidUse);
class CqzDialogImpl {
 public:
  CqzDialogImpl();
  CqzDialogImpl(const CqzDialogImpl&) = delete;
  CqzDialogImpl& operator=(const CqzDialogImpl&) = delete;
  virtual ~CqzDialogImpl();

  // The dialog from the template, a child of parent; false when it could not be made.
  bool Create(winlite::HWND parent);
  // The dialog from the template run modally over owner (none: centred on the screen) until
  // EndDialog; its result, -1 when it could not be made.
  std::intptr_t DoModal(winlite::HWND owner);
  void EndDialog(std::intptr_t result);
  // A message of the dialog: true when handled, with its answer in result.
  virtual bool ProcessWindowMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                                    winlite::LRESULT& result);
  // Shows or hides the controls ids, grows or shrinks the control anchorId by delta and moves the
  // controls after the group down to lastId by delta; nothing moves when the group already was
  // as asked.
  virtual bool ShowControlGroup(const std::vector<int>& ids, int anchorId, int lastId, bool show, int delta);
  // Writes the marked page properties to every object, marking the immediate ones of the same
  // DISPIDs when they are in use (E_FAIL when one is missing there).
  virtual HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid);
  // Loads the properties of dispids from the object into the page holder (and the immediate
  // holder when in use); a failed read is thrown as its HRESULT.
  virtual HRESULT LoadProperties(IDispatch* object, const std::vector<DISPID>& dispids);
  // Writes the marked immediate properties to every object with its drawing switched off;
  // E_FAIL when the immediate properties are not in use.
  virtual HRESULT ApplyImmediateChanges(IUnknown** objects, ULONG count, DISPID dispid);

  // Binds the control to the record unless the control is bound already.
  void MapControl(int controlId, CQZProperty* record);
  bool LoadCheckBox(int controlId, DISPID dispid);
  bool ApplyCheckBox(int controlId);
  // A group of radio buttons from firstId: the button at the index of the property's display
  // text among its predefined strings is checked (a boolean's first button means true).
  bool LoadRadioGroup(int firstId, DISPID dispid, IUnknown* object);
  bool ApplyRadioGroup(int firstId);
  // The group's buttons checked where their caption is the property's display text.
  bool LoadRadioText(int firstId, DISPID dispid, IUnknown* object);
  // The checked button's caption as the index among the predefined strings (VT_I4 records).
  bool ApplyRadioText(int firstId);
  // Fills the combo box with the predefined strings and selects the display text; *found tells
  // whether it was among them.
  bool FillComboFromProperty(int controlId, DISPID dispid, IUnknown* object, bool* found);
  bool ApplyComboBox(int controlId);
  // Binds the edit (or any control with a text) to the record and shows its display text.
  bool LoadText(int controlId, DISPID dispid);
  // Takes the control's text as the bound record's new value by the record's type (a short, a
  // long, a real number or the text); false for another type or one SetNewValue refuses.
  bool ApplyEdit(int controlId);
  // The controls enabled only while the check box is checked (and itself enabled).
  void SetDependents(int checkId, std::vector<int> dependents);
  void EnableDependents(int checkId);
  void ClearControls();
  // Empties the control map only.
  void ClearBindings() { controlMap_.clear(); }
  void UseImmediateProperties(bool use) { useImmediate_ = use; }

  CQZPropertyHolder& PageProperties() { return pageProperties_; }
  CQZPropertyHolder& ImmediateProperties() { return immediateProperties_; }
  // The record bound to the control; null when none is.
  CQZProperty* BoundRecord(int controlId) const;
  // The control bound to the record; 0 when none is.
  int ControlOf(const CQZProperty* record) const;

  winlite::HWND m_hWnd = nullptr;

 protected:
  virtual const winlite::DialogTemplate& DialogResource() const = 0;
  bool ImmediateInUse() const { return useImmediate_; }
  // The object's display text of the property (IPerPropertyBrowsing); empty when it has none.
  std::string DisplayStringOf(IUnknown* object, DISPID dispid) const;

 private:
  static std::intptr_t DialogProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                  winlite::LPARAM lParam);
  // Stores value in the record bound to the control and marks it; whether SetNewValue took it.
  bool StoreBound(CQZProperty* record, const VARIANT& value);
  // The typed text as a value of type (dialogtext.cpp): a whole number for VT_I2 and VT_I4, a
  // number for VT_R4 and VT_R8, the text itself for VT_BSTR; false for another type.
  static bool ValueOfText(VARTYPE type, const std::string& text, VARIANT& value);

  std::map<int, CQZProperty*> controlMap_;
  std::map<int, std::vector<int>> dependents_;
  CQZPropertyHolder pageProperties_;
  CQZPropertyHolder immediateProperties_;
  bool useImmediate_ = false;
};

// Switches the control's drawing off while it lives and, when it was on, on again however the
// scope is left.
class CqzRedrawingOff {
 public:
  explicit CqzRedrawingOff(IDispatch* object);
  CqzRedrawingOff(const CqzRedrawingOff&) = delete;
  CqzRedrawingOff& operator=(const CqzRedrawingOff&) = delete;
  ~CqzRedrawingOff();

 private:
  IDispatch* object_;
  bool wasOn_;
};
