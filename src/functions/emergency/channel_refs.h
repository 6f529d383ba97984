// The memory-channel references held by the emergency and scan settings: the channels an
// editor offers for them, and their repair after the channel table has changed.
#pragma once

#include <vector>

#include "codeplug/channel_record.h"
#include "functions/emergency/emergency_settings.h"
#include "functions/scan/scan_settings.h"

namespace torvik {

// The numbers 1..200 of the used memory channels, each once, ascending. Lists show a
// channel n as the number n - 1.
std::vector<int> MemoryChannelChoices(const ChannelTable& table);

// The settings that name a memory channel and have "none" (0).
enum class ChannelReference { EmergencyChannel, PriorityChannel1, PriorityChannel2 };

// The language key ("OTHER") of the label the setting has in its editor.
int ChannelReferenceKey(ChannelReference setting);

// A reference that named a channel no longer used and is none now.
struct ClearedReference {
    ChannelReference setting;
    int channel = 0;  // the number it named, 1..200
    bool operator==(const ClearedReference&) const = default;
};

// Sets the emergency channel and both priority channels that name a channel no longer used
// to none, never to another channel the user did not choose.
void RepairChannelRefs(EmergencySettings& emergency, ScanSettings& scan, const ChannelTable& table);

// The references that named a channel of `beforeTable` which `afterTable` no longer holds (or
// holds another channel under its number) and that are none after the change: what a change
// cleared, for the user to be told.
std::vector<ClearedReference> ClearedChannelRefs(const EmergencySettings& beforeEmergency,
                                                 const ScanSettings& beforeScan,
                                                 const ChannelTable& beforeTable,
                                                 const EmergencySettings& afterEmergency,
                                                 const ScanSettings& afterScan,
                                                 const ChannelTable& afterTable);

}  // namespace torvik
