#include "codec/jpeg_cut.h"

#include <algorithm>
#include <cstring>

namespace korvanth {

namespace {

struct Frame {
    std::size_t sizeFields = 0;  // offset of the frame header's height field
    int height = 0;
    int width = 0;
    int components = 0;
    int maxH = 0;
    int maxV = 0;
};

struct Layout {
    Frame frame;
    int restartInterval = 0;        // in blocks of the scan (MCUs)
    std::size_t scanHeaderEnd = 0;  // where the entropy-coded data begins
};

int read16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

// Reads the markers up to the first scan. False for anything but one baseline
// or extended sequential Huffman frame of 8-bit samples whose first scan holds
// every component, with a restart interval.
bool readLayout(const std::uint8_t* data, std::size_t size, Layout* out) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    bool haveFrame = false;
    std::size_t pos = 2;
    for (;;) {
        if (pos >= size || data[pos] != 0xFF) return false;
        while (pos < size && data[pos] == 0xFF) ++pos;  // fill bytes
        if (pos + 2 >= size) return false;
        const int marker = data[pos];
        const std::size_t segment = pos + 1;  // the length field
        const std::size_t length = static_cast<std::size_t>(read16(data + segment));
        const bool standalone = marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        if (standalone) return false;  // none belongs before a scan
        if (length < 2 || segment + length > size) return false;
        const std::uint8_t* body = data + segment + 2;
        const std::size_t bodySize = length - 2;
        if (marker == 0xC0 || marker == 0xC1) {
            if (haveFrame || bodySize < 6) return false;
            Frame& f = out->frame;
            f.sizeFields = segment + 3;
            if (body[0] != 8) return false;
            f.height = read16(body + 1);
            f.width = read16(body + 3);
            f.components = body[5];
            if (f.height == 0 || f.width == 0 || f.components < 1 || f.components > 4) return false;
            if (bodySize != 6 + 3 * static_cast<std::size_t>(f.components)) return false;
            int blocksPerMcu = 0;
            for (int c = 0; c < f.components; ++c) {
                const int h = body[6 + 3 * c + 1] >> 4, v = body[6 + 3 * c + 1] & 0x0F;
                if (h < 1 || h > 4 || v < 1 || v > 4) return false;
                f.maxH = std::max(f.maxH, h);
                f.maxV = std::max(f.maxV, v);
                blocksPerMcu += h * v;
            }
            if (f.components > 1 && blocksPerMcu > 10) return false;
            haveFrame = true;
        } else if ((marker >= 0xC2 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) ||
                   marker == 0xDC) {
            return false;  // progressive, lossless, arithmetic or hierarchical; a height given later
        } else if (marker == 0xDD) {
            if (bodySize != 2) return false;
            out->restartInterval = read16(body);
        } else if (marker == 0xDA) {
            if (!haveFrame || bodySize < 1) return false;
            const int inScan = body[0];
            if (inScan != out->frame.components || bodySize != 4 + 2 * static_cast<std::size_t>(inScan)) return false;
            const std::uint8_t* spectral = body + 1 + 2 * inScan;
            if (spectral[0] != 0 || spectral[1] != 63 || spectral[2] != 0) return false;
            out->scanHeaderEnd = segment + length;
            return out->restartInterval > 0;
        }
        pos = segment + length;
    }
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

// The first byte at or after pos that is 0xFF and followed by a byte other
// than 0x00, where a marker (or fill before one) may begin; size - 1 when there
// is none. In entropy-coded data about one byte in thirty is 0xFF, nearly all
// of them stuffed data bytes, and this is the only pass over the part of each
// row that is left out: 16 bytes at a time, in whatever vector registers the
// machine has.
std::size_t nextMarkerCandidate(const std::uint8_t* data, std::size_t size, std::size_t pos) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Words = std::uint64_t __attribute__((vector_size(16)));
    for (; pos + 17 <= size; pos += 16) {
        Bytes here, next;
        std::memcpy(&here, data + pos, 16);
        std::memcpy(&next, data + pos + 1, 16);
        const Bytes hits = reinterpret_cast<Bytes>((here == 0xFF) & (next != 0));
        const Words words = reinterpret_cast<Words>(hits);
        if ((words[0] | words[1]) != 0) break;
    }
    for (; pos + 1 < size; ++pos)
        if (data[pos] == 0xFF && data[pos + 1] != 0x00) return pos;
    return size - 1;
}

// The restart intervals 0 to count - 1 of the entropy-coded data from begin,
// found by their markers. False when a marker is missing, out of turn, or the
// scan ends early.
bool findIntervals(const std::uint8_t* data, std::size_t size, std::size_t begin, std::size_t count,
                   std::vector<Span>* out) {
    out->clear();
    out->reserve(count);
    std::size_t pos = begin;
    std::size_t start = begin;
    while (out->size() < count) {
        pos = nextMarkerCandidate(data, size, pos);
        if (pos + 1 >= size) return false;
        const std::uint8_t next = data[pos + 1];
        if (next == 0xFF) {  // fill before a marker
            pos += 1;
        } else if (next >= 0xD0 && next <= 0xD7) {
            if (next - 0xD0 != static_cast<int>(out->size() % 8)) return false;
            out->push_back({start, pos});
            pos += 2;
            start = pos;
        } else {
            return false;  // the scan ended before the last interval needed
        }
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> cutToTopLeft(const std::uint8_t* data, std::size_t size, int width, int height) {
    Layout layout;
    if (width <= 0 || height <= 0 || !readLayout(data, size, &layout)) return {};
    const Frame& f = layout.frame;
    // The scan's blocks (MCUs): 8 x 8 pixels in a picture of one component, as
    // large as the coarsest sampling in one of several.
    const int blockWidth = f.components == 1 ? 8 : 8 * f.maxH;
    const int blockHeight = f.components == 1 ? 8 : 8 * f.maxV;
    const int perRow = (f.width + blockWidth - 1) / blockWidth;
    const int rows = (f.height + blockHeight - 1) / blockHeight;
    const int interval = layout.restartInterval;
    if (perRow % interval != 0) return {};
    const int keptColumns = ((width + blockWidth - 1) / blockWidth + 1 + interval - 1) / interval * interval;
    if (keptColumns >= perRow) return {};  // nothing to leave out
    const int keptRows = std::min(rows, (height + blockHeight - 1) / blockHeight + 1);

    const std::size_t intervalsPerRow = static_cast<std::size_t>(perRow / interval);
    const std::size_t keptPerRow = static_cast<std::size_t>(keptColumns / interval);
    // The last interval needed is never the scan's last, so every one needed ends at a marker.
    std::vector<Span> intervals;
    if (!findIntervals(data, size, layout.scanHeaderEnd, (keptRows - 1) * intervalsPerRow + keptPerRow, &intervals))
        return {};
    std::vector<Span> kept;
    kept.reserve(keptRows * keptPerRow);
    std::size_t total = layout.scanHeaderEnd;
    for (int r = 0; r < keptRows; ++r)
        for (std::size_t i = 0; i < keptPerRow; ++i) {
            kept.push_back(intervals[r * intervalsPerRow + i]);
            total += kept.back().end - kept.back().begin + 2;  // and the marker after it
        }
    // Worth it, and never more than half the file's size on top of the file.
    if (total > size / 2) return {};

    std::vector<std::uint8_t> out;
    out.reserve(total);
    out.insert(out.end(), data, data + layout.scanHeaderEnd);
    const int keptHeight = keptRows == rows ? f.height : keptRows * blockHeight;
    const int keptWidth = keptColumns * blockWidth;
    out[f.sizeFields] = static_cast<std::uint8_t>(keptHeight >> 8);
    out[f.sizeFields + 1] = static_cast<std::uint8_t>(keptHeight & 0xFF);
    out[f.sizeFields + 2] = static_cast<std::uint8_t>(keptWidth >> 8);
    out[f.sizeFields + 3] = static_cast<std::uint8_t>(keptWidth & 0xFF);
    for (std::size_t j = 0; j < kept.size(); ++j) {
        if (j > 0) {
            out.push_back(0xFF);
            out.push_back(static_cast<std::uint8_t>(0xD0 + (j - 1) % 8));
        }
        out.insert(out.end(), data + kept[j].begin, data + kept[j].end);
    }
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

}  // namespace korvanth
