/*
 * Copies an object with everything below it, and places the copy in the scene. Copier first builds
 * all objects and components and notes which copy belongs to which original in mCopies. Only then
 * does it copy the stored fields, swapping references to originals for their copies. Instantiate
 * names the finished tree and releases it under its parent; InstantiateComponent does the same and
 * finds the matching component.
 */
#include <unordered_map>

#include "platform/base/StringMap.h"
#include "platform/scene/TreeBuilder.h"
#include "platform/types/Converter.h"

namespace gannet {
namespace {

// One deep copy: first every object and component, then their stored fields.
class Copier {
public:
  Ref<GameObject> Copy(GameObject& original) {
    const Ref<GameObject> root = &TreeBuilder::NewObject(original.GetName(), nullptr);
    try {
      CopyTree(original, *root);
      // Fields wait until the whole tree exists, because a component may refer to one that comes
      // later in it.
      for (auto& [from, to] : mComponents) {
        CopyFields(from->GetClass(), from, to);
      }
    } catch (const std::exception&) {
      // A failed copy is taken down whole, so no half-filled tree is left behind.
      DestroyImmediate(root);
      throw;
    }
    return root;
  }

private:
  void CopyTree(GameObject& from, GameObject& to) {
    to.SetTag(from.GetTag());
    to.SetLayer(from.GetLayer());
    to.SetActive(from.IsActiveSelf());
    mCopies.emplace(&from, &to);
    CopyComponents(from, to);
    for (Transform* transform : from.GetTransform().Children()) {
      if (GameObject& child = transform->GetGameObject(); !child.IsDying()) {
        CopyTree(child, TreeBuilder::NewObject(child.GetName(), &to));
      }
    }
  }

  void CopyComponents(GameObject& from, GameObject& to) {
    std::vector<Component*> originals;
    std::vector<const Type*> types;
    for (Component* component : from.Components()) {
      // What is dying or cannot be created is left out of both lists, which keeps their indices in
      // step.
      if (!component->IsDying() && component->GetClass().create != nullptr) {
        originals.push_back(component);
        types.push_back(&component->GetClass());
      }
    }
    const std::vector<Ref<Component>> copies = TreeBuilder::AddComponents(to, types);
    TreeBuilder::CopyPlacement(from.GetTransform(), to.GetTransform());
    // The copies are matched by index, so they must come in the order of `types`.
    for (size_t i = 0; i < copies.size(); ++i) {
      mCopies.emplace(originals[i], copies[i]);
      mComponents.emplace_back(originals[i], copies[i]);
    }
  }

  void CopyFields(const Type& type, const Value& from, Value& to) {
    // Nested values recurse through Remap and back to here, so depth follows the data.
    CheckStackDepth();
    for (const Member* member : type.StoredMembers()) {
      // CopyPlacement has already dealt with the transform.
      if (member->owner != &TypeOf<Transform>()) {
        member->Set(to, Remap(member->Get(from)));
      }
    }
  }

  Value Remap(const Value& value) {
    switch (value.GetKind()) {
      case Value::Kind::Object:
      case Value::Kind::Shared:
        return RemapInstance(value);
      case Value::Kind::Struct: {
        Value copy = value;
        // A plain struct is complete once copied; in others each stored field may hold a reference
        // to remap.
        if (!value.IsPlain()) {
          CopyFields(value.GetDataType(), value, copy);
        }
        return copy;
      }
      case Value::Kind::View:
        // A view is turned into a value of its own type first, then handled by that value's kind.
        return Remap(value.ConvertTo(value.GetDataType()));
      case Value::Kind::List: {
        ValueList items = value.AsList();
        for (Value& item : items) {
          item = Remap(item);
        }
        return Value::OfList(std::move(items));
      }
      case Value::Kind::Map: {
        ValueMap entries;
        for (const auto& [key, item] : value.AsMap()) {
          entries.emplace_back(Remap(key), Remap(item));
        }
        return Value::OfMap(std::move(entries));
      }
      default:
        return value;
    }
  }

  // A shared instance with stored fields is part of its holder; anything else is only referred to.
  Value RemapInstance(const Value& value) {
    const Bindable* instance = value.GetInstance();
    // Looked up first, so an instance with two holders is copied once and both copies share it.
    if (const Value* known = Find(mCopies, instance)) {
      return *known;
    }
    // An object outside the copied tree, such as an asset, stays shared with the original.
    if (value.GetKind() == Value::Kind::Object) {
      return value;
    }
    const Type& type = instance->GetClass();
    if (type.create == nullptr || type.StoredMembers().empty()) {
      return value;
    }
    Value copy = type.create();
    // Noted before its fields are copied, so that a cycle leading back here finds the copy instead
    // of recursing for ever.
    mCopies.emplace(instance, copy);
    mVisited.push_back(value);
    CopyFields(type, value, copy);
    return copy;
  }

  std::unordered_map<const Bindable*, Value> mCopies;
  std::vector<std::pair<Component*, Value>> mComponents;
  ValueList mVisited;  // keeps the keys of `mCopies` from being reused
};

}  // namespace

Ref<GameObject> TreeBuilder::Copy(GameObject& original) {
  return Copier().Copy(original);
}

Ref<GameObject> Instantiate(GameObject& original, Transform* parent, bool worldPositionStays) {
  const Ref<GameObject> copy = TreeBuilder::Copy(original);
  copy->SetName(original.GetName() + "(Clone)");
  // The copy has no parent yet, so the original's world placement becomes its local one. With an
  // unrotated, unscaled parent at x = 10 and the original at local x = 2, the copy gets 12. An
  // original without a parent needs no change.
  if (const Transform& source = original.GetTransform(); worldPositionStays && source.GetParent()) {
    copy->GetTransform().SetLocalPosition(source.GetPosition());
    copy->GetTransform().SetLocalRotation(source.GetRotation());
    copy->GetTransform().SetLocalScale(source.GetLossyScale());
  }
  try {
    TreeBuilder::Release(*copy, parent, worldPositionStays);
  } catch (const std::exception&) {
    // If the release throws, the caller gets no reference to the copy, so it is destroyed here.
    DestroyImmediate(copy);
    throw;
  }
  return copy;
}

Ref<Component> InstantiateComponent(Component& original, Transform* parent,
                                    bool worldPositionStays) {
  const Type& type = original.GetClass();
  // The component is found again by its place among those of its type: the second of three has
  // index 1, and so does its copy. The result is null if the copy has no component at that index.
  const auto namesakes = original.GetGameObject().GetComponents(type);
  const auto index =
      std::ranges::find(namesakes, &original, &Ref<Component>::Get) - namesakes.begin();
  const Ref<GameObject> copy = Instantiate(original.GetGameObject(), parent, worldPositionStays);
  const auto copies = copy ? copy->GetComponents(type) : std::vector<Ref<Component>>();
  return InRange(copies, index) ? At(copies, index) : nullptr;
}

}  // namespace gannet
