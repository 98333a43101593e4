/*
 * Finds a timeline's length as the latest clip end over its tracks, skipping null tracks, or 0
 * without clips.
 */
#include "platform/anim/timeline/Timeline.h"
#include <algorithm>

namespace gannet {

double TimelineAsset::GetDuration() const {
  double duration = 0;
  for (const std::shared_ptr<TrackAsset>& track : tracks) {
    for (size_t i = 0; track && i < track->clips.size(); ++i) {
      duration = std::max(duration, track->clips[i].End());
    }
  }
  return duration;
}

}  // namespace gannet
