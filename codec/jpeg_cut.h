#pragma once
// Cutting a JPEG down to its top-left part without decoding the rest.
//
// A baseline picture must be decoded across its full width to reach the next
// row of blocks, whatever part of it is shown: there is no telling where a
// block's data ends but by decoding it. A picture with restart markers is the
// exception. Each restart interval begins on a byte of its own, marked, with
// fresh predictions, so when the intervals divide every row of blocks, those
// right of the part shown can be left out by looking for the markers alone.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvanth {

// The top-left part of the picture that covers width x height pixels, with one
// row and one column of blocks more for the colour smoothing that reads its
// neighbours, as a JPEG of its own whose pixels there are the picture's.
// Empty when the file is not one that can be cut this way (no restart markers,
// intervals that do not divide the rows, more than one scan, damaged markers)
// or when the part would be more than half the file; the caller then decodes
// the file itself.
std::vector<std::uint8_t> cutToTopLeft(const std::uint8_t* data, std::size_t size, int width, int height);

}  // namespace korvanth
