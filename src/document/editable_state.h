// The parts of a codeplug that editing in the window changes: the channel table (in table
// order, as the channel file keeps it), every function record and the factory test data. An
// undo step keeps them whole before and after, so undo gives back the exact bytes.
#pragma once

#include <vector>

#include "aggregate/codeplug.h"

namespace torvik {

struct EditableState {
    ChannelTable channels;
    CodeplugRecord record;
    TestData testData{};
    bool operator==(const EditableState&) const = default;
};

// The function areas, as a change names them.
enum class SettingsArea { Dtmf, TwoTone, FiveTone, Options, Scan, Emergency, CommBook, TestData };

EditableState EditableStateOf(const Codeplug& codeplug);

// Makes `state` the codeplug's editable state. The record's saved band code and channel
// count are bookkeeping of the last save and stay as they are.
void ApplyEditableState(Codeplug& codeplug, const EditableState& state);

// `held` with the changes of one edit: every function-record field and test-data byte that
// differs between `untouched` (what the editor stored from its controls as first shown) and
// `edited` (what it stores on OK) takes the edited value; the channel table is taken whole
// when the two tables differ (the channel editors keep untouched channel fields themselves).
EditableState MergeEdit(const EditableState& held, const EditableState& untouched,
                        const EditableState& edited);

// What an editor's OK would store had the user touched nothing: `store` (the editor's store
// from its controls into `working`) runs once right after the controls were first shown, and
// `working` is given back as it was, so the editor goes on from the held values.
template <class Store>
EditableState StoredUntouched(EditableState& working, Store&& store) {
    const EditableState held = working;
    store();
    EditableState untouched = working;
    working = held;
    return untouched;
}

// Channel numbers whose slot differs between the two tables.
std::vector<int> ChangedChannelRows(const ChannelTable& a, const ChannelTable& b);

// The areas whose records differ between the two states.
std::vector<SettingsArea> ChangedAreas(const EditableState& a, const EditableState& b);

}  // namespace torvik
