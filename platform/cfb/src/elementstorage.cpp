// elementstorage.cpp - creating, opening, copying and removing the elements of a storage
#include "elementstorage.h"

#include <new>

#include "accessmode.h"
#include "com/object.h"
#include "elementcopy.h"
#include "elementenum.h"
#include "elementstream.h"
#include "statentry.h"

namespace cfb {
namespace {

// Elements below the root are opened share-exclusive, as one object at a time.
HRESULT CheckElementMode(DWORD mode) {
  // STGM_READ, STGM_WRITE and STGM_READWRITE are 0, 1 and 2, so a larger access value names no
  // mode.
  if ((mode & kAccessBits) > STGM_READWRITE) return STG_E_INVALIDFLAG;
  if ((mode & kShareBits) != STGM_SHARE_EXCLUSIVE) return STG_E_INVALIDFLAG;
  return S_OK;
}

// Serves IStorage both for the root and for storages below it, and original_ tells which: null
// means the root, whose entry Self() takes from the document. Methods that change the tree turn
// away a reverted object, need write access in mode_, and set document_->changed, which the root's
// destructor reads to decide whether there is anything to store.
class CElementStorage : public com::Object<IStorage> {
 public:
  // A transacted storage below the root works on a copy of its entry until it commits.
  CElementStorage(std::shared_ptr<Document> document, std::shared_ptr<Entry> entry, DWORD mode)
      : document_(std::move(document)), original_(std::move(entry)),
        entry_(original_ && (mode & STGM_TRANSACTED) ? CopyTree(*original_) : original_), mode_(mode),
        generation_(document_->generation) {
    // The count goes on original_ even when entry_ is a copy, because the parent looks at the
    // entry among its own children when it decides whether the element may be opened, replaced or
    // renamed.
    if (original_) ++original_->openObjects;
  }
  // An element gives its open count back. The root instead stores pending changes if it is
  // writable and not transacted. The result is dropped here, so a caller who must learn of a
  // failed write has to call Commit before the last Release.
  ~CElementStorage() override {
    if (original_)
      --original_->openObjects;
    else if (!(mode_ & STGM_TRANSACTED) && ModeWrites(mode_) && document_->changed)
      document_->backing->Store(*document_->root, STGC_DEFAULT);
  }

