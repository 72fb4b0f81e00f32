// qzMeasControlProtocol.h - what every member of a measurement control's own interface does around
// its work: failures turned into results and error information, the property-change protocol,
// range checks, getters; the model's state as the control's storage and the settings every
// control keeps by DISPID
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "com/comtypes.h"
#include "com/dispatch.h"
#include "com/variant.h"
#include "qzframework/qzMeasModelAttributesBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzSubjectLock.h"

class CqzExportMgr;
class CqzMeasModelBase;

// What a setter's change does beyond its store: a setup member also marks the model's settings out
// of step with the instrument; a view option sends no data change.
enum class QzChangeKind { kPlain, kSetup, kView };

// What a measured point's getter hands the manager as the point's extrapolated flag, and when it
// writes the answer back: false, written back whatever the manager answered; false, written back
// only when it succeeded; the caller's flag, written back.
enum class QzPointFlag { kAlways, kOnSuccess, kHandedIn };

// Control is the control class over CqzTavMeasurementBaseImpl: it gives ControlModel()
// (IqzMeasRunModel&), GetEventSupport(), SetRequiresSave(bool), ReportLastError(),
// FireViewChange() and SendOnDataChange(DWORD).
template <class Control>
class CqzMeasControlProtocol {
 public:
  // An enumerated property the setup persists by DISPID as a VT_I4 variant, through the
  // control's getter and setter (Number<&Control::get_X, &Control::put_X>(dispid)).
  struct NumberProperty {
    std::int32_t dispid;
    HRESULT (*get)(Control& control, VARIANT* value);
    HRESULT (*put)(Control& control, const VARIANT& value);
  };
  template <auto Get, auto Put>
  static constexpr NumberProperty Number(std::int32_t dispid) {
    return {dispid, [](Control& control, VARIANT* value) { return control.GetNumber(value, Get); },
            [](Control& control, const VARIANT& value) { return control.PutNumber(value, Put); }};
  }

 protected:
  using Kind = QzChangeKind;

  // Runs the body; a thrown code (any other exception: E_FAIL) becomes the result, and a failure
  // is recorded as the model's last error (unless it already is) and reported as error
  // information.
  HRESULT Guarded(const std::function<HRESULT()>& body) {
    HRESULT result = E_FAIL;
    try {
      result = body();
    } catch (HRESULT code) {
      result = code;
    } catch (...) {
      result = E_FAIL;
    }
    if (FAILED(result)) {
      IqzMeasRunModel& model = Self().ControlModel();
      std::string text;
      if (model.GetLastError(text) != result) model.SetLastError(result, std::string());
      Self().ReportLastError();
    }
    return result;
  }

  // The setter's request, store and notices; S_FALSE when the container refuses the edit.
  HRESULT Change(DISPID dispid, Kind kind, const std::function<void()>& store) {
    IqzMeasRunModel& model = Self().ControlModel();
    if (!model.AreEventsFrozen() && Self().GetEventSupport()->FireOnRequestEdit(dispid) == S_FALSE) return S_FALSE;
    store();
    Self().SetRequiresSave(true);
    if (kind == Kind::kSetup) model.SetSetupChanged(false);
    if (!model.AreEventsFrozen()) Self().GetEventSupport()->FireOnChanged(dispid);
    Self().FireViewChange();
    if (kind != Kind::kView) Self().SendOnDataChange(0);
    return S_OK;
  }

  // A change made in place on a subject's value under its lock, so that its observers hear of it
  // once; what edit throws passes on.
  template <class Subject, class Edit>
  HRESULT ChangeLocked(DISPID dispid, Kind kind, Subject& subject, const Edit& edit) {
    return Change(dispid, kind, [&] {
      NqzTools::CqzClassSubjectLock<Subject> lock(subject);
      edit(lock.GetObject());
    });
  }

  // Throws code with the model's last error (text, or "Invalid argument: name = value" when
  // none is given) unless the value lies in [0, last].
  void CheckRange(std::int32_t value, std::int32_t last, const char* name, HRESULT code = E_INVALIDARG,
                  const char* text = nullptr) {
    if (value >= 0 && value <= last) return;
    Self().ControlModel().SetLastError(
        code, text != nullptr ? std::string(text)
                              : std::string("Invalid argument: ") + name + " = " + std::to_string(value));
    throw HRESULT(code);
  }

