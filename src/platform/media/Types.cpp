/*
 * Connects the media classes to the rest of the engine through two entry points.
 * `RegisterMediaTypes` describes sound and video classes and their enums to the type registry,
 * under their "Engine." names. `InstallMedia` adds the per-frame animation step, the video
 * backdrops and the decoders that turn media files into clips.
 */
#include "platform/media/Types.h"

#include "platform/assets/AssetDecoders.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoBackdrops.h"
#include "platform/media/decoding/VideoDecoder.h"
#include "platform/render/Camera.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Frame.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

void DescribeSound(TypeRegistry& types) {
  types.Class<AudioClip, Asset>("Engine.AudioClip").Property("length", &AudioClip::GetLength);
  // The registry is given `Behaviour` as the base, although the C++ class derives directly from
  // `AnimatedBehaviour`. `isPlaying` and `time` have a getter and no setter, since the source
  // works them out itself.
  types.Class<AudioSource, Behaviour>("Engine.AudioSource")
      .Field("clip", &AudioSource::clip, Lua | Stored)
      .Field("volume", &AudioSource::volume, Lua | Stored)
      .Field("loop", &AudioSource::loop, Lua | Stored)
      .Field("playOnAwake", &AudioSource::playOnAwake, Lua | Stored)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Property("time", &AudioSource::GetTime)
      .Method("Play", &AudioSource::Play, Lua | Listener)
      .Method("Stop", &AudioSource::Stop, Lua | Listener);
}

// Each table pairs a name with its value by hand, so a new enumerator has to be added here as well
// before it has a name in the registry.
void DescribeVideoModes(TypeRegistry& types) {
  using Mode = VideoRenderMode;
  using Aspect = VideoAspectRatio;
  using Audio = VideoAudioOutputMode;
  types.Enum<VideoSource>("Engine.VideoSource",
                          {{"VideoClip", VideoSource::VideoClip}, {"Url", VideoSource::Url}});
  types.Enum<Mode>("Engine.VideoRenderMode", {{"CameraFarPlane", Mode::CameraFarPlane},
                                              {"RenderTexture", Mode::RenderTexture},
                                              {"MaterialOverride", Mode::MaterialOverride},
                                              {"APIOnly", Mode::APIOnly}});
  types.Enum<Aspect>("Engine.VideoAspectRatio", {{"NoScaling", Aspect::NoScaling},
                                                 {"FitVertically", Aspect::FitVertically},
                                                 {"FitHorizontally", Aspect::FitHorizontally},
                                                 {"FitInside", Aspect::FitInside},
                                                 {"FitOutside", Aspect::FitOutside},
                                                 {"Stretch", Aspect::Stretch}});
  types.Enum<Audio>("Engine.VideoAudioOutputMode",
                    {{"None", Audio::None}, {"Direct", Audio::Direct}});
}

void DescribeVideo(TypeRegistry& types) {
  using P = VideoPlayer;
  types.Class<VideoClip, Asset>("Engine.VideoClip").Property("length", &VideoClip::GetLength);
  // `source`, `clip` and `url` are registered as getter and setter pairs, so writing them runs the
  // player's own code, while the plain fields beside them are reached directly. `prepareCompleted`
  // is registered without `Stored`, unlike the other fields. `time` and `frame` can be set as well
  // as read; `length`, `texture`, `isPrepared` and `isPlaying` have only a getter.
  types.Class<P, Behaviour>("Engine.VideoPlayer")
      .Property("source", &P::GetSource, &P::SetSource, Lua | Stored)
      .Property("clip", &P::GetClip, &P::SetClip, Lua | Stored)
      .Property("url", &P::GetUrl, &P::SetUrl, Lua | Stored)
      .Field("playOnAwake", &P::playOnAwake, Lua | Stored)
      .Field("isLooping", &P::isLooping, Lua | Stored)
      .Field("audioOutputMode", &P::audioOutputMode, Lua | Stored)
      .Field("renderMode", &P::renderMode, Lua | Stored)
      .Field("aspectRatio", &P::aspectRatio, Lua | Stored)
      .Field("targetCamera", &P::targetCamera, Lua | Stored)
      .Field("targetCameraAlpha", &P::targetCameraAlpha, Lua | Stored)
      .Field("targetTexture", &P::targetTexture, Lua | Stored)
      .Field("targetMaterialRenderer", &P::targetMaterialRenderer, Lua | Stored)
      .Field("waitForFirstFrame", &P::waitForFirstFrame, Lua | Stored)
      .Field("skipOnDrop", &P::skipOnDrop, Lua | Stored)
      .Field("prepareCompleted", &P::prepareCompleted, Lua)
      .Property("time", &P::GetTime, &P::SetTime)
      .Property("frame", &P::GetFrame, &P::SetFrame)
      .Property("length", &P::GetLength)
      .Property("texture", &P::GetTexture)
      .Property("isPrepared", &P::IsPrepared)
      .Property("isPlaying", &P::IsPlaying)
      .Method("Prepare", &P::Prepare)
      .Method("Play", &P::Play, Lua | Listener)
      .Method("Pause", &P::Pause, Lua | Listener)
      .Method("Stop", &P::Stop, Lua | Listener);
}

void DecodeSoundFile(AssetFile& file) {
  auto samples = DecodeSound(std::make_shared<const std::string>(file.Bytes()));
  // A clip must not hold null samples: `AudioClip::GetLength` uses them without a check.
  if (!samples) {
    throw FormatException("the file has no sound");
  }
  file.Add(Create<AudioClip>(std::move(samples)));
}

// Unlike a sound, a video is not decoded whole here. The clip gets the encoded bytes, and a
// temporary decoder over the same shared bytes serves only to find the length.
void DecodeVideoFile(AssetFile& file) {
  const MediaBytes bytes = std::make_shared<const std::string>(file.Bytes());
  file.Add(Create<VideoClip>(bytes, VideoDecoder(bytes).Length()));
}

}  // namespace

void RegisterMediaTypes(TypeRegistry& types) {
  DescribeSound(types);
  DescribeVideoModes(types);
  DescribeVideo(types);
}

void InstallMedia() {
  // `AudioSource` moves its time forward and notices the end of a sound in `Animate`, so it
  // depends on being animated in each frame.
  Frame::AddSystem(FramePhase::Animation, &AnimatedBehaviour::AnimateAll);
  RenderPipeline::AddSource(VideoBackdrops::Shared());
  // One function serves all three suffixes. It passes on the bytes without the suffix, so the
  // format has to be told from the content.
  for (const char* suffix : {".ogg", ".wav", ".mp3"}) {
    AssetDecoders::Add(suffix, DecodeSoundFile);
  }
  AssetDecoders::Add(".mp4", DecodeVideoFile);
}

}  // namespace gannet
