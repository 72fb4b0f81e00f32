// propertynetworkbuilder.h - makes a system's pins, properties, handlers and drivers from the
// descriptor tables
#pragma once

#include <vector>

#include "basetypes/exstate.h"

class ConditionList;
class DescriptionPool;
class FactoryRegistry;
class Instrument;
class ModuleInfo;
class Property;
class PropertyAnchor;
class RWOrdered;
class System;

// Builds the property network of one system, one instrument at a time, then ties the external
// links together. The instrument's front ends are formed into groups in its ModuleInfo, its
// pins are appended to the system, and every row of the descriptor tables that apply to it
// becomes a property (or a use of an external one), at most one handler and at most one
// driver, anchored at the row's pins; the system owns all of them. Rows name their factories;
// the registry finds them, and a name it does not know makes a plain property, no handler or
// no driver. The external definitions and references live as long as the builder, that is
// one system build.
//   PropertyNetworkBuilder builder(system, pool);
//   for (...each instrument...) worst = std::max(worst, builder.InstantiateInstrument(*inst, *info,
//   conditions)); if (worst < 2) worst = std::max(worst, builder.ResolveExternalLinks(conditions));
class PropertyNetworkBuilder {
public:
  PropertyNetworkBuilder(System& system, DescriptionPool& pool);
  PropertyNetworkBuilder(System& system, DescriptionPool& pool, const FactoryRegistry& factories);
  ~PropertyNetworkBuilder();
  PropertyNetworkBuilder(const PropertyNetworkBuilder&) = delete;
  PropertyNetworkBuilder& operator=(const PropertyNetworkBuilder&) = delete;

  // Reads the instrument's front ends through the pool (its identity fills `info`) and
  // instantiates it. 0; 1 when a front end had no table (it gets no pins); 2 or more when the
  // instrument cannot be instantiated: nothing was added to the system then.
  ExState InstantiateInstrument(Instrument& instrument, ModuleInfo& info,
                                ConditionList& conditions);
  // The same with the front ends given: one FrontEnd per bay, the list is emptied and its
  // records end up in `info` or destroyed.
  ExState InstantiateFrontEnds(Instrument& instrument, RWOrdered& frontEnds, ModuleInfo& info,
                               ConditionList& conditions);
  // Gives every anchor that uses an external property the property of its definition. 0, or 2
  // with FW_UNRESOLVED_EXT_REF (link number, module type) for each use without a definition.
  ExState ResolveExternalLinks(ConditionList& conditions);

private:
  struct ExternalDefinition {
    unsigned link;  // with the high bit set
    Property* property;
  };
  struct ExternalReference {
    unsigned link;
    PropertyAnchor* anchor;
  };
  class InstrumentRows;

  System& system_;
  DescriptionPool& pool_;
  const FactoryRegistry& factories_;
  std::vector<ExternalDefinition> definitions_;
  std::vector<ExternalReference> references_;
};
