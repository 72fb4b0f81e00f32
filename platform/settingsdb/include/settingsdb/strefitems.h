// strefitems.h - the settings database's reference records of settings, segments and profiles
#pragma once

#include <cstdint>

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

// A reference to a segment: its name, the system it belongs to and two words of the database.
// The copy operations come from the instrument model, which hands these records on.
class KESS_STSegmentRefItem : public RWCollectable {
public:
  KESS_STSegmentRefItem() = default;
  KESS_STSegmentRefItem(const KESS_STSegmentRefItem& other);
  KESS_STSegmentRefItem& operator=(const KESS_STSegmentRefItem& other);
  ~KESS_STSegmentRefItem() override;

  Dstring name;
  Dstring system;
  std::uint32_t identifier = 0;
  std::uint32_t kind = 0;
};

// A reference to a setting: its name and two words of the database.
class KESS_STSettingRefItem : public RWCollectable {
public:
  KESS_STSettingRefItem() = default;
  KESS_STSettingRefItem(const KESS_STSettingRefItem& other);
  KESS_STSettingRefItem& operator=(const KESS_STSettingRefItem& other);
  ~KESS_STSettingRefItem() override;

  Dstring name;
  std::uint32_t identifier = 0;
  std::uint32_t kind = 0;
};

// A reference to a profile: two words of the database.
class KESS_STProfileRefItem {
public:
  KESS_STProfileRefItem& operator=(const KESS_STProfileRefItem& other);

  std::uint32_t identifier = 0;
  std::uint32_t kind = 0;
};
