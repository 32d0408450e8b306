/*
 * Plays a video by the clock, with its sound on the mixer. One timer serves both phases: first it
 * waits to call open(), then it calls advance() on each frame. Having a decoder is what tells
 * playing from waiting. stop() ends either phase, and both failure and completion pass through it
 * before their event is sent, so a listener can call play() again at once.
 */
#include "runtime/media/video_player.h"

#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "runtime/media/mixer.h"
#include "runtime/media/video_decoder.h"

#include <QPainter>

namespace tavin {

VideoPlayer::VideoPlayer(QSizeF size) : size_(size) {}

VideoPlayer::~VideoPlayer()
{
    stop();
}

void VideoPlayer::play(const QString& url)
{
    stop();
    url_ = url;
    // The first video takes a while to open, and the window is not to stay empty for that long.
    constexpr Duration patience = 250ms;
    // On the stage this is only the longest wait, as paint() cuts it short.
    timer_.start(isOnStage() ? patience : 0ms, [this] { open(); });
    invalidate();
}

void VideoPlayer::stop()
{
    timer_.stop();
    decoder_.reset();
    if (const auto sound = std::exchange(sound_, nullptr))
        sound->stop();
}

void VideoPlayer::open()
{
    try {
        decoder_ = VideoDecoder::open(files::localPath(url_));
    } catch (const std::runtime_error& fault) {
        fail(fault);
        return;
    }
    if (auto samples = decoder_->sound())
        sound_ = mixer().play(std::move(samples), url_, {}, 0);
    // The clock is read after opening, so the time spent on that skips no pictures.
    startedAt_ = theClock().now();
    timer_.startEveryFrame([this] { advance(); });
    dispatch(event::playing);
}

void VideoPlayer::advance()
{
    const Duration time = theClock().now() - startedAt_;
    try {
        // A null image means that nothing new is due, and the last picture stays.
        if (QImage picture = decoder_->pictureAt(time); !picture.isNull()) {
            picture_ = std::move(picture);
            invalidate();
        }
    } catch (const std::runtime_error& fault) {
        fail(fault);
        return;
    }
    if (time >= decoder_->length()) {
        stop();
        dispatch(event::complete);
    }
}

void VideoPlayer::fail(const std::exception& fault)
{
    stop();
    const QString reason = u"Cannot play video %1: %2"_s.arg(url_, QString::fromUtf8(fault.what()));
    trace(reason);
    dispatch(TextEvent(event::failed, reason));
}

void VideoPlayer::paint(QPainter& painter)
{
    // A timer running without a decoder means that open() is still to come. It is started anew
    // rather than called here, so that this painting can finish first.
    if (timer_.isRunning() && !isPlaying())
        timer_.start(0ms, [this] { open(); });
    if (picture_.isNull())
        return;
    QRectF target({0, 0}, QSizeF(picture_.size()).scaled(size_, Qt::KeepAspectRatio));
    // A 320 by 240 picture in a 400 by 240 box keeps its size and gets 40 free on either side.
    target.moveCenter(localBounds().center());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(target, picture_);
}

void VideoPlayer::stageChanged(bool onStage)
{
    DisplayObject::stageChanged(onStage);
    if (!onStage)
        picture_ = {};
}

} // namespace tavin
