/*
 * Makes the animated widgets known to a type registry under string names. One chain of calls
 * describes one class: its base, then its methods, properties and fields, with flags that mark a
 * member for Lua or as stored. The entry point at the end runs both describing functions on the
 * registry it is given. The names are plain strings, so a renamed C++ member keeps its registered
 * name until the string is changed too.
 */
#include "ui/widgets/animation/Types.h"

#include "platform/types/TypeRegistry.h"
#include "ui/widgets/animation/FrameAnimation.h"
#include "ui/widgets/animation/JumpNumber.h"
#include "ui/widgets/animation/NotablePop.h"
#include "ui/widgets/animation/UIAnimAttach.h"
#include "ui/widgets/animation/VideoImage.h"

namespace gannet {

namespace {

void DescribeAnimations(TypeRegistry& types) {
  // Init has two overloads, and Pick selects one by its parameter list, so a change to either
  // signature has to be repeated here. The defaults of Stop are repeated as well, because a
  // pointer to a method does not carry them.
  types.Class<FrameAnimation, Behaviour>("FrameAnimation")
      .Method("Play", &FrameAnimation::Play)
      .Method("Stop", &FrameAnimation::Stop)
      .Defaults(false, false)
      .Method("Init",
              Pick<std::string_view, int, int, int, bool, FrameAnimation::FrameCall, uint64_t>(
                  &FrameAnimation::Init))
      .Method("Init",
              Pick<std::string_view, int, int, int, bool, FrameAnimation::FrameCall, int, Action>(
                  &FrameAnimation::Init))
      .Property("isPlaying", &FrameAnimation::IsPlaying)
      .Property("frame", &FrameAnimation::GetFrame);
  // UIAnimAttach has static functions alone and is never an object, hence no base class. The three
  // zeros stand for param1 to param3 of AnimAttach and must match its declaration.
  types.Statics("UIAnimAttach")
      .Static("AnimAttach", &UIAnimAttach::AnimAttach)
      .Defaults(0.0f, 0.0f, 0.0f)
      .Static("SequenceCreate", &UIAnimAttach::SequenceCreate)
      .Static("SequenceAttach", &UIAnimAttach::SequenceAttach)
      .Static("DOTweenAnimationCreate", &UIAnimAttach::DOTweenAnimationCreate);
  types.Class<JumpNumber, Behaviour>("JumpNumber")
      .Field("text", &JumpNumber::text, Lua | Stored)
      .Method("ShowJumpNumber", &JumpNumber::ShowJumpNumber);
  // The empty Pick selects the Play without parameters. VideoPlayEndAction is the one field here
  // without the Stored flag: a callback is set while the program runs.
  types.Class<VideoImage, XVideoLoad>("VideoImage")
      .Method("Prepare", &VideoImage::Prepare)
      .Method("Stop", &VideoImage::Stop)
      .Method("SetVideoPlayEndAction", &VideoImage::SetVideoPlayEndAction)
      .Method("SetCallBackFuncNull", &VideoImage::SetCallBackFuncNull)
      .Method("OnVideoPrepareCompleted", &VideoImage::OnVideoPrepareCompleted)
      .Method("Play", Pick<>(&VideoImage::Play))
      .Method("Play", Pick<Action>(&VideoImage::Play))
      .Property("isPlaying", &VideoImage::IsPlaying)
      .Field("VideoPlayEndAction", &VideoImage::VideoPlayEndAction, Lua);
}

void DescribeNotices(TypeRegistry& types) {
  // GetOrder and canvas are described once, on the base that the next two classes name.
  types.Class<TimedNotice, Behaviour>("TimedNotice")
      .Field("canvas", &TimedNotice::canvas, Lua | Stored)
      .Method("GetOrder", &TimedNotice::GetOrder);
  types.Class<NotablePop, TimedNotice>("NotablePop")
      .Field("label", &NotablePop::label, Lua | Stored)
      .Field("image", &NotablePop::image, Lua | Stored)
      .Method("NotableShow", &NotablePop::NotableShow)
      .Method("NotableShowImage", &NotablePop::NotableShowImage);
  types.Class<NotablePopPowerChange, TimedNotice>("NotablePopPowerChange")
      .Field("powerText", &NotablePopPowerChange::powerText, Lua | Stored)
      .Field("downBg", &NotablePopPowerChange::downBg, Lua | Stored)
      .Field("upBg", &NotablePopPowerChange::upBg, Lua | Stored)
      .Field("downArrow", &NotablePopPowerChange::downArrow, Lua | Stored)
      .Field("upArrow", &NotablePopPowerChange::upArrow, Lua | Stored)
      .Field("downPowerChangText", &NotablePopPowerChange::downPowerChangText, Lua | Stored)
      .Field("upPowerChangText", &NotablePopPowerChange::upPowerChangText, Lua | Stored)
      .Field("particleTrans", &NotablePopPowerChange::particleTrans, Lua | Stored)
      .Method("SetPowerChangeData", &NotablePopPowerChange::SetPowerChangeData);
  // It derives from Behaviour directly, not from TimedNotice. MarkDone is not registered, so a
  // script learns of the end through isDone. DoTweenFloat also carries the Listener flag.
  types.Class<NotablePopExpChange, Behaviour>("NotablePopExpChange")
      .Field("changeTime", &NotablePopExpChange::changeTime, Lua | Stored)
      .Field("nowExpValue", &NotablePopExpChange::nowExpValue, Lua | Stored)
      .Field("finalExpValue", &NotablePopExpChange::finalExpValue, Lua | Stored)
      .Field("isDone", &NotablePopExpChange::isDone, Lua | Stored)
      .Method("Initiate", &NotablePopExpChange::Initiate)
      .Method("DoTweenFloat", &NotablePopExpChange::DoTweenFloat, Lua | Listener);
}

}  // namespace

void RegisterAnimatedWidgetTypes(TypeRegistry& types) {
  DescribeAnimations(types);
  DescribeNotices(types);
}

}  // namespace gannet
