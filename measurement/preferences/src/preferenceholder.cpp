// preferenceholder.cpp - loading the preferences of a registry key and writing the changed ones
#include "preferences/qzPreferenceHolder.h"

#include <strings.h>

#include "framework/qzPreferenceDefinition.h"
#include "preferences/qzPreferenceProperty.h"

namespace {

// The data buffer of one stored line.
constexpr DWORD kStoredBytes = 500;

}  // namespace

CqzPreferenceHolder::CqzPreferenceHolder(HKEY root, const char* keyPath)
    : keyPath_(keyPath), key_(root, keyPath) {
  Load();
}

CqzPreferenceHolder::~CqzPreferenceHolder() = default;

void CqzPreferenceHolder::Load() {
  key_.Open(keyPath_.c_str(), KEY_READ);
  BYTE data[kStoredBytes + 1];
  for (DWORD index = 0;; ++index) {
    std::string name;
    DWORD type = 0;
    DWORD size = kStoredBytes;
    data[0] = 0;
    if (!key_.EnumValue(index, name, type, data, size) || name.empty()) break;
    // The text ends at its terminator or at the end of the data read.
    data[size < kStoredBytes ? size : kStoredBytes] = 0;
    std::unique_ptr<CQZPreferenceProperty> property(
        CQZPreferenceProperty::ParseStoredText(name, reinterpret_cast<const char*>(data)));
    items_.emplace(name, std::move(property));
  }
  key_.Close();
  for (const auto& [text, definition] : CqzPreferenceDef::Table()) {
    if (items_.count(definition->Name()) != 0) continue;
    items_.emplace(definition->Name(), std::unique_ptr<CQZPreferenceProperty>(CQZPreferenceProperty::FromDefinition(*definition)));
  }
}

void CqzPreferenceHolder::Save() {
  for (const auto& [name, property] : items_) {
    if (!property->IsChanged()) continue;
    // A failed write is not reported: the flag is cleared all the same.
    if (key_.Create(keyPath_.c_str())) key_.SetStringValue(name.c_str(), property->GetStoredText());
    key_.Close();
    property->ClearChanged();
  }
}

void CqzPreferenceHolder::Clear() { items_.clear(); }

CQZPreferenceProperty* CqzPreferenceHolder::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  auto item = items_.begin();
  std::advance(item, index);
  return item->second.get();
}

CQZPreferenceProperty* CqzPreferenceHolder::FindByName(const std::string& name) const {
  for (const auto& [itemName, property] : items_)
    if (strcasecmp(itemName.c_str(), name.c_str()) == 0) return property.get();
  return nullptr;
}
