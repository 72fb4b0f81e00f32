// storerecall.cpp - storing property values into settings folders and recalling them
#include "hwengine/transactions/storerecall.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "containers/rwcollectablestring.h"
#include "containers/rwhashdictionaryiterator.h"
#include "core/transactions/foldernamerules.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/systems/system.h"
#include "hwengine/transactions/signalpropertyaccess.h"
#include "hwengine/transactions/transactionengine.h"
#include "settingsdb/stsetting.h"

namespace {

// The items of the pin's properties that the mask selects; the worst result.
ExState StorePinProperties(Pin& pin, unsigned short mask, STSetting& setting,
                           ConditionList& conditions) {
  // Gathers the worst state over all properties, so one failure does not keep the others from
  // being stored.
  ExState result = 0;
  RWHashDictionaryIterator next(pin.GetPropertyDictionary());
  while (next() != nullptr) {
    Property* property = static_cast<PropertyAnchor*>(next.value())->GetProperty();
    // One shared category bit is enough: flags 6 with mask 2 are stored, flags 4 with mask 2 are
    // not.
    if (property == nullptr || (property->GetCategoryFlags() & mask) == 0) continue;
    DataParcel parcel;
    const ExState read = property->GetCurrentValue(parcel, conditions);
    result = std::max(result, read);
    // A read of 2 or worse leaves nothing to store, though it still counts in the result. A read
    // of 1 is stored.
    if (read >= 2) continue;
    // The attribute goes in as the last item, after the value. RecallFolderItems relies on this
    // place when it takes the parcel apart.
    parcel.append(DataItem(property->GetAttribute()));
    const Dstring name(static_cast<RWCollectableString*>(next.key())->data());
    result = std::max(result, setting.AddPropParcel2CurrFolder(
                                  name, property->GetCategoryFlags(), parcel, conditions));
  }
  return result;
}

// Sets the stored items of the current folder that the mask selects at the pin.
ExState RecallFolderItems(Pin& pin, unsigned short mask, STSetting& setting,
                          TransactionEngine& transactions, ConditionList& conditions) {
  ExState result = 0;
  const unsigned long items = setting.CurrFolderLength();
  // The step to the next item is in the loop header, so that the items skipped with continue still
  // move the setting forward along with i.
  for (unsigned long i = 0; i < items; ++i, setting.NextFolderItem()) {
    if ((setting.GetCurrPropFlags() & mask) == 0) continue;
    Dstring name = setting.GetCurrPropName();
    // Items stored under "DELay" are set on the property "TIME"; the change has to precede the
    // lookup.
    if (name == "DELay") name = "TIME";
    Property* property = pin.FindPinProperty(name);
    // Unknown properties are skipped without a condition, as are those flagged as excluded from
    // store and recall.
    if (property == nullptr || (property->GetCategoryFlags() & kCatNoStoreRecall) != 0) continue;
    transactions.ClearChecked();
    DataParcel value;
    setting.GetCurrPropParcel(value);
    // Undoes the packing of StorePinProperties: the items 5 and "x" become attribute "x" and value
    // 5. The test is needed because length - 1 has no meaning for an empty parcel.
    if (value.length() != 0) {
      property->SetAttribute(value[value.length() - 1].s());
      value.removeLast();
    }
    const ExState set = property->SetNewValue(value, conditions);
    // The value was set directly on the property, so the engine is told of the state and the
    // change here. Both happen even when the set failed.
    transactions.RaiseWorstSetState(set);
    transactions.MarkChanged(*property);
    result = std::max(result, set);
  }
  return result;
}

}  // namespace

// Writes one folder for each pin that is selected and passes the filter. Pins without a signal
// name take part only when the mask contains kCatAllSignals.
ExState StoreSettings(System& system, unsigned short mask, const FolderNaming& naming,
                      STSetting& setting, int session, ConditionList& conditions) {
  if (const ExState check = system.GetTransactions().OwnerCheck(session, conditions); check != 0)
    return check;
  // A mask without any storage category ends with 0 before the expressions are compiled, so a
  // malformed one gives no warning then.
  if ((mask & kStorageCategories) == 0) return 0;
  const FolderNameRules rules(naming.filter, naming.mapping, naming.replacement,
                              "WRN_STORE_FILTER_REGEXP_BAD", "WRN_STORE_MAPPING_REGEXP_BAD",
                              conditions);
  ExState result = 0;
  for (unsigned long i = 0; Pin* pin = system.GetPin(i); ++i) {
    if (!pin->HasSignalName() && (mask & kCatAllSignals) == 0) continue;
    const Dstring name = pin->GetName();
    // The filter sees the pin's own name; the mapping is applied afterwards and only shapes the
    // folder name.
    if (!rules.Passes(name)) continue;
    result = std::max(result, setting.AddFolder(rules.Map(name), conditions));
    if (result > 1) return result;
    // Has to follow AddFolder, because the items are added to the setting's current folder.
    result = std::max(result, StorePinProperties(*pin, mask, setting, conditions));
  }
  return result;
}

// Walks the folders of the setting and sets their items on the matching pins. The rules apply to
// the folder name here: with "CLOCK" mapped to "CLK", folder "CLOCK1" is recalled to "CLK1".
ExState RecallSettings(System& system, unsigned short mask, const FolderNaming& naming,
                       STSetting& setting, int session, ConditionList& conditions) {
  TransactionEngine& transactions = system.GetTransactions();
  if (const ExState check = transactions.OwnerCheck(session, conditions); check != 0)
    return check;
  if ((mask & kStorageCategories) == 0) return 0;
  const FolderNameRules rules(naming.filter, naming.mapping, naming.replacement,
                              "WRN_RECALL_FILTER_REGEXP_BAD", "WRN_RECALL_MAPPING_REGEXP_BAD",
                              conditions);
  // Placed after the owner and mask checks, so a refused or empty recall does not reset anything,
  // and before the first item is set.
  transactions.ResetProperties(0, false);
  const SignalPropertyAccess signals(system);
  ExState result = 0;
  // Goes back to the first folder, since the setting keeps its own position and the loop only
  // steps forward.
  setting.ResetFolder();
  const unsigned long folders = setting.NrOfFolders();
  for (unsigned long i = 0; i < folders; ++i, setting.NextFolder()) {
    const Dstring name = setting.GetCurrFolderName();
    if (!rules.Passes(name)) continue;
    // The mapped name may be a signal name or a system pin name, which FindSignal tries in that
    // order.
    Pin* pin = signals.FindSignal(rules.Map(name));
    // A folder that no pin answers to is passed over without a condition, so a setting can hold
    // more folders than this system has pins.
    if (pin == nullptr) continue;
    // A failing folder raises the result but does not stop the ones after it.
    result = std::max(result, RecallFolderItems(*pin, mask, setting, transactions, conditions));
  }
  return result;
}
