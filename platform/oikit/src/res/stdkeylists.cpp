// stdkeylists.cpp - the kit's standard key lists
#include "oikit/ndstdkeys.h"

#include <initializer_list>

#include "display/keycodes.h"
#include "oikit/ndresources.h"

namespace {

// A list of the keys (a kit key code, or the code of a character key) with their modifiers.
NDKyLst MakeStdKeyList(int id, std::initializer_list<NDKyLst::Entry> keys) {
  NDKyLst list;
  for (NDKyLst::Entry key : keys) list.Entries().push_back({key.key, key.modifiers, id});
  return list;
}

}  // namespace

const NDKyLst& NDStdKeyList(int number) {
  namespace m = display::modifier;
  namespace k = display::key_code;
  static const NDKyLst copy =
      MakeStdKeyList(nd_stdkeys::kCopy, {{'c', m::kControl, 0}, {'C', m::kControl, 0}, {k::kInsert, m::kControl, 0}});
  static const NDKyLst paste =
      MakeStdKeyList(nd_stdkeys::kPaste, {{'v', m::kControl, 0}, {'V', m::kControl, 0}, {k::kInsert, m::kShift, 0}});
  static const NDKyLst none;
  return number == nd_stdkeys::kCopy ? copy : number == nd_stdkeys::kPaste ? paste : none;
}
