// qzGLDrawGraphSupportFactory.h - how a graph window gets its component's graph from the model, and
// the factory template each component names for its graph
#pragma once

#include "winlite/types.h"

class CqzMeasModelBase;
class IqzGLDrawGraphSupport;
namespace NqzTools {
class CqzGLEventContext;
}

class IqzGLDrawGraphSupportFactory {
 public:
  virtual ~IqzGLDrawGraphSupportFactory() = default;
  // A new graph of the component for the model, drawing in the window and taking its events from
  // the context; the caller owns it.
  virtual IqzGLDrawGraphSupport* CreateGraph(CqzMeasModelBase* model, winlite::HWND window,
                                             NqzTools::CqzGLEventContext* context) = 0;
};

// The factory of a component's graph: Graph is made from the model, the window and the event
// context; null when that throws. One stateless instance serves every model.
template <class Graph>
class CqzGLDrawGraphFactory_t : public IqzGLDrawGraphSupportFactory {
 public:
  IqzGLDrawGraphSupport* CreateGraph(CqzMeasModelBase* model, winlite::HWND window,
                                     NqzTools::CqzGLEventContext* events) override {
    try {
      return new Graph(model, window, events);
    } catch (...) {
      return nullptr;
    }
  }
  static CqzGLDrawGraphFactory_t& Instance() {
    static CqzGLDrawGraphFactory_t factory;
    return factory;
  }
};
