// controlpersist.cpp - the control stream: header, model, windows flag, graph, grid and split;
// the offer to reopen offline a model that cannot load connected
#include <cstdio>
#include <string>
#include <typeinfo>

#include "com/stream.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/persist/qzControlPersist.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzPersistPart.h"
#include "qzframework/persist/qzStreamFields.h"
#include "winlite/msgbox.h"

using NqzPersist::Read;
using NqzPersist::Write;

namespace {

constexpr char kUnspecifiedPrefix[] = "Unspecified error.\n";

// The control's events stay frozen while it saves or loads, whichever way it leaves.
class FrozenEvents {
 public:
  // Freezing in the constructor and releasing in the destructor pairs the two calls on early
  // returns and on exceptions alike.
  explicit FrozenEvents(IqzPersistedControl& control) : control_(control) { control_.FreezeEvents(true); }
  ~FrozenEvents() { control_.FreezeEvents(false); }
  FrozenEvents(const FrozenEvents&) = delete;
  FrozenEvents& operator=(const FrozenEvents&) = delete;

 private:
  IqzPersistedControl& control_;
};

// The code and text go into the model first, because ReportLastError takes no arguments. The code
// comes back unchanged so that callers can report and return in one statement.
HRESULT ReportPersistError(IqzPersistedControl& control, HRESULT code, const std::string& text) {
  control.GetPersistModel().SetLastError(code, text);
  control.ReportLastError();
  return code;
}

std::string NewerControlText(std::int32_t found) {
  char text[128];
  // The fixed text is 84 characters and two 32-bit numbers add at most 22, so 128 bytes hold the
  // longest message with its terminator.
  std::snprintf(text, sizeof text,
                "PersistLoad - Unable to read a newer control.  Expected version %d, but found version %d",
                CqzMeasModelBase::kCurrentVersion, found);
  return text;
}

// Asks whether to open the measurement offline; true for Yes.
bool OfferOffline(IqzPersistedControl& control) {
  std::string error;
  control.GetPersistModel().GetLastError(error);
  // rfind from position 0 can match only at the start, which makes this a prefix test. sizeof
  // counts the terminating zero, so 20 - 1 = 19 characters are erased, the line break included.
  if (error.rfind(kUnspecifiedPrefix, 0) == 0) error.erase(0, sizeof kUnspecifiedPrefix - 1);
  const std::string text = "Failed to open measurement in a connected state\ndue to the following error(s):\n\n" +
                           error + "\n\nWould you like to open the file in offline mode?";
  return winlite::MessageBox(control.GetControlWindow(), text, "Open Measurement Failure",
                             winlite::MB_YESNO | winlite::MB_ICONQUESTION) == winlite::IDYES;
}

// Two version numbers lead the stream, the property map's and the model's. LoadControlParts reads
// in exactly this order, so a value added or moved here must be added or moved there too.
HRESULT SaveControlParts(IqzPersistedControl& control, IStream* stream, BOOL clearDirty, HRESULT& recorded) {
  CqzMeasModelBase& model = control.GetPersistModel();
  HRESULT hr = Write(stream, NqzControlPersist::kPropertyMapVersion);
  if (FAILED(hr)) return recorded = ReportPersistError(control, hr, control.GetMessageText(NqzControlPersist::kPropertyMapWriteText));
  const std::int32_t version = model.GetCurrentVersion();
  if (FAILED(hr = Write(stream, version)))
    return recorded = ReportPersistError(control, hr, "PersistSave - Unable to write control version from stream");
  // The item is saved under the class name of the model's dynamic type. LoadModelItem derives the
  // name in the same way, so both sides pass the same one.
  hr = CqzPersistItem::Save(stream, clearDirty, version, model, QzClassNameOf(typeid(model)).c_str());
  if (FAILED(hr)) {
    control.ReportLastError();
    return recorded = hr;
  }
  CqzGLDrawWindow* graph = control.GetGraphWnd();
  CqzGridWndBase* grid = control.GetGridWnd();
  // The flag is 1 only when both windows exist. With just a graph it is 0, nothing follows it in
  // the stream, and the reader stops there as well.
  const std::int32_t windows = graph && grid ? 1 : 0;
  if (FAILED(hr = Write(stream, windows)) || !windows) return hr;
  // The casts give both pointers one common type, which the braced list needs. The graph goes
  // before the grid, as in loading.
  for (IqzMeasurePersist* part : {static_cast<IqzMeasurePersist*>(graph), static_cast<IqzMeasurePersist*>(grid)})
    if (FAILED(hr = QzSavePart(stream, *part))) {
      control.ReportLastError();
      return recorded = hr;
    }
  return Write(stream, control.GetSplitFraction());
}

// The model from the remembered position, offered once more offline when it fails connected.
HRESULT LoadModelItem(IqzPersistedControl& control, IStream* stream, std::int32_t version) {
  CqzMeasModelBase& model = control.GetPersistModel();
  const std::string name = QzClassNameOf(typeid(model));
  ULARGE_INTEGER start{};
  // The position is kept because a failed load may already have consumed part of the item, and a
  // second attempt has to begin at its first byte.
  HRESULT hr = stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &start);
  if (FAILED(hr)) return hr;
  // Without a window to own the box, or in silent mode, no question is asked and the first failure
  // stands.
  const bool noPrompt = model.GetSilentMode() || !control.GetControlWindow();
  // This is a reference to the control's own flag, so the test after the load sees a change made
  // during it. It is cleared first so that an earlier offline session does not suppress the offer.
  bool& offline = control.GetOfflineFlag();
  offline = false;
  hr = CqzPersistItem::Load(stream, version, model, name.c_str());
  if (SUCCEEDED(hr)) return hr;
  bool declined = false;
  if (!offline && !noPrompt) {
    if (OfferOffline(control)) {
      // The flag is set before the second attempt, so the model is loaded with offline mode
      // already chosen.
      offline = true;
      LARGE_INTEGER back{};
      back.QuadPart = std::int64_t(start.QuadPart);
      hr = stream->Seek(back, STREAM_SEEK_SET, nullptr);
      if (SUCCEEDED(hr)) hr = CqzPersistItem::Load(stream, version, model, name.c_str());
    } else {
      declined = true;
    }
  }
  if (SUCCEEDED(hr)) return hr;
  control.ReportLastError();
  // A refusal gets its own code, so a caller can tell the user's No from a load that failed. The
  // load's error has been reported by then in both cases.
  return declined ? NqzControlPersist::kOfflineDeclined : hr;
}

