// propertynetworkbuilder.cpp - instantiating instruments from their combined descriptor table
#include "hwengine/systems/propertynetworkbuilder.h"

#include <algorithm>
#include <map>

#include "basetypes/conditionreport.h"
#include "containers/rwordered.h"
#include "core/descriptions/combinedtable.h"
#include "core/systems/frontendgrouping.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/systems/system.h"

// The rows of one instrument made into objects: the properties, handlers and drivers linked
// under their sharing keys live only while the instrument is instantiated.
class PropertyNetworkBuilder::InstrumentRows {
public:
  InstrumentRows(PropertyNetworkBuilder& builder, int pinOffset)
      : builder_(builder), pinOffset_(pinOffset) {}

  void Instantiate(const DescriptorRow& row);

private:
  Property* MakeProperty(const DescriptorRow& row);
  PropertyHandler* MakeHandler(const DescriptorRow& row);
  HardwareDriver* MakeDriver(const DescriptorRow& row);
  void Anchor(const DescriptorRow& row, unsigned link, Property* property, PropertyHandler* handler,
              HardwareDriver* driver);

  PropertyNetworkBuilder& builder_;
  int pinOffset_;
  std::map<int, Property*> linkedProperties_;
  std::map<int, PropertyHandler*> linkedHandlers_;
  std::map<int, HardwareDriver*> linkedDrivers_;
};

namespace {

bool IsDefinition(unsigned link) { return (link & kExternalDefinition) != 0; }

// Without a key a new object; with one the object linked under it in this instrument, made by
// the first row that carries the key (null when that row has no factory).
template <typename T, typename Make>
T* Shared(std::map<int, T*>& linked, int key, Make make) {
  if (key == 0) return make();
  auto entry = linked.find(key);
  if (entry == linked.end()) entry = linked.emplace(key, make()).first;
  return entry->second;
}

}  // namespace

void PropertyNetworkBuilder::InstrumentRows::Instantiate(const DescriptorRow& row) {
  unsigned link = row.externalLink;
  // A second definition of a link, as from a second clock module, uses the first one.
  if (IsDefinition(link))
    for (const ExternalDefinition& definition : builder_.definitions_)
      if (definition.link == link) link &= ~kExternalDefinition;
  Property* property = nullptr;
  if (link == 0 || IsDefinition(link))
    property = Shared(linkedProperties_, row.propertyKey, [&] { return MakeProperty(row); });
  PropertyHandler* handler =
      Shared(linkedHandlers_, row.handlerKey, [&] { return MakeHandler(row); });
  HardwareDriver* driver = Shared(linkedDrivers_, row.driverKey, [&] { return MakeDriver(row); });
  if (IsDefinition(link)) builder_.definitions_.push_back({link, property});
  Anchor(row, link, property, handler, driver);
}

Property* PropertyNetworkBuilder::InstrumentRows::MakeProperty(const DescriptorRow& row) {
  const auto flags = static_cast<unsigned short>(row.categoryFlags);
  Property* property = nullptr;
  if (PropertyFactory factory = builder_.factories_.FindProperty(row.propertyFactory))
    property =
        factory(row.name, row.dataType, row.resetValue, row.attribute, row.semanticType, flags);
  if (property == nullptr)
    property = new Property(row.name, row.dataType, row.resetValue, row.attribute, row.semanticType,
                            flags);
  builder_.system_.AddProperty(property);
  return property;
}

PropertyHandler* PropertyNetworkBuilder::InstrumentRows::MakeHandler(const DescriptorRow& row) {
  HandlerFactory factory = builder_.factories_.FindHandler(row.handlerFactory);
  PropertyHandler* handler = factory != nullptr ? factory() : nullptr;
  if (handler != nullptr) builder_.system_.AddHandler(handler);
  return handler;
}

HardwareDriver* PropertyNetworkBuilder::InstrumentRows::MakeDriver(const DescriptorRow& row) {
  DriverFactory factory = builder_.factories_.FindDriver(row.driverFactory);
  HardwareDriver* driver = factory != nullptr ? factory() : nullptr;
  if (driver != nullptr) builder_.system_.AddDriver(driver);
  return driver;
}

