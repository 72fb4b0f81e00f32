// preferencedefinition.cpp - the user preferences compiled into the program
#include "framework/qzPreferenceDefinition.h"

#include "preferences/qzAXPreferenceExplorer.h"

namespace {

std::map<const char*, const CqzPreferenceDef*>& Definitions() {
  static std::map<const char*, const CqzPreferenceDef*> table;
  return table;
}

VARIANT Integer(LONG number) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = number;
  return value;
}

VARIANT Text(const char* text) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = com::BstrFromUtf8(text);
  return value;
}

// Owns the variant of a static definition's argument until the definition has copied it.
struct HeldVariant {
  explicit HeldVariant(VARIANT held) : value(held) {}
  ~HeldVariant() { VariantClear(&value); }
  VARIANT value;
};

const char* const kYesNo[] = {"Yes", "No"};

}  // namespace

CqzPreferenceDef::CqzPreferenceDef(const char* name, const VARIANT& defaultValue,
                                                 const char* const* choices, int choiceCount)
    : name_(name), nameText_(name), browseKind_(0) {
  VariantInit(&default_);
  const HRESULT copied = VariantCopy(&default_, &defaultValue);
  if (FAILED(copied)) {
    default_.vt = VT_ERROR;
    default_.scode = copied;
  }
  for (int index = 0; index < choiceCount; ++index) choices_.emplace_back(choices[index]);
  Enter();
}

CqzPreferenceDef::CqzPreferenceDef(const char* name, const VARIANT& defaultValue, int browseKind)
    : CqzPreferenceDef(name, defaultValue, nullptr, 0) {
  browseKind_ = browseKind;
}

CqzPreferenceDef::~CqzPreferenceDef() { VariantClear(&default_); }

void CqzPreferenceDef::Enter() noexcept {
  try {
    Definitions()[nameText_] = this;
  } catch (...) {
    // The definition then exists outside the table.
  }
}

const std::map<const char*, const CqzPreferenceDef*>& CqzPreferenceDef::Table() { return Definitions(); }

const CqzPreferenceDef PrefLoadLastWorkspace("Load Last Workspace", HeldVariant(Integer(1)).value, kYesNo, 2);
const CqzPreferenceDef PrefHideWorkspaceOnRun("Hide Workspace on Run", HeldVariant(Integer(1)).value, kYesNo, 2);
const CqzPreferenceDef PrefDefaultSaveDirectory("Default Save Directory", HeldVariant(Text("")).value, 1);

void ReadVariantOrDefault(VARIANT& value, const CqzPreferenceDef& definition) {
  if (CqzAXPreferenceExplorer* store = GetPreferenceStore()) {
    store->ReadVariantOrDefault(value, definition);
    return;
  }
  VariantClear(&value);
  const HRESULT copied = VariantCopy(&value, &definition.Default());
  if (FAILED(copied)) {
    value.vt = VT_ERROR;
    value.scode = copied;
  }
}

HRESULT WritePreferenceValue(const CqzPreferenceDef& definition, const VARIANT& value) {
  CqzAXPreferenceExplorer* store = GetPreferenceStore();
  return store ? store->SetPreference(definition.Name().c_str(), value) : E_FAIL;
}
