#pragma once
// A theme picture's pixels as the front end draws them: 32-bit 0xAARRGGBB, magenta
// (255, 0, 255) fully transparent (all bits 0), every other pixel opaque. The common
// bitmaps (24 or 32 bits a pixel, uncompressed) are read straight into that form, in one
// pass over the file's rows; a TV-sized background is most of the front end's start.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "BitmapHeader.h"
#include "InputFile.h"

namespace zum {

// Makes magenta pixels transparent and every other pixel opaque, whatever alpha it had.
// Returns whether any pixel was magenta.
bool applyColorKey(std::uint32_t* pixels, std::ptrdiff_t pitchBytes, int width, int height);

// Whether readBitmapRows takes a bitmap with these headers.
bool readsRowsDirectly(const BitmapHeader& header);

// Reads the rows of `file`, whose headers checkBitmap found to be `header`, into `pixels`
// (`pitchBytes` a row, top row first, header.width x header.height), colour key applied.
// Returns whether any pixel was magenta; nothing when the file cannot be read.
std::optional<bool> readBitmapRows(const InputFile& file, const BitmapHeader& header,
                                   std::uint32_t* pixels, std::ptrdiff_t pitchBytes);
// The same for the file's rows [firstRow, endRow) only, counted in the order the file
// stores them: bands that make up all rows may be read at once, each on its own thread.
std::optional<bool> readBitmapRows(const InputFile& file, const BitmapHeader& header,
                                   std::uint32_t* pixels, std::ptrdiff_t pitchBytes,
                                   std::int64_t firstRow, std::int64_t endRow);

}  // namespace zum
