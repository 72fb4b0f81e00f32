// frontendgrouping.cpp - forming front ends into generator, analyzer and empty groups
#include "core/systems/frontendgrouping.h"

#include <memory>
#include <string>

#include "basetypes/conditionreport.h"
#include "hwengine/descriptions/descriptortables.h"
#include "hwengine/exportednames.h"
#include "hwengine/systems/frontendgroups.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "containers/rwordered.h"

namespace {

using FrontEndList = std::vector<std::unique_ptr<FrontEnd>>;

// Takes the records out of the list; false when one is null (the others are destroyed).
bool TakeFrontEnds(RWOrdered& list, FrontEndList& frontEnds) {
  bool complete = true;
  for (std::size_t i = 0; i < list.entries(); ++i) {
    if (list[i] == nullptr) complete = false;
    frontEnds.emplace_back(static_cast<FrontEnd*>(list[i]));
  }
  list.clear();
  return complete;
}

// The group's type texts joined by "_", an empty bay counting as "0".
std::string CompositeType(const FrontEndList& frontEnds, const std::vector<std::size_t>& members) {
  std::string composite;
  for (std::size_t member : members) {
    if (!composite.empty()) composite += "_";
    const FrontEnd& frontEnd = *frontEnds[member];
    composite += frontEnd.IsFitted() ? frontEnd.GetType().c_str() : "0";
  }
  return composite;
}

ExState FormGroups(const FrontEndGrouping& grouping, FrontEndList& frontEnds, ModuleInfo& info,
                   ModuleLayout& layout, ConditionList& conditions) {
  // Bay indexes by group, groups in the order of their first front end.
  std::vector<int> numbers;
  std::vector<std::vector<std::size_t>> members;
  for (std::size_t bay = 0; bay < frontEnds.size(); ++bay) {
    const int number = grouping.groupNumbers[bay];
    std::size_t g = 0;
    while (g < numbers.size() && numbers[g] != number) ++g;
    if (g == numbers.size()) numbers.push_back(number), members.emplace_back();
    members[g].push_back(bay);
  }
  int generators = 0, analyzers = 0;
  for (std::size_t g = 0; g < members.size(); ++g) {
    const std::string composite = CompositeType(frontEnds, members[g]);
    bool fitted = false;
    for (std::size_t member : members[g]) fitted = fitted || frontEnds[member]->IsFitted();
    if (!fitted) {
      auto empty = std::make_unique<EmptyGroup>();
      empty->SetNumber(static_cast<int>(g + 1));
      info.AddGroup(empty.release());
      continue;
    }
    const int bit = FindGroupTypeBit(composite.c_str());
    if (bit < 0) {
      return Report(conditions, 2, "FW_NO_TABLE_FOR_GROUP", composite.c_str());
    }
    std::unique_ptr<SeveralFrontEnds> group;
    if (bit == kGeneratorBit) {
      group = std::make_unique<Generator>();
      group->SetName(Dstring(GeneratorClassName) + std::to_string(++generators).c_str());
    } else {
      group = std::make_unique<Analyzer>();
      group->SetName(Dstring(AnalyzerClassName) + std::to_string(++analyzers).c_str());
    }
    group->SetNumber(static_cast<int>(g + 1));
    ModuleUnit unit;
    unit.group = group.get();
    unit.groupBit = bit;
    for (std::size_t member : members[g]) {
      FrontEnd* frontEnd = frontEnds[member].release();
      frontEnd->SetName(grouping.displayNames[member]);
      frontEnd->SetNumber(grouping.groupNumbers[member]);
      if (frontEnd->IsFitted()) unit.frontEnds.push_back(frontEnd);
      group->AddMember(frontEnd);
    }
    info.AddGroup(group.release());
    layout.units.push_back(unit);
  }
  return 0;
}

}  // namespace

ExState GroupFrontEnds(const Instrument& instrument, RWOrdered& list, ModuleInfo& info,
                       ModuleLayout& layout, ConditionList& conditions) {
  FrontEndList frontEnds;
  if (!TakeFrontEnds(list, frontEnds)) {
    return Report(conditions, 2, "FW_INTERNAL_GROUPS");
  }
  layout = ModuleLayout();
  layout.frontEndCount = frontEnds.size();
  const FrontEndGrouping* grouping =
      FindFrontEndGrouping(instrument.GetType().c_str(), static_cast<int>(frontEnds.size()));
  layout.grouped = grouping != nullptr;
  if (grouping != nullptr) return FormGroups(*grouping, frontEnds, info, layout, conditions);
  for (std::size_t bay = 0; bay < frontEnds.size(); ++bay) {
    FrontEnd* frontEnd = frontEnds[bay].release();
    frontEnd->SetName(Dstring(FrontEndClassName) + std::to_string(bay + 1).c_str());
    frontEnd->SetNumber(static_cast<int>(bay + 1));
    info.AddGroup(frontEnd);
    if (frontEnd->IsFitted()) layout.units.push_back(ModuleUnit{frontEnd, {frontEnd}, 0});
  }
  return 0;
}