  // A getter: E_POINTER for a null out-pointer.
  HRESULT Read(const void* out, const std::function<void()>& read) {
    if (out == nullptr) return E_POINTER;
    return Guarded([&] {
      read();
      return S_OK;
    });
  }
  HRESULT GetFlag(VARIANT_BOOL* out, const std::function<bool()>& read) {
    return Read(out, [&] { *out = AsVariantBool(read()); });
  }
  static VARIANT_BOOL AsVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

  HRESULT SetFlagSubject(DISPID dispid, CqzMeasModelAttributesBase::FlagSubject& subject, VARIANT_BOOL value,
                         Kind kind = Kind::kPlain) {
    return Guarded([&] { return Change(dispid, kind, [&] { subject.SetValue(value != VARIANT_FALSE); }); });
  }
  // Nothing happens for the value held.
  HRESULT SetFlagSubjectIfChanged(DISPID dispid, CqzMeasModelAttributesBase::FlagSubject& subject,
                                  VARIANT_BOOL value, Kind kind = Kind::kPlain) {
    if (subject.Value() == (value != VARIANT_FALSE)) return S_OK;
    return SetFlagSubject(dispid, subject, value, kind);
  }
  // An enumerated subject (of numbers or of the enumeration): range-checked, nothing for the
  // value held.
  template <class Value>
  HRESULT SetEnumSubject(DISPID dispid, NqzTools::CqzSimpleSubject<Value>& subject, std::int32_t value,
                         std::int32_t last, const char* name, Kind kind = Kind::kPlain) {
    return Guarded([&] {
      CheckRange(value, last, name);
      if (std::int32_t(subject.Value()) == value) return S_OK;
      return Change(dispid, kind, [&] { subject.SetValue(Value(value)); });
    });
  }

  // A measured point: E_POINTER when any output is null, else the manager asked (ask) with the
  // extrapolated flag as flag says.
  HRESULT MeasuredPoint(std::initializer_list<const void*> outputs, VARIANT_BOOL* extrapolated, QzPointFlag flag,
                        const std::function<HRESULT(bool&)>& ask) {
    if (extrapolated == nullptr) return E_POINTER;
    for (const void* output : outputs)
      if (output == nullptr) return E_POINTER;
    return Guarded([&] {
      bool isExtrapolated = flag == QzPointFlag::kHandedIn && *extrapolated != VARIANT_FALSE;
      const HRESULT result = ask(isExtrapolated);
      if (flag != QzPointFlag::kOnSuccess || SUCCEEDED(result)) *extrapolated = AsVariantBool(isExtrapolated);
      return result;
    });
  }

  // An enumerated property as a VT_I4 variant, and back (through members of the control or of a
  // layer beneath it).
  template <class Owner, class Enum>
  HRESULT GetNumber(VARIANT* value, HRESULT (Owner::*get)(Enum*)) {
    Enum read{};
    const HRESULT result = (Self().*get)(&read);
    value->vt = VT_I4;
    value->lVal = LONG(read);
    return result;
  }
  template <class Owner, class Enum>
  HRESULT PutNumber(const VARIANT& value, HRESULT (Owner::*put)(Enum)) {
    return value.vt == VT_I4 ? (Self().*put)(Enum(value.lVal)) : DISP_E_TYPEMISMATCH;
  }

 private:
  Control& Self() { return static_cast<Control&>(*this); }
};

// A colour as a control stores it: one with the top bit set is a system colour index and becomes
// that colour's RGB value now; any other stays.
DWORD StoredControlColour(DWORD colour);

// The settings every control's setup persists by DISPID that do not answer through its dispatch
// table: the export's locale and data type, and the model's silent mode. Whether the DISPID is
// one of them; result then holds the answer.
bool GetCommonSetting(std::int32_t dispid, VARIANT* value, CqzExportMgr& exportMgr, CqzMeasModelBase& model,
                      HRESULT& result);
bool PutCommonSetting(std::int32_t dispid, const VARIANT& value, CqzExportMgr& exportMgr, CqzMeasModelBase& model,
                      HRESULT& result);
