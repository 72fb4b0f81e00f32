// qzEYEGradientEdit.h - the BER colour map beside the eye graph: stops of BER and colour,
// colours between them interpolated in the logarithm of the BER, the six preset maps, the map
// persisted with the graph, and the vertical colour bar drawn from it
//   CqzEYEGradientEdit map(&plotContext);  map.ApplyRainbow();
//   NqzTools::CqzGLColor4d c = map.GetColorAt(1e-3);  std::vector<double> levels = map.GetLevels();
// In the graph the bar takes clicks (a left click adds a stop), its "Gradient" menu (presets,
// dynamic updates), and its stops and threshold marker are dragged (qzEYEColorEditor.h,
// qzEYEBERMarker.h).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <mutex>
#include <vector>

#include "com/comtypes.h"
#include "irisgauge/qzEYEBERMarker.h"
#include "irisgauge/qzEYEColorEditor.h"
#include "qzPopupMenu.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzSubject.h"
#include "qzTraceFunctors.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLFont.h"
#include "qzframework/graphics/qzGLItems.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLViewport.h"

class CqzEYEPlotInformation;
struct IStream;

class CqzEYEGradientEdit : public NqzTools::IqzGLDraw {
public:
  // Counts the changes of the map; each notification traces how many it collected and starts
  // again at 0.
  using ChangeSubject = NqzTools::CqzSimpleSubject<std::uint32_t, 0, NqzTools::CqzUITraceFunctr>;
  // The key states the bar's items register for: any keys; any but the right button.
  static constexpr std::uint32_t kAnyKeys = 31;
  static constexpr std::uint32_t kAnyButRight = 29;
  struct Stop {
    double ber;
    std::uint32_t colour;  // 0x00BBGGRR
  };

  explicit CqzEYEGradientEdit(CqzEYEPlotInformation* context);
  CqzEYEGradientEdit(const CqzEYEGradientEdit&) = delete;
  CqzEYEGradientEdit& operator=(const CqzEYEGradientEdit&) = delete;
  ~CqzEYEGradientEdit() override;

  // Rainbow; the bar's click and menu handlers under its pick name; the threshold marker.
  bool Initalize();
  // The pick pass of the bar at the event's point, so that its items receive the event.
  bool OnMouseEvent(const NqzTools::IqzGLEventContext& event);

  // Adds a stop unless one has that BER; notifies in either case.
  void AddColor(double ber, std::uint32_t colour);
  // Removes the stop of exactly that BER, if any; notifies in either case.
  void RemoveColor(double ber);
  // The colour at a BER: on a stop its colour, between stops interpolated in log10 of the BER
  // (linearly next to a stop at 0), opaque black below the lowest stop or above the highest
  // while below 1; at 0 or less and at 1 or more the colour of the first stop not below it.
  NqzTools::CqzGLColor4d GetColorAt(double ber) const;
  // The stops' BERs ascending; safe from any thread.
  std::vector<double> GetLevels() const;
  std::vector<Stop> GetStops() const;
  // The stop objects ascending; null past the end.
  CqzEYEColorEditor* GetStop(std::size_t index);
  // The stops below and above one, null when there is none.
  CqzEYEColorEditor* Neighbour(const CqzEYEColorEditor& stop, bool above);
  // Gives a stop a new BER; its place among the stops is the caller's to keep.
  void MoveStop(CqzEYEColorEditor& stop, double ber);
  CqzEYEBERMarker& GetBERMarker() { return marker_; }
  CqzEYEPlotInformation* GetPlotInformation() const { return context_; }
  // The BER text of the graph's readouts.
  std::string BERText(double ber) const;
  // The bar's axis value (log10 of a BER) at a fraction 0..1 of its height.
  double AxisAt(double fraction) const { return axisMinimum_ + fraction * (0.0 - axisMinimum_); }
  // Registers or removes the handlers of a drag on the bar: moves with the left button held, and
  // the release or the context menu that ends it.
  void AttachDrag(bool attach, NqzTools::IqzGLEventNotification& move, NqzTools::IqzGLEventNotification& end);
  // The event's point as fractions 0..1 of the bar.
  std::pair<double, double> ToBar(const NqzTools::IqzGLEventContext& event) const;
  ChangeSubject& GetChangeSubject() { return changed_; }
  // Counts one more change when forced or while plots update dynamically; the plots retrace.
  void NotifyChanged(bool force);
  bool& ColorMapShown() { return shown_; }
  bool IsColorMapShown() const { return shown_; }
  bool& UpdatePlotsDynamically() { return dynamic_; }
  NqzTools::CqzNestablePopupMenu& GetMenu() { return menu_; }

  // The "Add BER Color..." dialog at the BER of the last click or menu; OK adds its stop.
  bool AddColorDialog();
  bool ToggleUpdatePlotsDynamically();
  // A left click (no keys) on the bar: the stop dialog at the BER there.
  void AddColorAtClick(NqzTools::IqzGLEventContext& event);
  // The "Gradient" menu into the request's menu.
  void AddPopupMenu(NqzTools::IqzGLEventContext& event);
  double GetClickBER() const { return clickBer_; }

  bool ApplyRainbow();
  bool ApplyYellowBlue();
  bool ApplyGreenBlue();
  bool ApplyRedGreen();
  bool ApplyBlackWhite();
  bool ApplyWhiteBlack();

