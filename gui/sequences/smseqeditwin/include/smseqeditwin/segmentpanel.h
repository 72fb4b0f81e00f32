// segmentpanel.h - one column of the serial tester's standard sequence editor: what one port
// plays in every block, a named segment (chosen or created) or a predefined kind
#pragma once

#include "basetypes/dstring.h"
#include "oikit/ndtypes.h"
#include "panelcore/segmentpanelstate.h"
#include "panelcore/vyrds.h"

class ConditionList;
class NDCBox;
class NDCBut;
class NDPBut;
class NDPanel;
class NDRes;
class NDSTEd;
class NDTArea;
class NDWgt;
class SmseqeditWin;
class VyrSegmentDs;
struct PortChangeRecord;
struct S_LENGTHS;
struct S_WIDTHS;

// Made by the window for port 1..P; its widgets live in a panel of the window's.
//   CSegmentPanel panel(window, 3);
//   panel.ChooseKind(smseqedit::kPause);   // PAUSE in every block of port 3
class CSegmentPanel : public VyrDsView {
public:
  // What the column shows: nothing, a Memory segment, a PRxS segment, a predefined kind, or a
  // Memory or PRxS segment being chosen or created.
  enum State : int { kNone = 0, kMemoryShown = 1, kPrxsShown = 2, kPredefined = 4, kMemoryNew = 8, kPrxsNew = 16 };
  // What the column last showed of the sequence (state, kind, segment name and path).
  using LastValidState = SegmentPanelLastValidState;

  CSegmentPanel(SmseqeditWin* window, unsigned long port);
  ~CSegmentPanel() override;
  CSegmentPanel(const CSegmentPanel&) = delete;
  CSegmentPanel& operator=(const CSegmentPanel&) = delete;

  void Place(const NDRect16& box);
  void SetVisible(bool shown);
  // Lets go of the segment and of the instrument's sources (the window closes, or the column
  // goes); only the widgets stay until the column is deleted.
  void Release();
  int GetState() const { return mState; }
  int GetCurSegmentType() const { return mKind; }
  unsigned long GetPortNum() const { return mPort; }
  // The port's granularity: rounded m, with the multiplier rounded f times that, times the
  // polynomial's period for an automatic bit-sync PRxS segment.
  unsigned long GetGranularity(unsigned withMultiplier) const;
  // A PRBS, PRWS or SFI5 segment the memory plays (its PRxS type is not the hardware's pure one).
  bool IsMemPrxsSegment() const;
  // The polynomial's period 2^n - 1 of a memory PRxS segment under automatic bit sync on an
  // output port (it must hold whole periods), else 1.
  unsigned long GetABSMult() const;
  bool IsAbsMemPrxsSegment() const { return GetABSMult() != 1; }
  unsigned long GetResolution() const { return GetGranularity(1); }
  // The least block length the port's segment needs.
  unsigned long GetMinLengthOfBlock() const;
  // The segment's length in vectors for a Memory segment, else the resolution.
  int GetLength(unsigned long& length, ConditionList& conditions) const;
  double GetFreqMult() const { return mFreqMult; }
  // A Memory segment, or a memory PRxS segment under automatic bit sync, plays here: the block
  // length matters to it.
  bool ShouldSegmentLengthBeDisplayed() const;
  // The sequence plays a Memory segment of this column.
  bool PlaysMemory() const { return mState == kMemoryShown && mDs != nullptr; }
  // A new or just chosen Memory segment of the only column that plays one, with no automatic
  // bit-sync PRxS segment of another column: its length may be typed and decides the block length.
  bool IsFirstMemSegment() const;
  // The kind the sequence plays here (block 1): a predefined kind, else the named segment's kind
  // in the pool, 0 when that cannot be read.
  int GetPnlSegType() const;
  // A Memory segment: the one the sequence plays here (fromSequence), else the chosen kind.
  bool IsMemSegment(unsigned fromSequence) const;
  // The window's only column that plays a Memory segment.
  bool IsOnlyMemSegment() const;
  // PRxS patterns can always be made by the hardware.
  static bool HasHwPrxs() { return true; }
  // The segment length text shows.
  bool GetSegLenVisibility() const;
  // The least segment length: the least block length times the multiplier, rounded.
  unsigned long GetMinLengthOfSegment() const;
  // The resolution, 32 times over for a Memory segment under automatic bit sync on an output port.
  unsigned long GetMinLength() const;
  // The segment's length in vectors and in block units, and the block length it proposes (its
  // own when it alone decides, else what the other columns need) in both units.
  int GetProposedLengths(S_LENGTHS& lengths, ConditionList& conditions) const;

