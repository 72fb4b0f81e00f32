// strefitems.cpp - the destructors of the settings database's reference records
#include "settingsdb/strefitems.h"

KESS_STSegmentRefItem::~KESS_STSegmentRefItem() = default;
KESS_STSettingRefItem::~KESS_STSettingRefItem() = default;
