/*
 * Describes to the type registry what both skeleton components offer to scripts, so that the two
 * stay alike. `C` has to have the members of SkeletonHost, because the accessors and lambdas work
 * through them. Calls about colour or tracks go through GetSkeleton or GetAnimationState, which
 * make the pose and tracks on demand, so a script need not call Initialize first.
 */
#pragma once

#include "platform/anim/skeleton/SkeletonHost.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

// The members that the descriptions of both skeleton components have.
template <class C>
void DescribeSkeletonHost(ClassBuilder<C> type) {
  type.Property("skeletonDataAsset", &C::GetSkeletonDataAsset, &C::SetSkeletonDataAsset,
                Lua | Stored)
      .Field("loop", &C::loop, Lua | Stored)
      .Field("timeScale", &C::timeScale, Lua | Stored)
      .Property("animationName", &C::GetAnimationName, &C::SetAnimationName, Lua | Stored)
      .Property(
          "skeletonColor", [](C& self) { return Require(self.GetSkeleton()).color; },
          [](C& self, Color color) { Require(self.GetSkeleton()).color = color; })
      .Method("Initialize", &C::Initialize)
      .Method("ClearState", &C::ClearState)
      .Method("Advance", &C::Advance)
      .Method("SetAnimation",
              [](C& self, int track, std::string_view name, bool loop) {
                // The entry that comes back is dropped, since it is valid only until the next
                // operation on the tracks.
                Require(self.GetAnimationState()).SetAnimation(track, name, loop);
              })
      .Method("AddAnimation",
              [](C& self, int track, std::string_view name, bool loop, float delay) {
                Require(self.GetAnimationState()).AddAnimation(track, name, loop, delay);
              })
      .Method(
          "SetEmptyAnimation",
          [](C& self, int track) { Require(self.GetAnimationState()).SetEmptyAnimation(track); })
      .Method("GetCurrentAnimation", [](C& self, int track) -> std::optional<std::string> {
        const TrackEntry* entry = Require(self.GetAnimationState()).GetCurrent(track);
        // A free track and one with the empty animation both give no name.
        return entry && entry->animation ? std::optional(entry->animation->name) : std::nullopt;
      });
}

}  // namespace gannet
