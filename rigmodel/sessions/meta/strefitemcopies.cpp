// strefitemcopies.cpp - copies of the settings database's reference records, exported by the model
#include "settingsdb/strefitems.h"

KESS_STSegmentRefItem::KESS_STSegmentRefItem(const KESS_STSegmentRefItem& other)
    : RWCollectable(other),
      name(other.name),
      system(other.system),
      identifier(other.identifier),
      kind(other.kind) {}

KESS_STSegmentRefItem& KESS_STSegmentRefItem::operator=(const KESS_STSegmentRefItem& other) {
  name = other.name;
  system = other.system;
  identifier = other.identifier;
  kind = other.kind;
  return *this;
}

KESS_STSettingRefItem::KESS_STSettingRefItem(const KESS_STSettingRefItem& other)
    : RWCollectable(other), name(other.name), identifier(other.identifier), kind(other.kind) {}

KESS_STSettingRefItem& KESS_STSettingRefItem::operator=(const KESS_STSettingRefItem& other) {
  name = other.name;
  identifier = other.identifier;
  kind = other.kind;
  return *this;
}

KESS_STProfileRefItem& KESS_STProfileRefItem::operator=(const KESS_STProfileRefItem& other) {
  identifier = other.identifier;
  kind = other.kind;
  return *this;
}
