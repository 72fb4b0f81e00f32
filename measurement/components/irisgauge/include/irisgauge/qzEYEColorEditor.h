// qzEYEColorEditor.h - one stop of the BER colour map and its handle on the colour bar: dragged
// between its neighbours, clicked to edit its BER and colour, deleted from its context menu
//   CqzEYEColorEditor stop(&gradient, 0.01, 0x00FF00);
//   stop.Initalize();  // named and listening once it is drawn into the bar
#pragma once
#include <cstdint>

#include "qzModelLinkage.h"
#include "qzPopupMenu.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLDraw.h"

class CqzEYEGradientEdit;

class CqzEYEColorEditor : public NqzTools::IqzGLDraw, public NqzTools::CqzModelLinkageImpl<CqzEYEGradientEdit> {
public:
  using Event = NqzTools::IqzGLEventContext;

  CqzEYEColorEditor(CqzEYEGradientEdit* gradient, double ber, std::uint32_t colour);
  CqzEYEColorEditor(const CqzEYEColorEditor&) = delete;
  CqzEYEColorEditor& operator=(const CqzEYEColorEditor&) = delete;
  ~CqzEYEColorEditor() override;

  // Names the stop and registers its permanent handlers; false when already done.
  bool Initalize();
  double GetBER() const { return ber_; }
  NqzTools::CqzGLColor4d GetColor() const { return NqzTools::CqzGLColor4d(colour_, true); }
  // 0x00BBGGRR.
  std::uint32_t GetPackedColor() const { return colour_; }
  void SetColor(std::uint32_t packed) { colour_ = packed; }
  // Only the colour map moves a stop, keeping its place in the map.
  void SetBER(double ber) { ber_ = ber; }
  bool IsMoved() const { return moved_; }
  bool operator<(const CqzEYEColorEditor& other) const { return ber_ < other.ber_; }

  // The stop's dialog: a new BER replaces the stop, a new colour recolours it.
  bool Edit();
  // Removes a stop strictly between BER 0 and 1.
  bool Delete();
  NqzTools::CqzNestablePopupMenu& GetMenu() { return menu_; }

  void OnPress(Event& event);
  void OnDrag(Event& event);
  void OnEndDrag(Event& event);
  void OnRelease(Event& event);
  void OnHover(Event& event);
  void OnInformation(Event& event);
  void OnContextMenu(Event& event);

protected:
  // The handle: three points at the bar's left edge, background, black and the stop's colour.
  bool OnDraw() override;

private:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzEYEColorEditor>>;
  using Handler = NqzTools::IqzGLEventNotificationImpl<CqzEYEColorEditor>;
  bool Movable() const { return ber_ > 0 && ber_ < 1; }
  void AttachDrag(bool attach);
  // Keeps the pointer on the bar's left edge between the rows of the neighbouring stops.
  void ClipToNeighbours();

  double ber_;
  std::uint32_t colour_;
  double dragStart_ = 0;
  bool moved_ = false;
  double lower_ = 0;
  double upper_ = 1;
  NqzTools::CqzNestablePopupMenu menu_{"Contour Color"};
  Item edit_{"Edit..."};
  Item delete_{"Delete"};
  Handler release_, information_, contextMenu_, hover_, press_, drag_, endDrag_;
};
