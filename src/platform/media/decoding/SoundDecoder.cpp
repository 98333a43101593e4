/*
 * Decodes the whole sound of a source into interleaved 16-bit values with the mixer's rate and
 * channels. DecodeSound pulls frames from a MediaStream and appends each through a Resampler,
 * which it replaces when the frames change their form. The result is null when the source has no
 * sound stream or that gives no frame.
 */
#include "platform/media/decoding/SoundDecoder.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include "platform/base/Exception.h"
#include "platform/media/decoding/MediaStream.h"

namespace gannet {
namespace {

// Counts single values, one per channel, and starts with size_t so that the product is worked out
// in that type.
constexpr size_t MAX_VALUES =
    size_t{SoundSamples::MAX_SECONDS} * SoundSamples::RATE * SoundSamples::CHANNELS;

// Brings frames of one rate, format and number of channels into the mixer's form.
class Resampler {
public:
  explicit Resampler(const AVFrame& first)
      : mRate(first.sample_rate), mFormat(first.format), mChannels(first.ch_layout.nb_channels) {
    if (mRate < 1000 || mRate > 384000) {
      throw FormatException("unsupported sample rate {}", mRate);
    }
    AVChannelLayout from;
    AVChannelLayout to;
    // The layouts follow from the number of channels alone, which is why Accepts compares just
    // that number.
    av_channel_layout_default(&from, mChannels);
    av_channel_layout_default(&to, SoundSamples::CHANNELS);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_S16, SoundSamples::RATE, &from,
                        static_cast<AVSampleFormat>(mFormat), mRate, 0, nullptr);
    // Owned before the check, so a context that fails to start is freed when the constructor
    // throws.
    mContext.reset(context);
    if (!context || swr_init(context) < 0) {
      throw FormatException("unsupported sample format");
    }
  }

  bool Accepts(const AVFrame& frame) const {
    return frame.sample_rate == mRate && frame.format == mFormat &&
           frame.ch_layout.nb_channels == mChannels;
  }

  // Without a frame, appends what is still held back.
  void Append(const AVFrame* frame, std::vector<int16_t>& values) {
    const int count = frame ? frame->nb_samples : 0;
    // An upper bound in samples per channel, including those held back. The vector grows by that
    // much and is then cut to what was written: with two channels, a room of 1,100 and 1,024
    // written, it grows by 2,200 values and keeps 2,048.
    const int room = swr_get_out_samples(mContext.get(), count);
    if (room <= 0) {
      return;
    }
    const size_t start = values.size();
    values.resize(start + static_cast<size_t>(room) * SoundSamples::CHANNELS);
    auto* output = reinterpret_cast<uint8_t*>(values.data() + start);
    auto** input = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    // A failed conversion is negative and counts as 0, so that frame adds nothing.
    const int written = std::max(swr_convert(mContext.get(), &output, room, input, count), 0);
    values.resize(start + static_cast<size_t>(written) * SoundSamples::CHANNELS);
  }

private:
  struct Free {
    void operator()(SwrContext* context) const { swr_free(&context); }
  };

  std::unique_ptr<SwrContext, Free> mContext;
  int mRate;
  int mFormat;
  int mChannels;
};

}  // namespace

std::shared_ptr<const SoundSamples> DecodeSound(MediaSource source) {
  const auto stream = MediaStream::Open(std::move(source), MediaStream::Kind::Sound);
  const AVFrame* frame = stream ? stream->NextFrame() : nullptr;
  if (!frame) {
    return nullptr;
  }
  auto sound = std::make_shared<SoundSamples>();
  Resampler resampler(*frame);
  // The limit is tested before each frame, so the last one may go a little beyond it.
  for (; frame && sound->values.size() < MAX_VALUES; frame = stream->NextFrame()) {
    if (!resampler.Accepts(*frame)) {
      resampler = Resampler(*frame);
    }
    resampler.Append(frame, sound->values);
  }
  // Rate conversion holds some samples back, and without this call the end of the sound would be
  // lost.
  resampler.Append(nullptr, sound->values);
  sound->values.shrink_to_fit();
  return sound;
}

}  // namespace gannet
