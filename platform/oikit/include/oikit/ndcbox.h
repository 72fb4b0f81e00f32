// ndcbox.h - the kit's combo box: elements with ids and client data, kinds 0 to 5, a
// drop-down list window, and the helpers that fill it
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "oikit/ndwgt.h"

class NDSTEd;
class NDCBoxListWin;

// The element-selected notification's data (172).
struct NDCBoxEltSelectedNfy {
  int index = ND_NOT_FOUND;
  int id = 0;
  const char* label = "";
  void* clientData = nullptr;
};

// A combo box. Its kind decides how it looks and steps:
//   0 a drop-down list: a click opens the list window;
//   1 a cycling list: a click on the face selects the next element, the arrow opens the list;
//   2 a fixed list: only the keys Up and Down step (no list window);
//   3 a text field whose text must name an element, with a drop-down list;
//   4 a text field that takes any text (a new one sends 179), with a drop-down list;
//   5 a text field with step arrows: the arrows and the keys Up and Down select the element
//     before or after the current one (the three-element step use).
// Notifications: 108 a key reached the box (data: NDEventRec*; a non-zero result consumes
// it), 172 an element selected (NDCBoxEltSelectedNfy*), 173 the list opened, 174 it closed,
// 179 a typed text that names no element was entered (const char*).
class NDCBox : public NDPanel {
public:
  static constexpr int kNfyKey = 108;
  static constexpr int kNfyEltSelected = 172;
  static constexpr int kNfyListOpened = 173;
  static constexpr int kNfyListClosed = 174;
  static constexpr int kNfyNewString = 179;
  NDCBox();
  NDCBox(const char* module, const char* name);
  ~NDCBox() override;
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];

  int GetKind() const { return mKind; }
  // Sets the kind (0 to 5; others are refused with 0); kinds 3 to 5 get the text field.
  int SetKind(int kind);
  int GetDataType() const { return mDataType; }
  void SetDataType(int type) { mDataType = short(type); }
  // The text field of kinds 3 to 5; null for the others.
  NDSTEd* GetSTEd() const { return mSTEd; }

  // The number of elements.
  int GetMaxElts() const { return int(mElts.size()); }
  // The most elements the box takes (0: no limit).
  int GetEltLimit() const { return mEltLimit; }
  void SetEltLimit(int limit) { mEltLimit = short(limit); }
  // Adds an element at index (past the end: appends); its index, or ND_NOT_FOUND when the
  // box is full.
  int InsertElt(int index, const char* label, int id, void* clientData = nullptr);
  int AppendElt(const char* label, int id, void* clientData = nullptr);
  // 0 (ND_NOT_FOUND) for an index out of range; 1 when removed.
  int RemoveElt(int index);
  void RemoveAllElts();
  // The element's label ("" out of range), id and client data (ND_NOT_FOUND and null out of range).
  const char* GetEltLabel(int index) const;
  int SetEltLabel(int index, const char* label);
  int GetEltId(int index) const;
  void* GetEltClientData(int index) const;
  int SetEltClientData(int index, void* data);
  // The current element, ND_NOT_FOUND when none is.
  int GetCurElt() const { return mCur; }
  // Moves to an element: it becomes current and is shown; with notify a 172 is sent.
  // ND_NOT_FOUND for an index out of range.
  int SelectElt(int index, int notify = 1);
  // The text the box proposes: the typed text of kinds 3 to 5, else the current label.
  std::string GetProposedText() const;

  // The drop-down list window (kinds 0, 1, 3, 4): opening sends 173, closing 174.
  int OpenList();
  void CloseList();
  int IsListOpen() const;
  // The list window's height in rows.
  int GetDropDownRows() const { return mDropRows; }
  void SetDropDownRows(int rows) { mDropRows = short(rows < 1 ? 1 : rows); }
  // The list window, null while closed.
  NDWin* GetListWin() const;

  int AcceptsFocus() const override { return mSTEd ? 0 : 1; }
  void NfyInit() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;
  void NfyResize() override;
  // Draws one element in box (owner-drawn boxes override it); the list window and the face
  // call it.
  virtual void NfyDrawElt(display::Canvas& canvas, int index, const display::Rect& box, bool selected);

protected:
  NDCBox(NDRClas* klass, const NDResConstruct* construct);
  // Selects the element before (-1) or after (+1) the current one, with a 172.
  void Step(int direction);
  // A typed text was entered: it selects the element it names, or sends 179 (kind 4).
  void EnterTypedText();
  void PlaceSTEd();

  struct Elt {
    std::string label;
    int id = 0;
    void* clientData = nullptr;
  };
  std::vector<Elt> mElts;
  short mKind = 0;
  short mDataType = 0;
  short mEltLimit = 0;
  short mDropRows = 6;
  NDStrList mItems;  // the layout's elements (ids 0, 1, ...), appended at initialisation
  int mCur = ND_NOT_FOUND;
  NDSTEd* mSTEd = nullptr;
  std::unique_ptr<NDCBoxListWin> mList;
};

// The fill helpers of combo boxes; a null box is ignored where noted.
// Sizes the box for rows visible rows: min(rows, elements) x 19 + 21 pixels (null ignored).
void NDCBoxSetDropDownHeight(NDCBox* box, int rows);
void NDCBoxClear(NDCBox* box);                               // null ignored
void NDCBoxAppend(NDCBox* box, const char* label, int id);   // null ignored
// Appends the quoted or bare items of a list text "(a, "b", c)"; ids continue from the count.
void NDCBoxAppendList(NDCBox* box, const std::string& listText);
// Removes by label when one is given, else by id (not for id -1); null ignored.
void NDCBoxRemove(NDCBox* box, const char* label, int id);
int NDCBoxGetStringIndex(NDCBox* box, const char* label);  // ND_NOT_FOUND when none
int NDCBoxGetIdIndex(NDCBox* box, int id);                 // ND_NOT_FOUND when none
unsigned NDCBoxSelectString(NDCBox* box, const char* label);
unsigned NDCBoxSelectId(NDCBox* box, int id);
