// preferencestoredtext.cpp - a preference made from its definition or from its stored line,
// and the line it is stored as
#include <cstring>

#include "com/bstr.h"
#include "framework/qzPreferenceDefinition.h"
#include "preferences/qzPreferenceProperty.h"

namespace {

using Kind = CQZPreferenceProperty::Kind;

// Turns a preference into one comma-separated line and back, and makes one from its definition. A
// line holds the display text, the type name and then the choices, as in High,VT_I4,Low,High.
// Reading sets the type and kind from the table, then the choices, and the value last, because its
// text can only be understood with both. The two functions that make a property clear the changed
// flag at the end, so that a freshly made one is not taken for an edited one.
struct StoredTypeName {
  const char* name;
  VARTYPE type;
  Kind kind;
};

// The names a stored line may carry; compared exactly.
constexpr StoredTypeName kStoredTypeNames[] = {
    {"VT_UI1", VT_UI1, Kind::Plain},   {"VT_UI2", VT_UI2, Kind::Plain},
    {"VT_UI4", VT_UI4, Kind::Plain},   {"VT_UI8", VT_UI8, Kind::Plain},
    {"VT_INT", VT_INT, Kind::Plain},   {"VT_UINT", VT_UINT, Kind::Plain},
    {"VT_I1", VT_I1, Kind::Plain},     {"VT_I2", VT_I2, Kind::Plain},
    {"VT_I4", VT_I4, Kind::Plain},     {"VT_I8", VT_I8, Kind::Plain},
    {"VT_R4", VT_R4, Kind::Plain},     {"VT_R8", VT_R8, Kind::Plain},
    {"VT_CY", VT_CY, Kind::Plain},     {"VT_DATE", VT_DATE, Kind::Plain},
    {"VT_BSTR", VT_BSTR, Kind::Plain}, {"VT_BOOL", VT_BOOL, Kind::Boolean},
    {"VT_USERDEFINED", VT_USERDEFINED, Kind::Choice},
    {"VT_DIR", VT_BSTR, Kind::Folder}, {"VT_FILE", VT_BSTR, Kind::File},
};

// The fields of a stored line; empty fields do not count.
std::vector<std::string> Fields(const char* data) {
  std::vector<std::string> fields;
  std::string field;
  for (const char* at = data;; ++at) {
    // The terminator closes a field just as a comma does, so the last field is added before the
    // loop ends.
    if (*at == ',' || *at == '\0') {
      if (!field.empty()) fields.push_back(field);
      field.clear();
      if (*at == '\0') break;
    } else {
      field += *at;
    }
  }
  return fields;
}

// The position counts from 0, the comparison is exact and the first of equal choices wins: High in
// Low, High gives 1. Text that is not among the choices gives -1.
LONG ChoicePosition(const std::vector<std::string>& choices, const std::string& text) {
  for (std::size_t index = 0; index < choices.size(); ++index)
    if (choices[index] == text) return static_cast<LONG>(index);
  return -1;
}

}  // namespace

// Type and kind are set together because VT_BSTR alone stands for text, folder and file. An
// unknown name leaves both as they were.
void CQZPreferenceProperty::SetTypeName(const char* typeName) {
  for (const StoredTypeName& known : kStoredTypeNames) {
    if (std::strcmp(known.name, typeName) != 0) continue;
    type_ = known.type;
    kind_ = known.kind;
    return;
  }
}

std::string CQZPreferenceProperty::GetTypeName() const {
  switch (type_) {
    case VT_I4: return "VT_I4";
    // The type is the same for all three, so the kind picks the name that brings back the same
    // kind on reading.
    case VT_BSTR: return kind_ == Kind::Folder ? "VT_DIR" : kind_ == Kind::File ? "VT_FILE" : "VT_BSTR";
    case VT_BOOL: return "VT_BOOL";
    case VT_USERDEFINED: return "VT_USERDEFINED";
    default: return "";
  }
}

