#include "handbook/blocks.h"

#include <string_view>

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

}  // namespace

bool runsOn(const std::string& line, const std::string& next) {
    if (line.empty() || next.empty() || next.starts_with("- ")) return false;
    // A colon may introduce the rest of its sentence ("..., create it yourself:" / "open ...").
    return !endsSentence(line) || startsLowerCase(next);
}

std::vector<Block> blocks(const Step& step) {
    std::vector<Block> out;
    const std::vector<std::string>& lines = step.lines;
    // Where the row loaded its picture; a picture the row did not load stands first.
    std::size_t pictureAt = step.pictureAt < 0 ? 0 : static_cast<std::size_t>(step.pictureAt);
    bool pictureDone = step.picture.empty();
    auto placePicture = [&](std::size_t before) {
        if (!pictureDone && pictureAt <= before) {
            out.push_back({Block::Kind::Picture, step.picture});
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
        while (end < lines.size() && runsOn(lines[end - 1], lines[end])) text += " " + lines[end++];
        out.push_back({Block::Kind::Paragraph, std::move(text)});
        i = end;
    }
    placePicture(static_cast<std::size_t>(-1));
    return out;
}

}  // namespace korvanth::handbook
