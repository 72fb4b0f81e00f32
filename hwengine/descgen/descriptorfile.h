// descriptorfile.h - reads, expands and checks the descriptor data file
#pragma once

#include <set>
#include <string>
#include <vector>

#include "datafile.h"
#include "descriptorentry.h"

enum class TableKind { Module, Group, FrontEnd };

// One table of the data file, expanded: a table written "like" another holds that table's
// entries with its own changes applied. Module and group tables carry their registry row.
struct DescriptorTable {
  TableKind kind = TableKind::Module;
  int number = 0;
  std::string title;
  std::string key;                      // front-end tables: the table key
  std::vector<std::string> connectors;  // front-end tables: pin 1 first
  int sameAs = -1;                      // the number of the table it shares, else -1
  int statedRows = -1;
  unsigned long required = 0;  // registry masks of module and group tables
  unsigned long anyOf = 0;
  std::vector<DescriptorEntry> entries;
  int line = 0;
};

struct ProductDirective {
  std::string product;
  int bit = 0;
};

struct GroupTypeDirective {
  std::string composite;
  int bit = 0;
};

// One row of the front-end group table, for each module type it names.
struct GroupingDirective {
  std::vector<std::string> moduleTypes;
  std::vector<int> groupNumbers;  // one per front end
};

// The descriptor data file. Directives:
//   @product "TEXT" BIT                      a row of the module-type bit table
//   @grouptype BIT "COMPOSITE" ...           group-type texts of the generator (16) or analyzer
//   (17) bit
//   @grouping groups N ... types "TYPE" ...  a row of the front-end group table
//   @unexported "NAME"                       a row name that no exported constant holds
//   @module N "TITLE" rows R requires BITS|none anyof BITS|all
//   @group N "TITLE" rows R requires ... anyof ...    or   @group N same M requires ... anyof ...
//   @frontend N "KEY" rows R connectors "NAME" ...
// A table's body follows its directive: either one entry a line (see DescriptorEntry), or
// "like <kind> N" followed by clauses that change that earlier table:
//   without E, E ...          leaves entries of the earlier table out
//   with E, E ... after E     puts entries right behind an entry of the earlier table
//   with E, E ... at start    puts entries first
//   set E key=value ...       changes extras of an entry of the earlier table
// Every problem is collected with its line; the tables are usable only when there is none.
class DescriptorFile {
public:
  // `names` holds the texts a row name may have besides those of "@unexported".
  void Read(const std::string& text, const std::set<std::string>& names);

  const std::vector<DataProblem>& Problems() const { return problems_; }
  const std::vector<DescriptorTable>& Tables() const { return tables_; }
  const std::vector<ProductDirective>& Products() const { return products_; }
  const std::vector<GroupTypeDirective>& GroupTypes() const { return groupTypes_; }
  const std::vector<GroupingDirective>& Groupings() const { return groupings_; }
  // The table of that kind and number, following "same"; null when there is none.
  const DescriptorTable* Find(TableKind kind, int number) const;

private:
  void ReadLine(int line, const std::string& text);
  void ReadDirective(int line, const std::vector<std::string>& words);
  void ReadTableDirective(int line, TableKind kind, const std::vector<std::string>& words);
  void ReadBodyLine(int line, const std::string& text);
  void ReadLike(int line, const std::string& rest);
  void ReadClause(int line, const std::string& clause, const std::string& rest);
  void FinishTable();
  void FinishFile();
  void CheckNames(const DescriptorTable& table);
  // The position of the earlier table's entry with that notation; -1 after a problem.
  int FindBaseEntry(int line, const std::string& notation);
  bool ParseEntries(int line, const std::string& list, std::vector<DescriptorEntry>& entries);
  void Problem(int line, const std::string& reason);

  std::set<std::string> names_;
  std::vector<DataProblem> problems_;
  std::vector<DescriptorTable> tables_;
  std::vector<ProductDirective> products_;
  std::vector<GroupTypeDirective> groupTypes_;
  std::vector<GroupingDirective> groupings_;

  // The table being read; it joins tables_ when the next directive or the file's end comes.
  bool reading_ = false;
  bool skipping_ = false;
  std::size_t tableProblems_ = 0;
  DescriptorTable current_;
  bool hasBody_ = false;
  bool like_ = false;
  std::string baseName_;                      // "module table 4", for messages
  std::vector<DescriptorEntry> baseEntries_;  // the earlier table's entries; "set" changes them
  std::vector<bool> removed_;                 // per base entry
  std::vector<DescriptorEntry> atStart_;
  std::vector<std::vector<DescriptorEntry>> after_;  // per base entry
};

const char* TableKindName(TableKind kind);
