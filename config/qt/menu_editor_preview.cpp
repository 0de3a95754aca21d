#include "menu_editor_preview.h"

#include "Error.h"

namespace zum {

QImage previewImage(std::string_view bitmapBytes, std::string_view pictureName) {
    QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(bitmapBytes.data()),
                                      static_cast<int>(bitmapBytes.size()), "BMP");
    if (picture.isNull()) {
        throw Error("Cannot load the picture " + std::string(pictureName) +
                    ": it is a bitmap of a kind that cannot be shown");
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The file's own alpha counts for nothing: the colour of the lower-left pixel is cut
    // out. This is not the front end's key, which is always magenta.
    const QRgb key = picture.pixel(0, picture.height() - 1) & RGB_MASK;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            row[x] = (row[x] & RGB_MASK) == key ? 0 : (row[x] | 0xFF000000u);
        }
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace zum
