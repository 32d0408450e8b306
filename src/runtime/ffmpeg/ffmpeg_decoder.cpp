/*
 * Reads a whole video file into memory and serves its sound and pictures. The constructor opens
 * the file, sorts its packets into one Track for pictures and one for sound, checks that nothing
 * is missing, then decodes all the sound but only the first picture. Later pictures are decoded as
 * pictureAt() asks for them, from packets already held, so the file is closed by then. Any fault
 * leaves as a std::runtime_error, and the owning pointers free what was acquired so far.
 */
#include "runtime/media/video_decoder.h"

#include <QFile>

#include <deque>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace tavin {
namespace {

/// FFmpeg frees most things through a pointer to their pointer.
template <auto release>
struct Release {
    // Tells the two kinds of release function apart by whether they accept a pointer to the
    // pointer; sws_freeContext, for one, takes the pointer itself.
    template <class T>
    void operator()(T* resource) const
    {
        if constexpr (std::is_invocable_v<decltype(release), T**>)
            release(&resource);
        else
            release(resource);
    }
};

using Format = std::unique_ptr<AVFormatContext, Release<avformat_close_input>>;
using Codec = std::unique_ptr<AVCodecContext, Release<avcodec_free_context>>;
using Packet = std::unique_ptr<AVPacket, Release<av_packet_free>>;
using Frame = std::unique_ptr<AVFrame, Release<av_frame_free>>;
using Resampler = std::unique_ptr<SwrContext, Release<swr_free>>;
using Converter = std::unique_ptr<SwsContext, Release<sws_freeContext>>;

void require(bool condition, const char* fault)
{
    if (!condition)
        throw std::runtime_error(fault);
}

Format openFile(const QString& path)
{
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* context = nullptr;
    // The prefix names the protocol, so that a colon in the file's name is not taken for one.
    const QByteArray address = "file:" + QFile::encodeName(path);
    // Left to itself FFmpeg would take a still picture or a playlist for a video too.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "flv,mov,matroska", 0);
    const int result = avformat_open_input(&context, address.constData(), nullptr, &options);
    // FFmpeg leaves options it did not use in the dictionary. It is freed before the check, which
    // may throw.
    av_dict_free(&options);
    require(result == 0, "it cannot be opened");
    // Owned only from here on, since a failed avformat_open_input() frees the context itself.
    Format format(context);
    require(avformat_find_stream_info(context, nullptr) >= 0, "it cannot be read");
    return format;
}

/// One stream of the file with the packets that wait for its decoder.
class Track {
public:
    Track(AVFormatContext& format, AVMediaType kind)
    {
        const AVCodec* decoder = nullptr;
        // A negative index means that there is no such stream with a decoder. The track then stays
        // without a codec, takes no packets and yields no frames, which is how a silent film
        // passes.
        index_ = av_find_best_stream(&format, kind, -1, -1, &decoder, 0);
        if (index_ < 0)
            return;
        const AVStream& stream = *format.streams[index_];
        timeBase_ = stream.time_base;
        codec_.reset(avcodec_alloc_context3(decoder));
        require(codec_ && avcodec_parameters_to_context(codec_.get(), stream.codecpar) >= 0 &&
                    avcodec_open2(codec_.get(), decoder, nullptr) == 0,
                "no decoder takes it");
    }

    int index() const { return index_; }
    bool isEmpty() const { return packets_.empty(); }
    Duration end() const { return end_; }
    // Converts from the stream's own clock to milliseconds: with a time base of 1/90000, a stamp
    // of 180000 becomes 2000.
    Duration timeOf(std::int64_t stamp) const { return Duration(av_rescale_q(stamp, timeBase_, {1, 1000})); }

    void add(Packet packet)
    {
        // A missing stamp is the lowest 64-bit number and counts as 0. The maximum is needed
        // because packets come in decoding order, so the last one need not end last.
        end_ = std::max(end_, timeOf(std::max<std::int64_t>(packet->pts, 0) + packet->duration));
        packets_.push_back(std::move(packet));
    }