  HRESULT CreateStream(const OLECHAR* name, DWORD mode, DWORD, DWORD, IStream** stream) override {
    std::shared_ptr<Entry> made;
    HRESULT result = CreateElement(name, mode, false, stream, made);
    if (FAILED(result)) return result;
    *stream = MakeElementStream(document_, made, mode);
    return *stream ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT OpenStream(const OLECHAR* name, void*, DWORD mode, DWORD, IStream** stream) override {
    std::shared_ptr<Entry> found;
    HRESULT result = OpenElement(name, mode, false, stream, found);
    if (FAILED(result)) return result;
    *stream = MakeElementStream(document_, found, mode);
    return *stream ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT CreateStorage(const OLECHAR* name, DWORD mode, DWORD, DWORD,
                        IStorage** storage) override {
    std::shared_ptr<Entry> made;
    HRESULT result = CreateElement(name, mode, true, storage, made);
    if (FAILED(result)) return result;
    *storage = MakeElementStorage(document_, made, mode);
    return *storage ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT OpenStorage(const OLECHAR* name, IStorage* priority, DWORD mode, SNB exclude, DWORD,
                      IStorage** storage) override {
    if (priority || exclude) return STG_E_INVALIDFUNCTION;
    std::shared_ptr<Entry> found;
    HRESULT result = OpenElement(name, mode, true, storage, found);
    if (FAILED(result)) return result;
    *storage = MakeElementStorage(document_, found, mode);
    return *storage ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT CopyTo(DWORD excludedIidCount, const IID* excludedIids, SNB excludedNames,
                 IStorage* target) override {
    if (!target || (excludedIidCount && !excludedIids)) return STG_E_INVALIDPOINTER;
    if (Reverted()) return STG_E_REVERTED;
    // Self() hands over the working copy of a transacted storage, so changes not yet committed are
    // copied too.
    return CopyElements(Self(), CopyExclusions{excludedIidCount, excludedIids, excludedNames},
                        *target);
  }
  HRESULT MoveElementTo(const OLECHAR* name, IStorage* target, const OLECHAR* newName,
                        DWORD flags) override {
    if (!target || !name || !newName) return STG_E_INVALIDPOINTER;
    if (flags != STGMOVE_MOVE && flags != STGMOVE_COPY) return STG_E_INVALIDFLAG;
    if (Reverted()) return STG_E_REVERTED;
    auto found = Self().Find(name);
    if (!found) return STG_E_FILENOTFOUND;
    // Copying out needs no write access here; a move does, because it also removes the source.
    if (flags == STGMOVE_MOVE && !ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    // The source is removed only after the copy has succeeded, so a failed move leaves it where it
    // was.
    HRESULT result = CopyElement(*found, newName, *target);
    if (SUCCEEDED(result) && flags == STGMOVE_MOVE) {
      Self().Remove(found);
      document_->changed = true;
    }
    return result;
  }
  // A transacted storage below the root commits into its parent, which keeps the changes until
  // the root commits them to the file.
  HRESULT Commit(DWORD flags) override {
    if (Reverted()) return STG_E_REVERTED;
    if (!original_) {
      const HRESULT stored = document_->backing->Store(*document_->root, flags);
      // After a failed store the flag stays set, so the destructor of a direct root still tries to
      // write the changes.
      if (SUCCEEDED(stored)) document_->changed = false;
      return stored;
    }
    // Without STGM_TRANSACTED both pointers name the same entry, so the parent already has the
    // changes.
    if (entry_ == original_) return S_OK;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    document_->changed = true;
    // A second copy keeps later edits of entry_ out of the parent until the next Commit. The
    // fields are assigned one by one because original_ must stay the same object: the parent's
    // list points to it, and its name, open count and destroyed mark are not part of the commit.
    const std::shared_ptr<Entry> committed = CopyTree(*entry_);
    original_->children = committed->children;
    original_->clsid = committed->clsid;
    original_->stateBits = committed->stateBits;
    original_->created = committed->created;
    original_->modified = committed->modified;
    return S_OK;
  }
  // Elements opened before are reverted.
  HRESULT Revert() override {
    if (Reverted()) return STG_E_REVERTED;
    // A direct storage has no separate working copy, so there is nothing to take back.
    if (!(mode_ & STGM_TRANSACTED)) return S_OK;
    if (original_) {
      while (!entry_->children.empty()) entry_->Remove(entry_->children.back());
      // The object itself stays usable and starts again from what was last committed to the
      // parent.
      entry_ = CopyTree(*original_);
      return S_OK;
    }
    HRESULT result = document_->Load();
    generation_ = document_->generation;
    return result;
  }
  HRESULT EnumElements(DWORD, void*, DWORD, IEnumSTATSTG** elements) override {
    if (!elements) return STG_E_INVALIDPOINTER;
    *elements = nullptr;
    if (Reverted()) return STG_E_REVERTED;
    *elements = MakeElementEnum(Self().children);
    return *elements ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT DestroyElement(const OLECHAR* name) override {
    std::shared_ptr<Entry> found;
    HRESULT result = FindForChange(name, found);
    // An open object does not prevent the removal. It shares ownership of the entry, so the memory
    // stays valid, and it answers STG_E_REVERTED from then on.
    if (SUCCEEDED(result)) Self().Remove(found);
    return result;
  }
  HRESULT RenameElement(const OLECHAR* oldName, const OLECHAR* newName) override {
    std::shared_ptr<Entry> found;
    std::u16string checked;
    HRESULT result = FindForChange(oldName, found);
    if (SUCCEEDED(result)) result = CheckName(newName, checked);
    if (FAILED(result)) return result;
    // Renaming is refused while an object is open on the element, unlike destroying it.
    if (found->openObjects) return STG_E_ACCESSDENIED;
    // Names are compared without regard to case, so "DATA" is taken when "data" exists.
    if (Self().Find(checked)) return STG_E_FILEALREADYEXISTS;
    found->name = checked;
    return S_OK;
  }
  HRESULT SetElementTimes(const OLECHAR* name, const FILETIME* created, const FILETIME*,
                          const FILETIME* modified) override {
    if (Reverted()) return STG_E_REVERTED;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    // A null name means this storage itself. The access time, the unnamed parameter, is not kept.
    Entry* target = &Self();
    if (name) {
      auto found = Self().Find(name);
      if (!found) return STG_E_FILENOTFOUND;
      target = found.get();
    }
    auto join = [](const FILETIME& time) {
      // The cast must come before the shift, as a 32-bit value can't be shifted by 32. High 1 and
      // low 2 give 0x100000002.
      return time.dwLowDateTime | (static_cast<std::uint64_t>(time.dwHighDateTime) << 32);
    };
    if (created) target->created = join(*created);
    if (modified) target->modified = join(*modified);
    document_->changed = true;
    return S_OK;
  }
  HRESULT SetClass(REFCLSID clsid) override {
    if (Reverted()) return STG_E_REVERTED;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    Self().clsid = clsid;
    document_->changed = true;
    return S_OK;
  }
  HRESULT SetStateBits(DWORD bits, DWORD mask) override {
    if (Reverted()) return STG_E_REVERTED;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    // Only bits in the mask change. State 1100, mask 0110 and bits 0010 (binary) give 1000 | 0010
    // = 1010.
    Self().stateBits = (Self().stateBits & ~mask) | (bits & mask);
    document_->changed = true;
    return S_OK;
  }
  HRESULT Stat(STATSTG* stat, DWORD flags) override {
    if (!stat) return STG_E_INVALIDPOINTER;
    if (Reverted()) return STG_E_REVERTED;
    // entry_ is null for the root, which reports the document's name instead.
    return StatEntry(Self(), entry_ ? std::u16string_view(entry_->name) : document_->name, mode_,
                     flags, *stat);
  }

  // The document when this is the root storage; null below it.
  std::shared_ptr<Document> RootDocument() const { return original_ ? nullptr : document_; }

 private:
  // The root is looked up at each call and not kept, so a replaced document_->root is picked up.
  Entry& Self() const { return entry_ ? *entry_ : *document_->root; }
  // An object below the root is reverted once its entry is marked destroyed or the document's
  // generation differs from the one noted when the object was made. The root is never reverted.
  bool Reverted() const {
    return original_ && (original_->destroyed || generation_ != document_->generation);
  }

  // What creating and opening check first: the out pointer, emptied, the name and the mode.
  template <class Interface>
  HRESULT CheckRequest(const OLECHAR* name, DWORD mode, Interface** out, std::u16string& checked) {
    // This check must come first, since the next line writes through the pointer. After it, a
    // failed request leaves the caller with null.
    if (!out) return STG_E_INVALIDPOINTER;
    *out = nullptr;
    HRESULT result = Reverted() ? STG_E_REVERTED : CheckName(name, checked);
    return SUCCEEDED(result) ? CheckElementMode(mode) : result;
  }

  // Puts a new, empty entry into the tree and returns it in made; CreateStream and CreateStorage
  // then build the object on it. The interface type is a parameter just so that both kinds of out
  // pointer fit.
  template <class Interface>
  HRESULT CreateElement(const OLECHAR* name, DWORD mode, bool storage, Interface** out,
                        std::shared_ptr<Entry>& made) {
    std::u16string checked;
    HRESULT result = CheckRequest(name, mode, out, checked);
    if (FAILED(result)) return result;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    // An existing element of either kind blocks the name. STGM_CREATE replaces it, unless an
    // object is still open on it.
    if (auto existing = Self().Find(checked)) {
      if (!(mode & STGM_CREATE)) return STG_E_FILEALREADYEXISTS;
      if (existing->openObjects) return STG_E_ACCESSDENIED;
      Self().Remove(existing);
    }
    made = std::make_shared<Entry>();
    made->name = checked;
    made->storage = storage;
    // Only storages get times; a stream's stay 0.
    if (storage) made->created = made->modified = FileTimeNow();
    Self().children.push_back(made);
    document_->changed = true;
    return S_OK;
  }

  // Finds an element of the wanted kind that may be opened now. It changes nothing: the open count
  // rises in the constructor of the object that the caller makes.
  template <class Interface>
  HRESULT OpenElement(const OLECHAR* name, DWORD mode, bool storage, Interface** out,
                      std::shared_ptr<Entry>& found) {
    std::u16string checked;
    HRESULT result = CheckRequest(name, mode, out, checked);
    if (FAILED(result)) return result;
    if (mode & STGM_CREATE) return STG_E_INVALIDFLAG;
    found = Self().Find(checked);
    // A stream asked for as a storage, or the reverse, counts as not found.
    if (!found || found->storage != storage) return STG_E_FILENOTFOUND;
    // An element can't be opened with more write access than its parent has.
    if (ModeWrites(mode) && !ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    // This enforces the exclusive share mode that CheckElementMode demands: a second open fails
    // until the first object is gone.
    if (found->openObjects) return STG_E_ACCESSDENIED;
    return S_OK;
  }

  // The checks shared by DestroyElement and RenameElement, in order: name, reversion, access,
  // existence.
  HRESULT FindForChange(const OLECHAR* name, std::shared_ptr<Entry>& found) {
    if (!name) return STG_E_INVALIDPOINTER;
    if (Reverted()) return STG_E_REVERTED;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    found = Self().Find(name);
    if (!found) return STG_E_FILENOTFOUND;
    // The caller destroys or renames it.
    document_->changed = true;
    return S_OK;
  }

  // The order of these members matters: the constructor reads original_ to set entry_, and
  // document_ to set generation_.
  std::shared_ptr<Document> document_;
  std::shared_ptr<Entry> original_;  // the element in its parent; null for the root
  std::shared_ptr<Entry> entry_;     // what the object works on: the element or its copy
  DWORD mode_;
  unsigned generation_;
};

}  // namespace

// The null entry is what makes the object a root. Null is returned when memory runs out.
IStorage* MakeRootStorage(std::shared_ptr<Document> document, DWORD mode) {
  return new (std::nothrow) CElementStorage(std::move(document), nullptr, mode);
}

// The cast gives null for another implementation of IStorage, and the member gives null for a
// storage below the root.
std::shared_ptr<Document> RootDocument(IStorage* storage) {
  auto* made = dynamic_cast<CElementStorage*>(storage);
  return made ? made->RootDocument() : nullptr;
}

IStorage* MakeElementStorage(std::shared_ptr<Document> document, std::shared_ptr<Entry> entry,
                             DWORD mode) {
  return new (std::nothrow) CElementStorage(std::move(document), std::move(entry), mode);
}

}  // namespace cfb
