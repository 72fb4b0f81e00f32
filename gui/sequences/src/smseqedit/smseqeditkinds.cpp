// smseqeditkinds.cpp - the segment kinds of the serial tester's standard editor
#include "sequences/smseqeditkinds.h"

#include <cstring>

#include "basetypes/dstring.h"

namespace {

struct KindRow {
  int kind;
  const char* label;
  unsigned masks[2];
};

// A kind is offered when every bit of (port bit | configuration bit) is in one of its masks; the
// port bit is 2 for an input port and 1 for any other.
constexpr KindRow kKinds[] = {
    {smseqedit::kMemory, "Memory", {126, 53}},     {smseqedit::kPrbs, "PRBS", {126, 53}},
    {smseqedit::kPrws, "PRWS", {126, 53}},         {smseqedit::kSfi5, "SFI5", {126, 53}},
    {smseqedit::kPause, "PAUSE", {61, 0}},         {smseqedit::kPause0, "PAUSE0", {126, 0}},
    {smseqedit::kPause1, "PAUSE1", {126, 0}},      {smseqedit::kAcquire, "ACQUIRE", {9, 0}},
    {smseqedit::kExpected0, "EXPECTED0", {53, 0}}, {smseqedit::kExpected1, "EXPECTED1", {53, 0}},
    {smseqedit::kDontCare, "DONTCARE", {49, 0}},
};

const KindRow* Find(int kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

const char* smseqedit::KindLabel(int kind) {
  const KindRow* row = Find(kind);
  return row ? row->label : nullptr;
}

unsigned smseqedit::ConfigurationBit(const Dstring& answer) {
  static const struct {
    const char* prefix;
    unsigned bit;
  } kConfigurations[] = {{"\"ECO", 4}, {"\"CAPT", 8}, {"\"ECAP", 16}, {"\"CCAP", 32}};
  for (const auto& configuration : kConfigurations)
    if (std::strncmp(answer.c_str(), configuration.prefix, std::strlen(configuration.prefix)) == 0)
      return configuration.bit;
  return 64;
}

bool smseqedit::IsKindOffered(int kind, bool inputPort, unsigned configurationBit) {
  const KindRow* row = Find(kind);
  if (row == nullptr) return false;
  const unsigned wanted = (inputPort ? 2u : 1u) | configurationBit;
  for (unsigned mask : row->masks)
    if (mask != 0 && (mask & wanted) == wanted) return true;
  return false;
}

int smseqedit::SequenceKind(int kind) { return kind < 5 ? 0 : kind - 5; }

int smseqedit::StateOfKind(int kind) {
  if (kind == kUnknown) return 0;
  if (kind == kMemory) return 1;
  if (kind <= kSfi5) return 2;
  return 4;
}
