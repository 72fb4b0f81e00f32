// qzPreferenceDefinition.h - the user preferences compiled into the program: name, default,
// choices and browse kind, each entered in the process-wide table of definitions
#pragma once

#include <map>
#include <string>
#include <vector>

#include "com/variant.h"

// A preference with its default value. A choice preference's value is the index of its choice
// ("Yes" 0, "No" 1); a browse kind (1 folder, 2 file) tells the editor how to pick a value.
// Made as static objects; each enters itself into the table on construction.
class CqzPreferenceDef {
 public:
  CqzPreferenceDef(const char* name, const VARIANT& defaultValue, const char* const* choices, int choiceCount);
  CqzPreferenceDef(const char* name, const VARIANT& defaultValue, int browseKind);
  CqzPreferenceDef(const CqzPreferenceDef&) = delete;
  CqzPreferenceDef& operator=(const CqzPreferenceDef&) = delete;
  // Leaves its table entry: the table lives as long as the program's static objects.
  ~CqzPreferenceDef();

  const std::string& Name() const { return name_; }
  // VT_ERROR with the failure code when the default could not be copied.
  const VARIANT& Default() const { return default_; }
  const std::vector<std::string>& Choices() const { return choices_; }
  int BrowseKind() const { return browseKind_; }

  // The table, ordered by the address of each definition's name text.
  static const std::map<const char*, const CqzPreferenceDef*>& Table();

 private:
  void Enter() noexcept;

  std::string name_;
  const char* nameText_;
  VARIANT default_;
  std::vector<std::string> choices_;
  int browseKind_;
};

// The shell's own: "Load Last Workspace" and "Hide Workspace on Run" (choices "Yes", "No",
// default "No") and "Default Save Directory" (text, a folder, default "").
extern const CqzPreferenceDef PrefLoadLastWorkspace;
extern const CqzPreferenceDef PrefHideWorkspaceOnRun;
extern const CqzPreferenceDef PrefDefaultSaveDirectory;

// The preference's value from the store in use; the definition's default while there is no
// store or the store has no such preference.
void ReadVariantOrDefault(VARIANT& value, const CqzPreferenceDef& definition);
// Stores the value into the preference of the store in use and saves the store; E_FAIL without
// a store or when the store has no such preference.
HRESULT WritePreferenceValue(const CqzPreferenceDef& definition, const VARIANT& value);
