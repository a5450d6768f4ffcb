// The asset forge run as the build runs it: the game's coverage check over the generated tree, and on a small
// fixture manifest, determinism, the check's reports of names nothing provides and of pictures with words
// missing in a build language; drop shadows that stay inside their pictures; figures cut out of their squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = FZ_SOURCE_DIR;
const fs::path kFixtures = fs::path(FZ_TEST_FIXTURES) / "asset_forge";

// The forge is built beside the game, in the build folder's tools/asset_forge.
fs::path forgeBinary() {
    return fs::path(FZ_BINARY).parent_path() / "tools" / "asset_forge" / "asset_forge";
}

struct ForgeRun {
    int status;
    std::string output;
};

ForgeRun runForge(const std::string& args) {
    // Under the sanitizer build the libraries' caches would read as leaks at exit.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + forgeBinary().string() + " " + args + " 2>&1";
    ForgeRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

std::string forgeArgs(const fs::path& out) {
    return "--manifest " + quoted(kFixtures / "manifest.json") + " --out " + quoted(out) + " --twemoji " +
           quoted(kSource / "tools/asset_forge/node_modules/@twemoji/svg") + " --jobs 4 --force";
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class FixtureForge : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("forge_test_" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }
    fs::path _dir;
};

enum class Edge { left, top, right, bottom };

// The most opaque pixel along one edge of the picture.
int edgeAlpha(const eng::Image& image, Edge edge) {
    int most = 0;
    const bool across = edge == Edge::top || edge == Edge::bottom;
    for (int i = 0; i < (across ? image.width : image.height); ++i) {
        const int x = across ? i : (edge == Edge::left ? 0 : image.width - 1);
        const int y = across ? (edge == Edge::top ? 0 : image.height - 1) : i;
        most = std::max(most, int(eng::channel(image.pixels[static_cast<size_t>(y) * image.width + x], 3)));
    }
    return most;
}

}  // namespace

TEST(AssetForge, GameResourcesAreAllCovered) {
    const ForgeRun run = runForge("--check --manifest " + quoted(kSource / "tools/asset_forge/manifest.json") +
                                  " --out " + quoted(kSource / "build/res-gen") + " --res " + quoted(kSource / "res"));
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(FixtureForge, SameManifestGivesSameBytes) {
    const ForgeRun first = runForge(forgeArgs(_dir / "a"));
    ASSERT_EQ(first.status, 0) << first.output;
    const ForgeRun second = runForge(forgeArgs(_dir / "b"));
    ASSERT_EQ(second.status, 0) << second.output;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(_dir / "a")) {
        if (!entry.is_regular_file()) continue;
        const fs::path twin = _dir / "b" / fs::relative(entry.path(), _dir / "a");
        ASSERT_TRUE(fs::exists(twin)) << twin;
        EXPECT_EQ(readFile(entry.path()), readFile(twin)) << entry.path();
        ++files;
    }
    // 4 single pictures + 3 frames + 2 worded pictures in 2 languages + the sheet (2) in 2 languages, as it holds a
    // worded frame + skeleton (3) + font (2) + particles (2) + 2 sounds + fingerprint
    EXPECT_EQ(files, 25);
}

TEST_F(FixtureForge, UnchangedInputIsNotForgedAgain) {
    ASSERT_EQ(runForge(forgeArgs(_dir / "out")).status, 0);
    std::string args = forgeArgs(_dir / "out");
    args.erase(args.find(" --force"));
    const ForgeRun again = runForge(args);
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.output.find("up to date"), std::string::npos) << again.output;
}

TEST_F(FixtureForge, CheckNamesWhatNothingProvides) {
    ASSERT_EQ(runForge(forgeArgs(_dir / "out")).status, 0);
    const ForgeRun check = runForge("--check --manifest " + quoted(kFixtures / "manifest.json") + " --out " +
                                    quoted(_dir / "out") + " --res " + quoted(kFixtures / "res"));
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.output.find("\"missing_pressed.png\""), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("\"skel_gone.json\""), std::string::npos) << check.output;
    // Names the object tables imply by a kind's key and level: its icon, its tower picture, its skeleton.
    for (const char* implied : {"nosuchtower_icon.png", "tower_nosuchtower_2.png", "skel_mini_2.json"}) {
        EXPECT_NE(check.output.find(std::string("\"") + implied + "\""), std::string::npos) << implied;
    }
    // Road pictures the brick table implies: every counted variant and the rims, nothing for a shape of no variants.
    for (const char* implied :
         {"mini_y_2_lr_t1_1.png", "mini_y_2_lr_t1_2.png", "mini_env_rb_u_1.png", "mini_env_rb_r_1.png"}) {
        EXPECT_NE(check.output.find(std::string("\"") + implied + "\""), std::string::npos) << implied;
    }
    EXPECT_EQ(check.output.find("mini_y_3_ud_t1_"), std::string::npos) << check.output;
    // Found as a file, as a sheet frame, as a bitmap font, as a skeleton and in every language's folder: none of
    // these is reported.
    for (const char* present : {"crab_badge.png", "pop_1.png", "mini.fnt", "skel_mini.json", "hello_tip.png"}) {
        EXPECT_EQ(check.output.find(std::string("\"") + present + "\""), std::string::npos) << present;
    }
    EXPECT_EQ(check.output.find("\"skel_mini.json\""), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("11 problems"), std::string::npos) << check.output;
}

