/*
 * Turns the manifest into a finished output folder. runForge takes the lock beside the output,
 * compares fingerprints and, when they differ or force is set, lets Forging build a tree next to
 * the old one and then swaps the two. Forging works in two passes over runJobs: the first makes
 * the pictures, skeletons, fonts, particles, sounds, copies and texts, the second packs sheets
 * from pictures the first kept in memory. A job reports failure by throwing; runJobs gathers the
 * messages, and one failure is enough to leave the existing output in place.
 */
#include "forge.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "bitmap_font.h"
#include "emoji_library.h"
#include "image_writer.h"
#include "manifest.h"
#include "particle_writer.h"
#include "sheet_packer.h"
#include "skeleton_builder.h"
#include "sound_synth.h"

namespace forge {

namespace fs = std::filesystem;

namespace {

struct Job {
    std::string what;
    double cost;
    std::function<void()> run;
};

// Runs every job, largest first, on up to `threads` workers; gives the failures as "what: message" lines.
std::vector<std::string> runJobs(std::vector<Job> jobs, int threads) {
    // Long jobs go first, so that one is less likely to start last and hold up the finish: music
    // at 5e7 comes before a 1024 by 1024 picture at about 1e6, and that before a skeleton at 2e5.
    // Equal costs keep their order.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::vector<std::string> failures;
    auto worker = [&] {
        // The atomic counter hands each index to one worker, so the job list needs no lock. A job
        // that throws a std::exception costs only itself; the worker goes on to the next index.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run();
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex);
                failures.push_back(jobs[i].what + ": " + e.what());
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    // Workers finish in a varying order; sorting keeps the report steady from run to run.
    std::sort(failures.begin(), failures.end());
    return failures;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An FNV-1a pass over the bytes, with unsigned wrap-around. Passing the earlier result in as h
// chains several inputs into one hash. The loop variable is unsigned so that bytes from 128 up do
// not sign-extend into the high bits.
uint64_t fnv(uint64_t h, const std::string& bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// What the tree was forged from: the manifest, the artwork, and this very program. Hashing the program rather
// than the source files keeps a forge built from older sources in another build folder from passing its output
// off as current.
std::string fingerprint(const ForgeOptions& o, const EmojiLibrary& emoji) {
    uint64_t h = fnv(1469598103934665603ull, readAll(o.manifest));
    h = fnv(h, readAll("/proc/self/exe"));
    h = fnv(h, emoji.packageVersion());
    return std::to_string(h);
}

// Holds an exclusive lock on a file beside the output, so builds in two build folders never write at once.
class OutputLock {
public:
    explicit OutputLock(const fs::path& out) {
        // The lock stands beside the folder because the folder itself is renamed away at the swap,
        // and a file inside would go with it. flock waits while another process holds the lock.
        const fs::path file = out.string() + ".lock";
        _fd = ::open(file.c_str(), O_CREAT | O_RDWR, 0644);
        if (_fd < 0) throw std::runtime_error("cannot open the lock " + file.string());
        ::flock(_fd, LOCK_EX);
    }
    ~OutputLock() {
        ::flock(_fd, LOCK_UN);
        ::close(_fd);
    }
    // A copy would unlock and close the same descriptor a second time.
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

private:
    int _fd = -1;
};

// A held button reads darker; a disabled one loses its colour and some of its strength.
void applyButtonState(cairo_surface_t* s, ButtonState state) {
    if (state == ButtonState::Normal) return;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // The colours are premultiplied, so no channel may exceed alpha. Pressed keeps alpha
            // and takes three quarters of each colour: 200, 100, 50 becomes 150, 75, 37.
            if (state == ButtonState::Pressed) {
                r = r * 3 / 4;
                g = g * 3 / 4;
                b = b * 3 / 4;
            } else {
                // The weights add up to 256, so the shift by 8 keeps white at 255. An opaque 200,
                // 100, 50 gives 31850 >> 8 = 124, then alpha 204 and grey 99; scaling both by four
                // fifths fades the pixel and keeps grey within alpha.
                const uint32_t grey = (r * 77 + g * 150 + b * 29) >> 8;
                a = a * 4 / 5;
                r = g = b = grey * 4 / 5;
            }
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
}

class Forging {
public:
    Forging(const Manifest& m, const EmojiLibrary& emoji, fs::path tree)
        : _m(m), _emoji(emoji), _tree(std::move(tree)) {}

    std::vector<std::string> run(int threads) {
        // These folders are made before the jobs start, since the jobs write into them in
        // parallel.
        fs::create_directories(_tree / "image");
        for (const auto& language : _m.languages) fs::create_directories(_tree / imageFolder(language));
        fs::create_directories(_tree / "audio");
        std::vector<Job> jobs;
        std::map<std::string, bool> inSheet;
        for (const auto& sheet : _m.sheets) {
            for (const auto& name : sheetMembers(sheet, _m.images)) inSheet[name] = true;
        }
        // Sized once before the jobs start: each image job then writes only its own slot, so no
        // lock is needed and no slot moves.
        _pictures.resize(_m.images.size());
        for (size_t i = 0; i < _m.images.size(); ++i) {
            const ImageItem& item = _m.images[i];
            const bool keep = inSheet.count(item.name) > 0;
            jobs.push_back(
                {"image " + item.path(), double(item.width) * item.height, [this, i, keep] { image(i, keep); }});
        }
        // The jobs from here on hold references into the manifest rather than copies, so it must
        // outlive run(); runForge keeps it for the whole build.
        for (const auto& s : _m.skeletons) {
            jobs.push_back({"skeleton " + s.at("name").get<std::string>(), 2e5,
                            [this, &s] { writeSkeleton(s, _emoji, _tree / "image"); }});
        }
        for (const auto& f : _m.fonts) {
            jobs.push_back({"font " + f.at("name").get<std::string>(), 1e5,
                            [this, &f] { writeBitmapFont(f, _emoji, _tree / "image"); }});
        }
        for (const auto& p : _m.particles) {
            jobs.push_back({"particles " + p.at("name").get<std::string>(), 1e3,
                            [this, &p] { writeParticles(p, _emoji, _tree / "image"); }});
        }
        for (const auto& s : _m.sounds) {
            jobs.push_back({"sound " + s.at("name").get<std::string>(), 5e4, [this, &s] {
                                writeMp3(synthEffect(s), 96,
                                         _tree / "audio" / (s.at("name").get<std::string>() + ".mp3"));
                            }});
        }
        for (const auto& s : _m.music) {
            jobs.push_back({"music " + s.at("name").get<std::string>(), 5e7, [this, &s] {
                                writeMp3(synthMusic(s), 128,
                                         _tree / "audio" / (s.at("name").get<std::string>() + ".mp3"));
                            }});
        }
        for (const auto& c : _m.copies) {
            jobs.push_back({"copy " + c.at("to").get<std::string>(), 1e3, [this, &c] { copy(c); }});
        }
        for (const auto& t : _m.texts) {
            jobs.push_back({"text " + t.at("name").get<std::string>(), 1e3, [this, &t] { text(t); }});
        }
        std::vector<std::string> failures = runJobs(std::move(jobs), threads);
        // Packing needs the complete set of pictures, so a failure ends the run before it.
        if (!failures.empty()) return failures;

        std::vector<Job> sheets;
        for (const auto& sheet : _m.sheets) {
            for (const auto& language : _m.sheetLanguages(sheet)) {
                // The language is captured by value because the list it comes from may be gone
                // before the job runs; the sheet lives on in the manifest.
                sheets.push_back({"sheet " + imageFolder(language) + sheet.at("name").get<std::string>(), 1,
                                  [this, &sheet, language] { pack(sheet, language); }});
            }
        }
        return runJobs(std::move(sheets), threads);
    }

private:
    // Paints one picture and applies the button state before writing or keeping it, so a file and
    // its sheet frame show the same pixels. keep is set for names that some sheet lists; other
    // pictures are not held after their job.
    void image(size_t i, bool keep) {
        const ImageItem& item = _m.images[i];
        Canvas canvas(item.width, item.height, _emoji);
        findPainter(item.recipe)(canvas, item.params, item.frame);
        Surface picture = canvas.release();
        applyButtonState(picture.get(), item.state);
        if (!item.sheetOnly) writeImage(picture.get(), _tree / item.path());
        if (keep) _pictures[i] = std::move(picture);
    }

    // The sheet of one build language takes that language's worded pictures ("" for a sheet without words).
    void pack(const nlohmann::json& sheet, const std::string& language) {
        std::map<std::string, cairo_surface_t*> byName;
        // The map only borrows surfaces owned by _pictures, which this pass does not change, so
        // sheets can be packed in parallel. The names wanted below come from the same sheetMembers
        // call that decided keep, so their pictures are still in memory.
        for (size_t i = 0; i < _m.images.size(); ++i) {
            const ImageItem& image = _m.images[i];
            if (image.language.empty() || image.language == language) byName[image.name] = _pictures[i].get();
        }
        std::vector<PackInput> inputs;
        for (const auto& name : sheetMembers(sheet, _m.images)) {
            const auto it = byName.find(name);
            if (it == byName.end())
                throw std::runtime_error(name + " has no picture in the language '" + language + "'");
            inputs.push_back({name, it->second});
        }
        const std::string name = sheet.at("name").get<std::string>();
        // "ui.plist" gives "ui.png", or "ui.webp" when the sheet sets texture to "webp". The plist
        // writer gets this bare name, as both files go into the same folder.
        const std::string texture = name.substr(0, name.rfind('.')) + "." + sheet.value("texture", "png");
        const PackedPage page =
            packPictures(std::move(inputs), sheet.value("max", 4096), 2, sheet.value("trim", false));
        const fs::path folder = _tree / imageFolder(language);
        writeImage(page.page.get(), folder / texture);
        writeSheetPlist(page, texture, folder / name);
    }

    void copy(const nlohmann::json& c) {
        const fs::path target = _tree / c.at("to").get<std::string>();
        fs::create_directories(target.parent_path());
        // The candidates are tried in order and the first that exists wins.
        for (const auto& from : c.at("from")) {
            if (fs::exists(from.get<std::string>())) {
                fs::copy_file(from.get<std::string>(), target, fs::copy_options::overwrite_existing);
                return;
            }
        }
        throw std::runtime_error("none of " + c.at("from").dump() + " exists (install fonts-wqy-microhei)");
    }

    // A text file written as given, lines joined: the shader programs, named as the game asks for them.
    void text(const nlohmann::json& t) {
        const fs::path target = _tree / t.at("name").get<std::string>();
        fs::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary);
        for (const auto& line : t.at("lines")) out << line.get<std::string>() << "\n";
        if (!out) throw std::runtime_error("cannot write " + target.string());
    }

    const Manifest& _m;
    const EmojiLibrary& _emoji;
    fs::path _tree;
    std::vector<Surface> _pictures;
};

}  // namespace

int runForge(const ForgeOptions& o) {
    const auto started = std::chrono::steady_clock::now();
    try {
        const Manifest manifest = loadManifest(o.manifest);
        const EmojiLibrary emoji(o.twemoji, manifest.emojiCutouts);
        // A bare folder name has no parent to make.
        if (o.out.has_parent_path()) fs::create_directories(o.out.parent_path());
        // Taken before the stamp is read: a build that waited here then sees the tree the other
        // one finished and can stop at the fingerprint check.
        const OutputLock lock(o.out);
        const std::string print = fingerprint(o, emoji);
        const fs::path stamp = o.out / ".fingerprint";
        if (!o.force && fs::exists(stamp) && readAll(stamp) == print) {
            // Another build folder forged it already; the fresh time tells this build's rules so.
            fs::last_write_time(stamp, fs::file_time_type::clock::now());
            std::cout << "asset_forge: " << o.out.string() << " is up to date\n";
            return 0;
        }
        // A sibling of the output, so the renames below stay within one folder; leftovers of an
        // interrupted run are cleared first.
        const fs::path fresh = o.out.string() + ".new";
        fs::remove_all(fresh);
        const std::vector<std::string> failures = Forging(manifest, emoji, fresh).run(o.jobs);
        if (!failures.empty()) {
            fs::remove_all(fresh);
            for (const auto& f : failures) std::cerr << "asset_forge: " << f << "\n";
            std::cerr << "asset_forge: " << failures.size() << " items failed; " << o.out.string()
                      << " left as it was\n";
            return 1;
        }
        // Written only after all jobs succeeded and before the swap, so the stamp marks a complete
        // tree. The temporary stream closes at the end of the statement.
        std::ofstream(fresh / ".fingerprint", std::ios::binary) << print;
        const fs::path old = o.out.string() + ".old";
        // A directory cannot be renamed onto a non-empty one, so ".old" is cleared first, and the
        // current output steps aside before the new tree takes its name.
        fs::remove_all(old);
        if (fs::exists(o.out)) fs::rename(o.out, old);
        fs::rename(fresh, o.out);
        fs::remove_all(old);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "asset_forge: " << manifest.outputFiles().size() << " files into " << o.out.string() << " in "
                  << seconds << " s\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "asset_forge: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace forge
