// segsubedit.cpp - one entry of the segment editor's table
#include "segments/editor/segsubedit.h"

SegSubEdit::SegSubEdit(const Dstring& owner, STSegment* segment, const Dstring& name,
                       const Dstring& folder, KESS_DBInterface* database)
    : database_(database), segment_(segment), name_(name), folder_(folder), owner_(owner) {}

SegSubEdit::~SegSubEdit() = default;

int SegSubEdit::ReleaseOpen() {
  if (openCount_ > 0) --openCount_;
  return openCount_;
}