TEST_F(FixtureForge, CheckWantsEveryWordedPictureInEveryBuildLanguage) {
    ASSERT_EQ(runForge(forgeArgs(_dir / "out")).status, 0);
    // The words are each language's own, on the sheet of each language too.
    EXPECT_NE(readFile(_dir / "out/image/zh/hello_tip.png"), readFile(_dir / "out/image/en/hello_tip.png"));
    EXPECT_NE(readFile(_dir / "out/image/zh/mini.png"), readFile(_dir / "out/image/en/mini.png"));
    EXPECT_FALSE(fs::exists(_dir / "out/image/hello_tip.png"));
    EXPECT_FALSE(fs::exists(_dir / "out/image/mini.plist"));

    fs::remove(_dir / "out/image/en/hello_tip.png");
    const ForgeRun check = runForge("--check --manifest " + quoted(kFixtures / "manifest.json") + " --out " +
                                    quoted(_dir / "out") + " --res " + quoted(kFixtures / "res"));
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.output.find("image/en/hello_tip.png: promised by the manifest"), std::string::npos) << check.output;
    // The Chinese picture alone does not stand in for the English one.
    EXPECT_NE(check.output.find("names \"hello_tip.png\""), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("13 problems"), std::string::npos) << check.output;
}

// A skeleton the game never draws at full size gets a page with that much fewer pixels, while its atlas keeps the
// coordinates the page was packed in: the game maps those onto the page, so nothing changes size on screen.
TEST_F(FixtureForge, ASkeletonDrawnSmallerGetsASmallerPageAndTheSameAtlas) {
    const fs::path manifest = _dir / "skeletons.json";
    std::ofstream(manifest) << R"({"skeletons": [
        {"name": "skel_full", "rig": "emblem", "size": [64, 64], "body": {"layers": [{"emoji": "1f381"}]}},
        {"name": "skel_half", "rig": "emblem", "size": [64, 64], "drawnAt": 0.5, "body": {"layers": [{"emoji": "1f381"}]}}
    ]})";
    const ForgeRun run = runForge("--manifest " + quoted(manifest) + " --out " + quoted(_dir / "out") + " --twemoji " +
                                  quoted(kSource / "tools/asset_forge/node_modules/@twemoji/svg"));
    ASSERT_EQ(run.status, 0) << run.output;
    const fs::path images = _dir / "out" / "image";
    std::string error;
    const auto full = eng::decodeImageFile((images / "skel_full#0.png").string(), error);
    const auto half = eng::decodeImageFile((images / "skel_half#0.png").string(), error);
    ASSERT_TRUE(full && half) << error;
    EXPECT_EQ(half->width, (full->width + 1) / 2);
    EXPECT_EQ(half->height, (full->height + 1) / 2);
    std::string fullAtlas = readFile(images / "skel_full.atlas");
    const std::string halfAtlas = readFile(images / "skel_half.atlas");
    fullAtlas.replace(fullAtlas.find("skel_full"), 9, "skel_half");
    EXPECT_EQ(halfAtlas, fullAtlas);
    EXPECT_EQ(readFile(images / "skel_half.json"), readFile(images / "skel_full.json"));
}

TEST_F(FixtureForge, BrokenManifestsFailNamingTheFault) {
    struct Case {
        const char* manifest;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {R"({"images": [{"name": "x.png", "size": [8, 8], "recipe": "nonesuch"}]})", {"x.png", "nonesuch"}},
        {R"({"images": [{"name": "x.png", "size": [8, 8], "layers": []}, {"name": "x.png", "size": [4, 4], "layers": []}]})",
         {"x.png", "twice"}},
        {R"({"images": [{"name": "x.png", "size": [8, 8], "layers": []}],
             "sheets": [{"name": "a.plist", "frames": ["x.png"]}, {"name": "b.plist", "frames": ["*.png"]}]})",
         {"x.png", "a.plist", "b.plist"}},
        {R"({"images": [{"name": "x.png", "size": [8, 8], "layers": [{"emoji": "nosuchcode"}]}]})",
         {"x.png", "nosuchcode"}},
        {R"({"images": [)", {"bad.json"}},
        // Words must come in every build language, and Chinese words outside a language map would show in both.
        {R"({"languages": ["zh", "en"], "images": [{"name": "x.png", "size": [8, 8], "layers": [{"text": {"zh": "跳过"}}]}]})",
         {"x.png", "'en'"}},
        {R"({"languages": ["zh", "en"], "images": [{"name": "x.png", "size": [8, 8], "layers": [{"text": "跳过"}]}]})",
         {"x.png", "跳过", "no language"}},
        {R"({"images": [{"name": "x.png", "size": [8, 8], "layers": [{"text": {"zh": "跳过", "en": "Skip"}}]}]})",
         {"x.png", "no \"languages\""}},
        {R"({"languages": ["zh"], "images": [{"name": "x.png", "only": "fr", "size": [8, 8], "layers": []}]})",
         {"x.png", "'fr'"}},
        {R"({"emojiCutouts": {"1f980": ["#000001"]}, "images": [{"name": "x.png", "size": [8, 8], "layers": [{"emoji": "1f980"}]}]})",
         {"x.png", "1f980", "#000001"}},
        {R"({"skeletons": [{"name": "skel_x", "rig": "emblem", "size": [8, 8], "drawnAt": 1.5, "body": {"layers": []}}]})",
         {"skel_x", "drawnAt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        const fs::path bad = _dir / "bad.json";
        std::ofstream(bad) << c.manifest;
        const ForgeRun run = runForge("--manifest " + quoted(bad) + " --out " + quoted(_dir / "out") + " --twemoji " +
                                      quoted(kSource / "tools/asset_forge/node_modules/@twemoji/svg"));
        EXPECT_EQ(run.status, 1);
        for (const auto& word : c.said)
            EXPECT_NE(run.output.find(word), std::string::npos) << word << "\n" << run.output;
        EXPECT_FALSE(fs::exists(_dir / "out"));
        EXPECT_FALSE(fs::exists(_dir / "out.new"));
    }
}

