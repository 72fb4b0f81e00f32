// handouttable.h - the records an interface has handed out, with their reference counts
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

class STItem;

// Owns every handed-out record until its last reference is passed back. A
// record is found by its kind, folder and name (a live record wins over the
// stored one), or by its address. Rewrite records are private: each has its
// own entry and none is found by its name.
class HandoutTable {
public:
  enum class Kind { Setting, Segment, Profile, Rewrite };

  HandoutTable();
  ~HandoutTable();

  // The live record of that key with one more reference, or null.
  STItem* Acquire(Kind kind, const std::string& folder, const std::string& name);
  // The live record of that key as it is, or null.
  STItem* Find(Kind kind, const std::string& folder, const std::string& name);
  // Takes ownership of a new record with one reference.
  STItem* Add(Kind kind, const std::string& folder, const std::string& name, std::unique_ptr<STItem> item);
  // True when item is a record of this table (of that kind).
  bool Holds(const STItem* item) const;
  bool Holds(const STItem* item, Kind kind) const;
  // Drops one reference (destroying the record at the last); false for an
  // address that is not in the table.
  bool Release(const STItem* item);

private:
  using Key = std::tuple<Kind, std::string, std::string>;
  struct Entry {
    std::unique_ptr<STItem> item;
    unsigned long references = 0;
  };
  // The shared record of that key; rewrite records are never found this way.
  std::multimap<Key, Entry>::iterator FindShared(Kind kind, const std::string& folder, const std::string& name);

  std::multimap<Key, Entry> entries_;
};