void PropertyNetworkBuilder::InstrumentRows::Anchor(const DescriptorRow& row, unsigned link,
                                                    Property* property, PropertyHandler* handler,
                                                    HardwareDriver* driver) {
  const bool reference = link != 0 && !IsDefinition(link);
  for (int number = row.firstPin; number <= row.lastPin; ++number) {
    Pin* pin = builder_.system_.GetPin(static_cast<unsigned long>(pinOffset_ + number - 1));
    auto* anchor = new PropertyAnchor(reference ? nullptr : property, handler, driver, pin);
    pin->AddPropertyAnchor(row.name, anchor);
    pin->AddAnchor(anchor);
    if (reference)
      builder_.references_.push_back({link, anchor});
    else
      property->AddAnchor(anchor);
    if (handler != nullptr) handler->AddAnchor(anchor);
    if (driver != nullptr) driver->AddAnchor(anchor);
    builder_.system_.AddAnchor(anchor);
  }
}

PropertyNetworkBuilder::PropertyNetworkBuilder(System& system, DescriptionPool& pool)
    : PropertyNetworkBuilder(system, pool, FactoryRegistry::Global()) {}

PropertyNetworkBuilder::PropertyNetworkBuilder(System& system, DescriptionPool& pool,
                                               const FactoryRegistry& factories)
    : system_(system), pool_(pool), factories_(factories) {}

PropertyNetworkBuilder::~PropertyNetworkBuilder() = default;

ExState PropertyNetworkBuilder::InstantiateInstrument(Instrument& instrument, ModuleInfo& info,
                                                      ConditionList& conditions) {
  RWOrdered frontEnds;
  const ExState read =
      pool_.ReadInstrumentIdentity(instrument.GetName(), 0, frontEnds, info, conditions);
  if (read >= 2) {
    frontEnds.clearAndDestroy();
    return read;
  }
  return std::max(read, InstantiateFrontEnds(instrument, frontEnds, info, conditions));
}

ExState PropertyNetworkBuilder::InstantiateFrontEnds(Instrument& instrument, RWOrdered& frontEnds,
                                                     ModuleInfo& info, ConditionList& conditions) {
  ModuleLayout layout;
  if (ExState grouped = GroupFrontEnds(instrument, frontEnds, info, layout, conditions))
    return grouped;
  const Dstring product = instrument.GetProductWithOption();
  const int bit = FindModuleTypeBit(product.c_str());
  if (bit < 0) {
    return Report(conditions, 2, "FW_NO_DTABLE_FOR_MODULE", product);
  }
  const ModuleTypeBit* named = kModuleTypeBits;
  while (named->bit != bit || product != named->product) ++named;
  CombinedTable table;
  const ExState result = table.Build(named->product, 1ul << bit, layout, conditions);

  const int pinOffset = static_cast<int>(system_.GetPinCount());
  for (int number = 1; number <= table.GetPinCount(); ++number)
    system_.AddPin(new Pin(&system_, table.GetPinName(number).c_str(), number,
                           pinOffset + number - 1, &instrument));
  InstrumentRows rows(*this, pinOffset);
  const std::vector<DescriptorRow>& combined = table.Rows();
  for (std::size_t i = 1; i + 1 < combined.size(); ++i) rows.Instantiate(combined[i]);
  return result;
}

ExState PropertyNetworkBuilder::ResolveExternalLinks(ConditionList& conditions) {
  ExState result = 0;
  for (const ExternalReference& reference : references_) {
    const auto definition =
        std::find_if(definitions_.begin(), definitions_.end(), [&](const ExternalDefinition& d) {
          return (d.link & ~kExternalDefinition) == reference.link;
        });
    if (definition != definitions_.end()) {
      reference.anchor->SetProperty(definition->property);
      definition->property->AddAnchor(reference.anchor);
      continue;
    }
    const Instrument* instrument = reference.anchor->GetPin()->GetPinInstrument();
    result = Report(conditions, 2, "FW_UNRESOLVED_EXT_REF", reference.link,
                    instrument != nullptr ? instrument->GetType().c_str() : "");
  }
  return result;
}