    /// Null at the end.
    Frame nextFrame()
    {
        Frame frame(av_frame_alloc());
        // Asks for a frame first and feeds one packet only when the decoder wants more. Once the
        // packets run out, the null packet drains it until it reports the end.
        while (codec_) {
            const int result = avcodec_receive_frame(codec_.get(), frame.get());
            if (result == 0)
                return frame;
            if (result == AVERROR_EOF)
                break;
            // No packet tells the decoder to give up what it still holds.
            const AVPacket* packet = packets_.empty() ? nullptr : packets_.front().get();
            require(result == AVERROR(EAGAIN) && avcodec_send_packet(codec_.get(), packet) == 0,
                    "it is damaged");
            // The decoder holds its own reference to the data by now, so the packet can go.
            if (packet)
                packets_.pop_front();
        }
        return nullptr;
    }

private:
    int index_ = -1;
    AVRational timeBase_{1, 1000};
    Codec codec_;
    std::deque<Packet> packets_;
    Duration end_{0};
};

Samples decodeSound(Track& track)
{
    Samples samples;
    // Left unconfigured: the first swr_convert_frame() sets it up from the two frames it is given.
    const Resampler resampler(swr_alloc());
    while (const Frame frame = track.nextFrame()) {
        const Frame converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = Samples::rate;
        av_channel_layout_default(&converted->ch_layout, Samples::channels);
        // Some files give only a number of channels, so the usual layout for that number is put
        // in.
        av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        require(swr_convert_frame(resampler.get(), converted.get(), frame.get()) == 0,
                "its sound is damaged");
        const auto* values = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        // nb_samples counts per channel, and the values are interleaved: 1024 samples in two
        // channels are 2048 values.
        const std::ptrdiff_t count = std::ptrdiff_t{converted->nb_samples} * Samples::channels;
        samples.values.insert(samples.values.end(), values, values + count);
    }
    return samples;
}

QImage toImage(const AVFrame& frame, Converter& converter)
{
    // The call either returns the old context or frees it and makes a new one, so ownership must
    // be given up first. Size stays the same; only the pixel format changes.
    converter.reset(sws_getCachedContext(converter.release(), frame.width, frame.height,
                                         static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                         AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The converter writes in blocks and needs rows that are padded to them.
    Frame target(av_frame_alloc());
    require(converter && sws_scale_frame(converter.get(), target.get(), &frame) >= 0,
            "its pictures are damaged");
    // The inner image merely borrows the frame's memory, which is freed on return, hence the copy.
    return QImage(target->data[0], target->width, target->height, target->linesize[0], QImage::Format_RGB32)
        .copy();
}

class FFmpegSource final : public VideoSource {
public:
    explicit FFmpegSource(const QString& path);

    Duration length() const override { return length_; }
    Samples takeSound() override { return std::move(sound_); }
    QImage pictureAt(Duration time) override;

private:
    std::optional<Track> pictures_;
    Samples sound_;
    Duration length_{0};
    // The first frame not yet due, decoded ahead so that its time is known; null once the pictures
    // have run out.
    Frame upcoming_;
    Converter converter_;
};

FFmpegSource::FFmpegSource(const QString& path)
{
    const Format format = openFile(path);
    Track& pictures = pictures_.emplace(*format, AVMEDIA_TYPE_VIDEO);
    Track sound(*format, AVMEDIA_TYPE_AUDIO);
    // Each round needs a new packet, because the old one may have moved into a track. A read error
    // ends the loop just as the end of the file does; the length check below tells them apart.
    for (Packet packet(av_packet_alloc()); av_read_frame(format.get(), packet.get()) == 0;
         packet.reset(av_packet_alloc())) {
        require((packet->flags & AV_PKT_FLAG_CORRUPT) == 0, "it is cut short");
        if (packet->stream_index == pictures.index())
            pictures.add(std::move(packet));
        else if (packet->stream_index == sound.index())
            sound.add(std::move(packet));
    }
    require(!pictures.isEmpty(), "it has no pictures");

    length_ = std::max(pictures.end(), sound.end());
    const Duration promised(format->duration / (AV_TIME_BASE / 1000));
    // Allows for a header that rounds up: with 10000 ms promised, 9800 passes and 9700 does not.
    // An unknown duration is a large negative number and passes.
    require(length_ + 250ms >= promised, "it is cut short");

    sound_ = decodeSound(sound);
    upcoming_ = pictures.nextFrame();
}

QImage FFmpegSource::pictureAt(Duration time)
{
    Frame due;
    // Moves past every frame that is due and converts only the last: with frames at 0, 40 and 80
    // ms, a first call for 90 gives the one at 80. A null image means that no new picture is due,
    // so times must not run backwards.
    while (upcoming_ &&
           pictures_->timeOf(std::max<std::int64_t>(upcoming_->best_effort_timestamp, 0)) <= time)
        due = std::exchange(upcoming_, pictures_->nextFrame());
    return due ? toImage(*due, converter_) : QImage();
}

} // namespace
} // namespace tavin

void tavin_open_video(const QString& path, std::unique_ptr<tavin::VideoSource>& source)
{
    // If the constructor throws, the assignment does not happen and the caller's source stays as
    // it was.
    source = std::make_unique<tavin::FFmpegSource>(path);
}
