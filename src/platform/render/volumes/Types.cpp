/*
 * Describes the volume system to the type registry: the parameter types first, then the components
 * that hold them, the profile that lists components, and the volume that refers to a profile.
 */
#include "platform/render/Types.h"
#include "platform/render/volumes/Bloom.h"
#include "platform/render/volumes/DescribeVolumeParameter.h"

namespace gannet {

void RegisterVolumeTypes(TypeRegistry& types) {
  DescribeVolumeParameter<float>(types, "Engine.FloatParameter");
  DescribeVolumeParameter<Color>(types, "Engine.ColorParameter");
  types.Class<VolumeComponent, Bindable>("Engine.VolumeComponent")
      .Field("active", &VolumeComponent::active, Lua | Stored);
  // A new parameter needs a line here and one in Bloom::BlendTowards; without them it is not
  // stored, or volumes do not affect it.
  types.Class<Bloom, VolumeComponent>("Engine.Bloom")
      .Field("intensity", &Bloom::intensity, Lua | Stored)
      .Field("threshold", &Bloom::threshold, Lua | Stored)
      .Field("scatter", &Bloom::scatter, Lua | Stored)
      .Field("tint", &Bloom::tint, Lua | Stored);
  types.Class<VolumeProfile, Asset>("Engine.VolumeProfile")
      .Field("components", &VolumeProfile::components, Lua | Stored);
  types.Class<Volume, Behaviour>("Engine.Volume")
      .Field("profile", &Volume::profile, Lua | Stored)
      .Field("weight", &Volume::weight, Lua | Stored)
      .Field("priority", &Volume::priority, Lua | Stored)
      .Field("isGlobal", &Volume::isGlobal, Lua | Stored)
      .Field("size", &Volume::size, Lua | Stored)
      .Field("blendDistance", &Volume::blendDistance, Lua | Stored);
}

}  // namespace gannet
