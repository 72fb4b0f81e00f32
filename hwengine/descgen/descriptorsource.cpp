// descriptorsource.cpp - the C++ text of the descriptor tables and their registries
#include "descriptorsource.h"

#include <cstdio>
#include <sstream>

#include "descriptorfile.h"

namespace {

std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string QuoteOrNull(const std::string& text) { return text.empty() ? "nullptr" : Quote(text); }

std::string Hex(unsigned long value, int digits) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%0*lX", digits, value);
  return text;
}

int DataType(char letter) {
  switch (letter) {
    case 'i':
      return 1;
    case 'u':
      return 2;
    case 's':
      return 3;
    case 'f':
      return 4;
    case 'd':
      return 5;
    default:
      return 0;
  }
}

const char* CType(char letter) {
  switch (letter) {
    case 'i':
      return "int";
    case 'u':
      return "unsigned";
    case 'f':
      return "float";
    default:
      return "double";
  }
}

std::string TableSymbol(const DescriptorTable& table) {
  const char* kind = table.kind == TableKind::Module  ? "kModule"
                     : table.kind == TableKind::Group ? "kGroup"
                                                      : "kFrontEnd";
  return kind + std::to_string(table.number);
}

struct RowText {
  std::string name = "nullptr";
  int dataType = 0;
  int semanticType = 0;
  unsigned flags = 0;
  std::string reset = "nullptr";
  std::string attribute = "\"\"";
  int propertyKey = 0;
  std::string propertyFactory = "nullptr";
  int firstPin = 0;
  int lastPin = 0;
  std::string pinNames = "nullptr";
  int handlerKey = 0;
  std::string handlerFactory = "nullptr";
  int driverKey = 0;
  std::string driverFactory = "nullptr";
  unsigned long link = 0;
};

void WriteRow(std::ostringstream& out, const RowText& row) {
  out << "    {" << row.name << ", " << row.dataType << ", " << row.semanticType << ", "
      << Hex(row.flags, 4) << ", " << row.reset << ", " << row.attribute << ", " << row.propertyKey
      << ", " << row.propertyFactory << ", " << row.firstPin << ", " << row.lastPin << ", "
      << row.pinNames << ", " << row.handlerKey << ", " << row.handlerFactory << ", "
      << row.driverKey << ", " << row.driverFactory << ", " << Hex(row.link, 8) << "},\n";
}

void WriteTable(std::ostringstream& out, const DescriptorTable& table) {
  const std::string symbol = TableSymbol(table);
  const int pins = static_cast<int>(table.connectors.size());
  out << "\n// " << TableKindName(table.kind) << " table " << table.number << ": "
      << (table.kind == TableKind::FrontEnd ? Quote(table.key) : table.title) << "\n";
  RowText header;
  if (table.kind == TableKind::FrontEnd) {
    out << "const DescriptorPinName " << symbol << "Pins[] = {";
    for (int pin = 1; pin <= pins; ++pin)
      out << "{" << pin << ", " << Quote(table.connectors[pin - 1]) << "}, ";
    out << "{0, nullptr}};\n";
    header.name = Quote(table.key);
    header.dataType = 1;
    header.flags = 0x1000;
    header.firstPin = 1;
    header.lastPin = pins;
    header.pinNames = symbol + "Pins";
  }
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const DescriptorEntry& entry = table.entries[i];
    if (entry.hasReset && entry.type != 's')
      out << "const " << CType(entry.type) << " " << symbol << "Reset" << i << " = " << entry.reset
          << ";\n";
  }
  out << "const DescriptorRow " << symbol << "[] = {\n";
  WriteRow(out, header);
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const DescriptorEntry& entry = table.entries[i];
    RowText row;
    row.name = Quote(entry.name);
    row.dataType = DataType(entry.type);
    row.semanticType = entry.semanticType;
    row.flags = entry.flags;
    if (entry.hasReset)
      row.reset =
          entry.type == 's' ? Quote(entry.reset) : "&" + symbol + "Reset" + std::to_string(i);
    row.attribute = Quote(entry.attribute);
    row.propertyKey = entry.propertyKey;
    row.propertyFactory = QuoteOrNull(entry.propertyFactory);
    if (table.kind == TableKind::FrontEnd) {
      row.firstPin = entry.firstPin != 0 ? entry.firstPin : 1;
      row.lastPin = entry.firstPin != 0 ? entry.lastPin : pins;
    }
    row.handlerKey = entry.handlerKey;
    row.handlerFactory = QuoteOrNull(entry.handlerFactory);
    row.driverKey = entry.driverKey;
    row.driverFactory = QuoteOrNull(entry.driverFactory);
    row.link = entry.definition != 0 ? 0x80000000ul + static_cast<unsigned long>(entry.definition)
                                     : static_cast<unsigned long>(entry.reference);
    WriteRow(out, row);
  }
  RowText end;
  end.name = "kEndOfTableName";
  WriteRow(out, end);
  out << "};\n";
}

