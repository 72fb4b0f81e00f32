// stitem.h - common base of the records of the settings database
#pragma once

#include <cstdint>

#include "basetypes/dstring.h"

// A record of the settings database: a setting, a segment or the profile. The
// database names a record when it hands it out: a setting by its name, a
// segment by its name and folder ("" is the global folder).
class STItem {
public:
  virtual ~STItem();
  STItem(const STItem&) = delete;
  STItem& operator=(const STItem&) = delete;

  const Dstring& GetName() const { return name_; }
  const Dstring& GetFolder() const { return folder_; }

  // Records are equal when they are of one kind and have the same name and folder.
  bool operator==(const STItem& other) const;
  bool operator!=(const STItem& other) const { return !(*this == other); }

protected:
  enum class Kind { Setting, Segment, Profile };
  explicit STItem(Kind kind) : kind_(kind) {}

private:
  friend class RecordAccess;

  Kind kind_;
  Dstring name_;
  Dstring folder_;
  // The stored row this record was loaded from or last saved to (0: none) and
  // that row's generation then; a save writes only changed chunks when both
  // still match.
  std::int64_t storedId_ = 0;
  std::int64_t storedGeneration_ = 0;
};
