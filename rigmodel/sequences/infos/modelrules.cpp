// modelrules.cpp - per-model rules of the data modules and the factory of module infos
#include "basetypes/conditionlist.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "sequencerules.h"

namespace {

// How a model answers the bit-synchronisation questions (with hardware PRBS).
enum BitSyncRule { kNoFastSync, kRuleA, kRuleB, kRuleC, kRuleD };

struct ModelRow {
  const char* type;
  int kind;
  int capability;
  int speedClass;
  bool sfi5;
  BitSyncRule rule;
  bool autoPolarity;
};

constexpr ModelRow kModels[] = {
    {"R2318A", kKindR2318a, 1, 0, false, kRuleA, true},
    {"R2318B", kKindR2318b, 1, 1, true, kRuleB, true},
    {"R2311A", kKindR2311a, 1, 2, false, kNoFastSync, true},
    {"R2314A", kKindR2314a, 1, 2, false, kRuleC, false},
    {"R2385A", kKindR2385a, 1, 1, true, kNoFastSync, true},
    {"R2388A", kKindR2388a, 1, 1, true, kRuleB, true},
    {"R2338A", kKindR2338a, 2, 2, false, kNoFastSync, true},
    {"R2336A", kKindR2336a, 2, 2, false, kNoFastSync, true},
    {"S2346A", kKindS2346a, 2, 2, false, kNoFastSync, true},
    {"S2349A", kKindS2349a, 2, 2, false, kRuleD, true},
};

struct OtherType {
  const char* type;
  int kind;
};

constexpr OtherType kOtherTypes[] = {
    {"R2350B", kKindR2350b}, {"R2353A", kKindR2353a}, {"R2357A", kKindR2353a}, {"R2396A", kKindR2396a}};

const ModelRow& RowOfKind(int kind) {
  for (const ModelRow& row : kModels)
    if (row.kind == kind) return row;
  return kModels[0];
}

bool PowerOfTwoUpTo64(unsigned width) { return width >= 1 && width <= 64 && (width & (width - 1)) == 0; }

// The PRBS degrees whose patterns the fast paths of rules B and D handle.
bool FastDegree(unsigned degree, bool withTen) {
  return degree == 7 || degree == 11 || degree == 15 || degree == 23 || degree == 31 ||
         (withTen && degree == 10);
}

}  // namespace

int ModuleKindOfType(const Dstring& type) {
  for (const ModelRow& row : kModels)
    if (type == row.type) return row.kind;
  for (const OtherType& other : kOtherTypes)
    if (type == other.type) return other.kind;
  return kKindNoData;
}

R231xModelInfo::R231xModelInfo(int kind, const Dstring& name, unsigned group, unsigned module,
                               unsigned connectors)
    : R231xaInfo(name, group, module, connectors, RowOfKind(kind).capability,
                 RowOfKind(kind).speedClass),
      kind_(kind) {}

bool R231xModelInfo::SupportsSfi5(unsigned) const { return RowOfKind(kind_).sfi5; }

bool R231xModelInfo::CanFastBitSync(unsigned, unsigned, bool hardwarePrbs) const {
  return hardwarePrbs && RowOfKind(kind_).rule != kNoFastSync;
}

unsigned R231xModelInfo::GetBitSyncClocks(unsigned m, unsigned w, bool hardwarePrbs,
                                          unsigned n) const {
  if (!hardwarePrbs) return 0;
  const unsigned evenHalf = (n + n % 2) / 2;
  switch (RowOfKind(kind_).rule) {
    case kRuleA: return m <= 32 ? n + 1 : m == 64 ? evenHalf : 0;
    case kRuleB: {
      const unsigned r = m <= 32 ? n : m == 64 ? evenHalf : (n + n % 2) / 4;
      if (FastDegree(n, false) && PowerOfTwoUpTo64(w)) return m >= 64 ? 1 : m == 32 ? 2 : r;
      return r;
    }
    case kRuleC: return (n + n % 2) / 4;
    case kRuleD:
      if (FastDegree(n, true) && PowerOfTwoUpTo64(w)) return m >= 64 ? 1 : m == 32 ? 3 : 0;
      return 0;
    default: return 31;
  }
}

bool R231xModelInfo::SupportsAutoPolaritySelect() const {
  if (kind_ != kKindR2318a) return RowOfKind(kind_).autoPolarity;
  for (unsigned c = 0; c < ConnectorCount(); ++c)
    if (ConnectorType(c) == 1) return false;
  return true;
}

std::unique_ptr<R23xxInfo> MakeModuleInfo(const Dstring& type, const Dstring& name,
                                          unsigned group, unsigned module, unsigned connectors,
                                          unsigned split, ConditionList& conditions) {
  const int kind = ModuleKindOfType(type);
  if (IsClockKind(kind)) return std::make_unique<ClockModuleInfo>(kind, name, group, module);
  if (kind == kKindR2396a) return std::make_unique<R2396aInfo>(name, group, module, connectors, split);
  if (kind == kKindNoData) return std::make_unique<R231xNoDataInfo>(name, group, module);
  // The R231x infos keep two port groups of one connector each.
  if (connectors > R231xaInfo::kMaxConnectors) {
    ReportCondition(conditions, "SEQ_MODULE_TOO_MANY_CONNECTORS", group + 1, module + 1, type,
                    connectors, R231xaInfo::kMaxConnectors);
    return nullptr;
  }
  return std::make_unique<R231xModelInfo>(kind, name, group, module, connectors);
}
