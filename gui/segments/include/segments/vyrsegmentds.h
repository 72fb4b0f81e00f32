// vyrsegmentds.h - the data source of one segment opened in the instrument's segment editor
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "segments/dataformat.h"
#include "segments/segmentedits.h"
#include "segments/segmentproperties.h"
#include "panelcore/vyrds.h"
#include "segments/segmentranges.h"

class ConditionList;
class SegmentBuffer;
struct SegmentProperties;

// Opens the segment in an editor of the instrument (counting its openers), answers and changes
// its shape and coding, keeps the pattern windows of its views and tells them the kind and range
// of every change. Results: 0, the failing command's code, or 1 with a condition when the GUI
// found an answer unusable or a position or state outside the segment. Pooled by VyrSegmentPool:
//   VyrSegmentDs* ds = VyrSegmentPool::AllocDs("GlobalSegments/CLK1");
//   ds->Open(conditions); ds->CreateBuffer(buffer, conditions); ...
class VyrSegmentDs : public VyrDs {
public:
  explicit VyrSegmentDs(const Dstring& name);
  ~VyrSegmentDs() override;

  int Open(ConditionList& conditions);
  // Opens the segment's editor only, for a brief query: no file check, the dirty flag kept.
  int OpenEditor(ConditionList& conditions);
  int Close(ConditionList& conditions);
  int Save(ConditionList& conditions);
  int SaveAs(const Dstring& name, ConditionList& conditions);

  // From the first window's cache unless force is set or there is no window.
  int GetLength(long& length, ConditionList& conditions, unsigned force);
  int GetWidth(long& width, ConditionList& conditions, unsigned force);
  int GetCoding(Dstring& coding, ConditionList& conditions, unsigned force);
  int GetStateWidth(long& bits, ConditionList& conditions, unsigned force);
  // Bits per state of a coding of that many states: the smallest w with 2^w states (0 for none).
  static long StateWidthOf(const Dstring& coding);
  // Remake the segment with that many vectors or traces; its states are lost.
  int SetLength(long length, ConditionList& conditions);
  int SetWidth(long width, ConditionList& conditions);
  int SetCoding(const Dstring& coding, ConditionList& conditions);
  int ConvertCoding(const Dstring& coding, const Dstring& mapping, ConditionList& conditions);
  // Reads every window again and notifies kind 7, also while notifications are suppressed.
  int UpdateAll(ConditionList& conditions);

  // Windows (created empty; the view places them).
  int CreateBuffer(SegmentBuffer*& buffer, ConditionList& conditions);
  int DestroyBuffer(SegmentBuffer* buffer, ConditionList& conditions);
  int SetBufferStart(SegmentBuffer* buffer, long start, ConditionList& conditions);
  int SetBufferLength(SegmentBuffer* buffer, long length, ConditionList& conditions);
  int SetBufferStartAndLength(SegmentBuffer* buffer, long start, long length, ConditionList& conditions);
  long GetBufferStart(SegmentBuffer* buffer) const;
  long GetBufferLength(SegmentBuffer* buffer) const;
  int Read(SegmentBuffer* buffer, ConditionList& conditions);
  int Write(SegmentBuffer* buffer, ConditionList& conditions);
  int ReadDimension(SegmentBuffer* buffer, ConditionList& conditions);
  int Read(ConditionList& conditions);
  int Write(ConditionList& conditions);
  int ReadDimension(ConditionList& conditions);
  int GetState(SegmentBuffer* buffer, long vector, long trace, char& state, ConditionList& conditions) const;
  int SetState(SegmentBuffer* buffer, long vector, long trace, char state, ConditionList& conditions);
  int ToggleState(SegmentBuffer* buffer, long vector, long trace, ConditionList& conditions);