TEST_F(FixtureForge, DropShadowsFadeOutBeforeThePictureEdges) {
    const fs::path manifest = _dir / "shadows.json";
    // A ring as close to its edges as the loading ring; a wide oval with no room at its sides but plenty below; a
    // bar that runs off both sides; a plank piece joined left and right.
    std::ofstream(manifest) << R"({"images": [
        {"name": "ring.png", "size": [200, 200], "layers": [{"shape": "ring", "box": [0.02, 0.02, 0.96, 0.96],
         "thickness": 0.1, "fill": "#ffe08a", "outline": "#6b4310", "ow": 4, "shadow": true}]},
        {"name": "oval.png", "size": [200, 200], "layers": [{"shape": "ellipse", "box": [0.02, 0.3, 0.96, 0.4],
         "fill": "#ff7b6b", "shadow": true}]},
        {"name": "bar.png", "size": [100, 100], "layers": [{"shape": "rrect", "box": [-0.2, 0.3, 1.4, 0.3],
         "radius": 0, "fill": "#4cc36a", "shadow": true}]},
        {"name": "plank.png", "size": [96, 96], "recipe": "brick", "style": "plank", "connect": "lr"}]})";
    const ForgeRun run = runForge("--manifest " + quoted(manifest) + " --out " + quoted(_dir / "out") + " --twemoji " +
                                  quoted(kSource / "tools/asset_forge/node_modules/@twemoji/svg"));
    ASSERT_EQ(run.status, 0) << run.output;

    struct Case {
        const char* picture;
        std::vector<Edge> clear;
        // A pixel below the shape that its shadow still covers; x < 0 for none.
        int shadowX, shadowY;
    };
    const Case cases[] = {
        {"ring.png", {Edge::left, Edge::top, Edge::right, Edge::bottom}, -1, 0},
        {"oval.png", {Edge::left, Edge::top, Edge::right, Edge::bottom}, 100, 146},
        {"bar.png", {Edge::top, Edge::bottom}, 50, 62},
        {"plank.png", {Edge::top, Edge::bottom}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        std::string error;
        const auto image = eng::decodeImageFile((_dir / "out/image" / c.picture).string(), error);
        ASSERT_TRUE(image) << error;
        for (const Edge edge : c.clear) EXPECT_EQ(edgeAlpha(*image, edge), 0) << "edge " << int(edge);
        if (c.shadowX >= 0) {
            EXPECT_GT(eng::channel(image->pixels[static_cast<size_t>(c.shadowY) * image->width + c.shadowX], 3), 0);
        }
    }
}

TEST_F(FixtureForge, CutOutsLeaveTheSquareOfSeaOutOfAFigure) {
    // The sailboat stands on a strip of sea across its whole bottom edge.
    const auto bottomEdge = [this](const std::string& cutouts) {
        const fs::path manifest = _dir / "boat.json";
        std::ofstream(manifest)
            << R"({"emojiCutouts": )" << cutouts
            << R"(, "images": [{"name": "boat.png", "size": [72, 72], "layers": [{"emoji": "26f5"}]}]})";
        const fs::path out = _dir / ("out" + std::to_string(cutouts.size()));
        const ForgeRun run = runForge("--manifest " + quoted(manifest) + " --out " + quoted(out) + " --twemoji " +
                                      quoted(kSource / "tools/asset_forge/node_modules/@twemoji/svg"));
        EXPECT_EQ(run.status, 0) << run.output;
        std::string error;
        const auto image = eng::decodeImageFile((out / "image/boat.png").string(), error);
        return image ? edgeAlpha(*image, Edge::bottom) : -1;
    };
    EXPECT_EQ(bottomEdge("{}"), 255);
    EXPECT_EQ(bottomEdge(R"({"26f5": ["#55ACEE"]})"), 0);
}
