// ndmdi.h - the kit's MDI area: windows clipped inside a panel, with title bars drawn by the kit
#pragma once
#include <vector>

#include "oikit/ndwgt.h"

class NDMnu;
class NDWin;

// What the area reports when its active child changes (175): the new one, null for none.
struct NDMDIActiveNfy {
  NDWin* active = nullptr;
};

// An area of child windows. A child is an NDWin added with AddChild: it has no surface of
// its own, draws inside the area (clipped to it), with a title bar of kTitleHeight pixels
// that the area draws just above its box (its content keeps the whole box), inside the area.
// The last child is on top; the top child that is not iconified is the active one. A click
// anywhere on a child raises and activates it (and the focus moves into it); on its
// title bar's buttons it closes (NDWin::Close, which a RegisterForRequest(2) vetoes),
// maximises (only with decoration 0x10), iconifies or restores it; a drag on the title
// moves it, a drag on its frame's left, right or bottom edge sizes it (through the child's
// NfyConfiguring, which holds it within its limits). Iconified children (state 3) lie in a row
// along the bottom, in the order they were iconified, and are never active.
class NDMDIArea : public NDPanel {
public:
  static constexpr int kTitleHeight = 20;
  static constexpr int kIconWidth = 120;
  // The band along a child's frame edges in which a drag sizes it.
  static constexpr int kEdgeGrip = 4;
  static constexpr int kNfyActiveChanged = 175;
  NDMDIArea();
  NDMDIArea(const char* module, const char* name);
  ~NDMDIArea() override;
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);

  // Takes the child on top and activates it; a widget the child gave the focus before it came
  // keeps the focus.
  void AddChild(NDWin* child);
  int GetChildCount() const;
  // Children bottom to top (closed ones are gone).
  NDWin* GetChild(int zIndex) const;
  NDWin* GetActive() const { return mActive; }
  // Raises and activates; 0 for a child that is not here or is iconified.
  int Activate(NDWin* child);
  int Maximize(NDWin* child);
  int Iconify(NDWin* child);
  int Minimize(NDWin* child) { return Iconify(child); }
  int Restore(NDWin* child);
  // Where a child asked to open at wanted opens: moved by a title bar's height down and right
  // until no other shown child lies at that place.
  NDPoint16 FreeOrigin(const NDWin* child, NDPoint16 wanted) const;
  // Places the child at the proposed box with its extent held between min and max (an
  // axis of 0 in max: no limit) and its origin inside the area; 0 when it is not here.
  int Configure(NDWin* child, const NDRect16& proposed, NDPoint16 minExt, NDPoint16 maxExt);
  // Arrangements of the children that are not iconified: cascading from the top left, each
  // keeping its size; tiled in a grid; and the iconified ones along the bottom.
  void Cascade();
  void Tile();
  void ArrangeIcons();
  // The window menu: replaces the menu's items from firstId on with one item per child
  // (its label, checked for the active one), ids firstId, firstId + 1, ... in z-order.
  void FillWindowMenu(NDMnu* menu, int firstId) const;
  // Restores and activates the child of a window menu id; 0 when the id names none.
  int SelectFromWindowMenu(int id, int firstId);
  // The kit calls it when a child closes.
  void ChildClosed(NDWin* child);
  // Draws a child's frame and title bar, the frame's top left at 0,0.
  void DrawChildFrame(NDWin* child, display::Canvas& canvas) const;
  // A child's frame: its box with the title bar above it.
  static NDRect16 FrameOf(const NDWin* child);
  // Activates every MDI child that holds the widget (the kit calls it on a mouse press).
  static void ActivateHolder(NDWgt* wgt);

  void NfyInit() override;
  void NfyResize() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;

protected:
  NDMDIArea(NDRClas* klass, const NDResConstruct* construct);
  // A child takes the mouse on its title bar too: a press there is the child's, never that of
  // a widget of a child below.
  NDRect16 HitBoxOf(NDWgt* wgt) const override;

private:
  // The title bar button under x of a child (0 none, else its decoration bit).
  int TitleButtonAt(NDWin* child, int x) const;
  // The height of a child's title bar: 0 without the title decoration.
  static int TitleOf(const NDWin* child);
  // The box of a maximised child: the whole area below its title bar.
  NDRect16 MaximizedBox(const NDWin* child) const;
  // Sizes a child by a drag from loc on the edges of its frame (bits 1 left, 2 right, 4 bottom).
  void TrackEdges(NDWin* child, NDPoint16 loc, int edges);
  // Moves a child down so far that its title bar lies inside the area.
  static void KeepTitleInside(NDWin* child);
  void Purge();
  // Makes the topmost child that is not iconified the active one; the child that stopped being
  // active, else null.
  NDWin* PickActive();
  // The widget that keeps the focus in a child no longer active is told so (NfyDeactivate).
  static void TellDeactivated(NDWin* left);
  NDWin* mActive = nullptr;
  std::vector<NDWin*> mIcons;  // iconified children in the order of their icons
};
