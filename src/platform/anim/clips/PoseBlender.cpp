/*
 * Mixes sampled tracks into channels, one for each driven property, and writes the results. Blend
 * gathers into a channel's layer sum, EndLayer moves that into the total, AddOnTop collects
 * changes apart from both, and Apply writes and clears it all. EndLayer must follow the last Blend
 * of each layer, or two layers would mix as one. Channels are only ever appended, so the indices
 * kept in bindings stay valid.
 */
#include "platform/anim/clips/PoseBlender.h"

#include "platform/base/Scope.h"

namespace gannet {
namespace {

// Keeps sums of weights finite.
constexpr float MAX_WEIGHT = 1e6f;

bool IsEuler(const ClipTrack& track) {
  return track.property == "localEulerAngles";
}

// A quaternion and its negative are one rotation; only the nearer of the two mixes well.
Vector4 NearerTo(const Vector4& reference, const Vector4& rotation) {
  return Dot(reference, rotation) < 0 ? -rotation : rotation;
}

}  // namespace

// Needs a weight above 0, which both callers check, as the sum is divided by it. A value of 10 at
// weight 1 that takes in 20 at weight 3 becomes 10 + 10 * 3 / 4 = 17.5. The first rotation meets a
// zero value, so its sign is kept.
void PoseBlender::Sum::Add(const Vector4& more, float moreWeight, bool isRotation) {
  weight += moreWeight;
  // A running mean leaves the value of a single clip exactly as it was keyed.
  value += ((isRotation ? NearerTo(value, more) : more) - value) * (moreWeight / weight);
}

template <class Function>
void PoseBlender::ForTracks(const AnimationClip& clip, Binding& binding, Function visit) {
  // Compares pointers, not contents. Holding the list also keeps alive the keys that the bound
  // readers use.
  if (binding.tracks != clip.GetTracks()) {
    binding.tracks = clip.GetTracks();
    binding.bound.clear();
    for (const ClipTrack& track : *binding.tracks) {
      // A track without a target is left out, and is not looked for again through this binding
      // until the clip's tracks change.
      if (const int channel = FindChannel(track); channel >= 0) {
        binding.bound.push_back({track.keys.Read(), channel, IsEuler(track)});
      }
    }
  }
  for (const Binding::Bound& track : binding.bound) {
    visit(track, track.channel);
  }
}

int PoseBlender::FindChannel(const ClipTrack& track) {
  // Euler tracks share the channel of localRotation, so both kinds mix as rotations of one
  // property.
  const std::string name = IsEuler(track) ? "localRotation" : track.property;
  // The separator keeps path "a" with name "bc" apart from path "ab" with name "c".
  const std::string key = track.path + '\n' + name;
  if (const int* known = Find(mChannelIndices, key)) {
    return *known;
  }
  const Ref<Transform> node = mRoot->GetTransform().Find(track.path);
  const auto property = node ? AnimatedProperty(node->GetGameObject(), name) : AnimatedProperty();
  if (!property.GetOwner()) {
    // The failure is not remembered, so another binding looks for the object again.
    return -1;
  }
  mChannels.push_back({property, {}, {}});
  // Read when the channel is made, so before this blender first writes the property. The three
  // lists grow together and share one index.
  mRests.push_back(property.Read());
  mAdditions.emplace_back();
  return mChannelIndices[key] = static_cast<int>(mChannels.size()) - 1;
}

Vector4 PoseBlender::Sample(const Binding::Bound& track, float time, bool isRotation) {
  const KeyTrack::Reader& keys = track.keys;
  if (!isRotation) {
    return keys.ValueAt(time);
  }
  if (track.isEuler) {
    return ToNumbers(FromEuler(Vector3(keys.ValueAt(time))));
  }
  // Cubic keys are interpolated as plain numbers and become a rotation afterwards; the other modes
  // turn between the two keys around the time.
  if (keys.GetInterpolation() == Interpolation::Cubic) {
    return ToNumbers(ToRotation(keys.ValueAt(time)));
  }
  const KeyTrack::Span span = keys.SpanAt(time);
  return ToNumbers(Slerp(ToRotation(span.from), ToRotation(span.to), span.fraction));
}

void PoseBlender::Blend(const AnimationClip& clip, Binding& binding, float time, float weight) {
  // Written this way round so that NaN is refused too.
  if (!(weight > 0)) {
    return;
  }
  ForTracks(clip, binding, [&](const Binding::Bound& track, int index) {
    Channel& channel = mChannels[index];
    const bool isRotation = channel.property.IsRotation();
    channel.layer.Add(Sample(track, time, isRotation), std::min(weight, MAX_WEIGHT), isRotation);
  });
}

void PoseBlender::EndLayer() {
  for (Channel& channel : mChannels) {
    const Sum layer = std::exchange(channel.layer, {});
    // A layer gets at most what the higher ones left. After a layer of weight 0.25, one of weight
    // 1 gets 0.75; after one of weight 1.5, capped to 1, nothing is left.
    const float share = std::min(layer.weight, 1.0f) * (1 - channel.total.weight);
    if (share > 0) {
      channel.total.Add(layer.value, share, channel.property.IsRotation());
    }
  }
}

void PoseBlender::AddOnTop(const AnimationClip& clip, Binding& binding, float time, float weight) {
  if (!(weight > 0)) {
    return;
  }
  ForTracks(clip, binding, [&](const Binding::Bound& track, int index) {
    const bool isRotation = mChannels[index].property.IsRotation();
    const Vector4 first = Sample(track, 0, isRotation);
    const Vector4 now = Sample(track, time, isRotation);
    // For a rotation, this is the turn from the first pose to now, cut down by weight. For other
    // values it is a scaled difference: from 2 to 5 at weight 0.5 adds 1.5.
    const Vector4 change =
        isRotation
            ? ToNumbers(Slerp(Quaternion(), Inverse(ToRotation(first)) * ToRotation(now), weight))
            : (now - first) * weight;
    std::optional<Vector4>& addition = mAdditions[index];
    addition = addition ? Combine(*addition, change, isRotation) : change;
    mHasAdditions = true;
  });
}

Vector4 PoseBlender::Combine(const Vector4& base, const Vector4& addition, bool isRotation) {
  return isRotation ? ToNumbers(ToRotation(base) * ToRotation(addition)) : base + addition;
}

void PoseBlender::Apply() {
  const ScopedValue applying(mIsApplying, true);
  for (size_t i = 0; i < mChannels.size(); ++i) {
    Channel& channel = mChannels[i];
    // Cleared before the write, which can run Lua. The total is a mean, so a lone clip of weight
    // 0.3 still writes its full value.
    const Sum total = std::exchange(channel.total, {});
    const std::optional<Vector4> addition =
        mHasAdditions ? std::exchange(mAdditions[i], std::nullopt) : std::nullopt;
    // The owner can be gone since the channel was made. A channel that gathered nothing is not
    // written and keeps its present value.
    if (channel.property.GetOwner() && (total.weight > 0 || addition)) {
      const Vector4& base = total.weight > 0 ? total.value : mRests[i];
      channel.property.Write(addition ? Combine(base, *addition, channel.property.IsRotation())
                                      : base);
    }
  }
  mHasAdditions = false;
}

}  // namespace gannet
