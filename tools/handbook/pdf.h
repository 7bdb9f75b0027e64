#pragma once
// The printable copy of a page: A4, each chapter on a page of its own, no picture
// split across two pages, numbered pages.
#include <filesystem>

#include "handbook/pages.h"

namespace korvanth::handbook {

void writePdf(const std::filesystem::path& dir, const Page& page, const std::filesystem::path& pictureDir,
              const PictureSet& pictures);

}  // namespace korvanth::handbook
