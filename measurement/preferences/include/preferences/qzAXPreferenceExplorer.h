// qzAXPreferenceExplorer.h - the program's preference store: reads and writes of preferences
// by name, with the compiled-in defaults
#pragma once

#include "com/variant.h"
#include "preferences/qzPreferenceHolder.h"

class CqzPreferenceDef;

// The one store of the process, on the program's "Preferences" key. Readers ask with the
// definition of the preference they want and get its default until a value is stored.
//
//   VARIANT hide;
//   VariantInit(&hide);
//   store.ReadVariantOrDefault(hide, PrefHideWorkspaceOnRun);
class CqzAXPreferenceExplorer {
 public:
  CqzAXPreferenceExplorer(HKEY root, const char* keyPath);
  CqzAXPreferenceExplorer(const CqzAXPreferenceExplorer&) = delete;
  CqzAXPreferenceExplorer& operator=(const CqzAXPreferenceExplorer&) = delete;
  virtual ~CqzAXPreferenceExplorer();

  int GetCount() const { return holder_.GetCount(); }
  CQZPreferenceProperty* GetItem(int index) const { return holder_.GetItem(index); }
  // A copy of the value; VT_EMPTY for an unknown name, VT_ERROR when the copy fails.
  VARIANT GetPreference(const char* name) const;
  VARIANT& ReadVariantOrDefault(VARIANT& out, const CqzPreferenceDef& definition) const;
  // E_FAIL for an unknown name; else sets the value and writes what changed.
  HRESULT SetPreference(const char* name, const VARIANT& value);
  void Save() { holder_.Save(); }
  // Throws every unsaved change away.
  void Reload();

 private:
  CqzPreferenceHolder holder_;
};

// The store in use by the process's readers of preferences, or null; whoever creates the store
// installs it, and uninstalls it before destroying it.
CqzAXPreferenceExplorer* GetPreferenceStore();
void SetPreferenceStore(CqzAXPreferenceExplorer* store);
