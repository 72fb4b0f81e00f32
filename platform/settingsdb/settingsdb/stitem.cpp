// stitem.cpp - common base of the records of the settings database
#include "settingsdb/stitem.h"

STItem::~STItem() = default;

bool STItem::operator==(const STItem& other) const {
  return kind_ == other.kind_ && name_ == other.name_ && folder_ == other.folder_;
}
