#pragma once

#include "audio/samples.h"

#include <QImage>

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace tavin::intro {

/// Writes a film picture by picture, with codecs that every FFmpeg has. Throws std::runtime_error.
class FlvWriter {
public:
    FlvWriter(const std::string& path, QSize pixels, int picturesPerSecond, audio::Samples sound);

    /// Adds a picture in Format_RGB32, and the stretch of sound that goes with it.
    void add(const QImage& picture);
    void finish();

private:
    struct Free {
        void operator()(AVCodecContext* encoder) const;
        void operator()(AVFormatContext* file) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwsContext* converter) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;

    void addVideoStream(QSize pixels);
    void addSoundStream();
    /// Null takes the rest out of the encoder.
    void encode(const AVFrame* frame);
    void writeSoundOf(int picture);

    int picturesPerSecond_;
    audio::Samples sound_;
    Owned<AVFormatContext> file_;
    Owned<AVCodecContext> encoder_;
    Owned<SwsContext> converter_;
    Owned<AVFrame> frame_;
    Owned<AVPacket> packet_;
    AVStream* videoStream_ = nullptr;
    AVStream* soundStream_ = nullptr;
    int pictures_ = 0;
};

} // namespace tavin::intro
