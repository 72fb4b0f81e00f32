// errorlistentry.h - one row of the error list: a condition's level, token id and message in a
// row panel, whose height follows the message
#pragma once
#include "containers/rwcollectable.h"

class NDPanel;
class NDTArea;
class VyrMLTArea;
struct Condition;

// The window's ordered collection owns the rows; deleting one takes its panel out of the list
// and destroys it.
class ErrorListEntry : public RWCollectable {
public:
  // Fills row (with its widgets "TAreaLevel", "TAreaId", "VyrMLTAreaMessage") from condition.
  ErrorListEntry(NDPanel* row, Condition* condition);
  ~ErrorListEntry() override;
  ErrorListEntry(const ErrorListEntry&) = delete;
  ErrorListEntry& operator=(const ErrorListEntry&) = delete;
  NDPanel* GetRow() const { return mRow; }

private:
  NDPanel* mRow;
  NDTArea* mLevel;
  NDTArea* mId;
  VyrMLTArea* mMessage;
};
