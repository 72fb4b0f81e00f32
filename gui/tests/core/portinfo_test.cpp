// portinfo_test.cpp - ports and terminals on the demonstration system, and who hears of changes
#include <functional>
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "containers/rwordered.h"
#include "guiserver.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "parser/chanlist.h"

namespace {

// A notification owner that records the events it was told.
struct Listener {
  std::vector<unsigned long> events;
  // Called after the event is recorded, so that a test can change the registrations while a
  // notification is under way.
  std::function<void()> onNotify;
  // Matches the plain function pointer that a registration takes; the owner registered with it
  // must therefore be the address of a Listener, as the cast relies on it.
  static int Told(void* owner, unsigned long events, ConditionList&) {
    auto* self = static_cast<Listener*>(owner);
    self->events.push_back(events);
    if (self->onNotify) self->onNotify();
    return 0;
  }
};

class PortInfoTest : public GuiServerTest {
protected:
  void TearDown() override {
    ConditionList conditions;
    // A test that stopped between DisableNotifications and EnableNotifications would otherwise
    // leave them off for the tests after it.
    CPortInfo::EnableNotifications();
    // Needs the session, so it comes before the base class closes the connection.
    CPortInfo::DeletePorts("PDAT", conditions);
    // The listeners are members of the test object and die with it, while the registrations hold
    // their addresses.
    for (Listener* listener : {&all_, &data_, &pulse_, &appended_}) CPortInfo::UnregisterNotificationRequests(listener);
    GuiServerTest::TearDown();
  }
  // Four owners that differ in kind or mask: all_ names no kind, data_ and pulse_ name one each,
  // and appended_ waits for another event than the other three.
  void RegisterListeners() {
    CPortInfo::RegisterNotificationRequest(&all_, Listener::Told, nullptr, port_event::kTermsDeleted);
    CPortInfo::RegisterNotificationRequest(&data_, Listener::Told, "PDAT", port_event::kTermsDeleted);
    CPortInfo::RegisterNotificationRequest(&pulse_, Listener::Told, "PPUL", port_event::kTermsDeleted);
    CPortInfo::RegisterNotificationRequest(&appended_, Listener::Told, nullptr, port_event::kPortAppended);
  }
  Listener all_, data_, pulse_, appended_;
};

TEST_F(PortInfoTest, AppendedDataPortHasNamedTerminalsAndConnectedTraces) {
  RegisterListeners();
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 3, "Data", conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  EXPECT_EQ((std::vector<unsigned long>{port_event::kPortAppended}), appended_.events);
  // all_ asked for kTermsDeleted only, so the append passes it by.
  EXPECT_TRUE(all_.events.empty());
  DataParcel terms;
  ASSERT_EQ(0, CPortInfo::GetTerms("PDAT", 1, terms, conditions));
  ASSERT_EQ(3u, terms.length());
  // The name given to AppendPort is a stem that is numbered from 0: three terminals become Data0,
  // Data1 and Data2.
  for (unsigned long i = 0; i < 3; ++i) EXPECT_STREQ(("Data" + std::to_string(i)).c_str(), terms[i].s().c_str());
  Dstring type;
  EXPECT_EQ(0, CPortInfo::GetPortType("PDAT", 1, type, conditions));
  EXPECT_EQ("INPUT_PORT", type);
  // Starts as the other species, so the comparison below fails if the call writes nothing.
  CONNSPECIES species = CONN_OPTICAL;
  EXPECT_EQ(0, CPortInfo::GetPortSpecies("PDAT", 1, species, conditions));
  EXPECT_EQ(CONN_ELECTRICAL, species);

  ChanList first, second;
  // Clock group 1, module 2, connector 1, as the trace rows further down show; the second list
  // differs in the connector.
  first.Append(1, 2, 1, nullptr);
  second.Append(1, 2, 2, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, first, conditions));
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 2, second, conditions));
  unsigned long yes = 0;
  // Without a terminal number the port counts as connected although its third terminal is not;
  // with the number 3 the answer is 0.
  EXPECT_EQ(0, CPortInfo::IsConnected("PDAT", 1, yes, conditions));
  EXPECT_EQ(1u, yes);
  EXPECT_EQ(0, CPortInfo::IsConnected("PDAT", 1, 3, yes, conditions));
  EXPECT_EQ(0u, yes);

  RWOrdered rows;
  ASSERT_EQ(0, CPortInfo::GetTermTraceInfo(1, rows, conditions));
  ASSERT_EQ(3u, rows.entries());
  // Columns are terminal number, clock group, module, connector and trace index. Terminal numbers
  // start at 1 while the names start at 0, so row 0 is terminal 1 with the name Data0. The
  // unconnected third terminal still has a row, with zeros for its trace.
  const unsigned long expected[3][5] = {{1, 1, 2, 1, 0}, {2, 1, 2, 2, 0}, {3, 0, 0, 0, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto* row = static_cast<const TermTraceInfo*>(rows[i]);
    EXPECT_STREQ(("Data" + std::to_string(i)).c_str(), row->mTermName.c_str());
    EXPECT_EQ(expected[i][0], row->mTermNum);
    EXPECT_EQ(expected[i][1], row->mClockGroup);
    EXPECT_EQ(expected[i][2], row->mModule);
    EXPECT_EQ(expected[i][3], row->mConnector);
    EXPECT_EQ(expected[i][4], row->mTraceIndex);
  }
  // The rows are the caller's to delete; the container alone would not free them.
  rows.clearAndDestroy();

  unsigned long channel = 9;
  EXPECT_EQ(0, CPortInfo::GetChannel("PDAT", 1, 2, channel, conditions));
  EXPECT_EQ(2u, channel);
  unsigned central = 0;
  EXPECT_EQ(0, CPortInfo::HasCentral(central, conditions));
  EXPECT_EQ(1u, central);  // the demonstration system's clock module is an R2350B
  unsigned combo = 1;
  EXPECT_EQ(0, CPortInfo::HasCombo(combo, conditions));
  EXPECT_EQ(0u, combo);

  // all_ now has a second request beside its kTermsDeleted one, yet the disconnection is told to
  // it once.
  CPortInfo::RegisterNotificationRequest(&all_, Listener::Told, nullptr, port_event::kDisconnected);
  EXPECT_EQ(0, CPortInfo::DisconnectConns("PDAT", 1, conditions));
  EXPECT_EQ((std::vector<unsigned long>{port_event::kDisconnected}), all_.events);
  EXPECT_EQ(0, CPortInfo::IsConnected("PDAT", 1, yes, conditions));
  EXPECT_EQ(0u, yes);
  EXPECT_EQ(0u, conditions.length());
}

