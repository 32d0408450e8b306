#pragma once

#include "runtime/media/samples.h"

#include <QImage>

namespace tavin {

/// A short video file. It is read whole, and its sound decoded, when it is opened;
/// its pictures are decoded as they fall due. Every fault is a std::runtime_error.
class VideoDecoder {
public:
    static std::unique_ptr<VideoDecoder> open(const QString& path);
    virtual ~VideoDecoder() = default;

    virtual Duration length() const = 0;
    /// Null for a silent video.
    virtual std::shared_ptr<const Samples> sound() const = 0;

    /// The newest picture that has fallen due since the last call, or a null image.
    virtual QImage pictureAt(Duration time) = 0;
};

} // namespace tavin

/// What the library in runtime/ffmpeg exports.
extern "C" void tavin_open_video(const QString& path, std::unique_ptr<tavin::VideoDecoder>& decoder);
