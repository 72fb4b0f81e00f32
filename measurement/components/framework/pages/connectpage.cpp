// connectpage.cpp - the framework's Connect page: the server test with its animation, the tested
// and untested states of the edits, and the creation of a new measurement on Apply
#include "qzframework/pages/qzMeasBasePropPageConnect.h"

#include <cstdio>

#include "com/bstr.h"
#include "qzframework/pages/qzMeasConnectDefaults.h"
#include "qzframework/pages/qzMeasPageAnimation.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/cursor.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

constexpr const char* kConnectionCaption = "Connection Change";

// Sets the flag for the life of the scope and puts its old state back after.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;
  // Restores the old value instead of clearing the flag, because scopes nest: UpdateControls runs
  // inside OnInitDialog, where the flag must still be set after it returns.
  ~FlagScope() { flag_ = old_; }

 private:
  bool& flag_;
  bool old_;
};

// A text property of the control as a BSTR variant.
HRESULT PutText(IDispatch* object, DISPID dispid, const std::string& text) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = com::BstrFromUtf8(text);
  const HRESULT put = PutDispatchProperty(object, dispid, value);
  // The variant owns the string made above; clearing it frees the string whether or not the put
  // succeeded.
  VariantClear(&value);
  return put;
}

}  // namespace

const DialogTemplate& CqzMeasBasePropPageConnect::DialogResource() const {
  using Page = CqzMeasBasePropPageConnect;
  static const DialogTemplate dialog = QzChildPageDialog(
      250, 150,
      {{WC_BUTTON, "Server Connection:", -1, 7, 7, 236, 56, BS_GROUPBOX},
       {WC_STATIC, "Server:", -1, 14, 22, 40, 8, SS_LEFT},
       {WC_EDIT, "", Page::kServerEdit, 56, 20, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP},
       {WC_STATIC, "Port:", -1, 14, 40, 40, 8, SS_LEFT},
       {WC_EDIT, "", Page::kPortEdit, 56, 38, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP},
       {WC_BUTTON, "Connect", Page::kConnectButton, 112, 38, 44, 14, BS_PUSHBUTTON | WS_TABSTOP},
       {WC_STATIC, "", Page::kAnimation, 166, 16, 70, 40, SS_LEFT},
       {WC_BUTTON, "Systems:", -1, 7, 70, 236, 56, BS_GROUPBOX},
       {WC_STATIC, "Analyzer System:", -1, 14, 86, 64, 8, SS_LEFT},
       {WC_COMBOBOX, "", Page::kAnalyzerSystem, 80, 84, 120, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
       {WC_STATIC, "Generator System:", -1, 14, 104, 64, 8, SS_LEFT},
       {WC_COMBOBOX, "", Page::kGeneratorSystem, 80, 102, 120, 80, CBS_DROPDOWNLIST | WS_TABSTOP}});
  return dialog;
}

// Appends to the caller's list without clearing it.
void CqzMeasBasePropPageConnect::GetPageDispIds(std::vector<DISPID>& dispids) {
  dispids.insert(dispids.end(), {kDispidServer, kDispidServerPort, kDispidAnalyzerSystem, kDispidGeneratorSystem});
}

std::string CqzMeasBasePropPageConnect::ItemText(int controlId) const {
  return GetWindowText(GetDlgItem(m_hWnd, controlId));
}

void CqzMeasBasePropPageConnect::SetItemText(int controlId, const std::string& text) {
  SetWindowText(GetDlgItem(m_hWnd, controlId), text);
}

// The flag goes up before any control is filled, because setting an edit's text sends EN_CHANGE,
// and OnEditChange would otherwise take the fill for the user's typing.
LRESULT CqzMeasBasePropPageConnect::OnInitDialog() {
  initialising_ = true;
  // Cleared however the initialisation ends.
  const struct Cleared {
    bool& flag;
    ~Cleared() { flag = false; }
  } cleared{initialising_};
  AdviseObjects();
  LoadUnitSteps();
  UpdateControls(-1);
  // Taken before the defaults are filled in. If the control has no server, testedServer_ stays
  // empty while the edit shows the default, so the default never counts as tested until OnConnect
  // succeeds with it.
  testedServer_ = ItemText(kServerEdit);
  testedPort_ = ItemText(kPortEdit);
  if (testedServer_.empty()) SetItemText(kServerEdit, kQzDefaultServer);
  if (testedPort_.empty()) SetItemText(kPortEdit, kQzDefaultPort);
  // Taken as connected unless the control says otherwise.
  VARIANT_BOOL connected = VARIANT_TRUE;
  // The result is not looked at: a call that fails without writing its output leaves the page in
  // the connected state.
  if (ObjectCount() > 0) static_cast<ITavMeasureBase*>(Objects()[0])->IsFWSConnected(&connected);
  ShowTested(connected != VARIANT_FALSE);
  animation_ = QzPutAnimationIntoFrame(m_hWnd, kAnimation, kAnimationClip);
  return 1;
}

// Reloads one control for its DISPID, or all four for -1. Besides the first load it serves
// TryServer, which calls it while the control holds the server on trial.
void CqzMeasBasePropPageConnect::UpdateControls(DISPID dispid) {
  FlagScope initialising(initialising_);
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  IUnknown* object = ObjectCount() > 0 ? Objects()[0] : nullptr;
  if (all || dispid == kDispidServer) LoadText(kServerEdit, kDispidServer);
  if (all || dispid == kDispidServerPort) LoadText(kPortEdit, kDispidServerPort);
  for (const auto& [list, listed] : {std::pair{kAnalyzerSystem, kDispidAnalyzerSystem},
                                     std::pair{kGeneratorSystem, kDispidGeneratorSystem}}) {
    if (!all && dispid != listed) continue;
    bool found = false;
    // The property's current value is not in the new list, so the first entry is chosen.
    // CB_SETCURSEL sends no CBN_SELCHANGE, so this does not go through OnSelectionChange and
    // leaves the page's dirty state alone.
    if (FillComboFromProperty(list, listed, object, &found) && !found)
      SendMessage(GetDlgItem(m_hWnd, list), CB_SETCURSEL, 0, 0);
  }
}

// The system lists and the Connect button are enabled in opposition: systems can be chosen only
// for a tested server. Apply reads the button's enabled state as the sign of untested edits, so
// change the two together.
void CqzMeasBasePropPageConnect::ShowTested(bool tested) {
  EnableWindow(GetDlgItem(m_hWnd, kAnalyzerSystem), tested);
  EnableWindow(GetDlgItem(m_hWnd, kGeneratorSystem), tested);
  EnableWindow(GetDlgItem(m_hWnd, kConnectButton), !tested);
}

// Takes only the notifications of this page's own controls; false leaves the message to the
// caller. WM_COMMAND carries the control id in the low word of wParam and the notification code in
// the high word.
bool CqzMeasBasePropPageConnect::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND) return false;
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == EN_CHANGE && (id == kServerEdit || id == kPortEdit))
    OnEditChange();
  else if (code == BN_CLICKED && id == kConnectButton)
    OnConnect();
  else if (code == CBN_SELCHANGE && (id == kAnalyzerSystem || id == kGeneratorSystem))
    OnSelectionChange(id);
  else
    return false;
  result = 0;
  return true;
}

