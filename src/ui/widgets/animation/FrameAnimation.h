#pragma once

#include "platform/ui/graphics/Image.h"

namespace gannet {

// Plays numbered sprites on the image beside it, at most one new frame in an update.
class FrameAnimation final : public Behaviour {
public:
  enum class FrameType { Mask, NomalStep };
  using FrameCall = Callback<void(int frame)>;

  // "{0}" in the format stands for the frame. A frame from 0 to 63 whose bit is not in the mask
  // hides the image; all others show.
  void Init(std::string_view sprNameFormat, int from, int to, int fps, bool loop,
            FrameCall frameCall, uint64_t mask);
  // The last step of a pass may go beyond `to`.
  void Init(std::string_view sprNameFormat, int from, int to, int fps, bool loop,
            FrameCall frameCall, int step, Action completeCall);

  void Play();
  void Stop(bool playToEnd = false, bool playToStart = false);

  bool IsPlaying() const { return m_playing; }
  int GetFrame() const { return m_index; }

private:
  void Update() override;

  void SetUp(std::string_view sprNameFormat, int from, int to, int fps, bool loop,
             FrameCall frameCall);
  bool IsVisible(int frame) const;
  void ShowFrame(int frame);

  Ref<Image> m_image;
  int m_from = 0;
  int m_to = 0;
  int m_index = 0;
  int m_fps = 0;
  float m_interval = 0;
  bool m_loop = false;
  bool m_playing = false;
  std::string m_format;
  FrameCall m_call;
  float m_timer = 0;
  uint64_t m_mask = 0;
  FrameType m_frameType = FrameType::Mask;
  int m_step = 1;
  Action m_completeCall;
};

}  // namespace gannet
