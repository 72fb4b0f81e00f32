// qzGLObservingGraph.h - a measurement graph that follows subjects of its model: its logger and
// the observers it makes for those subjects, each calling one of the graph's methods
//   Observe(&CqzBERDrawGraph::OnUpdateData, {&attributes.GetLogScale(), &attributes.GetViewType()});
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "qzObserver.h"
#include "qzSubjectBase.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/graph/qzGLDrawGraphBase.h"

class CqzGLObservingGraph : public CqzGLDrawGraphBase {
 public:
  CqzGLObservingGraph(CqzMeasModelBase* model, winlite::HWND window, const char* loggerName)
      : CqzGLDrawGraphBase(model, window), logger_(loggerName) {}

  void Finalize() override {
    CqzGLDrawGraphBase::Finalize();
    logger_.Log(5, "Finalize()");
  }
  void InitalizeDrawingItems() override {
    CqzGLDrawGraphBase::InitalizeDrawingItems();
    logger_.Log(4, "InitalizeDrawingItems()");
  }

 protected:
  // One observer calling the graph's method on a change of any of the subjects; G is the class
  // of this graph that declares the method.
  template <class G>
  void Observe(void (G::*method)(), std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
    auto observer = std::make_unique<NqzTools::CqzObserverImpl<G>>(static_cast<G*>(this), method);
    for (NqzTools::CqzSubjectBase* subject : subjects) observer->Observe(subject);
    observers_.push_back(std::move(observer));
  }
  // Ends every observer Observe made.
  void StopObserving() { observers_.clear(); }

  CqzLogger logger_;

 private:
  std::vector<std::unique_ptr<NqzTools::IqzObserver>> observers_;
};