  // Digits of a vector: digit k covers traces n*k to n*k+n-1 (n traces a digit of the format),
  // the highest trace its most significant bit. A digit mixing bits and other states reads '?'
  // ('!' when an error state is among them); one other state on all its traces reads as it.
  int MaxDigit(DataFormat format, long& maxDigit, ConditionList& conditions);
  int GetDigit(SegmentBuffer* buffer, long vector, long digit, DataFormat format, char& digitChar,
               ConditionList& conditions);
  int SetDigit(SegmentBuffer* buffer, long vector, long digit, DataFormat format, char digitChar,
               ConditionList& conditions);

  // Bulk edits: pending window changes are written first; what the command changed is read back
  // and told to the views (fill, invert, mirror, paste: kind 3; insert and delete: 1 traces, 2
  // vectors; serialize and deserialize: 6, their windows emptied as after a delete).
  int ModifyFill(long code, StateRange* const range, ConditionList& conditions);
  int ModifyInvert(StateRange* const range, ConditionList& conditions);
  int ModifyMirror(MirrorMode mode, StateRange* const range, ConditionList& conditions);
  int ModifyCopy(StateRange* const range, ConditionList& conditions);
  int ModifyPaste(long vector, long digit, DataFormat format, ConditionList& conditions);
  int ModifyInsert(long position, VectorTrace what, InsertMode mode, long count, ConditionList& conditions);
  int ModifyDelete(long position, VectorTrace what, long count, ConditionList& conditions);
  int ModifySerialize(Direction direction, ConditionList& conditions);
  int ModifyDeserialize(long first, long second, ConditionList& conditions);

  // The instrument's clipboard (of no segment editor), and whether its data fits at the digit.
  int GetClipBoardWidth(long& width, ConditionList& conditions);
  int GetClipBoardLength(long& length, ConditionList& conditions);
  int GetClipBoardCoding(Dstring& coding, ConditionList& conditions);
  int IsPastePossible(long vector, long digit, DataFormat format, unsigned& possible, ConditionList& conditions);
  // Positions found (-1: none); digits count in the format's digits.
  int FindPattern(long& foundVector, long& foundDigit, long fromVector, long fromDigit, Dstring pattern,
                  DataFormat format, FindDirection direction, VectorTrace what, ConditionList& conditions);
  int GetFirstError(long& vector, long& trace, ConditionList& conditions);
  int GetNextError(long& vector, long& trace, ConditionList& conditions);
  int GetPrevError(long& vector, long& trace, ConditionList& conditions);

  // Type and generator parameters: the setters mark the segment dirty and notify kind 5; the
  // getters read the instrument (an empty parameter gives its default).
  int SetType(SegmentType type, ConditionList& conditions);
  int SetPRxSPolynom(const Dstring& polynom, ConditionList& conditions);
  int SetRotating(ConditionList& conditions);
  int SetPRxSLogic(PRxSLogic logic, ConditionList& conditions);
  int SetPRxSSubType(PRxSSubType subType, ConditionList& conditions);
  int SetPRxSErrors(long errors, ConditionList& conditions);
  int SetPRxSDensity(PRxSDensity density, ConditionList& conditions);
  int SetPRxSExtendedNumber(long number, ConditionList& conditions);
  int SetSFI5Headers(const Dstring& expansionHeader, long base, ConditionList& conditions);
  int GetType(SegmentType& type, ConditionList& conditions);
  int GetPRxSPolynom(Dstring& polynom, ConditionList& conditions);
  int GetPRxSLogic(PRxSLogic& logic, ConditionList& conditions);
  int GetPRxSSubType(PRxSSubType& subType, ConditionList& conditions);
  int GetPRxSErrors(long& errors, ConditionList& conditions);
  int GetPRxSDensity(PRxSDensity& density, ConditionList& conditions);
  int GetPRxSExtendedNumber(long& number, ConditionList& conditions);
  int GetSFI5Headers(Dstring& framingBytes, Dstring& expansionHeader, long& base, ConditionList& conditions);
  // The whole record; written with one notification of kind 5 at the end.
  int GetProperties(SegmentProperties* properties, ConditionList& conditions);
  int SetProperties(const SegmentProperties* properties, ConditionList& conditions);
  // SFI-5 digits between hexadecimal (0) and binary (1); 1 when it converted.
  static unsigned ConvertBase(long target, long source, Dstring& text);