  // After the window set the block length: a Memory segment grows to what the block plays
  // (vectors added after its last one) or, once the user agrees, loses the vectors beyond it.
  int NfyBlockLengthChanged(unsigned showMessages);
  // Brings the block length and the segment's length into line (after the segment changed).
  void CheckSegmentLength(unsigned showMessages);
  // The typed length of a new segment, rounded up to the granularity; a text that is no
  // number empties the entry. 1 when the text stands as typed.
  int Validate_mSTEdSegLength(const char* text);
  // "&Create" is usable with a new name and, where a length may be typed, a length above 0.
  void DoCreateButEnabling();
  // The port's multiplier changed: taken when it moved by 1/2048 or more; then the segment's
  // length and the block are brought into line (told when it moved or during a rebuild).
  int NfyMuxChanged(ConditionList& conditions);
  // The measurement configuration changed: the kinds it offers, and the default kind in place of
  // one it no longer offers.
  int NfyMeasCfgChanged(ConditionList& conditions);
  // The port's trace counts per terminal and the segment's width.
  int GetWidths(S_WIDTHS& widths, ConditionList& conditions) const;
  // A terminal added to or deleted from an input port: its Memory segment gains or loses as
  // many traces as the port's width changed, at the terminal's first trace.
  int NfyTraceChange(unsigned long changes, const PortChangeRecord* change, ConditionList& conditions);
  // "&Edit": the segment in the segment editor.
  int HitPButEdit();
  // The focus left the column: while choosing or creating a segment it asks to show again what
  // the sequence plays there.
  void NfyFocusLost();
  // The choice the widgets asked for, made once the kit delivers the posted rebuild (their
  // handlers never rebuild the column themselves).
  void NfyUserRecal(int flags);
  const LastValidState& GetLastValidState() const { return mLastValid; }

  // A PRBS, PRWS or SFI5 segment's parameters: shown from the segment, each choice written to it.
  int RefreshStatePRxS(ConditionList& conditions);
  // The widgets set from the segment's parameters; false when the segment refused its type
  // (result holds the failure).
  bool ShowStatePRxS(int& result, ConditionList& conditions);
  // The polynomials the instrument offers for the chosen PRxS type (the SFI-5 ones for SFI5).
  int LoadPolynoms(ConditionList& conditions);
  static unsigned ValidSFI5Poly(const char* label);
  void ChoosePolynom(const char* label);
  void HitInvert();
  void ChoosePrxsType(int type);
  void ChooseDensity(int density);
  void Validate_mSTEdErrors(const char* text);
  void Validate_mSTEdNumber(const char* text);
  // The expansion header padded with "0" to its full length, then written.
  void Validate_mSTEdExpHeader();
  // Shows the framing bytes and the header in the chosen base (0 hexadecimal, 1 binary).
  void ChooseBase(int base);
  // A character for the expansion header: 1 when it was taken (accepted or refused).
  int KeyExpHeader(char32_t ch);
  NDCBox* GetPolynomBox() const { return mPolynom; }
  NDCBut* GetInvertButton() const { return mInvert; }
  NDCBox* GetPrxsTypeBox() const { return mPrxsType; }
  NDCBox* GetDensityBox() const { return mDensity; }
  NDCBox* GetBaseBox() const { return mBase; }
  NDSTEd* GetErrorsEntry() const { return mErrors; }
  NDSTEd* GetNumberEntry() const { return mNumber; }
  NDSTEd* GetFramingEntry() const { return mFraming; }
  NDSTEd* GetExpHeaderEntry() const { return mExpHeader; }

