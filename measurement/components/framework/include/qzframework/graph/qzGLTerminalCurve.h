// qzGLTerminalCurve.h - what a component graph draws for one terminal: its curve, registered for
// a tooltip and the terminal's menu, rebuilt when its data or the view change and drawn in the
// terminal's colour (CqzGLTerminalCurve), and the rings of its results over it
// (CqzGLTerminalMarks); the component builds the vertices and names the settings they follow
//   class CqzDUTDataGLPlot : public CqzGLTerminalCurve<CqzDUTDataTerminal, CqzDUTPlotInformation> { ... };
//   plot.Bind(&plotInformation);  plot.UpdateData();  plot.DrawAll();
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "qzObserver.h"
#include "qzSubjectBase.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graph/qzGLPlotVertex.h"
#include "qzframework/graphics/qzGLDraw.h"

namespace NqzTools {
class CqzGLPickNames;
}  // namespace NqzTools

namespace NqzGLTerminalCurve {
// The observer follows every one of the subjects.
void ObserveAll(NqzTools::IqzObserver& observer, std::initializer_list<NqzTools::CqzSubjectBase*> subjects);
// Names the item and registers its tooltip and context menu handlers under its name.
void Register(NqzTools::IqzGLDraw& item, NqzTools::CqzGLPickNames* names, NqzTools::CqzGLEventContext* events,
              NqzTools::IqzGLEventNotification& toolTip, NqzTools::IqzGLEventNotification& menu);
// "name: N points", a blank line before it under what the items before said.
void AddPointCount(NqzTools::IqzGLEventContext& event, const std::string& name, int points);
// The terminal's menu, when it has one.
void AddMenu(NqzTools::IqzGLEventContext& event, NqzTools::CqzNestablePopupMenu* menu);
// The line strip, then with points the points of size 3, in one packed colour.
void DrawCurve(const std::vector<CqzGLPlotVertex>& line, const std::vector<CqzGLPlotVertex>& points,
               std::uint32_t colour, bool withPoints);
// Rings of the size in a packed colour; nothing for no vertices.
void DrawRings(const std::vector<CqzGLPlotVertex>& vertices, std::uint32_t colour, float size);
}  // namespace NqzGLTerminalCurve

// The members are defined in qzGLTerminalCurveImpl.h, instantiated once by each component.
// Terminal has the colour, data and results subjects, a display name, a point count and a menu;
// Information the pick names, the event notifier, the model attributes (view type and log scale
// subjects), the axis mapping and the trace and point counts.
template <class Terminal, class Information>
class CqzGLTerminalCurve : public NqzTools::IqzGLDraw {
 public:
  CqzGLTerminalCurve(const CqzGLTerminalCurve&) = delete;
  CqzGLTerminalCurve& operator=(const CqzGLTerminalCurve&) = delete;
  ~CqzGLTerminalCurve() override;

  // Registers the tooltip and context menu, observes the terminal and the view, rebuilds.
  void Bind(Information* information);
  // Shown: rebuilt when IsStale, then counted (CountPoints). False when hidden.
  bool UpdateData();
  // The vertices anew (Build) while shown, none while hidden.
  void Rebuild();
  void InvalidateGraph();
  // "name: N points" under what the items before said, then what AddToolTipLines adds.
  void OnToolTip(NqzTools::IqzGLEventContext& event);
  // The terminal's menu.
  void OnContextMenu(NqzTools::IqzGLEventContext& event);

  Terminal* GetTerminal() const { return terminal_; }
  const std::vector<CqzGLPlotVertex>& GetPointVertices() const { return points_; }
  const std::vector<CqzGLPlotVertex>& GetLineVertices() const { return line_; }

 protected:
  explicit CqzGLTerminalCurve(Terminal* terminal) : terminal_(terminal) {}

  // The line and, where ShowsPoints, the points, in the terminal's colour.
  bool OnDraw() override;

  virtual bool IsPlotShown() const = 0;
  // Fills points_ and line_ for the view; called shown, with both empty.
  virtual void Build() = 0;
  // The vertices no longer fit the terminal's data or the view.
  virtual bool IsStale() const = 0;
  virtual bool ShowsPoints() const = 0;
  // The settings besides view type and log scale that rebuild the curve, through Follow; called
  // with the model attributes there.
  virtual void FollowSettings() = 0;
  // The points into the information's bounds; by default x across and y up.
  virtual void CountPoints();
  // The tooltip's lines after the point count; called with terminal and information there.
  virtual void AddToolTipLines(NqzTools::IqzGLEventContext& event) = 0;

  void Follow(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
    NqzGLTerminalCurve::ObserveAll(rebuild_, subjects);
  }
  // points_ at (x(i), ToAxis(ber(i))) for the count points, each placed by place(x, y), and line_
  // through them, with interpolated points between neighbours on a logarithmic axis.
  template <class X, class Ber, class Place>
  void BuildBER(std::size_t count, X x, Ber ber, Place place);

 private:
  NqzTools::CqzObserverImpl<CqzGLTerminalCurve> redraw_{this, &CqzGLTerminalCurve::InvalidateGraph};
  NqzTools::CqzObserverImpl<CqzGLTerminalCurve> rebuild_{this, &CqzGLTerminalCurve::Rebuild};

 protected:
  Terminal* terminal_;
  Information* information_ = nullptr;

 private:
  NqzTools::IqzGLEventNotificationImpl<CqzGLTerminalCurve> toolTip_;
  NqzTools::IqzGLEventNotificationImpl<CqzGLTerminalCurve> contextMenu_;

 protected:
  std::vector<CqzGLPlotVertex> points_;
  std::vector<CqzGLPlotVertex> line_;
};

// The rings of a terminal's results over its curve, in the BER marker's colour while shown;
// Information adds the run state (its running subject) to what the curve uses.
template <class Terminal, class Information>
class CqzGLTerminalMarks : public NqzTools::IqzGLDraw {
 public:
  CqzGLTerminalMarks(const CqzGLTerminalMarks&) = delete;
  CqzGLTerminalMarks& operator=(const CqzGLTerminalMarks&) = delete;

  // Observes the terminal's data and results, the run state, the log scale and FollowSettings,
  // rebuilds.
  void Bind(Information* information);
  // The rings anew (Build) while IsOverlayShown; drawn only when there are any.
  void Rebuild();
  virtual bool IsOverlayShown() const = 0;
  const std::vector<CqzGLPlotVertex>& GetVertices() const { return vertices_; }

 protected:
  explicit CqzGLTerminalMarks(Terminal* terminal) : terminal_(terminal) {}

  // Rings of size 5 in the BER marker's colour.
  bool OnDraw() override;

  // Fills vertices_; called shown, with it empty.
  virtual void Build() = 0;
  // What rebuilds the rings besides, through Follow.
  virtual void FollowSettings() = 0;

  void Follow(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
    NqzGLTerminalCurve::ObserveAll(rebuild_, subjects);
  }

 private:
  NqzTools::CqzObserverImpl<CqzGLTerminalMarks> rebuild_{this, &CqzGLTerminalMarks::Rebuild};

 protected:
  Terminal* terminal_;
  Information* information_ = nullptr;
  std::vector<CqzGLPlotVertex> vertices_;
};