TEST_F(PortInfoTest, NotificationsGoOnlyWhereKindAndMaskFit) {
  RegisterListeners();
  ConditionList conditions;
  // Reaches all_, which takes any kind, and data_. pulse_ fails on the kind and appended_ on the
  // mask.
  EXPECT_EQ(0, CPortInfo::SendNotifications("PDAT", port_event::kTermsDeleted, conditions));
  EXPECT_EQ(1u, all_.events.size());
  EXPECT_EQ(1u, data_.events.size());
  EXPECT_TRUE(pulse_.events.empty());
  EXPECT_TRUE(appended_.events.empty());
  // An empty kind reaches owners of every kind registered here, so pulse_ and data_ are both told.
  EXPECT_EQ(0, CPortInfo::SendNotifications("", port_event::kEverything, conditions));
  EXPECT_EQ(1u, pulse_.events.size());
  EXPECT_EQ(1u, appended_.events.size());
  // The owner receives the whole mask that was sent, not just the part it registered for.
  EXPECT_EQ(port_event::kEverything, appended_.events[0]);

  // An owner that goes while another's notification runs is not told afterwards.
  all_.onNotify = [this] { CPortInfo::UnregisterNotificationRequests(&data_); };
  EXPECT_EQ(0, CPortInfo::SendNotifications("PDAT", port_event::kTermsDeleted, conditions));
  // Two from the sends before; all_ was registered first and removed data_ before its turn in the
  // third.
  EXPECT_EQ(2u, data_.events.size());
}

TEST_F(PortInfoTest, EditsWithNotificationsDisabledAndQuotedNames) {
  ConditionList conditions;
  // Appended before the listeners are registered, so their event lists start empty.
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 1, "T", conditions));
  RegisterListeners();
  CPortInfo::RegisterNotificationRequest(&all_, Listener::Told, nullptr, port_event::kEverything);
  CPortInfo::DisableNotifications();
  Mark();
  EXPECT_EQ(0, CPortInfo::RenameTerm("PDAT", 1, 1, "Quiet", conditions));
  // Disabling silences the listeners only; the command itself still goes to the server.
  EXPECT_EQ(1, CountInLog(":SGEN:PDAT1:TERM1:REN \"Quiet\""));
  EXPECT_TRUE(all_.events.empty());
  CPortInfo::EnableNotifications();

  // A quote inside a name stays inside the string: nothing more reaches the server.
  EXPECT_EQ(0, CPortInfo::RenamePort("PDAT", 1, "My \"best\";:VYR:INST:HAND:DEL port", conditions));
  Dstring name;
  EXPECT_EQ(0, CPortInfo::GetPortName("PDAT", 1, name, conditions));
  EXPECT_EQ("My \"best\";:VYR:INST:HAND:DEL port", name);
  // Holds the port's event alone: the terminal renamed while notifications were off is not
  // reported later, when they are on again.
  EXPECT_EQ((std::vector<unsigned long>{port_event::kPortRenamed}), all_.events);

  EXPECT_EQ(0, CPortInfo::DeleteTerms("PDAT", 1, conditions));
  unsigned long terms = 9;
  EXPECT_EQ(0, CPortInfo::GetNumTerms("PDAT", 1, terms, conditions));
  EXPECT_EQ(0u, terms);
  // Events and log both start anew here, so that the checks below see the second deletion only.
  all_.events.clear();
  Mark();
  EXPECT_EQ(0, CPortInfo::DeleteTerms("PDAT", 1, conditions));  // none left: nothing sent, nobody told
  EXPECT_TRUE(all_.events.empty());
  EXPECT_EQ(0, CountInLog("TERM:DEL"));

  // A port number the server refuses comes back with the server's conditions.
  EXPECT_GT(CPortInfo::GetPortName("PDAT", 9, name, conditions), 0);
  EXPECT_GE(conditions.length(), 1u);
}

}  // namespace
