// axpreferenceexplorer.cpp - the preference store's reads and writes by name
#include "preferences/qzAXPreferenceExplorer.h"

#include "framework/qzPreferenceDefinition.h"
#include "preferences/qzPreferenceProperty.h"

namespace {

// Keeps one process-wide preference store pointer and reads and writes preferences by name through
// the holder behind a store. Reads hand out copies, while a write changes the property and saves
// at once. The pointer does not own the store: SetPreferenceStore sets it, and the destructor of
// the store it points to resets it.
CqzAXPreferenceExplorer* g_store = nullptr;

}  // namespace

CqzAXPreferenceExplorer* GetPreferenceStore() { return g_store; }
void SetPreferenceStore(CqzAXPreferenceExplorer* store) { g_store = store; }

CqzAXPreferenceExplorer::CqzAXPreferenceExplorer(HKEY root, const char* keyPath) : holder_(root, keyPath) {}

CqzAXPreferenceExplorer::~CqzAXPreferenceExplorer() {
  if (g_store == this) g_store = nullptr;
}

VARIANT CqzAXPreferenceExplorer::GetPreference(const char* name) const {
  VARIANT value;
  VariantInit(&value);
  if (const CQZPreferenceProperty* property = holder_.FindByName(name)) CopyPreferenceValue(value, property->GetValue());
  return value;
}

VARIANT& CqzAXPreferenceExplorer::ReadVariantOrDefault(VARIANT& out, const CqzPreferenceDef& definition) const {
  VariantClear(&out);
  out = GetPreference(definition.Name().c_str());
  // An unknown name and a preference whose value is itself empty both come back as VT_EMPTY, so
  // both get the default.
  if (out.vt == VT_EMPTY) CopyPreferenceValue(out, definition.Default());
  return out;
}

HRESULT CqzAXPreferenceExplorer::SetPreference(const char* name, const VARIANT& value) {
  CQZPreferenceProperty* property = holder_.FindByName(name);
  if (!property) return E_FAIL;
  property->SetValue(value);
  holder_.Save();
  return S_OK;
}

void CqzAXPreferenceExplorer::Reload() {
  // Load keeps an entry whose name is already present, so without this the old values would
  // survive. Pointers to the old properties are dead afterwards.
  holder_.Clear();
  holder_.Load();
}