void CqzMeasBasePropPageConnect::OnEditChange() {
  if (initialising_) return;
  // Compares with the last tested pair, not with the previous text. With "alpha" tested, typing
  // "alphab" makes the page dirty and enables Connect; deleting the "b" undoes both without a new
  // test.
  const bool tested = ItemText(kServerEdit) == testedServer_ && ItemText(kPortEdit) == testedPort_;
  SetDirty(!tested);
  ShowTested(tested);
}

void CqzMeasBasePropPageConnect::OnSelectionChange(int controlId) {
  SetDirty(true);
  ApplyComboBox(controlId);
}

// Tries a server by lending it to the control: saves the control's server, port and offline state,
// puts the new ones, reloads the page from it, then puts the old ones back. True needs both the
// trial and the restoring to succeed. Afterwards the page shows the new server's systems while the
// control has its old server.
bool CqzMeasBasePropPageConnect::TryServer(const std::string& server, const std::string& port) {
  if (ObjectCount() == 0) return false;
  com::ComPtr<IDispatch> object;
  com::ComPtr<ITavMeasureBaseCustom> custom;
  if (FAILED(Objects()[0]->QueryInterface(IDispatch::Iid(), object.ReceiveVoid())) ||
      FAILED(Objects()[0]->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid())))
    return false;
  VARIANT oldServer;
  VARIANT oldPort;
  // Initialised before the first read, since the reads stop at the first failure and both variants
  // are cleared at the end regardless.
  VariantInit(&oldServer);
  VariantInit(&oldPort);
  VARIANT_BOOL offline = VARIANT_FALSE;
  // All three old values must be read before anything is changed; if one cannot be, the control is
  // left untouched and the trial counts as failed.
  bool answered = SUCCEEDED(GetDispatchProperty(object.Get(), kDispidServer, &oldServer)) &&
                  SUCCEEDED(GetDispatchProperty(object.Get(), kDispidServerPort, &oldPort)) &&
                  SUCCEEDED(custom->get_Offline(&offline));
  if (answered) {
    try {
      // Going online comes last, once both the server and the port are in place; a failed put
      // skips the steps after it.
      answered = SUCCEEDED(PutText(object.Get(), kDispidServer, server)) &&
                 SUCCEEDED(PutText(object.Get(), kDispidServerPort, port)) && SUCCEEDED(custom->put_Offline(VARIANT_FALSE));
      // Reading the values again lists the systems of the new server.
      if (answered) UpdateControls(-1);
      const auto mark = [this](DISPID dispid, const VARIANT& old, const std::string& now) {
        // Compares with the value the control had before the trial, so connecting again to the
        // same server leaves its record unmarked. A property without a record is skipped.
        CQZProperty* record = PageProperties().Find(dispid);
        if (record != nullptr && com::Utf8FromBstr(old.bstrVal) != now) record->SetModified(true);
      };
      if (answered) {
        mark(kDispidServerPort, oldPort, port);
        mark(kDispidServer, oldServer, server);
      }
    } catch (...) {
      // Swallowed so that the restoring below runs in every case; the exception only turns the
      // trial into a failure.
      answered = false;
    }
    // The control keeps its own server until the page is applied.
    const bool restored = SUCCEEDED(PutDispatchProperty(object.Get(), kDispidServer, oldServer)) &&
                          SUCCEEDED(PutDispatchProperty(object.Get(), kDispidServerPort, oldPort));
    // The offline state returns only after both texts are back, so the control does not resume its
    // old state with the trial server still set.
    if (restored) custom->put_Offline(offline);
    answered = answered && restored;
  }
  VariantClear(&oldServer);
  VariantClear(&oldPort);
  return answered;
}

