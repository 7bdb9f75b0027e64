// The committed picture set against the names the step tables use: every name
// resolves through the program's own lookup to a JPEG that decodes at the size
// of its box, and the folder holds nothing that no name uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "platform/picture.h"
#include "engine/tutorial_state.h"
#include "platform/picture_captions.h"
#include "scripts/pages.h"
#include "scripts/secondary.h"
#include "codec/jpeg_picture.h"

namespace korvanth::testing {
namespace {

std::filesystem::path sourceDir() { return KORVANTH_SOURCE_DIR; }

// Every picture name the program asks for: the step tables' and the space notices.
std::set<std::string> namesInUse() {
    std::set<std::string> names = {"Spacemap_error_D.jpg", "Spacemap_error_E.jpg"};
    auto collect = [&](Script script) {
        for (const ScriptEntry& entry : script)
            if (entry.effect.op == Op::Picture) names.emplace(entry.effect.target);
    };
    for (int page = 0; page < kPageCount; ++page) collect(pageScript(page));
    for (SecondaryKind kind : {SecondaryKind::GalacticConquest, SecondaryKind::Campaign, SecondaryKind::Mods}) collect(secondaryScript(kind));
    return names;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class PictureSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerJpegFormat();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(sourceDir());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST_F(PictureSetTest, EveryNameLoadsAndDecodesAtTheSizeOfItsBox) {
    const std::set<std::string> names = namesInUse();
    EXPECT_EQ(names.size(), 50u) << "picture names the tutorial uses";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const bool tall = name.rfind("Map Content", 0) == 0;
        const int width = tall ? 265 : 513;
        const int height = tall ? 569 : 377;
        platform::TPicture picture;
        ASSERT_NO_THROW(picture.LoadFromFile(std::string(kPictureFolder) + name));
        ASSERT_NE(picture.graphic(), nullptr);
        EXPECT_EQ(picture.graphic()->width(), width);
        EXPECT_EQ(picture.graphic()->height(), height);
        const platform::Bitmap* pixels = picture.graphic()->decoded(width, height);
        ASSERT_NE(pixels, nullptr) << "decodes";
        EXPECT_EQ(pixels->width, width);
        EXPECT_EQ(pixels->height, height);
    }
}

TEST_F(PictureSetTest, TheFolderHoldsOnlyPicturesInUseAndStaysSmall) {
    std::set<std::string> wanted;
    for (const std::string& name : namesInUse()) wanted.insert(lower(name));
    std::uintmax_t total = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir() / "pictures")) {
        const std::string name = entry.path().filename().string();
        // The folder's texts: what each picture shows, its captions for the ear,
        // and the pictures' licence.
        if (name == "STORYBOARD.md" || name == "CAPTIONS.md" || name == "LICENSE") continue;
        ++files;
        EXPECT_TRUE(wanted.count(lower(name)) == 1) << name << " is used by no step";
        total += entry.file_size();
    }
    // "Logo.jpg" and "logo.jpg" are one file.
    EXPECT_EQ(files, 49);
    EXPECT_LT(total, 4u * 1024u * 1024u);
}

// Every picture a step shows is described for the ear, in German and in English,
// and the lookup goes by the name the step tables use, whatever its letter case.
TEST_F(PictureSetTest, EveryNameHasACaptionInBothLanguages) {
    for (const std::string& name : namesInUse()) {
        SCOPED_TRACE(name);
        const std::string caption(platform::pictureCaption(name));
        const std::size_t split = caption.find(" / ");
        ASSERT_NE(split, std::string::npos) << "German / English: " << caption;
        EXPECT_GT(split, 10u) << caption;
        EXPECT_GT(caption.size() - split - 3, 10u) << caption;
    }
    EXPECT_EQ(platform::pictureCaption("logo.jpg"), platform::pictureCaption("Logo.jpg"));
    EXPECT_TRUE(platform::pictureCaption("Unknown.jpg").empty());
}

}  // namespace
}  // namespace korvanth::testing
