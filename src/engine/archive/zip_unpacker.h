// The platform's zip reader: unpacks every entry of an archive into a directory with progress reports, all or
// nothing. Entries are unpacked into a staging directory first; once every one of them succeeded, a journal
// naming them is written and they are moved into place. A run stopped before its journal leaves nothing; one
// stopped during the moves is finished by the next run or by finishInterrupted, so the directory never keeps
// part of an archive. An archive with any entry that would land outside the directory (an absolute path, "..",
// a link) or that the caller refuses is refused whole, before anything is written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class ZipUnpacker {
public:
    // Reports: 1 to 99 with each entry's name, then 100 with the directory, or -1 with the error; nothing after.
    using Progress = std::function<void(int percent, const std::string& text)>;
    // True for an entry (its relative path, "/"-separated) that must not be written.
    using Refusal = std::function<bool(std::string_view entry)>;

    // The staging directory's and the journal's names inside the target directory; no entry may use them.
    static constexpr std::string_view kStagingName = ".unpacking";
    static constexpr std::string_view kJournalName = ".unpacking.journal";

    // What an archive may unpack to, far above the game's update packages: beyond it the archive is refused
    // before the disk fills, whatever its entries declare.
    static constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t{1} << 30;

    // Unpacks synchronously; true when every entry is in place.
    static bool unpackAll(const std::string& zipPath, const std::string& directory, const Refusal& refuse,
                          const Progress& progress, std::uint64_t maxBytes = kMaxUnpackedBytes);
    // Completes the moves of a run that was stopped after its journal, or drops the staging of one stopped
    // before it; false, with the reason, when a move cannot be made.
    static bool finishInterrupted(const std::string& directory, std::string& error);
};

}  // namespace eng