  // Count, then BER and colour per stop ascending, then (version > 1) the dynamic flag. A count
  // that the stream cannot hold fails with STG_E_DOCFILECORRUPT; a count of 0 loads Rainbow.
  HRESULT PersistLoad(IStream* stream, std::int32_t version);
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version);

  // The bar's axis: from minimum (log10 of a BER) up to 0 (BER 1).
  void SetAxisMinimum(double minimum) { axisMinimum_ = minimum; }
  double GetAxisMinimum() const { return axisMinimum_; }

  // Beside the graph: the plot viewport narrowed by half a character width W plus a sixth of
  // it, the bar right of it and the labels right of the bar (W, H: the graph's character size).
  void LayoutViewports(NqzTools::CqzGLViewport& plot, int characterWidth, int characterHeight);
  // The bar's list (viewport, projection, bar, outline in the foreground colour) and the
  // labels' list (viewport, projection, foreground colour, labels).
  void BuildDrawLists(NqzTools::CqzGLColor4d* foreground);
  // The axis from one decade below the lowest positive BER (measured or threshold) up to BER
  // 1, labelled at every k-th tick so that the labels fit (berText gives a label's text).
  void BuildAxis(NqzTools::CqzGLFontWrapper* font, const std::function<std::string(double)>& berText);
  // Both lists, as the graph draws them after itself.
  bool DrawColorBar();
  // The smallest step k for which ticks / k labels fit into room.
  static int LabelStep(int ticks, double room);
  NqzTools::CqzGLViewport& GetBarViewport() { return barViewport_; }
  NqzTools::CqzGLViewport& GetLabelViewport() { return labelViewport_; }
  std::vector<NqzTools::CqzGLLabel>& Labels() { return labels_.Items(); }

protected:
  // The bar in a projection of x 0..1 and y over the axis: one triangle strip through the stops
  // (under the bar's pick name), the outline, the threshold marker and the stops' handles.
  bool OnDraw() override;

private:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzEYEGradientEdit>>;
  using Self = CqzEYEGradientEdit;
  using Handler = NqzTools::IqzGLEventNotificationImpl<CqzEYEGradientEdit>;
  // The gradient strip under the bar's pick name (the handles carry their own names).
  class Strip : public NqzTools::IqzGLDraw {
  public:
    explicit Strip(CqzEYEGradientEdit& owner) : owner_(owner) {}

  protected:
    bool OnDraw() override { return owner_.DrawStrip(); }

  private:
    CqzEYEGradientEdit& owner_;
  };
  bool DrawStrip();
  bool ApplyPreset(const std::vector<Stop>& stops);
  // Empties the map; the stops stay alive until the next pick pass, since one of them may be
  // the handler that is running.
  void RetireAll();
  void StoreBERAt(const NqzTools::IqzGLEventContext& event);

  CqzEYEPlotInformation* context_;
  mutable std::mutex mutex_;  // the stops, read by the plot workers
  std::map<double, std::unique_ptr<CqzEYEColorEditor>> stops_;
  std::vector<std::unique_ptr<CqzEYEColorEditor>> retired_;
  ChangeSubject changed_{0, NqzTools::CqzUITraceFunctr("Update Color Map")};
  bool dynamic_ = false;
  bool shown_ = true;
  double axisMinimum_ = -1;
  double barUnitWidth_ = 16.0;
  double labelUnitHeight_ = 16.0;
  NqzTools::CqzGLMatrixBase identity_{true, true, 0x1700, false};
  NqzTools::CqzGLViewport barViewport_;
  NqzTools::CqzGLPickMatrix pickMatrix_{true, true};
  // Not from identity: a pick matrix before it narrows it.
  NqzTools::CqzGLOrthographicMatrix projection_{0, 1, -1, 0, -1, 1, true, false, 0x1701};
  NqzTools::CqzGLOutline outline_{NqzTools::CqzGLColor4d(0, 0, 0, 1), 0x0002, 2.0};
  Strip strip_{*this};
  CqzEYEBERMarker marker_;
  double clickBer_ = 0;
  NqzTools::CqzNestablePopupMenu menu_{"Gradient"};
  Item addColor_{"Add Color...", {this, &Self::AddColorDialog}};
  Item dynamicItem_{"Update Plots Dynamically", {this, &Self::ToggleUpdatePlotsDynamically}};
  NqzTools::CqzPopupMenuSeparator separator_{0x0800};
  Item rainbow_{"Rainbow", {this, &Self::ApplyRainbow}};
  Item yellowBlue_{"Yellow-Blue", {this, &Self::ApplyYellowBlue}};
  Item greenBlue_{"Green-Blue", {this, &Self::ApplyGreenBlue}};
  Item redGreen_{"Red-Green", {this, &Self::ApplyRedGreen}};
  Item blackWhite_{"Black-White", {this, &Self::ApplyBlackWhite}};
  Item whiteBlack_{"White-Black", {this, &Self::ApplyWhiteBlack}};
  Handler press_, contextMenu_;
  NqzTools::CqzGLViewport labelViewport_;
  NqzTools::CqzGLDrawEachOwnedList<NqzTools::CqzGLLabel> labels_;
  NqzTools::CqzGLDrawEachList<NqzTools::IqzGLDraw> barList_;
  NqzTools::CqzGLDrawEachList<NqzTools::IqzGLDraw> labelList_;
};