  const Dstring& GetSegmentName() const { return mName; }
  unsigned long GetEditNumber() const { return mEditNumber; }
  int GetOpenCount() const { return mOpenCount; }
  VyrSegmentDsModificationEnum GetLastModification() const { return mLastModification; }
  const StateRange* GetLastModifiedRange() const { return &mLastModifiedRange; }
  unsigned IsDirty() const { return mDirty; }
  void SetDirty(unsigned dirty) { mDirty = dirty; }

  // Whether the view (when not null) or else the procedure with that client is registered.
  bool HasRegistration(VyrDsView* view, DsNfyProc proc, void* client) const;

  // ":<handle>:EDIT:SEGM<edit number>" followed by the printf-formatted tail.
  Dstring EditorCommand(const char* format, ...) const __attribute__((format(printf, 2, 3)));

protected:
  // Records the kind (and range) and notifies the views, unless notifications are suppressed.
  int Notify(VyrSegmentDsModificationEnum kind, ConditionList& conditions, const StateRange* range = nullptr);
  // Sends a command that changes the segment, then reads every window's shape and data again.
  int ChangeAndReread(const Dstring& command, VyrSegmentDsModificationEnum kind, ConditionList& conditions);
  // Sets a state in the given window and, quietly, in every other window that holds it.
  int SetStateEverywhere(SegmentBuffer* buffer, long vector, long trace, char state, bool toggle,
                         ConditionList& conditions);
  SegmentBuffer* FirstBuffer() const;
  SegmentBuffer* BufferAt(std::size_t index) const;
  int QueryNumber(const char* tail, long& value, ConditionList& conditions) const;
  // What a bulk edit reads back after its command.
  enum class ReadBack { Nothing, Data, DimensionsAndData, EmptiedWindows };
  // Writes the pending changes, sends the command, reads back and, unless kind is NONE, notifies.
  int Modify(const char* caller, const Dstring& command, ReadBack readBack, VyrSegmentDsModificationEnum kind,
             const StateRange* range, ConditionList& conditions);
  // The trace a paste at the digit starts from (its highest trace).
  int PasteTrace(long digit, DataFormat format, long width, long& trace, ConditionList& conditions);
  // Sends one parameter (or the type) under a block, marks dirty and notifies kind 5.
  int SetParameter(const char* caller, const Dstring& command, ConditionList& conditions);
  int SendParameter(const char* name, const char* value, ConditionList& conditions);
  // The parameter's first item as text; empty (1 from found) for an empty answer, noItemToken
  // for an answer without an item.
  int QueryParameter(const char* name, Dstring& value, int& found, const char* noItemToken, ConditionList& conditions);
  // A parameter that is one word of a list: its index plus 1, def for an empty answer.
  int QueryChoice(const char* name, const char* const* words, int def, int& choice, const char* noItemToken,
                  const char* unknownToken, ConditionList& conditions);
  int QueryInteger(const char* name, long& value, const char* noItemToken, ConditionList& conditions);
  int GetPRxSExtended(PRxSSubType& subType, ConditionList& conditions);
  // The which-parameter of an extended sequence ("ZERO" for 4, "ONE" for 5): no block, no
  // dirty flag, no notification of its own.
  int SetPRxSExtended(PRxSSubType subType, ConditionList& conditions);
  // Deletes every vector (or trace) and inserts count new ones.
  int Reshape(bool vectors, long count, ConditionList& conditions);

  Dstring mName;
  unsigned long mEditNumber = 0;
  RWOrdered mBuffers{64};
  VyrSegmentDsModificationEnum mLastModification = SEGMENT_MOD_NONE;
  StateRange mLastModifiedRange;
  unsigned mDirty = 0;
  int mOpenCount = 0;
  unsigned mSuppressNotification = 0;
};
