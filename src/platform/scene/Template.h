#pragma once

#include "platform/scene/GameObject.h"
#include "platform/types/Value.h"

// Builds objects from parsed JSON (platform/io/Json.h). Bad content is a FormatException that names
// the object and the field; the caller adds the file. docs/content.md describes the notation:
//
//   structure        {"x": 1, "y": 2}, or its fields in order [1, 2]; a colour also "#ff8000"
//   enumeration      a constant's name, a number, or a list of names to combine
//   scene object     a path from the root ("/" is the root), or {"asset": NAME} for a template
//   component        the same: the object's first component of the field's class
//   asset            a resource name, or its fields in place
//   shared instance  its fields in place, with "type" to choose a subclass
namespace gannet {

// The asset or template with this resource name, or null. It may raise to refuse the name.
using AssetResolver = std::function<Ref<Object>(std::string_view name, const Type& type)>;

// A template from {"name", "tag", "layer", "active", "components", "children"}; an object without a
// layer takes its parent's. It belongs to no
// scene; `Instantiate` makes live copies and `DestroyImmediate` ends it.
Ref<GameObject> ReadTemplate(const Value& json, const AssetResolver& resolve);

// A value of any described type, such as an asset from {"type": ..., fields}.
Value ReadStoredValue(const Value& json, const Type& type, const AssetResolver& resolve);

}  // namespace gannet