// Answers 1 for a server that responded and -1 otherwise. The animation plays before the trial,
// not during it: it is started, pumped and stopped, and only then does TryServer run on this same
// thread.
int CqzMeasBasePropPageConnect::OnConnect() {
  // Read once, so that the trial, the remembered tested pair and the failure message all speak of
  // the same texts.
  const std::string server = ItemText(kServerEdit);
  const std::string port = ItemText(kPortEdit);
  SetWindowCursor(m_hWnd, IDC_WAIT);
  QzPlayAnimation(animation_, kAnimationClip, true);
  QzPumpWhileAnimating(m_hWnd);
  QzPlayAnimation(animation_, kAnimationClip, false);
  SetWindowCursor(m_hWnd, IDC_ARROW);
  if (TryServer(server, port)) {
    testedServer_ = server;
    testedPort_ = port;
    ApplyEdit(kServerEdit);
    ApplyEdit(kPortEdit);
    ShowTested(true);
    return 1;
  }
  char text[512];
  std::snprintf(text, sizeof text,
                "Unable to connect to firmware server.\nServer = %s\nPort = %s\n\nFirmware server is invalid or not "
                "responding.",
                server.c_str(), port.c_str());
  MessageBox(m_hWnd, text, kConnectionCaption, MB_OK);
  // Without the flag, putting the tested texts back would reach OnEditChange, which would find
  // them equal to the tested pair, clear the dirty state and enable the system lists.
  FlagScope initialising(initialising_);
  // An empty tested text means no server has been tested yet; the edit then keeps what it shows
  // instead of being blanked.
  if (!testedServer_.empty()) SetItemText(kServerEdit, testedServer_);
  if (!testedPort_.empty()) SetItemText(kPortEdit, testedPort_);
  // Connect stays enabled even though the edits may show the last tested pair again, so the user
  // can retry at once.
  ShowTested(false);
  return -1;
}

