#pragma once

#include "runtime/media/samples.h"

#include <QImage>

namespace tavin {

/// A short video file. It is read whole, and its sound decoded, when it is opened;
/// its pictures are decoded as they fall due. Every fault is a std::runtime_error.
class VideoDecoder {
public:
    explicit VideoDecoder(const QString& path);
    ~VideoDecoder();

    Duration length() const;
    /// Null for a silent video.
    std::shared_ptr<const Samples> sound() const;

    /// The newest picture that has fallen due since the last call, or a null image.
    QImage pictureAt(Duration time);

private:
    struct Streams;
    std::unique_ptr<Streams> streams_;
};

} // namespace tavin
