// stedkey_test.cpp - the text field offers its keys to its handler before editing with them
#include <string>

#include "oikit/ndcontrols.h"
#include "oikit/ndstedkey.h"
#include "wgtfixture.h"

namespace {

namespace kc = display::key_code;

class TextFieldKeys : public WgtTest {
protected:
  NDSTEd* Field(int result) {
    auto* field = Place(new NDSTEd(), "STEdName", 10, 10, 150, 21);
    Place(new NDCBut(), "CButNext", 10, 50, 100, 20);
    Watch(field, kNDSTEdNfyKey, [](void* d) { return std::to_string(static_cast<NDEventRec*>(d)->key); }, result);
    Show();
    field->SetFocus();
    return field;
  }
};

TEST_F(TextFieldKeys, EveryKeyIsOfferedAndAnUnconsumedKeyEditsAsBefore) {
  NDSTEd* field = Field(0);
  Type("ab");
  Key(kc::kBackspace);
  Key(kc::kReturn);
  Key(kc::kTab);
  EXPECT_EQ("0 0 1 8 7", [&] {
    std::string keys;
    for (const Seen& s : seen)
      if (s.nfy == kNDSTEdNfyKey) keys += (keys.empty() ? "" : " ") + s.data;
    return keys;
  }());
  EXPECT_STREQ("a", field->GetText());
  EXPECT_FALSE(field->HasFocus()) << "Tab moved the focus on";
}

TEST_F(TextFieldKeys, AConsumedKeyIsMarkedHandledAndLeavesTheFieldAlone) {
  NDSTEd* field = Field(1);
  field->SetText("keep");
  Type("x");
  Key(kc::kBackspace);
  Key(kc::kTab);
  EXPECT_STREQ("keep", field->GetText());
  EXPECT_TRUE(field->HasFocus()) << "the consumed Tab did not move the focus";
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ("7", seen[2].data);
}

}  // namespace

namespace {

// A key no widget takes on its way reaches the accelerator notification of the focused field
// and of the widgets around it; a handler that answers non-zero ends the key there.
TEST_F(TextFieldKeys, AKeyTheFieldLeavesReachesItsAcceleratorHandler) {
  auto* field = Place(new NDSTEd(), "STEdName", 10, 10, 150, 21);
  auto* other = Place(new NDCBut(), "CButOther", 10, 50, 100, 20);
  Watch(field, NDWgt::kNfyKeyAccel, [](void* d) { return std::to_string(static_cast<NDEventRec*>(d)->key); }, 1);
  Watch(other, NDWgt::kNfyKeyAccel, [](void* d) { return std::to_string(static_cast<NDEventRec*>(d)->key); }, 0);
  Show();
  field->SetFocus();
  Type("a");                 // the field edits with it
  Key(kc::kF1 + 4);          // nobody takes it: the field's handler does
  EXPECT_STREQ("a", field->GetText());
  std::string seenKeys;
  for (const Seen& s : seen) seenKeys += (seenKeys.empty() ? "" : " ") + std::to_string(s.nfy) + "=" + s.data;
  EXPECT_EQ("109=" + std::to_string(kc::kF1 + 4), seenKeys) << "handled by the field, not offered on";
}

}  // namespace
