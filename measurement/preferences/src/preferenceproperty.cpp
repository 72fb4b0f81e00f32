// preferenceproperty.cpp - a preference's value, display text and predefined strings, and the
// checks on entered texts
#include "preferences/qzPreferenceProperty.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "com/bstr.h"
#include "winlite/shellfolders.h"

namespace {

// The predefined strings live in buffers of 128 bytes: 63 characters and the terminator.
constexpr std::size_t kPredefinedCharacters = 63;

// The caller owns the string and must release it with VariantClear. The length is passed on, so
// the text needs no terminator.
VARIANT TextVariant(const std::u16string& text) {
  VARIANT variant;
  VariantInit(&variant);
  variant.vt = VT_BSTR;
  variant.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return variant;
}

// The value as text by the standard conversion; false when it has none.
bool ValueText(const VARIANT& value, std::u16string& text) {
  VARIANT converted;
  VariantInit(&converted);
  if (FAILED(VariantChangeType(&converted, &value, 0, VT_BSTR))) return false;
  text = std::u16string(com::View(converted.bstrVal));
  VariantClear(&converted);
  return true;
}

// The overload with an error code makes a missing or unreadable path count as no folder instead of
// throwing.
bool IsFolder(const std::u16string& text) {
  std::error_code error;
  return std::filesystem::is_directory(com::Utf8FromUtf16(text), error);
}

// The user's documents folder; the current folder when that cannot be had.
std::string DefaultFolder() {
  std::string folder;
  if (winlite::SHGetSpecialFolderPath(folder, winlite::CSIDL_PERSONAL, true)) return folder;
  char current[260];
  // A current path that does not fit into 260 bytes with its terminator makes getcwd fail, and the
  // result is then an empty string.
  return getcwd(current, sizeof current) != nullptr ? std::string(current) : std::string();
}

}  // namespace

// The destination must be an initialised variant and must not be the source, because it is cleared
// before the copy. A failed copy leaves it as VT_ERROR with the failure code, so it never holds a
// half-made value.
void CopyPreferenceValue(VARIANT& destination, const VARIANT& source) {
  VariantClear(&destination);
  const HRESULT copied = VariantCopy(&destination, &source);
  if (FAILED(copied)) {
    destination.vt = VT_ERROR;
    destination.scode = copied;
  }
}

// Values of different types are unequal, with no conversion: VT_I2 5 does not equal VT_I4 5. Types
// the switch does not list, such as VT_DATE, are unequal even when their contents match.
bool PreferenceValuesEqual(const VARIANT& left, const VARIANT& right) {
  if (left.vt != right.vt) return false;
  switch (left.vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_UI1: return left.bVal == right.bVal;
    case VT_I2:
    case VT_BOOL: return left.iVal == right.iVal;
    case VT_I4:
    case VT_ERROR: return left.lVal == right.lVal;
    case VT_DISPATCH:
    case VT_UNKNOWN: return left.punkVal == right.punkVal;
    case VT_R4: return left.fltVal == right.fltVal;
    case VT_R8: return left.dblVal == right.dblVal;
    case VT_BSTR: {
      // Comparing the byte length first lets a null string equal an empty one, as both have length
      // 0, and keeps memcmp away from null pointers.
      const UINT bytes = SysStringByteLen(left.bstrVal);
      return bytes == SysStringByteLen(right.bstrVal) &&
             (bytes == 0 || std::memcmp(left.bstrVal, right.bstrVal, bytes) == 0);
    }
    default: return false;
  }
}

CQZPreferenceProperty::CQZPreferenceProperty() { VariantInit(&value_); }

CQZPreferenceProperty::~CQZPreferenceProperty() {
  ClearPredefined();
  VariantClear(&value_);
}

const std::u16string& CQZPreferenceProperty::GetDisplayText() const {
  // The result is a reference, so a property without display text needs an empty string that
  // outlives the call.
  static const std::u16string kNone;
  return displayText_ ? *displayText_ : kNone;
}

bool CQZPreferenceProperty::HasButton() const {
  return !predefinedStrings_.empty() || kind_ != Kind::Plain;
}

void CQZPreferenceProperty::ClearPredefined() {
  for (VARIANT& value : predefinedValues_) VariantClear(&value);
  predefinedValues_.clear();
  predefinedStrings_.clear();
}

