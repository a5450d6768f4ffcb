/*
 * Unpacks a zip archive through a staging directory and a journal kept inside the target
 * directory. unpackAll first lists and checks the entries, then settles any earlier interrupted
 * run, and only then starts copying into staging. The journal is the turning point: before it
 * exists a failure drops the staging, after it exists the moves are carried forward. finishMoves
 * therefore serves both a normal run and finishInterrupted, and can be repeated because it skips
 * files that have already left staging. The byte limit is applied twice, to the declared sizes and
 * to the bytes really read.
 */
#include "engine/archive/zip_unpacker.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace eng {

namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// One listed entry. A directory's name keeps its trailing slash, and the index is what copyEntry
// opens, so the archive must stay open while the list is in use.
struct Entry {
    zip_uint64_t index;
    std::string name;
    bool directory;
};

// Why an entry may not be written anywhere, or nothing when its path stays inside the target directory.
std::optional<std::string> unsafeReason(zip_t* archive, zip_uint64_t index, const std::string& name) {
    if (name.empty()) return "it has no name";
    // Backslashes and colons are refused on every platform, because some systems read them as
    // separators or drive letters.
    if (name.front() == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos) {
        return "its path is absolute or not a plain relative path";
    }
    std::size_t start = 0;
    // Whole components are compared, so "a/..b" passes while "a/../b" does not. For "a/b" the
    // pieces are "a" (0 to 1) and "b" (2 to 3); start then becomes 4, past the size of 3, and the
    // loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view piece = std::string_view(name).substr(start, end - start);
        if (piece == "..") return "its path leaves the directory";
        if (start == 0 && (piece == ZipUnpacker::kStagingName || piece == ZipUnpacker::kJournalName))
            return "it uses the unpacking directory's name";
        start = end + 1;
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // For entries made on Unix the upper 16 bits of the attributes hold the file mode: 0xA1FF0000
    // shifted by 16 gives 0xA1FF, whose type bits 0xA000 mark a symbolic link.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
        S_ISLNK(attributes >> 16)) {
        return "it is a link";
    }
    return std::nullopt;
}

std::string tooLarge(std::uint64_t maxBytes) {
    return "it unpacks to more than " + std::to_string(maxBytes) + " bytes";
}

// Copies the entry's bytes while `room` lasts, which the entry uses up: a size its header understates is caught.
bool copyEntry(zip_t* archive, const Entry& entry, const fs::path& to, std::uint64_t& room, std::uint64_t maxBytes,
               std::string& error) {
    std::error_code made;
    fs::create_directories(to.parent_path(), made);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> in(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!in || !out) {
        error = "cannot unpack " + entry.name + ": " + (in ? "cannot write " + to.string() : zip_strerror(archive));
        return false;
    }
    std::array<char, 64 * 1024> buffer{};
    zip_int64_t read = 0;
    while ((read = zip_fread(in.get(), buffer.data(), buffer.size())) > 0) {
        // Checked before the write, so the staged bytes never exceed the limit. With 100000 bytes
        // of room a first read of 65536 leaves 34464, and a second full read is refused. The
        // partly written file is left for the caller to remove with the staging.
        if (static_cast<std::uint64_t>(read) > room) {
            error = "archive refused: " + tooLarge(maxBytes);
            return false;
        }
        room -= static_cast<std::uint64_t>(read);
        out.write(buffer.data(), read);
    }
    // Closing flushes what the stream still buffers, so a disk that fills at the very end shows up
    // in the check below.
    out.close();
    if (read < 0 || !out) {
        error = "cannot unpack " + entry.name + ": " + (read < 0 ? zip_file_strerror(in.get()) : "write failed");
        return false;
    }
    return true;
}

// Everything the archive holds, or the first reason to refuse it whole.
std::optional<std::vector<Entry>> listEntries(zip_t* archive, const ZipUnpacker::Refusal& refuse,
                                              std::uint64_t maxBytes, std::string& error) {
    std::vector<Entry> entries;
    std::uint64_t declared = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, index, 0);
        // A null name becomes an empty one, which unsafeReason refuses; that is why name.back()
        // below always has a character to look at.
        const std::string name = raw ? raw : "";
        if (const std::optional<std::string> reason = unsafeReason(archive, index, name)) {
            error = "entry \"" + name + "\" refused: " + *reason;
            return std::nullopt;
        }
        const bool directory = name.back() == '/';
        const std::string path = directory ? name.substr(0, name.size() - 1) : name;
        // The caller sees the normalised path without the trailing slash, so "a/./b" is asked
        // about as "a/b" and cannot slip past a comparison by spelling.
        if (refuse && refuse(fs::path(path).lexically_normal().generic_string())) {
            error = "entry \"" + name + "\" refused: it may not be replaced";
            return std::nullopt;
        }
        zip_stat_t stat;
        if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
            // Each size is capped just above the limit so that a huge declared value cannot wrap
            // the sum. With a limit of 100, sizes of 60 and 2^63 add up to 60 + 101 = 161 and are
            // refused. Entries without a declared size are left to copyEntry's count.
            declared += std::min<std::uint64_t>(stat.size, maxBytes + 1);
            if (declared > maxBytes) {
                error = "archive refused: " + tooLarge(maxBytes);
                return std::nullopt;
            }
        }
        entries.push_back({index, name, directory});
    }
    return entries;
}

