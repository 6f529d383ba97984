#include "functions/emergency/channel_refs.h"

#include <algorithm>

#include "functions/emergency/emergency_keys.h"
#include "functions/scan/scan_keys.h"

namespace torvik {
namespace {

void Repair(std::uint8_t& reference, const ChannelTable& table) {
    if (reference != 0 && !ChannelExists(table, reference)) reference = 0;
}

}  // namespace

std::vector<int> MemoryChannelChoices(const ChannelTable& table) {
    std::vector<int> numbers;
    for (const ChannelRecord& record : table.used()) {
        if (record.Number >= 1 && record.Number <= kMemoryChannels) {
            numbers.push_back(record.Number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

int ChannelReferenceKey(ChannelReference setting) {
    switch (setting) {
        case ChannelReference::PriorityChannel1:
            return kKeyScanPriorityChannel1;
        case ChannelReference::PriorityChannel2:
            return kKeyScanPriorityChannel2;
        case ChannelReference::EmergencyChannel:
        default:
            return kKeyEmergencyChannel;
    }
}

void RepairChannelRefs(EmergencySettings& emergency, ScanSettings& scan,
                       const ChannelTable& table) {
    Repair(emergency.emergencyChannel, table);
    Repair(scan.priorityChannel1, table);
    Repair(scan.priorityChannel2, table);
}

std::vector<ClearedReference> ClearedChannelRefs(const EmergencySettings& beforeEmergency,
                                                 const ScanSettings& beforeScan,
                                                 const ChannelTable& beforeTable,
                                                 const EmergencySettings& afterEmergency,
                                                 const ScanSettings& afterScan,
                                                 const ChannelTable& afterTable) {
    std::vector<ClearedReference> cleared;
    // A reference the user set to none names a channel that is still there, unchanged; one
    // cleared by a change names a channel that is gone, or whose number another one took.
    auto check = [&](ChannelReference setting, int before, int after) {
        if (before == 0 || after != 0) return;
        const ChannelRecord* named = beforeTable.find(before);
        const ChannelRecord* now = afterTable.find(before);
        if (named && (!now || !(*now == *named))) cleared.push_back({setting, before});
    };
    check(ChannelReference::EmergencyChannel, beforeEmergency.emergencyChannel,
          afterEmergency.emergencyChannel);
    check(ChannelReference::PriorityChannel1, beforeScan.priorityChannel1,
          afterScan.priorityChannel1);
    check(ChannelReference::PriorityChannel2, beforeScan.priorityChannel2,
          afterScan.priorityChannel2);
    return cleared;
}

}  // namespace torvik