std::string CQZPreferenceProperty::GetStoredText() const {
  std::string text = com::Utf8FromUtf16(GetDisplayText()) + "," + GetTypeName();
  // The full choices are written, not the predefined strings, which are cut to 63 characters.
  for (const std::string& choice : choices_) text += "," + choice;
  return text;
}

// The caller owns the new property.
CQZPreferenceProperty* CQZPreferenceProperty::FromDefinition(const CqzPreferenceDef& definition) {
  auto* property = new CQZPreferenceProperty;
  property->name_ = definition.Name();
  property->StoreValue(definition.Default());
  const VARTYPE type = definition.Default().vt;
  if (type == VT_BOOL) {
    property->kind_ = Kind::Boolean;
  } else if (type == VT_USERDEFINED) {
    property->kind_ = Kind::Choice;
  } else {
    property->kind_ = definition.BrowseKind() == 2 ? Kind::File : definition.BrowseKind() == 1 ? Kind::Folder : Kind::Plain;
  }
  // The order matters: SetChoices needs the kind to decide between choices and False and True, and
  // SetValue needs the predefined strings to find the display text.
  property->SetChoices(&definition.Choices());
  property->SetValue(definition.Default());
  // SetValue marks the property as changed when it gives it its first text. Without this reset,
  // Save would write untouched defaults to the registry.
  property->changed_ = FALSE;
  return property;
}

// The caller owns the result, which is made even from an empty line. For High,VT_I4,Low,High the
// text is High, the choices are Low and High, the value becomes VT_I4 1, and SetValue turns that
// back into High.
CQZPreferenceProperty* CQZPreferenceProperty::ParseStoredText(const std::string& name, const char* data) {
  auto* property = new CQZPreferenceProperty;
  property->name_ = name;
  const std::vector<std::string> fields = Fields(data);
  if (!fields.empty()) property->storedValueText_ = fields[0];
  if (fields.size() > 1) property->SetTypeName(fields[1].c_str());
  if (fields.size() > 2) property->choices_.assign(fields.begin() + 2, fields.end());
  // The choices are already in place. Passing them here would append them a second time.
  property->SetChoices(nullptr);
  const std::string& text = property->storedValueText_;
  VARIANT value;
  VariantInit(&value);
  // This type does not go through SetValue, which would replace it with the VT_I4 of the position
  // and so change the type name written later.
  if (property->type_ == VT_USERDEFINED) {
    value.vt = VT_I4;
    value.lVal = ChoicePosition(property->choices_, text);
    property->StoreValue(value);
    // Text that is no longer among the choices leaves the value at -1 and nothing to display.
    if (value.lVal >= 0) property->displayText_ = com::Utf16FromUtf8(text);
  } else {
    switch (property->type_) {
      case VT_BOOL:
        value.vt = VT_BOOL;
        // Only the exact text True counts as true; true or 1 reads as False.
        value.boolVal = text == "True" ? VARIANT_TRUE : VARIANT_FALSE;
        break;
      case VT_I2:
        value.vt = VT_I2;
        value.iVal = static_cast<SHORT>(ChoicePosition(property->choices_, text));
        break;
      case VT_I4:
      case VT_I8:
        // These store the chosen text, not a number; the variant layer holds no 64-bit integer.
        value.vt = VT_I4;
        value.lVal = ChoicePosition(property->choices_, text);
        break;
      case VT_NULL:
        value.vt = VT_NULL;
        break;
      default: {
        // A text, or a number of one of the further types in the layer's own conversion.
        VARIANT stored;
        VariantInit(&stored);
        stored.vt = VT_BSTR;
        stored.bstrVal = com::BstrFromUtf8(text);
        // Text that cannot be converted is kept as a string, and SetValue then makes VT_BSTR the
        // property's type.
        if (property->type_ == VT_BSTR || FAILED(VariantChangeType(&value, &stored, 0, property->type_)))
          VariantCopy(&value, &stored);
        VariantClear(&stored);
      }
    }
    property->SetValue(value);
  }
  // The property holds its own copy by now, so the local value is released.
  VariantClear(&value);
  property->changed_ = FALSE;
  return property;
}
