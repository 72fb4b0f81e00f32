// descriptortables.h - descriptor tables: the rows from which every module's property network is
// made
#pragma once

// One connector of a front end: its pin number within the front end (from 1) and its name.
struct DescriptorPinName {
  int pin;
  const char* connector;
};

// One row of a descriptor table. A table is a header row, the data rows and an end row named
// kEndOfTableName. A front-end table's header carries the table key as name, data type 1,
// flags 0x1000, pins 1 to N and the pin-name list; module and group headers are not used.
// The factories are named, not linked: FactoryRegistry (factoryregistry.h) finds them at
// instantiation, and a name nobody registered stands for no factory.
struct DescriptorRow {
  const char* name;
  int dataType;  // 0 no value, 1 int, 2 uint, 3 string, 4 float, 5 double
  int semanticType;
  unsigned short categoryFlags;
  const void* resetValue;  // a text for strings, else a 32-bit int, uint or float or a double
  const char* attribute;
  int propertyKey;  // rows with the same nonzero key share one property
  const char* propertyFactory;
  int firstPin;  // within the front end, from 1; 0 in module and group tables
  int lastPin;
  const DescriptorPinName* pinNames;  // only in a front-end table's header row
  int handlerKey;
  const char* handlerFactory;
  int driverKey;
  const char* driverFactory;
  // 0; kExternalDefinition + n defines external property n; n (1 to 0x7FFFFFFF) uses it.
  unsigned externalLink;
};

constexpr unsigned kExternalDefinition = 0x80000000u;
extern const char kEndOfTableName[];  // "-__EOT__-"

bool IsEndRow(const DescriptorRow& row);
// The rows between the header and the end row.
unsigned long CountDataRows(const DescriptorRow* table);

// Module type bits: positions 1 to 15 name module families, 16 marks a generator group and 17
// an analyzer group; kAnyModuleBits stands for any module in the registries.
constexpr int kGeneratorBit = 16;
constexpr int kAnalyzerBit = 17;
constexpr unsigned long kAnyModuleBits = 0x3FFFF;

// A table applies to a bit set holding every required bit and at least one any-of bit.
struct RegistryRow {
  const DescriptorRow* table;
  unsigned long required;
  unsigned long anyOf;
};
bool RegistryRowApplies(const RegistryRow& row, unsigned long bits);

// Module-wide tables, tried against the module's bit set; ended by an all-zero row.
extern const RegistryRow kModuleRegistry[];
// Tables of one generator or analyzer group, tried against the module's bits plus the group's.
extern const RegistryRow kGroupRegistry[];
// Front-end tables, found by the front end's table key (its header's name); null-ended.
extern const DescriptorRow* const kFrontEndTables[];
const DescriptorRow* FindFrontEndTable(const char* key);  // null when there is none

// The module-type bit of each product text with its option suffix; null-ended.
struct ModuleTypeBit {
  const char* product;
  int bit;
};
extern const ModuleTypeBit kModuleTypeBits[];
int FindModuleTypeBit(const char* product);  // -1 when the product has none

// How the front ends of a module type with that many front ends form groups; null-ended.
struct FrontEndGrouping {
  const char* moduleType;
  int frontEndCount;
  const int* groupNumbers;          // one per front end
  const char* const* displayNames;  // one per front end
};
extern const FrontEndGrouping kFrontEndGroupings[];
const FrontEndGrouping* FindFrontEndGrouping(const char* moduleType, int frontEndCount);

// The generator (16) or analyzer (17) bit of a group's composite type text; null-ended.
struct GroupTypeBit {
  const char* composite;
  int bit;
};
extern const GroupTypeBit kGroupTypeBits[];
int FindGroupTypeBit(const char* composite);  // -1 when the text has none