// Rebuilds the two parallel vectors, where the string at an index belongs to the value at the same
// index. New choices are appended to those already held; null only rebuilds. The kind must be set
// before, since a Boolean gets False and True whatever its choices are.
void CQZPreferenceProperty::SetChoices(const std::vector<std::string>* furtherChoices) {
  ClearPredefined();
  if (furtherChoices) choices_.insert(choices_.end(), furtherChoices->begin(), furtherChoices->end());
  try {
    const bool boolean = kind_ == Kind::Boolean;
    const std::vector<std::string> booleans = {"False", "True"};
    const std::vector<std::string>& strings = boolean ? booleans : choices_;
    for (std::size_t index = 0; index < strings.size(); ++index) {
      std::u16string text = com::Utf16FromUtf8(strings[index]);
      if (text.size() > kPredefinedCharacters) text.resize(kPredefinedCharacters);
      VARIANT value;
      VariantInit(&value);
      if (boolean) {
        value.vt = VT_BOOL;
        value.boolVal = index == 0 ? VARIANT_FALSE : VARIANT_TRUE;
      } else {
        value.vt = VT_I4;
        // The value of a choice is its position: of Low, Medium and High, High gets VT_I4 2.
        // Reordering the choices therefore changes what a number means.
        value.lVal = static_cast<LONG>(index);
      }
      predefinedStrings_.push_back(std::move(text));
      predefinedValues_.push_back(value);
    }
  } catch (const std::bad_alloc&) {
    // A failure between the two insertions would leave the vectors with different lengths, so both
    // are emptied.
    ClearPredefined();
  }
}

void CQZPreferenceProperty::StoreValue(const VARIANT& value) { CopyPreferenceValue(value_, value); }

// Stores the value, takes over its type and derives the display text through SetValueFromText,
// which also sets the changed flag when the text is new. With the choices Low and High, a plain
// VT_I4 1 matches the second predefined value and is shown as High.
BOOL CQZPreferenceProperty::SetValue(const VARIANT& value) {
  StoreValue(value);
  type_ = value.vt;
  auto predefinedText = [this]() -> const std::u16string* {
    for (std::size_t index = 0; index < predefinedValues_.size(); ++index)
      if (PreferenceValuesEqual(predefinedValues_[index], value_)) return &predefinedStrings_[index];
    return nullptr;
  };
  std::u16string text;
  switch (kind_) {
    case Kind::Plain:
      if (const std::u16string* predefined = predefinedText()) {
        SetValueFromText(std::u16string(*predefined));
      } else if (ValueText(value_, text)) {
        SetValueFromText(text);
      }
      break;
    case Kind::Choice:
      if (const std::u16string* predefined = predefinedText()) SetValueFromText(std::u16string(*predefined));
      break;
    case Kind::Boolean:
      SetValueFromText(value_.iVal != 0 ? u"True" : u"False");
      break;
    case Kind::Folder:
      if (!ValueText(value_, text) || text.empty()) {
        // A folder value that is empty or has no text form is replaced by the default folder
        // before the shared code below shows it. StoreValue copies, so the temporary string is
        // released here.
        VARIANT folder = TextVariant(com::Utf16FromUtf8(DefaultFolder()));
        StoreValue(folder);
        VariantClear(&folder);
      }
      [[fallthrough]];
    case Kind::File:
      if (ValueText(value_, text)) SetValueFromText(text);
      break;
    case Kind::None:
      break;
  }
  return TRUE;
}

// Takes text in three steps: text already shown changes nothing, an exact predefined string brings
// its own value, and other text is converted to the current type. FALSE means the text was
// refused, with value, display text and changed flag left as they were.
BOOL CQZPreferenceProperty::SetValueFromText(const std::u16string& text) {
  if (displayText_ && *displayText_ == text) return TRUE;
  for (std::size_t index = 0; index < predefinedStrings_.size(); ++index) {
    if (predefinedStrings_[index] != text) continue;
    StoreValue(predefinedValues_[index]);
    displayText_ = text;
    changed_ = TRUE;
    return TRUE;
  }
  VARIANT source = TextVariant(text);
  VARIANT converted;
  VariantInit(&converted);
  const HRESULT changedType = VariantChangeType(&converted, &source, 0, type_);
  VariantClear(&source);
  if (FAILED(changedType)) return FALSE;
  BOOL accepted = TRUE;
  if (!displayText_ && text.empty()) {
    // Nothing to show and nothing entered.
  } else if ((kind_ == Kind::Folder && !IsFolder(text)) || (kind_ == Kind::File && IsFolder(text))) {
    // A folder must exist. A file is refused only when the text names a folder, so the name of a
    // file that does not exist is accepted.
    accepted = FALSE;
  } else {
    displayText_ = text;
    changed_ = TRUE;
    StoreValue(converted);
    // Typed text can amount to a predefined value without being its string. With the choices Low
    // and High and type VT_I4, entering 1 converts to 1, equals the second value and is shown as
    // High.
    for (std::size_t index = 0; index < predefinedValues_.size(); ++index) {
      if (!PreferenceValuesEqual(predefinedValues_[index], value_)) continue;
      displayText_ = predefinedStrings_[index];
      break;
    }
  }
  VariantClear(&converted);
  return accepted;
}

// Matches the whole text exactly and wraps after the last string, so True is followed by False.
// Text that is not predefined gives null. The pointer refers into the property's own vector and is
// valid until the predefined strings are rebuilt.
const std::u16string* CQZPreferenceProperty::NextPredefinedString(const std::string& text) const {
  const std::u16string wide = com::Utf16FromUtf8(text);
  for (std::size_t index = 0; index < predefinedStrings_.size(); ++index)
    if (predefinedStrings_[index] == wide) return &predefinedStrings_[(index + 1) % predefinedStrings_.size()];
  return nullptr;
}
