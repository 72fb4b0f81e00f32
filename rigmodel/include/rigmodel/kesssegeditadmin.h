// kesssegeditadmin.h - the segment editor: numbered editors on segments of the settings database
#pragma once

#include <cstdint>

#include "rigmodel/kessadmtransactionhdlg.h"

class CClipboard;
class Dstring;
class DstringList;
class STSegment;
class SegSubEdit;
struct ResolvedSegment;
struct SegEditorCall;
struct SegmentPath;

// The transaction handler of the instrument application's EDIT:SEGMent<n> commands (set op
// code 31, query op code 34). It keeps a table of 500 editors, each an open segment of the
// settings database owned by the handle that opened it; <n> is the editor's number. Set
// commands are queued and performed in the check pass at the end of the program message;
// queries run at once. All applications created from one client host share one clipboard.
//   KessSegEditAdmin editor(client);
//   kess->SetHandler(KessHandlerGroup::SegmentEditor, &editor);
//   ... when a handle goes:  editor.CloseEditorsOfHandle(handle);
class KessSegEditAdmin : public KessAdmTransActionHdlg {
public:
  static constexpr unsigned kEditorCount = 500;

  // Takes the clipboard of the client's host (the peer address the server recorded for the
  // client); a client without an address gets a clipboard of its own.
  explicit KessSegEditAdmin(int client);
  ~KessSegEditAdmin() override;
  KessSegEditAdmin(const KessSegEditAdmin&) = delete;
  KessSegEditAdmin& operator=(const KessSegEditAdmin&) = delete;

  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;

  // The searches of an open segment (query sub codes 21 to 23 and 18 to 20): the group and
  // vector of the next match of a pattern of states, or the trace and vector of the next state
  // with its error bit set; -1, -1 when there is none.
  ExState FindPattern(int subCode, DataParcel& input, DataParcel& side, DataParcel& output,
                      ConditionList& conditions);
  ExState FindError(int subCode, DataParcel& input, DataParcel& side, DataParcel& output,
                    ConditionList& conditions);

  // The editor of a number from 1 to 500; 2 with a condition when out of range or not in use.
  ExState GetEditor(unsigned long number, SegSubEdit*& editor, ConditionList& conditions);
  // The lowest editor number open on exactly this name and folder, or 0.
  unsigned FindEditor(const Dstring& name, const Dstring& folder) const;
  // A new editor in the lowest free entry: its number, or 0 when all 500 are in use.
  unsigned AddEditor(const Dstring& owner, STSegment* segment, const Dstring& name,
                     const Dstring& folder);
  // Passes back every open of the handle's editors and frees their entries.
  void CloseEditorsOfHandle(const Dstring& handle);

  CClipboard& Clipboard() { return *clipboard_; }
  // The shape of the host's clipboard: traces, vectors and packed size in bytes.
  void GetClipboardInfo(std::uint32_t& width, std::uint32_t& length, std::uint64_t& size) const;
  // A new shape for the clipboard. Refused (false, nothing changed) unless size is the packed
  // size of width traces of length vectors in the clipboard's coding, so that a paste never
  // reads past the copied data.
  bool SetClipboardInfo(std::uint32_t width, std::uint32_t length, std::uint64_t size);

  // Segment paths. SplitPath splits at the first back slash, else the first slash, into the
  // folder and the upper-cased name, checks the name's characters and the folder; a path
  // without a separator is refused. 0, or 2 with a condition.
  static ExState SplitPath(const Dstring& path, SegmentPath& split, ConditionList& conditions);
  // A name holding a back slash or a slash is refused.
  static ExState CheckNameCharacters(const Dstring& name, ConditionList& conditions);
  // A letter, then letters, digits and ". ^ - _".
  static ExState CheckNameSyntax(const Dstring& name, ConditionList& conditions);
  // A path resolved to a local segment of the current setting, else a global one (a bare
  // name is looked up like Segments/name); stored or open in an editor counts as existing.
  ExState ResolvePath(const Dstring& path, ResolvedSegment& resolved,
                      ConditionList& conditions) const;

  // The pseudo segments that exist now, as the mass-memory catalog lists them under the roots
  // "Analyzer" and "Unrolled" ("Capture.1", "Generated.2", ...); 0, or 2 with conditions.
  ExState ListAnalyzerSegments(DstringList& names, ConditionList& conditions);
  ExState ListUnrolledSegments(DstringList& names, ConditionList& conditions);

private:
  friend struct SegEditorCall;

  // Frees the entry of an editor whose open count reached 0.
  void RemoveEditor(unsigned number);

  SegSubEdit* editors_[kEditorCount + 1] = {};
  CClipboard* clipboard_;
};
