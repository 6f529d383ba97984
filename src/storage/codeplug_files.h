// The codeplug on disk: a data file ("*.dat", one 8587-byte record of every function setting)
// and its channel file (the same name ending in ".fre", one 108-byte record per used channel),
// plus, in factory mode, the ".ted" companion with the tuning data.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "aggregate/codeplug.h"
#include "platform/reporter.h"

namespace torvik {

inline constexpr std::size_t kDataFileSize = 8587;
inline constexpr std::size_t kChannelFileRecordSize = 108;

// The data file a codeplug is saved as under the name `path`: the name itself when it ends in
// ".dat" (in any letter case), else the name with ".dat" added. Every data file written thus
// ends in ".dat" and every channel file in ".fre", so no name can make one file both, or two
// data files share a channel file: "radio1e.fre" is saved as radio1e.fre.dat + radio1e.fre.fre
// beside radio1e.dat + radio1e.fre, "club" and "clab" as club.dat and clab.dat.
std::filesystem::path DataFilePath(const std::filesystem::path& path);

// The channel file of a data file: its name with the ".dat" at its end (in any letter case)
// replaced by ".fre", so "x.dat" and "X.DAT" pair with "x.fre" and "X.fre"; a data file whose
// name does not end in ".dat" (one saved by another program) gets ".fre" added.
std::filesystem::path ChannelFilePath(const std::filesystem::path& dataFile);

// A file pair as read, before it becomes the open codeplug.
struct LoadedPair {
    CodeplugRecord record;
    ChannelTable channels;
    bool channelFileIncomplete = false;
};

// Reads and checks a file pair; nothing when the data file is missing, short or inconsistent.
// The record's ChannelCount counts only the channels the channel file really held.
std::optional<LoadedPair> ReadFilePair(const std::filesystem::path& path);

// The same checks on the bytes of a data file and of its channel file (empty when missing).
std::optional<LoadedPair> ParseFilePair(std::string_view data, std::string_view channels);

// Loads a file pair and makes it the open codeplug. A data file that is missing, unreadable,
// not 8587 bytes long or inconsistent (channel count out of range, a channel number out of
// range or twice) shows "file error." with what is wrong beside it and leaves the codeplug
// exactly as it was. A channel file that is missing or short keeps the channels it holds and
// warns.
bool OpenCodeplug(const std::filesystem::path& path, Codeplug& codeplug, Reporter& reporter);

// Writes the file pair through temporary files and renames, so a failure never destroys the
// previous pair; only when everything was written is the snapshot taken. Failures show
// "file error." and leave the codeplug modified. Saving over the pair the codeplug was opened
// from or last saved to, when another program changed it since, first asks (OK/Cancel);
// Cancel writes nothing and gives false.
bool SaveCodeplug(const std::filesystem::path& path, Codeplug& codeplug, Reporter& reporter);

}  // namespace torvik
