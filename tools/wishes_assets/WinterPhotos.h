#pragma once
// The twelve winter photos of the photo slides, in slide order: the file
// each is stored as, its size in pixels and the scene painted on it.

#include <QImage>

#include <vector>

namespace fg::tools {

struct WinterPhoto {
    const char* file;
    int width;
    int height;
    QImage (*paint)(int width, int height);
};

const std::vector<WinterPhoto>& winterPhotos();

// The quality at which the photos are stored as JPEG.
inline constexpr int photoJpegQuality = 82;

}  // namespace fg::tools
