// qzMeasModelBase.h - a measurement component's model and its display attributes as the
// framework's graph and menus reach them
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "qzSubject.h"
#include "qzframework/qzMeasModelAttributesBase.h"

// The component's model, as far as the graph, its window and its menus use it.
class CqzMeasModelBase {
 public:
  virtual ~CqzMeasModelBase() = default;
  virtual CqzMeasModelAttributesBase& GetMeasAttributes() = 0;
  // "Gatekeeper::Update Lists": while locked, the graph window draws nothing.
  virtual NqzTools::CqzSimpleSubject<std::uint32_t>& GetUpdateListsSubject() = 0;
  // True while no measurement runs.
  virtual bool CanShowProperties() = 0;
  // Opens the property pages; E_FAIL while a measurement runs.
  virtual HRESULT ShowProperties() = 0;
};