HRESULT LoadControlParts(IqzPersistedControl& control, IStream* stream, HRESULT& recorded) {
  CqzMeasModelBase& model = control.GetPersistModel();
  std::uint32_t propertyMap = 0;
  HRESULT hr = Read(stream, propertyMap);
  // Equal and older property maps pass; only a newer one is turned into a failure here.
  if (SUCCEEDED(hr) && propertyMap > NqzControlPersist::kPropertyMapVersion) hr = E_FAIL;
  if (FAILED(hr)) return recorded = ReportPersistError(control, hr, control.GetMessageText(NqzControlPersist::kPropertyMapReadText));
  std::int32_t version = 0;
  if (FAILED(hr = Read(stream, version)))
    return recorded = ReportPersistError(control, hr, control.GetMessageText(NqzControlPersist::kControlVersionReadText));
  // A newer stream is refused before any model data is read. If the current version is 12, then 12
  // goes on and 13 gives the message with both numbers.
  if (version > CqzMeasModelBase::kCurrentVersion) return recorded = ReportPersistError(control, E_FAIL, NewerControlText(version));
  // The model learns the stream's version before its item is loaded, so it is available during
  // that load.
  model.SetLoadedVersion(version);
  if (FAILED(hr = LoadModelItem(control, stream, version))) return recorded = hr;
  std::int32_t windows = 0;
  if (FAILED(hr = Read(stream, windows))) return hr;
  // A control without a window leaves the graph, grid and split unread and still succeeds. Nothing
  // follows them in the stream, so no later read is thrown off.
  if (windows == 1 && control.GetControlWindow()) {
    CqzGLDrawWindow* graph = control.GetGraphWnd();
    CqzGridWndBase* grid = control.GetGridWnd();
    // The stream holds data for both windows at this point, so a missing one is an error rather
    // than a part to skip.
    if (!graph || !grid) return recorded = E_UNEXPECTED;
    for (IqzMeasurePersist* part : {static_cast<IqzMeasurePersist*>(graph), static_cast<IqzMeasurePersist*>(grid)})
      if (FAILED(hr = QzLoadPart(stream, *part))) {
        control.ReportLastError();
        return recorded = hr;
      }
    double split = 0;
    if (FAILED(hr = Read(stream, split))) return hr;
    // The split is applied last, once both windows have loaded.
    control.SetSplit(split);
  }
  return S_OK;
}

}  // namespace

namespace NqzControlPersist {

// Exceptions are turned into an HRESULT here and do not reach the caller: a failure already
// recorded is preferred, otherwise the result is E_FAIL. Events are released again on each of
// these ways out.
HRESULT Save(IqzPersistedControl& control, IStream* stream, BOOL clearDirty) {
  if (!stream) return E_POINTER;
  FrozenEvents frozen(control);
  HRESULT recorded = S_OK;
  try {
    return SaveControlParts(control, stream, clearDirty, recorded);
  } catch (...) {
    return FAILED(recorded) ? recorded : E_FAIL;
  }
}

HRESULT Load(IqzPersistedControl& control, IStream* stream) {
  if (!stream) return E_POINTER;
  FrozenEvents frozen(control);
  HRESULT recorded = S_OK;
  try {
    CqzMeasModelBase& model = control.GetPersistModel();
    // The model is told of the stream before the first byte is read.
    model.OnStreamLoadBegin(stream);
    const HRESULT hr = LoadControlParts(control, stream, recorded);
    // A failed load returns before the control is marked as requiring a save and before
    // OnStreamLoadEnd, so the end call stands for a completed load only.
    if (FAILED(hr)) return hr;
    control.SetRequiresSave(true);
    model.OnStreamLoadEnd(stream);
    return hr;
  } catch (...) {
    return FAILED(recorded) ? recorded : E_FAIL;
  }
}

}  // namespace NqzControlPersist
