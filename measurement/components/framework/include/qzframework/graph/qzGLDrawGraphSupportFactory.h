// qzGLDrawGraphSupportFactory.h - how a graph window gets its component's graph from the model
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
