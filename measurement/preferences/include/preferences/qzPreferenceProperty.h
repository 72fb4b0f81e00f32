// qzPreferenceProperty.h - one named, typed preference value: its kind of editing, its choices,
// the checks on entered texts and its one-line stored text
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "com/variant.h"

class CqzPreferenceDef;

// A preference of the store and a row of the property grid. It keeps the value with the text
// that shows it and refuses texts that do not fit its type. Stored as one line: display text,
// type name, then the choices, separated by commas ("No,VT_I4,Yes,No").
//
//   std::unique_ptr<CQZPreferenceProperty> load(CQZPreferenceProperty::ParseStoredText(name, data));
//   if (!load->SetValueFromText(u"5")) ...;  // refused: the value stays
class CQZPreferenceProperty {
 public:
  // How the grid edits the value.
  enum class Kind { None, Plain, Choice, Boolean, File, Folder };

  // A preference of kind None and type VT_NULL.
  CQZPreferenceProperty();
  CQZPreferenceProperty(const CQZPreferenceProperty&) = delete;
  CQZPreferenceProperty& operator=(const CQZPreferenceProperty&) = delete;
  virtual ~CQZPreferenceProperty();

  // New preferences, owned by the caller: from a compiled-in definition, and from a stored
  // line under the registry value's name.
  static CQZPreferenceProperty* FromDefinition(const CqzPreferenceDef& definition);
  static CQZPreferenceProperty* ParseStoredText(const std::string& name, const char* data);

  std::string GetStoredText() const;
  const std::string& GetName() const { return name_; }
  std::string GetTypeName() const;
  // Sets type and kind for a known name; an unknown name changes neither, so that a line whose
  // type name is missing or unknown reads as a preference of kind None.
  void SetTypeName(const char* typeName);
  // Appends the further choices and builds the predefined strings again.
  void SetChoices(const std::vector<std::string>* furtherChoices);
  BOOL SetValue(const VARIANT& value);
  // TRUE when the text is accepted; a refused text leaves value and display text.
  BOOL SetValueFromText(const std::u16string& text);
  // The predefined string after the one equal to text (after the last: the first); null when
  // the text is none of them.
  const std::u16string* NextPredefinedString(const std::string& text) const;

  Kind GetKind() const { return kind_; }
  const std::vector<std::string>& GetChoices() const { return choices_; }
  VARTYPE GetType() const { return type_; }
  const VARIANT& GetValue() const { return value_; }
  // Empty when there is no display text.
  const std::u16string& GetDisplayText() const;
  bool HasDisplayText() const { return displayText_.has_value(); }
  BOOL IsChanged() const { return changed_; }
  void ClearChanged() { changed_ = FALSE; }
  // The strings the drop-down list offers: the choices, or "False" and "True" for a Boolean.
  const std::vector<std::u16string>& GetPredefinedStrings() const { return predefinedStrings_; }
  // True when the grid shows a button square: predefined strings or a kind other than Plain.
  bool HasButton() const;

 private:
  void StoreValue(const VARIANT& value);
  void ClearPredefined();

  Kind kind_ = Kind::None;
  std::vector<std::string> choices_;
  std::string name_;
  BOOL changed_ = FALSE;
  VARTYPE type_ = VT_NULL;
  VARIANT value_;
  std::string storedValueText_;
  std::optional<std::u16string> displayText_;
  std::vector<std::u16string> predefinedStrings_;
  std::vector<VARIANT> predefinedValues_;
};

// destination := a copy of source (what destination held is freed), or VT_ERROR holding the
// failure code when the copy fails.
void CopyPreferenceValue(VARIANT& destination, const VARIANT& source);

// Whether two values are equal as the preferences compare them: same type, then by the type's
// bits; texts by their bytes; types without a rule are never equal.
bool PreferenceValuesEqual(const VARIANT& left, const VARIANT& right);