// Works in two stages. With untested edits it only offers the connection test and applies nothing;
// with tested ones it asks for confirmation, applies the page through the base class and creates
// the measurement.
HRESULT CqzMeasBasePropPageConnect::Apply() {
  if (ObjectCount() == 0 || IsPageDirty() != S_OK) return S_OK;
  if (IsWindowEnabled(GetDlgItem(m_hWnd, kConnectButton))) {
    const int answer = MessageBox(m_hWnd,
                                  "Connection parameters have changed.\nDo you want to apply the changes to allow "
                                  "selection\nof the new analyzer and generator systems?",
                                  kConnectionCaption, MB_YESNO | MB_ICONQUESTION);
    // Declining answers S_OK without putting anything to the control.
    if (answer != IDYES) return S_OK;
    // The page stays open for the choice of the new server's systems, whatever the test gave.
    OnConnect();
    return E_FAIL;
  }
  if (MessageBox(m_hWnd,
                 "You are about to close an existing connection and create a new measurement.\nDo you want to "
                 "continue?",
                 "Create Measurement", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return E_FAIL;
  // The page's values must reach the control before the measurement is created from them.
  if (FAILED(CqzTavMeasurePropPage::Apply())) return E_FAIL;
  return CreateMeasurement();
}

// Needs at least one object, which Apply has checked, and works on the first alone.
HRESULT CqzMeasBasePropPageConnect::CreateMeasurement() {
  ITavMeasureBase* control = static_cast<ITavMeasureBase*>(Objects()[0]);
  const auto selected = [this](int list) {
    const HWND combo = GetDlgItem(m_hWnd, list);
    std::string text;
    const LRESULT at = SendMessage(combo, CB_GETCURSEL, 0, 0);
    // LPARAM carries the address of a std::string here, not of a character buffer. With nothing
    // selected the text stays empty.
    if (at != CB_ERR) SendMessage(combo, CB_GETLBTEXT, WPARAM(at), reinterpret_cast<LPARAM>(&text));
    return text;
  };
  BSTR texts[4] = {com::BstrFromUtf8(ItemText(kServerEdit)), com::BstrFromUtf8(ItemText(kPortEdit)),
                   com::BstrFromUtf8(selected(kAnalyzerSystem)), com::BstrFromUtf8(selected(kGeneratorSystem))};
  // The page has no fields for the start delay and its system, so both are read from the control
  // and handed on unchanged. If either read fails, nothing is created and the failure is reported
  // below.
  BSTR delaySystem = nullptr;
  double delay = 0;
  HRESULT created = control->get_DelayStartSystem(&delaySystem);
  if (SUCCEEDED(created)) created = control->get_StartDelay(&delay);
  if (SUCCEEDED(created))
    created = control->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], delaySystem, delay);
  // Reached whether or not the creation ran, so the strings are freed on every path; SysFreeString
  // accepts null for a delay system that was not filled in.
  for (BSTR text : texts) SysFreeString(text);
  SysFreeString(delaySystem);
  if (SUCCEEDED(created)) return S_OK;
  LONG code = 0;
  BSTR description = nullptr;
  control->GetLastMeasError(&code, &description);
  char text[1024];
  std::snprintf(text, sizeof text,
                "Create measurement operation failed !\n\nError Number: %ld\nDescription: %s\nRestoring previous "
                "settings",
                long(code), com::Utf8FromBstr(description).c_str());
  // Freed only after its text has been copied into the message.
  SysFreeString(description);
  MessageBox(m_hWnd, text, "Create measurement failure", MB_OK);
  // The failure goes back through Apply, after the user has seen the control's own error number
  // and description.
  return created;
}