void WriteRegistry(std::ostringstream& out, const DescriptorFile& file, TableKind kind,
                   const char* symbol) {
  out << "\nconst RegistryRow " << symbol << "[] = {\n";
  for (int number = 0;; ++number) {
    const DescriptorTable* row = nullptr;
    for (const DescriptorTable& table : file.Tables())
      if (table.kind == kind && table.number == number) row = &table;
    if (row == nullptr) break;
    out << "    {" << TableSymbol(*file.Find(kind, number)) << ", " << Hex(row->required, 5) << ", "
        << Hex(row->anyOf, 5) << "},\n";
  }
  out << "    {nullptr, 0, 0},\n};\n";
}

}  // namespace

std::string DescriptorSource(const DescriptorFile& file) {
  std::ostringstream out;
  out << "// descriptortablecontents.cpp - the descriptor tables and their registries"
         " (generated by descgen from descriptors.txt)\n"
         "#include \"hwengine/descriptions/descriptortables.h\"\n\n"
         "namespace {\n";
  for (const DescriptorTable& table : file.Tables())
    if (table.sameAs < 0) WriteTable(out, table);
  for (std::size_t i = 0; i < file.Groupings().size(); ++i) {
    const GroupingDirective& grouping = file.Groupings()[i];
    out << (i == 0 ? "\n" : "") << "const int kGroupNumbers" << i << "[] = {";
    for (int number : grouping.groupNumbers) out << number << ", ";
    out << "};\nconst char* const kDisplayNames" << i << "[] = {";
    for (std::size_t k = 0; k < grouping.groupNumbers.size(); ++k) out << "\"\", ";
    out << "};\n";
  }
  out << "\n}  // namespace\n";
  WriteRegistry(out, file, TableKind::Module, "kModuleRegistry");
  WriteRegistry(out, file, TableKind::Group, "kGroupRegistry");
  out << "\nconst DescriptorRow* const kFrontEndTables[] = {\n";
  for (int number = 1; const DescriptorTable* table = file.Find(TableKind::FrontEnd, number);
       ++number)
    out << "    " << TableSymbol(*table) << ",\n";
  out << "    nullptr,\n};\n\nconst ModuleTypeBit kModuleTypeBits[] = {\n";
  for (const ProductDirective& product : file.Products())
    out << "    {" << Quote(product.product) << ", " << product.bit << "},\n";
  out << "    {nullptr, 0},\n};\n\nconst FrontEndGrouping kFrontEndGroupings[] = {\n";
  for (std::size_t i = 0; i < file.Groupings().size(); ++i)
    for (const std::string& type : file.Groupings()[i].moduleTypes)
      out << "    {" << Quote(type) << ", " << file.Groupings()[i].groupNumbers.size()
          << ", kGroupNumbers" << i << ", kDisplayNames" << i << "},\n";
  out << "    {nullptr, 0, nullptr, nullptr},\n};\n\nconst GroupTypeBit kGroupTypeBits[] = {\n";
  for (const GroupTypeDirective& type : file.GroupTypes())
    out << "    {" << Quote(type.composite) << ", " << type.bit << "},\n";
  out << "    {nullptr, 0},\n};\n";
  return out.str();
}
