/*
 * Checks how file names turn into files and how whole files are read and written. Each test gets
 * its own scratch folder with two resource roots, a package prefix and two search paths, filled so
 * that the content read back tells which candidate won. Lookups go through the FileUtils object
 * that holds these settings, while writing is static and takes a full path.
 */
#include "engine/core/file_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_path.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class FileLayer : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not share files. Clearing it first
        // removes what an interrupted run may have left.
        root = test::scratchPath(std::string("fz_files_") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        write("authored/image/a.png", "authored a");
        write("authored/top.json", "{}");
        // The same relative name as in the authored root, so a lookup of a.png shows which root
        // comes first. Likewise b.png lies in both image and audio, which shows which search path
        // comes first.
        write("generated/image/a.png", "generated a");
        write("generated/image/b.png", "generated b");
        write("generated/audio/b.png", "wrong folder");
        files.setResourceRoots({(root / "authored").string(), (root / "generated").string()});
        files.setPackagePrefix("res");
        files.setSearchPaths({"res/image", "res/audio"});
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& relative, const std::string& content) {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read at once.
        std::ofstream(path) << content;
    }

    fs::path root;
    FileUtils files;
};

TEST_F(FileLayer, SearchPathsComeFirstThenRootsInOrder) {
    EXPECT_EQ(files.getStringFromFile("a.png"), "authored a");
    EXPECT_EQ(files.getStringFromFile("b.png"), "generated b");
    // Lies in neither image nor audio, so it is found directly under a root after the search paths
    // have given nothing.
    EXPECT_EQ(files.getStringFromFile("top.json"), "{}");
    EXPECT_EQ(files.fullPathForFilename("image/b.png"), (root / "generated/image/b.png").string());
    // The path is already last in the list. Passing true puts it in front, so b.png now comes from
    // audio, even though the same name was resolved to image before.
    files.addSearchPath("res/audio", true);
    EXPECT_EQ(files.getStringFromFile("b.png"), "wrong folder");
}

TEST_F(FileLayer, NamesFromThePackageTopResolveUnderTheRoots) {
    EXPECT_EQ(files.getStringFromFile("res/top.json"), "{}");
    EXPECT_EQ(files.getStringFromFile("res/image/b.png"), "generated b");
    // The name stands for b.png directly under a root, where there is none, although plain b.png
    // would be found in image.
    EXPECT_FALSE(files.isFileExist("res/b.png")) << "the package top is not searched through the search paths";
}

TEST_F(FileLayer, MissingFilesGiveNothingAndAreFoundOnceWritten) {
    EXPECT_FALSE(files.isFileExist("late.json"));
    EXPECT_FALSE(files.getStringFromFile("late.json").has_value());
    EXPECT_FALSE(files.getDataFromFile("").has_value());
    EXPECT_FALSE(files.getStringFromFile("image").has_value()) << "a directory is not a file";
    write("generated/late.json", "[1]");
    // The same name was missing a few lines above, so a failed lookup must not be remembered.
    EXPECT_EQ(files.getStringFromFile("late.json"), "[1]");
    // A full path is taken as it is, without roots or search paths.
    const auto bytes = files.getDataFromFile((root / "generated/late.json").string());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 3u);
}

TEST_F(FileLayer, WritablePathIsCreatedAndWritesReplaceWholeFiles) {
    // Neither of the two levels exists yet, so both have to be created.
    const fs::path data = root / "data" / "deeper";
    ASSERT_TRUE(files.setWritablePath(data.string()));
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_EQ(files.getWritablePath(), data.string() + "/");
    // The trailing slash that was added lets a file name be appended directly.
    const std::string target = files.getWritablePath() + "save.txt";
    ASSERT_TRUE(FileUtils::writeStringToFile("first, longer", target));
    // Shorter than the first text, so a write that did not replace the whole file would leave the
    // old tail behind.
    ASSERT_TRUE(FileUtils::writeStringToFile("second", target));
    EXPECT_EQ(files.getStringFromFile(target), "second");
    EXPECT_FALSE(fs::exists(target + ".tmp"));
    // Writing does not create missing folders; it reports failure instead.
    EXPECT_FALSE(FileUtils::writeStringToFile("x", (root / "no/such/dir/f.txt").string()));
}

}  // namespace
}  // namespace eng
