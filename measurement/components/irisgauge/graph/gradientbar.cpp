// gradientbar.cpp - the colour bar's place beside the plot, its draw lists and its BER axis
#include <algorithm>

#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "qzframework/graphics/qzFindTickMarks.h"

namespace {

void SetRect(NqzTools::CqzGLRect& rect, int x, int y, int width, int height) {
  rect = {x, y, std::max(width, 0), std::max(height, 0)};
}

}  // namespace

void CqzEYEGradientEdit::LayoutViewports(NqzTools::CqzGLViewport& plot, int characterWidth, int characterHeight) {
  const int w = characterWidth;
  const double u = w / 6.0;
  barUnitWidth_ = u;
  labelUnitHeight_ = characterHeight / 6.0;
  NqzTools::CqzGLRect& area = *plot.GetRect();
  area.width = std::max(0, area.width - int(w / 2 + u));
  for (NqzTools::CqzGLViewport* viewport : {&barViewport_, &labelViewport_})
    viewport->WindowHeight() = plot.WindowHeight();
  NqzTools::CqzGLRect& bar = *barViewport_.GetRect();
  SetRect(bar, int(area.Right() + u / 2), area.y, int((w / 2) / 2 - u / 4), area.Height());
  SetRect(*labelViewport_.GetRect(), int(bar.Right() + u / 4), bar.y, int((w / 2) / 2 + u), bar.Height());
}

void CqzEYEGradientEdit::BuildDrawLists(NqzTools::CqzGLColor4d* foreground) {
  outline_.colour.Link(foreground);
  barList_.Clear();
  for (NqzTools::IqzGLDraw* item :
       std::initializer_list<NqzTools::IqzGLDraw*>{&identity_, &barViewport_, &pickMatrix_, &projection_, this})
    barList_.Append(item);
  labelList_.Clear();
  for (NqzTools::IqzGLDraw* item : std::initializer_list<NqzTools::IqzGLDraw*>{&identity_, &labelViewport_, &projection_})
    labelList_.Append(item);
  if (foreground) labelList_.Append(foreground);
  labelList_.Append(&labels_);
}

int CqzEYEGradientEdit::LabelStep(int ticks, double room) {
  int step = 1;
  while (ticks / step > room && step < ticks) ++step;
  return step;
}

void CqzEYEGradientEdit::BuildAxis(NqzTools::CqzGLFontWrapper* font, const std::function<std::string(double)>& berText) {
  if (!context_) return;
  CqzValueRange& positive = context_->GetPositiveBERRange();
  const double threshold = context_->GetBERThreshold(false);
  if (threshold > 0) positive.Include(threshold);
  const double lowest = positive.IsSet() ? context_->ToAxis(positive.GetLow()) - 1 : -1;
  axisMinimum_ = std::min(lowest, 0.0);
  NqzTools::CqzGLAxisRange& axis = projection_.GetAxis(1);
  axis = NqzTools::CqzGLAxisRange{};
  axis.minimum.Include(axisMinimum_);
  axis.maximum.Include(0.0);
  labels_.Clear();
  try {
    const NqzTools::CqzFindTickMarks ticks(axisMinimum_, 0.0, 10.0, -axisMinimum_ >= 10 ? 1 : 0);
    const std::vector<double>& values = ticks.Values();
    const int step = LabelStep(int(values.size()), labelViewport_.GetRect()->Height() / labelUnitHeight_);
    for (std::size_t k = 0; k < values.size(); k += std::size_t(step))
      labels_.Append(NqzTools::CqzGLLabel(font, berText(context_->FromAxis(values[k])),
                                          NqzTools::CqzGLVertex4d(0.0, values[k], 0.0, 1.0), 0, 0.5, false));
  } catch (...) {
    // An axis without ticks keeps no labels.
  }
}

bool CqzEYEGradientEdit::DrawColorBar() {
  barList_.DrawAll();
  labelList_.DrawAll();
  return true;
}
