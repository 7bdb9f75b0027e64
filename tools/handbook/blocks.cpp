#include "handbook/blocks.h"

#include <string_view>

#include "handbook/wording.h"

namespace korvanth::handbook {

namespace {

bool endsSentence(std::string_view line) {
    return !line.empty() && std::string_view(".!?:").find(line.back()) != std::string_view::npos;
}

// Lower-case ASCII letters and the German lower-case letters in UTF-8.
bool startsLowerCase(std::string_view line) {
    if (line.empty()) return false;
    const auto c = static_cast<unsigned char>(line[0]);
    if (c >= 'a' && c <= 'z') return true;
    if (c == 0xC3 && line.size() > 1) {
        const auto d = static_cast<unsigned char>(line[1]);
        return d == 0xA4 || d == 0xB6 || d == 0xBC || d == 0x9F;  // ä ö ü ß
    }
    return false;
}

// The program finds "Logo.jpg" under "logo.jpg" too: one picture, two spellings.
std::string lowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

bool runsOn(const std::string& line, const std::string& next) {
    if (line.empty() || next.empty() || next.starts_with("- ")) return false;
    // A colon may introduce the rest of its sentence ("..., create it yourself:" / "open ...").
    return !endsSentence(line) || startsLowerCase(next);
}

int samePictureAs(const Chapter& chapter, std::size_t index) {
    if (index == 0 || index >= chapter.steps.size()) return 0;
    const std::string& picture = chapter.steps[index].picture;
    if (picture.empty() || lowerAscii(picture) != lowerAscii(chapter.steps[index - 1].picture)) return 0;
    const int earlier = samePictureAs(chapter, index - 1);
    return earlier > 0 ? earlier : static_cast<int>(index);
}

std::vector<Block> blocks(const Step& step, Language language, int samePictureAs) {
    std::vector<Block> out;
    std::vector<std::string> lines;
    lines.reserve(step.lines.size());
    for (const std::string& line : step.lines) lines.push_back(handbookWording(language, line));
    // Where the row loaded its picture; a picture the row did not load stands first.
    std::size_t pictureAt = step.pictureAt < 0 ? 0 : static_cast<std::size_t>(step.pictureAt);
    bool pictureDone = step.picture.empty();
    auto placePicture = [&](std::size_t before) {
        if (!pictureDone && pictureAt <= before) {
            if (samePictureAs > 0) {
                out.push_back({Block::Kind::SamePicture, step.picture, samePictureAs});
            } else {
                out.push_back({Block::Kind::Picture, step.picture});
            }
            pictureDone = true;
        }
    };
    for (std::size_t i = 0; i < lines.size();) {
        placePicture(i);
        if (lines[i].empty()) {
            out.push_back({Block::Kind::Break, {}});
            ++i;
            continue;
        }
        std::string text = lines[i];
        std::size_t end = i + 1;
        // A tip goes on to the next empty line or the next tip.
        const bool item = text.starts_with("- ");
        while (end < lines.size() && (runsOn(lines[end - 1], lines[end]) ||
                                      (item && !lines[end].empty() && !lines[end].starts_with("- "))))
            text += " " + lines[end++];
        if (text.starts_with("- ")) {
            out.push_back({Block::Kind::ListItem, text.substr(2)});
        } else {
            out.push_back({Block::Kind::Paragraph, std::move(text)});
        }
        i = end;
    }
    placePicture(static_cast<std::size_t>(-1));
    // An empty line between two list items is the program's spacing, which a list has of its own.
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        if (out[i].kind == Block::Kind::Break && out[i - 1].kind == Block::Kind::ListItem &&
            out[i + 1].kind == Block::Kind::ListItem)
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

}  // namespace korvanth::handbook
