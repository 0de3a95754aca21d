#pragma once
// The icon preview's picture: a Windows bitmap decoded by Qt, its pixels of the lower-left
// pixel's colour transparent, stretched to the preview's size without keeping the aspect.
#include <QImage>
#include <QSize>
#include <string_view>

namespace zum {

inline constexpr QSize kPreviewSize{94, 94};

// Raises an error naming the picture when Qt cannot decode what checkBitmap accepted.
QImage previewImage(std::string_view bitmapBytes, std::string_view pictureName);

}  // namespace zum
