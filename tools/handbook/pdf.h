#pragma once
// The printable copy of a page, laid out as a printed manual on A4: a contents
// page of links, each chapter from a new page, each step with its heading, its
// lines and its picture on one page, several steps to a page where they fit, a
// bookmark per chapter and step, and the pictures at their full resolution.
#include <filesystem>

#include "handbook/pages.h"

namespace korvanth::handbook {

void writePdf(const std::filesystem::path& dir, const Page& page, const std::filesystem::path& pictureDir,
              const PictureSet& pictures);

}  // namespace korvanth::handbook