// The staged files, checked for clashes with what the target holds so that nothing half moves; nothing when one
// clashes (the reason in `error`).
std::optional<std::vector<std::string>> stagedFiles(const fs::path& staging, const fs::path& target,
                                                    std::string& error) {
    std::vector<std::string> files;
    for (const fs::directory_entry& staged : fs::recursive_directory_iterator(staging)) {
        const fs::path relative = fs::relative(staged.path(), staging);
        const fs::path destination = target / relative;
        std::error_code ignored;
        const bool placeIsDirectory = fs::is_directory(destination, ignored);
        // A directory may merge into an existing directory and a file may replace an existing
        // file; only a mix of the two kinds is a clash. Finding it here, before the journal, means
        // the run can still be abandoned with the target's files unchanged.
        if (staged.is_directory() ? fs::exists(destination, ignored) && !placeIsDirectory : placeIsDirectory) {
            error = "cannot put " + relative.generic_string() + " in place: something else of that name is there";
            return std::nullopt;
        }
        if (!staged.is_directory()) files.push_back(relative.generic_string());
    }
    return files;
}

// The journal names every staged file, one a line; it is made whole under another name and renamed, so that
// once it exists the staged set is complete and the moves may be finished by whoever finds it.
bool writeJournal(const fs::path& journal, const std::vector<std::string>& files, std::string& error) {
    const fs::path partial = journal.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (const std::string& file : files) out << file << '\n';
        // The stream has to be closed before its state is tested and before the rename, or
        // buffered lines could still be unwritten.
        out.close();
        if (!out) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code renamed;
    fs::rename(partial, journal, renamed);
    if (renamed) error = "cannot write " + journal.string() + ": " + renamed.message();
    return !renamed;
}

// The moves the journal names that are not done yet; the journal and the staging directory go last.
bool finishMoves(const fs::path& staging, const fs::path& target, const fs::path& journal, std::string& error) {
    std::ifstream in(journal, std::ios::binary);
    for (std::string relative; std::getline(in, relative);) {
        std::error_code moved;
        if (!fs::exists(staging / relative, moved)) continue;  // moved before an interruption
        // The journal lists files only, so the directories above each one are made here. An error
        // from this call is overwritten by the rename's, which fails as well if the parent is not
        // there.
        fs::create_directories((target / relative).parent_path(), moved);
        fs::rename(staging / relative, target / relative, moved);
        if (moved) {
            error = "cannot put " + relative + " in place: " + moved.message();
            return false;
        }
    }
    std::error_code ignored;
    // A stop between these two removals leaves staging without a journal, which finishInterrupted
    // simply deletes.
    fs::remove(journal, ignored);
    fs::remove_all(staging, ignored);
    return true;
}

// Ends a run that has failed before its moves. An empty staging path means there is nothing of
// this run to delete; the result is always false so callers can return it directly.
bool fail(const ZipUnpacker::Progress& progress, const fs::path& staging, const std::string& error) {
    std::error_code ignored;
    if (!staging.empty()) fs::remove_all(staging, ignored);
    if (progress) progress(-1, error);
    return false;
}

}  // namespace

bool ZipUnpacker::finishInterrupted(const std::string& directory, std::string& error) {
    const fs::path target(directory);
    const fs::path staging = target / kStagingName;
    const fs::path journal = target / kJournalName;
    std::error_code ignored;
    // A leftover partial journal may lack names, so it is discarded and never read.
    fs::remove(journal.string() + ".part", ignored);
    if (fs::exists(journal, ignored)) return finishMoves(staging, target, journal, error);
    // Stopped before its journal: nothing of it was moved, so nothing of it stays.
    fs::remove_all(staging, ignored);
    return true;
}

bool ZipUnpacker::unpackAll(const std::string& zipPath, const std::string& directory, const Refusal& refuse,
                            const Progress& progress, std::uint64_t maxBytes) {
    int code = 0;
    // The archive is only read, so it is released with zip_discard, which closes it without
    // writing changes.
    const Archive archive(zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code), zip_discard);
    const fs::path target(directory);
    const fs::path staging = target / kStagingName;
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        const std::string error = "cannot open " + zipPath + ": " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return fail(progress, {}, error);
    }
    std::string error;
    const std::optional<std::vector<Entry>> entries = listEntries(archive.get(), refuse, maxBytes, error);
    if (!entries) return fail(progress, {}, error);
    // Has to come before staging is filled, or files of the earlier run would mix with the new
    // ones. On failure the empty path keeps the earlier run's staging, which its journal still
    // needs.
    if (!finishInterrupted(directory, error)) return fail(progress, {}, error);
    std::error_code made;
    fs::create_directories(staging, made);
    if (made) return fail(progress, staging, "cannot make " + staging.string() + ": " + made.message());
    std::uint64_t room = maxBytes;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const Entry& entry = (*entries)[i];
        if (entry.directory) {
            fs::create_directories(staging / entry.name, made);
        } else if (!copyEntry(archive.get(), entry, staging / entry.name, room, maxBytes, error)) {
            return fail(progress, staging, error);
        }
        // Integer division could give 0 for the first of many entries, so the value is raised to
        // 1: with 200 entries the first gives 99 / 200 = 0, reported as 1, and the last gives 99.
        // 100 is kept for the end of the moves.
        if (progress) progress(static_cast<int>(std::max<std::size_t>(1, (i + 1) * 99 / entries->size())), entry.name);
    }
    const std::optional<std::vector<std::string>> files = stagedFiles(staging, target, error);
    if (!files || !writeJournal(target / kJournalName, *files, error)) return fail(progress, staging, error);
    // Does not go through fail: some files may already be in place, and the staging and journal
    // must survive for a later run to finish the rest.
    if (!finishMoves(staging, target, target / kJournalName, error)) {
        if (progress) progress(-1, error);
        return false;
    }
    if (progress) progress(100, directory);
    return true;
}

}  // namespace eng
