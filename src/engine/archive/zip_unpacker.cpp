#include "engine/archive/zip_unpacker.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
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

struct Entry {
    zip_uint64_t index;
    std::string name;
    bool directory;
};

// Why an entry may not be written anywhere, or nothing when its path stays inside the target directory.
std::optional<std::string> unsafeReason(zip_t* archive, zip_uint64_t index, const std::string& name) {
    if (name.empty()) return "it has no name";
    if (name.front() == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos) {
        return "its path is absolute or not a plain relative path";
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view piece = std::string_view(name).substr(start, end - start);
        if (piece == "..") return "its path leaves the directory";
        if (start == 0 && piece == ZipUnpacker::kStagingName) return "it uses the unpacking directory's name";
        start = end + 1;
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
        S_ISLNK(attributes >> 16)) {
        return "it is a link";
    }
    return std::nullopt;
}

bool copyEntry(zip_t* archive, const Entry& entry, const fs::path& to, std::string& error) {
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
    while ((read = zip_fread(in.get(), buffer.data(), buffer.size())) > 0) out.write(buffer.data(), read);
    out.close();
    if (read < 0 || !out) {
        error = "cannot unpack " + entry.name + ": " + (read < 0 ? zip_file_strerror(in.get()) : "write failed");
        return false;
    }
    return true;
}

// Everything the archive holds, or the first reason to refuse it whole.
std::optional<std::vector<Entry>> listEntries(zip_t* archive, const ZipUnpacker::Refusal& refuse, std::string& error) {
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, index, 0);
        const std::string name = raw ? raw : "";
        if (const std::optional<std::string> reason = unsafeReason(archive, index, name)) {
            error = "entry \"" + name + "\" refused: " + *reason;
            return std::nullopt;
        }
        const bool directory = name.back() == '/';
        const std::string path = directory ? name.substr(0, name.size() - 1) : name;
        if (refuse && refuse(fs::path(path).lexically_normal().generic_string())) {
            error = "entry \"" + name + "\" refused: it may not be replaced";
            return std::nullopt;
        }
        entries.push_back({index, name, directory});
    }
    return entries;
}

// The staged tree moved over the target, file by file; checked for clashes first so nothing half moves.
bool moveIntoPlace(const fs::path& staging, const fs::path& target, std::string& error) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& staged : fs::recursive_directory_iterator(staging)) {
        const fs::path relative = fs::relative(staged.path(), staging);
        const fs::path destination = target / relative;
        std::error_code ignored;
        const bool placeIsDirectory = fs::is_directory(destination, ignored);
        if (staged.is_directory() ? fs::exists(destination, ignored) && !placeIsDirectory : placeIsDirectory) {
            error = "cannot put " + relative.generic_string() + " in place: something else of that name is there";
            return false;
        }
        if (!staged.is_directory()) files.push_back(relative);
    }
    for (const fs::path& relative : files) {
        std::error_code moved;
        fs::create_directories((target / relative).parent_path(), moved);
        fs::rename(staging / relative, target / relative, moved);
        if (moved) {
            error = "cannot put " + relative.generic_string() + " in place: " + moved.message();
            return false;
        }
    }
    return true;
}

bool fail(const ZipUnpacker::Progress& progress, const fs::path& staging, const std::string& error) {
    std::error_code ignored;
    if (!staging.empty()) fs::remove_all(staging, ignored);
    if (progress) progress(-1, error);
    return false;
}

}  // namespace

bool ZipUnpacker::unpackAll(const std::string& zipPath, const std::string& directory, const Refusal& refuse,
                            const Progress& progress) {
    int code = 0;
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
    const std::optional<std::vector<Entry>> entries = listEntries(archive.get(), refuse, error);
    if (!entries) return fail(progress, {}, error);
    std::error_code made;
    fs::remove_all(staging, made);
    fs::create_directories(staging, made);
    if (made) return fail(progress, staging, "cannot make " + staging.string() + ": " + made.message());
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const Entry& entry = (*entries)[i];
        if (entry.directory) {
            fs::create_directories(staging / entry.name, made);
        } else if (!copyEntry(archive.get(), entry, staging / entry.name, error)) {
            return fail(progress, staging, error);
        }
        if (progress) progress(static_cast<int>(std::max<std::size_t>(1, (i + 1) * 99 / entries->size())), entry.name);
    }
    if (!moveIntoPlace(staging, target, error)) return fail(progress, staging, error);
    fs::remove_all(staging, made);
    if (progress) progress(100, directory);
    return true;
}

}  // namespace eng
