// qzComponentStockPages.h - the framework's System, Ports and Connection pages under a
// component's page set, as types the component names by aliases (its page set definition
// declares them)
//   using CqzEyeOpeningPropPageSystem = QzStockPages<eyepage::kPages>::System;
#pragma once

#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzMeasBasePropPageConnect.h"
#include "qzframework/pages/qzMeasBasePropPagePorts.h"
#include "qzframework/pages/qzMeasBasePropPageSystem.h"

// One of the framework's pages as the class the component's factory makes.
template <template <class...> class Page, const QzComponentPageSet& Set, QzPage Kind>
class CqzComponentStockPage : public CqzComponentPage<CqzComponentStockPage<Page, Set, Kind>, Page, Set, Kind> {};

template <const QzComponentPageSet& Set>
struct QzStockPages {
  using System = CqzComponentStockPage<CqzMeasBasePropPageSystem_t, Set, QzPage::System>;
  using Ports = CqzComponentStockPage<CqzMeasBasePropPagePorts_t, Set, QzPage::Ports>;
  using Connect = CqzComponentStockPage<CqzMeasBasePropPageConnect_t, Set, QzPage::Connect>;
};
