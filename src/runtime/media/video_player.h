#pragma once

#include "runtime/display/display_object.h"
#include "runtime/time/timer.h"

#include <QImage>

namespace tavin {

class SoundChannel;
class VideoDecoder;

namespace event {
/// On a video player that has begun to play.
inline constexpr std::string_view playing = "playing";
} // namespace event

/// Plays a short video with its sound, fitted into a box from (0, 0).
class VideoPlayer : public DisplayObject {
public:
    explicit VideoPlayer(QSizeF size);
    ~VideoPlayer() override;

    /// Opens the file after the current event or, on the stage, once the screen is painted. Sends
    /// event::playing and later event::complete; or, as soon as the file proves missing or damaged,
    /// event::failed.
    void play(const QString& url);
    /// Sends nothing. The last picture stays.
    void stop();
    bool isPlaying() const { return decoder_ != nullptr; }

    QRectF localBounds() const override { return {{0, 0}, size_}; }

protected:
    void paint(QPainter& painter) override;
    bool isInteractive() const override { return true; }
    void stageChanged(bool onStage) override;

private:
    void open();
    void advance();
    void fail(const std::exception& fault);

    QSizeF size_;
    QString url_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<SoundChannel> sound_;
    Duration startedAt_{0};
    QImage picture_;
    Timer timer_;
};

} // namespace tavin
