// massmemory.h - the mass-memory name space: settings-database roots and the installation's drives
#pragma once

#include "basetypes/exstate.h"
#include "rigmodel/drivetable.h"

class ConditionList;
class Dstring;
class DstringList;
class KESS_DBInterface;
class KessSegEditAdmin;

// The database side of the mass memory: paths whose first component is a catalog root name
// settings-database objects. The current setting's folder holds the local segments, the
// empty folder the global ones.
class MassMemoryDatabase {
public:
  virtual ~MassMemoryDatabase() = default;
  // The root name a path begins with ("Settings", "Segments", "LocalSegments",
  // "GlobalSegments", "Analyzer", "Unrolled" when the environment has "Unrolled"), standing
  // alone or followed by "\" or "/"; "NoDataBaseRoot" for every other path.
  virtual Dstring DatabaseRootOf(const Dstring& path) const;
  // Appends the root names, each in double quotes, separated by commas.
  virtual void AppendCatalogRoots(Dstring& text) const;
  // The quoted names below a root, appended between the parentheses; a path below one of
  // them is refused (KESS_MMEM_PATH_COMPONENT_IS_NOT_A_DIRECTORY or _DOES_NOT_EXIST).
  virtual ExState ListCatalog(const Dstring& path, KESS_DBInterface* database,
                              KessSegEditAdmin* segments, const Dstring& setting,
                              Dstring& answer, ConditionList& conditions);
  // The information fields of a root or an object: kind, 0, 0, attributes, class.
  virtual ExState CatalogInfo(const Dstring& path, KESS_DBInterface* database,
                              KessSegEditAdmin* segments, const Dstring& setting,
                              Dstring& answer, ConditionList& conditions);
  // 1 when an entry equals the text, else 0.
  static int ListContains(const DstringList& names, const Dstring& text);
};

// The answers of ":MMEMory:LIST?" (a parenthesised list of quoted names) and
// ":MMEMory:INFormation?" (kind, write time, size, attribute letters, an empty field).
class MassMemory {
public:
  virtual ExState List(const Dstring& path, KESS_DBInterface* database, KessSegEditAdmin* segments,
                          const Dstring& setting, Dstring& answer, ConditionList& conditions) = 0;
  virtual ExState Info(const Dstring& path, KESS_DBInterface* database, KessSegEditAdmin* segments,
                       const Dstring& setting, Dstring& answer, ConditionList& conditions) = 0;

protected:
  ~MassMemory() = default;
};

// The mass memory on the installation's drives; every path below a database root goes to the
// database side.
//   MassMemoryNT memory(configuration, DriveTable::FromSettings());
//   memory.List("C:\\settings", db, segments, setting, answer, conditions);
class MassMemoryNT : public MassMemory {
public:
  MassMemoryNT(MassMemoryDatabase& databaseSide, DriveTable drives);

  ExState List(const Dstring& path, KESS_DBInterface* database, KessSegEditAdmin* segments,
                  const Dstring& setting, Dstring& answer, ConditionList& conditions) override;
  ExState Info(const Dstring& path, KESS_DBInterface* database, KessSegEditAdmin* segments,
               const Dstring& setting, Dstring& answer, ConditionList& conditions) override;

  // 0 when the path names a ready drive, else KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST, 2.
  ExState CheckDrive(const Dstring& path, ConditionList& conditions) const;
  // 1 ready, 2 not ready, 0 no such drive.
  int DriveAccessible(const Dstring& drive) const;
  // The condition of the last failed directory search, by errno.
  static void ReportFindError(ConditionList& conditions);
  // Attribute bits: 0x1 read-only "R", 0x2 hidden "H", 0x4 system "S", 0x10 directory, 0x20
  // archive "A".
  static void FormatAttributes(unsigned attributes, Dstring& letters, Dstring& kind);

private:
  MassMemoryDatabase& databaseSide_;
  DriveTable drives_;
};
