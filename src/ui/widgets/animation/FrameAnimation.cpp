/*
 * Plays numbered sprites on the Image of its own object. An Init overload stores the range and the
 * way frames are chosen, but nothing moves until Play shows the first frame. Update then advances
 * by one step per interval, and every change of frame goes through ShowFrame, which sets the
 * index, the image and the callback in step.
 */
#include "ui/widgets/animation/FrameAnimation.h"

#include "platform/base/CompositeFormat.h"
#include "platform/base/Console.h"
#include "platform/scene/Time.h"
#include "ui/core/nodes/PictureNodes.h"

namespace gannet {

namespace {

constexpr int DEFAULT_FPS = 30;
constexpr int MASK_BITS = 64;

void TakeNativeSize(Image* image) {
  if (image) {
    image->SetNativeSize();
  }
}

}  // namespace

void FrameAnimation::Init(std::string_view sprNameFormat, int from, int to, int fps, bool loop,
                          FrameCall frameCall, uint64_t mask) {
  SetUp(sprNameFormat, from, to, fps, loop, std::move(frameCall));
  m_frameType = FrameType::Mask;
  m_mask = mask;
  m_step = 1;
}

void FrameAnimation::Init(std::string_view sprNameFormat, int from, int to, int fps, bool loop,
                          FrameCall frameCall, int step, Action completeCall) {
  SetUp(sprNameFormat, from, to, fps, loop, std::move(frameCall));
  m_frameType = FrameType::NomalStep;
  m_step = step;
  m_completeCall = std::move(completeCall);
}

void FrameAnimation::SetUp(std::string_view sprNameFormat, int from, int to, int fps, bool loop,
                           FrameCall frameCall) {
  m_image = GetComponent<Image>();
  m_format = sprNameFormat;
  m_index = m_from = from;
  m_to = to;
  // A rate of zero or less falls back to the default, which also keeps the division below defined.
  m_fps = fps > 0 ? fps : DEFAULT_FPS;
  m_interval = 1 / static_cast<float>(m_fps);
  m_loop = loop;
  m_call = std::move(frameCall);
  m_playing = false;
}

void FrameAnimation::Play() {
  m_timer = 0;
  m_playing = true;
  ShowFrame(m_from);
}

void FrameAnimation::Stop(bool playToEnd, bool playToStart) {
  m_playing = false;
  // With both flags the end frame is shown first and the start frame stays. The frame callback
  // runs for each, the completion callback for neither.
  if (playToEnd) {
    ShowFrame(m_to);
  }
  if (playToStart) {
    ShowFrame(m_from);
  }
}

void FrameAnimation::Update() {
  if (!m_playing) {
    return;
  }
  m_timer += Time::DeltaTime();
  if (m_timer <= m_interval) {
    return;
  }
  // The rest is kept and at most one frame is shown per call. At 30 frames a second, a delay of
  // 0.1 seconds shows one frame now and leaves about 0.067 for the next calls.
  m_timer -= m_interval;
  ShowFrame(WrapAdd(m_index, m_step));
  if (m_index >= m_to) {
    // One step before the start, so that the next advance lands on it. From 1 to 5 by 2 shows 1,
    // 3, 5, goes to -1 and continues with 1.
    m_index = WrapSubtract(m_from, m_step);
    if (!m_loop) {
      // Cleared before the callback, so that a callback which calls Play again is not undone.
      m_playing = false;
      m_completeCall();
    }
  }
}

// Mask 5 shows frames 0 and 2 and hides 1. Frames without a bit are visible, and testing the range
// first keeps the shift within the mask's width.
bool FrameAnimation::IsVisible(int frame) const {
  return m_frameType == FrameType::NomalStep || frame < 0 || frame >= MASK_BITS ||
         (m_mask >> frame & 1) != 0;
}

void FrameAnimation::ShowFrame(int frame) {
  m_index = frame;
  const bool visible = IsVisible(frame);
  if (m_image) {
    m_image->SetEnabled(visible);
  }
  if (visible) {
    const FormatArgument number[] = {int64_t{frame}};
    ImageNode::Load<ImageNode>(m_image, CompositeFormat(m_format, number), TakeNativeSize);
  }
  // Hidden frames load no sprite but are still reported.
  LogExceptions([&] { m_call(frame); });
}

}  // namespace gannet
