// calibrationhandlers.cpp - the checks of calibration tables set on calibration properties
#include "drivers/calibration/calibrationhandlers.h"

#include "basetypes/conditionlistloader.h"
#include "drivers/calibration/checkcaltable.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/propertyanchor.h"

ExState CalibrationTableHandler::Validate(ConditionList& conditions) {
  const PropertyAnchor* anchor = GetAnchor(0);
  const auto* property =
      anchor != nullptr ? dynamic_cast<const ParcelProperty*>(anchor->GetProperty()) : nullptr;
  if (property == nullptr) return StartupError(conditions, kDeepFailure);
  DataParcel table = property->GetValueParcel();
  if (selectorLast_ && table.length() != 0) table.removeLast();
  if (const ExState checked = CheckCalTable(table, conditions); checked >= 2) return checked;
  if (table.length() == 0 || CalTableKindHasLayout(table[1].u())) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FWFW_INVALID_CAL_TABLE");
  loader.ConditionDone();
  return 2;
}
