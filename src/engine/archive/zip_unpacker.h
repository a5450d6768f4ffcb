// The platform's zip reader: unpacks every entry of an archive into a directory with progress reports, all or
// nothing. Entries are unpacked into a staging directory first and moved into place only when every one of them
// succeeded, and an archive with any entry that would land outside the directory (an absolute path, "..", a
// link) or that the caller refuses is refused whole, before anything is written.
#pragma once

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

    // The staging directory's name inside the target directory; no entry may use it.
    static constexpr std::string_view kStagingName = ".unpacking";

    // Unpacks synchronously; true when every entry is in place.
    static bool unpackAll(const std::string& zipPath, const std::string& directory, const Refusal& refuse,
                          const Progress& progress);
};

}  // namespace eng
