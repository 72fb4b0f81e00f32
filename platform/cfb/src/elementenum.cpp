// elementenum.cpp - enumerating a storage's elements
#include "elementenum.h"

#include <algorithm>
#include <new>

#include "com/memory.h"
#include "com/object.h"
#include "statentry.h"

namespace cfb {
namespace {

// Walks a list of entries that MakeElementEnum has sorted by name, with next_ as the position. The
// list is the enumerator's own and shares ownership of the entries, so they stay alive while it
// does, and elements added to the storage later do not appear.
class CElementEnum : public com::Object<IEnumSTATSTG> {
 public:
  explicit CElementEnum(std::vector<std::shared_ptr<Entry>> elements)
      : elements_(std::move(elements)) {}

  HRESULT Next(ULONG count, STATSTG* elements, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    // The count fetched may be left out only when asking for one element, where the result alone
    // tells whether it came.
    if (!elements || (count > 1 && !fetched)) return STG_E_INVALIDPOINTER;
    ULONG done = 0;
    for (; done < count && next_ < elements_.size(); ++done, ++next_) {
      const Entry& entry = *elements_[next_];
      HRESULT result = StatEntry(entry, entry.name, 0, STATFLAG_DEFAULT, elements[done]);
      if (FAILED(result)) {
        // The caller sees only a failure with nothing fetched, so the names already allocated are
        // freed here.
        for (ULONG i = 0; i < done; ++i) CoTaskMemFree(elements[i].pwcsName);
        return result;
      }
    }
    if (fetched) *fetched = done;
    // Asking for 5 with 3 left fetches 3 and gives S_FALSE.
    return done == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG count) override {
    std::size_t left = elements_.size() - next_;
    // Stopping at the end keeps next_ within the list, so the subtraction above cannot wrap.
    next_ += std::min<std::size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT Clone(IEnumSTATSTG** copy) override {
    if (!copy) return STG_E_INVALIDPOINTER;
    auto* made = new (std::nothrow) CElementEnum(elements_);
    if (!made) return E_OUTOFMEMORY;
    // The copy goes on from the same position, then moves independently.
    made->next_ = next_;
    *copy = made;
    return S_OK;
  }

 private:
  std::vector<std::shared_ptr<Entry>> elements_;
  std::size_t next_ = 0;
};

}  // namespace

// Null when the enumerator cannot be allocated.
IEnumSTATSTG* MakeElementEnum(std::vector<std::shared_ptr<Entry>> elements) {
  std::sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) {
    return CompareNames(a->name, b->name) < 0;
  });
  return new (std::nothrow) CElementEnum(std::move(elements));
}

}  // namespace cfb
