// blockmenucommands.h - the block menu that the sequence editor's block rows and the loop grid's
// block titles share: the states of its items and the steps of its commands
#pragma once

class ConditionList;

namespace blockmenu {

constexpr unsigned short kCut = 201;
constexpr unsigned short kCopy = 202;
constexpr unsigned short kPasteBefore = 204;
constexpr unsigned short kPasteAfter = 205;
constexpr unsigned short kTriggerOn = 241;
constexpr unsigned short kTriggerOff = 242;
constexpr unsigned short kModuleEvents = 244;
constexpr unsigned short kBranchTable = 245;
constexpr unsigned short kSyncOn = 247;
constexpr unsigned short kSyncOff = 248;
constexpr unsigned short kModuleSync = 249;
constexpr unsigned short kStartLabel = 250;
constexpr unsigned short kAddBefore = 260;
constexpr unsigned short kAddAfter = 261;
constexpr unsigned short kMeasureOn = 270;
constexpr unsigned short kMeasureOff = 271;
constexpr unsigned short kProperties = 299;
constexpr unsigned short kWaveform = 410;

constexpr unsigned long kShownDisabled = 17;
constexpr unsigned long kShownEnabled = 18;
constexpr unsigned long kHidden = 33;

// Whether the id is an item of the block menu.
bool IsItem(unsigned short id);

// The state of the item for the block: `enabled` where the item applies (the sequence editor
// passes its system-state rule, the loop grid 18), 17 for a paste with nothing copied or a
// waveform the waveform window does not offer, 33 for a hidden item, 0 for other ids.
//   blockmenu::ItemState(blockmenu::kCut, 2, blockmenu::kShownEnabled);  // 33 with one block
unsigned long ItemState(unsigned short id, unsigned long block, unsigned long enabled);

// Where the two block menus differ.
struct Rules {
  // Cut keeps the sequence text and puts it back when the model refuses.
  bool cutKeepsText;
  // A refused synchronisation off sets the synchronisation again.
  bool syncOffRestores;
  // Block properties set only the values that changed and write the sequence once.
  bool propertiesWrittenOnce;
};

// Runs the item for the block with the sequence model (the caller holds the firmware block);
// the dialogs and warnings show without the wait cursor, the model's steps under it. The
// result is the first failure; 0 also when the user declines a warning or a dialog.
int Run(unsigned short id, unsigned long block, unsigned fastBitSyncAllowed, const Rules& rules,
        ConditionList& conditions);

// Moves the block by the distance (a dragged row); the sequence text is put back when the model
// refuses.
int MoveBlock(unsigned long block, long distance, ConditionList& conditions);

}  // namespace blockmenu
