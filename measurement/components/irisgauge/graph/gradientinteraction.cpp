// gradientinteraction.cpp - the colour bar in the graph: its pick pass, the stops as objects, a
// click that adds a stop through the stop dialog, and the "Gradient" menu
#include "irisgauge/qzEYEGradientEdit.h"

#include <iterator>

#include "irisgauge/qzEYEPlotInformation.h"
#include "irisgauge/qzEditBERColorDlg.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

bool CqzEYEGradientEdit::Initalize() {
  ApplyRainbow();
  press_.Bind(this, &CqzEYEGradientEdit::AddColorAtClick);
  contextMenu_.Bind(this, &CqzEYEGradientEdit::AddPopupMenu);
  if (context_ && context_->GetPickNames() && context_->GetEventNotifier()) {
    const std::uint32_t name = context_->GetPickNames()->Bind(strip_);
    NqzTools::CqzGLEventContext& events = *context_->GetEventNotifier();
    events.AttachItemHandler(name, &press_, winlite::WM_LBUTTONDOWN, 0, CqzEYEGradientEdit::kAnyKeys);
    events.AttachItemHandler(name, &contextMenu_, winlite::WM_CONTEXTMENU, 0, 0);
  }
  marker_.SetModel(this);
  marker_.Initalize();
  return true;
}

bool CqzEYEGradientEdit::OnMouseEvent(const NqzTools::IqzGLEventContext& event) {
  // No handler of a retired stop runs any more: the pick pass starts a new event.
  retired_.clear();
  pickMatrix_.SetPoint(event.GetViewPoint().x, event.GetViewPoint().y);
  pickMatrix_.Enabled() = true;
  barList_.DrawAll();
  pickMatrix_.Enabled() = false;
  return true;
}

CqzEYEColorEditor* CqzEYEGradientEdit::GetStop(std::size_t index) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (index >= stops_.size()) return nullptr;
  return std::next(stops_.begin(), std::ptrdiff_t(index))->second.get();
}

CqzEYEColorEditor* CqzEYEGradientEdit::Neighbour(const CqzEYEColorEditor& stop, bool above) {
  std::lock_guard<std::mutex> hold(mutex_);
  auto at = stops_.find(stop.GetBER());
  if (at == stops_.end()) return nullptr;
  if (above) return ++at == stops_.end() ? nullptr : at->second.get();
  return at == stops_.begin() ? nullptr : std::prev(at)->second.get();
}

void CqzEYEGradientEdit::MoveStop(CqzEYEColorEditor& stop, double ber) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (stops_.count(ber)) return;
  auto node = stops_.extract(stop.GetBER());
  if (node.empty()) return;
  node.key() = ber;
  stop.SetBER(ber);
  stops_.insert(std::move(node));
}

void CqzEYEGradientEdit::AttachDrag(bool attach, NqzTools::IqzGLEventNotification& move,
                                    NqzTools::IqzGLEventNotification& end) {
  if (!context_ || !context_->GetEventNotifier()) return;
  NqzTools::CqzGLEventContext& events = *context_->GetEventNotifier();
  const auto change = attach ? &NqzTools::CqzGLEventContext::AttachHandler : &NqzTools::CqzGLEventContext::DetachHandler;
  (events.*change)(&move, winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, kAnyButRight);
  (events.*change)(&end, winlite::WM_LBUTTONUP, 0, kAnyKeys);
  (events.*change)(&end, winlite::WM_CONTEXTMENU, 0, 0);
}

std::string CqzEYEGradientEdit::BERText(double ber) const {
  return context_ ? context_->FormatValue(CqzEYEPlotInformation::kBER, ber, 1, 2) : std::string();
}

std::pair<double, double> CqzEYEGradientEdit::ToBar(const NqzTools::IqzGLEventContext& event) const {
  return barViewport_.ToNormalized(event.GetViewPoint().x, event.GetViewPoint().y);
}

void CqzEYEGradientEdit::StoreBERAt(const NqzTools::IqzGLEventContext& event) {
  if (context_) clickBer_ = context_->FromAxis(AxisAt(ToBar(event).second));
}

void CqzEYEGradientEdit::AddColorAtClick(NqzTools::IqzGLEventContext& event) {
  if (event.GetWParam() != winlite::MK_LBUTTON) return;
  // A press on the threshold marker or a stop's handle is theirs, not a new stop's.
  if (marker_.Enabled() && event.IsHit(marker_.pickName)) return;
  for (std::size_t k = 0; CqzEYEColorEditor* stop = GetStop(k); ++k)
    if (event.IsHit(stop->pickName)) return;
  StoreBERAt(event);
  AddColorDialog();
}

bool CqzEYEGradientEdit::AddColorDialog() {
  CqzEditBERColorDlg dialog(clickBer_, GetColorAt(clickBer_).ToColorRef(), nullptr);
  dialog.SetMode(CqzEditBERColorDlg::kAdd);
  if (dialog.DoModal() == winlite::IDOK) AddColor(dialog.GetBER(), dialog.GetColor());
  return true;
}

bool CqzEYEGradientEdit::ToggleUpdatePlotsDynamically() {
  dynamic_ = !dynamic_;
  return true;
}

void CqzEYEGradientEdit::AddPopupMenu(NqzTools::IqzGLEventContext& event) {
  StoreBERAt(event);
  dynamicItem_.SetChecked(dynamic_);
  menu_.RemoveAllItems();
  for (NqzTools::IqzPopupMenuItem* item :
       std::initializer_list<NqzTools::IqzPopupMenuItem*>{&addColor_, &dynamicItem_, &separator_, &rainbow_, &yellowBlue_,
                                                           &greenBlue_, &redGreen_, &blackWhite_, &whiteBlack_})
    menu_.AddItem(item);
  event.GetPopupMenu().AddItem(&menu_);
}