  // The kind box's choice: a predefined kind is written into every block; a named kind turns
  // the column to choosing or creating such a segment.
  int ChooseKind(int kind);
  // The name box's choice: an existing segment is played in every block.
  int ChooseName(const Dstring& name);
  // The name box's list opened: the instrument's segments listed anew, the current one kept
  // chosen while it is listed.
  void NfyListActivate_mCBoxSegName();
  // "&Create": the new segment from the new-name entry, played in every block.
  int HitPButCreate();
  int CreateNewSegment(Dstring name, ConditionList& conditions);

  NDWgt* GetHeader() const;
  NDCBox* GetKindBox() const { return mKindBox; }
  NDCBox* GetNameBox() const { return mNameBox; }
  NDSTEd* GetNewNameEntry() const { return mNewName; }
  NDPBut* GetCreateButton() const { return mCreate; }
  NDPBut* GetEditButton() const { return mEdit; }
  NDSTEd* GetSegLengthEntry() const { return mSegLength; }
  NDTArea* GetSegLengthText() const { return mSegLenText; }
  NDTArea* GetGenVectorsText() const { return mGenVectors; }
  VyrSegmentDs* GetSegmentDs() const { return mDs; }

  int NfyViewRegistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewUnregistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;

private:
  static int _EltSelectedKind(NDRes* source, int nfy, void* data);
  static int _EltSelectedName(NDRes* source, int nfy, void* data);
  static int _NfyListActivate_mCBoxSegName(NDRes* source, int nfy, void* data);
  static int _HitPButCreate(NDRes* source, int nfy, void* data);
  static int _HitPButEdit(NDRes* source, int nfy, void* data);
  static int _NfyFocusLost(NDRes* source, int nfy, void* data);
  static int _NfyUserRecal(NDRes* source, int nfy, void* data);
  // What a posted rebuild does.
  enum Request : int { kNoRequest, kKindRequest, kNameRequest, kRecallRequest };
  void PostRequest(Request request);
  static int _NfyMuxChanged(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyMeasCfgChanged(VyrDs* source, void* client, ConditionList& conditions);
  static int _Validate_mSTEdSegLength(NDRes* source, int nfy, void* data);
  static int _KeyNewSegName(NDRes* source, int nfy, void* data);
  static int _KeySegLength(NDRes* source, int nfy, void* data);
  static int _EltSelectedPolynom(NDRes* source, int nfy, void* data);
  static int _HitInvert(NDRes* source, int nfy, void* data);
  static int _EltSelectedPrxsType(NDRes* source, int nfy, void* data);
  static int _EltSelectedDensity(NDRes* source, int nfy, void* data);
  static int _EltSelectedBase(NDRes* source, int nfy, void* data);
  static int _Validate_mSTEdErrors(NDRes* source, int nfy, void* data);
  static int _Validate_mSTEdNumber(NDRes* source, int nfy, void* data);
  static int _Validate_mSTEdExpHeader(NDRes* source, int nfy, void* data);
  static int _KeyExpHeader(NDRes* source, int nfy, void* data);
  static int _KeyFraming(NDRes* source, int nfy, void* data);
  void BuildPrxsWidgets();
  // Which PRxS rows show: the type's own row, the SFI-5 headers only for SFI5.
  void ShowPrxsRows();
  // PAUSE0 (input port) or PAUSE in place of a segment whose parameters cannot be kept: the
  // segment let go at once, the kind written through a posted rebuild.
  int SetDefaultSegmentType(unsigned tell, ConditionList& conditions);
  // The PRxS handlers act only on a shown segment, outside rebuilds and notifications.
  bool PrxsQuiet() const { return mRebuilding != 0 || mNotifying || mDs == nullptr; }
  void PadExpHeader();
  // One parameter written to the segment under a firmware block named guard.
  template <class Write>
  void WriteParameter(const char* guard, Write write);
  // Lets the entry edit with the key first, then runs after; 1 when the key was taken.
  int AfterKitKey(NDSTEd* entry, void* event, void (*after)(CSegmentPanel&, NDSTEd&));

  void BuildWidgets();
  int Show(ConditionList& conditions);
  int LoadSegmentTypes(ConditionList& conditions);
  int LoadNames(ConditionList& conditions);
  // The named segment shown; one the port cannot play gives -20 with the request for what the
  // column showed before (the default kind without before).
  int ShowNamed(ConditionList& conditions, const LastValidState* before = nullptr);
  void RequestLastValidState(const LastValidState& state);
  int RegisterSegment(const Dstring& name, ConditionList& conditions);
  void UnregisterSegment();
  // A segment another client holds open cannot be shown: the detailed editor takes over, and
  // the sequence plays the segment in every block all the same.
  void HandOver();
  int WriteIntoEveryBlock(const Dstring& name, int sequenceKind, ConditionList& conditions);
  int ReadPortType(ConditionList& conditions);
  void SetState(int state);
  // What a rebuild ends with: the multiplier read again and the length check, with its messages.
  void CheckAfterRebuild();
  // The panel's state, kind and segment kept as its last valid settings; recalled when a choice
  // is left unfinished.
  void StoreLastValidState();
  void RecallLastValidState();
  int CheckVectorLoss(unsigned long& length, unsigned long keep, unsigned long block, unsigned ask,
                      ConditionList& conditions);
  void DisplaySegmentLength(unsigned long length);
  // The length check's work, while the panel's own changes are marked.
  int SettleSegmentLength(unsigned showMessages, ConditionList& conditions);
  unsigned long TypedSegLength() const;

  SmseqeditWin* mWindow;
  unsigned long mPort;
  NDPanel* mPanel = nullptr;
  NDTArea* mHeader = nullptr;
  NDCBox* mKindBox = nullptr;
  NDTArea* mNameLabel = nullptr;
  NDCBox* mNameBox = nullptr;
  NDTArea* mNewNameLabel = nullptr;
  NDSTEd* mNewName = nullptr;
  NDPBut* mCreate = nullptr;
  NDPBut* mEdit = nullptr;
  NDTArea* mLengthLabel = nullptr;
  NDSTEd* mSegLength = nullptr;
  NDTArea* mSegLenText = nullptr;
  NDTArea* mGenVectors = nullptr;
  // The PRxS rows: each label with its widget.
  NDTArea* mPolyLabel = nullptr;
  NDTArea* mFramingLabel = nullptr;
  NDTArea* mHeaderLabel = nullptr;
  NDTArea* mTypeLabel = nullptr;
  NDTArea* mDensityLabel = nullptr;
  NDTArea* mErrorsLabel = nullptr;
  NDTArea* mNumberLabel = nullptr;
  NDCBox* mPolynom = nullptr;
  NDCBut* mInvert = nullptr;
  NDSTEd* mFraming = nullptr;
  NDSTEd* mExpHeader = nullptr;
  NDCBox* mBase = nullptr;
  NDCBox* mPrxsType = nullptr;
  NDCBox* mDensity = nullptr;
  NDSTEd* mErrors = nullptr;
  NDSTEd* mNumber = nullptr;
  // The base the expansion header is shown in: 0 hexadecimal, 1 binary.
  long mHeaderBase = 0;
  bool mNotifying = false;
  VyrSegmentDs* mDs = nullptr;
  Dstring mSegmentName;
  Dstring mRealPath;
  // The port's multiplex data source, ":<handle>:SGEN:PDAT<port>:MUX".
  Dstring mMuxName;
  // The measurement configuration's data source, ":<handle>:SGEN:GLOB:CONF".
  Dstring mConfName;
  // The last block and segment lengths brought into line.
  unsigned long mSettledBlock = 0;
  unsigned long mSettledLength = 0;
  double mFreqMult = 1.0;
  int mState = kNone;
  int mKind = 0;
  bool mInputPort = false;
  int mRebuilding = 0;
  int mOwnChange = 0;
  int mInKey = 0;
  // The segment was just created or chosen while choosing or creating one.
  bool mJustCreated = false;
  bool mReleased = false;
  // Construction has finished: the length check runs from then on.
  bool mConstructed = false;
  // The segment is open elsewhere: the detailed editor took over.
  bool mHandedOver = false;
  LastValidState mLastValid;
  Request mRequest = kNoRequest;
  int mRequestedKind = 0;
  Dstring mRequestedName;
};
