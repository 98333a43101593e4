/*
 * Turns parsed JSON into a tree of objects, or into a single value, guided by the type
 * descriptions. TemplateReader walks the JSON once to make the tree and notes in `mPending` which
 * JSON belongs to which component; a second walk over those notes lets ValueReader fill the
 * fields. ValueReader picks a reading by the kind of the expected type and calls itself for
 * whatever is nested. Errors travel up as exceptions and gain a place name at each level they
 * pass.
 */
#include "platform/scene/Template.h"

#include "platform/base/Color.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/scene/Event.h"
#include "platform/scene/Layers.h"
#include "platform/scene/TreeBuilder.h"

namespace gannet {
namespace {

// Runs a step, and puts the place that it reads in front of its failure.
template <class Place, class Step>
void Within(const Place& place, const Step& step) {
  // Nested calls each add their own place, so an error three levels in reads "outer: middle:
  // inner: reason". The place is a callable, so that its text is only put together on failure.
  try {
    step();
  } catch (const std::exception& error) {
    throw FormatException("{}: {}", place(), error.what());
  }
}

const Type& NamedType(const Value& name, const Type& base) {
  const Type* type = Type::Find(name.AsText());
  if (type == nullptr) {
    throw FormatException("unknown type \"{}\"", name.AsText());
  }
  if (!type->IsA(base)) {
    throw FormatException("{} is no {}", type->name, base.name);
  }
  return *type;
}

// A list is combined bit by bit: two names with the values 1 and 4 give 5, and an empty list gives
// 0. A number is taken as it is, without a look at the constants.
int64_t ReadEnum(const Value& json, const Type& type) {
  if (json.IsList()) {
    int64_t bits = 0;
    for (const Value& flag : json.AsList()) {
      bits |= ReadEnum(flag, type);
    }
    return bits;
  }
  if (!json.IsText()) {
    return json.AsInteger();
  }
  for (const auto& [name, value] : type.constants) {
    if (name == json.AsText()) {
      return value.AsInteger();
    }
  }
  throw FormatException("{} has no constant \"{}\"", type.name, json.AsText());
}

Color ReadColor(const std::string& text) {
  if (const std::optional<Color> color = ParseColor(text)) {
    return *color;
  }
  throw FormatException("\"{}\" is no colour", text);
}

// Turns JSON into values of described types. Paths are resolved from `root` when there is one.
class ValueReader {
public:
  ValueReader(GameObject* root, const AssetResolver& resolve) : mRoot(root), mResolve(resolve) {}

  Value Read(const Value& json, const Type& type) const {
    CheckStackDepth();
    switch (type.kind) {
      case Type::Kind::Enum:
        return ReadEnum(json, type);
      case Type::Kind::Struct:
        return ReadStruct(json, type);
      case Type::Kind::Class:
        return json.IsNil() ? Value() : ReadInstance(json, type);
      case Type::Kind::TypeValue:
        return json.IsNil() ? Value() : Value::OfType(&NamedType(json, TypeOf<Bindable>()));
      case Type::Kind::Optional:
        return json.IsNil() ? Value() : Read(json, *type.element);
      case Type::Kind::List:
        return ReadList(json, *type.element);
      case Type::Kind::Map:
        return ReadMap(json, type);
      default:
        return json;
    }
  }

  void ReadFields(const Value& json, const Type& type, Value& self) const {
    // A value that is not a map stands for the one field that the type names as its shorthand.
    if (!json.IsMap() && !type.shorthand.empty()) {
      ReadField(json, StoredMember(type, type.shorthand), self);
      return;
    }
    for (const auto& [key, value] : json.AsMap()) {
      // "type" names the class of an instance, unless it is a field of a structure.
      if (key.AsText() != "type" || type.kind == Type::Kind::Struct) {
        ReadField(value, StoredMember(type, key.AsText()), self);
      }
    }
  }

private:
  static const Member& StoredMember(const Type& type, std::string_view name) {
    const auto& members = type.StoredMembers();
    const auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end()) {
      throw FormatException("{} stores no field \"{}\"", type.name, name);
    }
    return **found;
  }

  void ReadField(const Value& json, const Member& member, Value& self) const {
    // The setter takes the new value as its last parameter, so the type of that parameter decides
    // how the JSON is read.
    Within([&] { return member.name; },
           [&] { member.Set(self, Read(json, *member.setter.parameters.back().type)); });
  }

  Value ReadList(const Value& json, const Type& element) const {
    ValueList items;
    for (const Value& item : json.AsList()) {
      items.push_back(Read(item, element));
    }
    return Value::OfList(std::move(items));
  }

  Value ReadMap(const Value& json, const Type& type) const {
    ValueMap entries;
    for (const auto& [key, item] : json.AsMap()) {
      // JSON keys are texts, so a whole-number key is parsed from its digits: "12" becomes 12.
      // Other keys are read like values, which lets an enumeration key be given by its constant's
      // name.
      const bool isNumbered = type.key->kind == Type::Kind::Integer;
      entries.emplace_back(isNumbered ? Value(ParseInt64(key.AsText())) : Read(key, *type.key),
                           Read(item, *type.element));
    }
    return Value::OfMap(std::move(entries));
  }

  Value ReadStruct(const Value& json, const Type& type) const {
    if (json.IsText() && &type == &TypeOf<Color>()) {
      return ToValue(ReadColor(json.AsText()));
    }
    if (json.IsText() && &type == &TypeOf<Color32>()) {
      return ToValue(ToColor32(ReadColor(json.AsText())));
    }
    Value result = type.create();
    // A list fills the stored fields in order. For a structure of two fields, [1] sets the first
    // and leaves the second as `create` made it, while [1, 2, 3] is refused. A type with a
    // shorthand hands the whole list to that field instead.
    if (json.IsList() && type.shorthand.empty()) {
      const auto& members = type.StoredMembers();
      if (json.AsList().size() > members.size()) {
        throw FormatException("{} has only {} fields", type.name, members.size());
      }
      for (size_t i = 0; i < json.AsList().size(); ++i) {
        ReadField(json.AsList()[i], *members[i], result);
      }
    } else {
      ReadFields(json, type, result);
    }
    return &type == &TypeOf<StoredListener>() ? CompleteListener(result) : result;
  }

  // Only the method says whether its argument is a text, a path or a resource name.
  Value CompleteListener(const Value& read) const {
    auto listener = FromValue<StoredListener>(read);
    const Overload& method = listener.FindMethod();
    // Now that the method is known, the argument is read once more, by the type of the method's
    // last parameter. Without an argument, or with a method of a single parameter, it stays as it
    // was.
    if (!listener.argument.IsNil() && method.parameters.size() > 1) {
      listener.argument = Read(listener.argument, *method.parameters.back().type);
    }
    return ToValue(listener);
  }

  // Decides between a scene object, a resource and an instance written in place, and the order of
  // the tests matters. GameObject and component fields go to FindObject whatever the JSON looks
  // like. In a field of type Object, "/Panel" is a path in the tree while "Panel" is a resource
  // name. An interface field takes a text as an object, as it does a map with "asset". What is
  // left is written in place.
  Value ReadInstance(const Value& json, const Type& type) const {
    const bool isInterface = !type.IsA(TypeOf<Bindable>());
    const bool isAnyObject = &type == &TypeOf<Object>();
    if (type.IsA(TypeOf<GameObject>()) || type.IsA(TypeOf<Component>()) ||
        (isInterface && json.IsText()) ||
        ((isInterface || isAnyObject) && json["asset"].IsText()) ||
        (isAnyObject && json.IsText() && json.AsText().starts_with('/'))) {
      return PartOf(FindObject(json), type);
    }
    if (json.IsText() && type.IsA(TypeOf<Object>())) {
      return Resolve(json.AsText(), type);
    }
    // A "type" may only narrow the field's own type, since NamedType refuses a class that does not
    // derive from it.
    return ReadInPlace(json, json["type"].IsNil() ? type : NamedType(json["type"], type));
  }

  Value ReadInPlace(const Value& json, const Type& type) const {
    // Components and game objects only come from TreeBuilder, which ties a component to its
    // object; a type without `create` cannot be made at all.
    if (type.create == nullptr || type.IsA(TypeOf<Component>()) || &type == &TypeOf<GameObject>()) {
      throw FormatException("a {} cannot be written in place", type.name);
    }
    Value instance = type.create();
    ReadFields(json, type, instance);
    return instance;
  }

  Ref<Object> Resolve(std::string_view name, const Type& type) const {
    return mResolve && !name.empty() ? mResolve(name, type) : nullptr;
  }

  Ref<GameObject> FindObject(const Value& json) const {
    // Without a root there is no tree to search, so a plain text is then a resource name as well.
    if (json.IsMap() || mRoot == nullptr) {
      const Value& name = json.IsMap() ? json["asset"] : json;
      return Resolve(name.AsText(), TypeOf<GameObject>()).As<GameObject>();
    }
    // The leading slash is dropped, so "/" becomes an empty path, for which Find gives the root
    // itself.
    const Ref<Transform> found = mRoot->GetTransform().Find(TrimStart(json.AsText(), "/"));
    if (!found) {
      throw FormatException("there is no object \"{}\"", json.AsText());
    }
    return &found->GetGameObject();
  }

  static Value PartOf(GameObject* object, const Type& type) {
    // Null passes through as an empty reference. The object itself is preferred where it fits the
    // type; otherwise its component of that type is taken.
    if (object == nullptr || type.isInstance(*object)) {
      return object;
    }
    if (const Ref<Component> component = object->GetComponent(type)) {
      return component;
    }
    throw FormatException("\"{}\" has no {}", object->GetName(), type.name);
  }

  GameObject* mRoot;
  // Held by reference, so the resolver has to outlive the reader.
  const AssetResolver& mResolve;
};

// Builds every object and component first, so that fields can refer to any of them.
class TemplateReader {
public:
  Ref<GameObject> Read(const Value& json, const AssetResolver& resolve) {
    const Ref<GameObject> root = &TreeBuilder::NewObject(NameOf(json), nullptr);
    try {
      Build(json, *root);
      const ValueReader reader(root, resolve);
      for (Pending& entry : mPending) {
        Within(
            [&] { return fmt::format("{}: {}", PathOf(*entry.object), entry.type->ShortName()); },
            [&] { reader.ReadFields(*entry.json, *entry.type, entry.component); });
      }
      TreeBuilder::FinishAuthoring(*root);
    } catch (const std::exception&) {
      // A half-built tree is ended before the error goes on, so the caller gets a whole template
      // or none.
      DestroyImmediate(root);
      throw;
    }
    return root;
  }

private:
  // A component whose fields are still to be read. `json` points into the caller's data, which
  // must stay unchanged until the reading is over.
  struct Pending {
    GameObject* object;
    const Type* type;
    const Value* json;
    Value component;
  };

  static std::string NameOf(const Value& json) {
    return json["name"].IsNil() ? "GameObject" : json["name"].ToString();
  }

  static std::string PathOf(const GameObject& object) {
    const Ref<Transform> parent = object.GetTransform().GetParent();
    return parent ? PathOf(parent->GetGameObject()) + "/" + object.GetName() : object.GetName();
  }

  static int ReadLayer(const Value& json) {
    // Only a name is looked up; a number is used as the layer directly.
    if (json.IsText() && Layers::NameToLayer(json.AsText()) < 0) {
      throw FormatException("there is no layer \"{}\"", json.AsText());
    }
    return json.IsText() ? Layers::NameToLayer(json.AsText()) : json.AsInt();
  }

  void Build(const Value& json, GameObject& object) {
    Within([&] { return PathOf(object); },
           [&] {
             for (const auto& [key, value] : json.AsMap()) {
               Within([&name = key] { return name.AsText(); },
                      [&, &name = key, &given = value] { ReadKey(name.AsText(), given, object); });
             }
           });
    // Children come after all keys, so they inherit the layer even when "children" is written
    // before "layer". They are built outside the Within above, because their own path already
    // contains this object's.
    for (const Value& child : json["children"].AsList()) {
      GameObject& added = TreeBuilder::NewObject(NameOf(child), &object);
      // Set before the child's own keys are read, so that a "layer" of its own wins.
      added.SetLayer(object.GetLayer());
      Build(child, added);
    }
  }

  void ReadKey(std::string_view key, const Value& json, GameObject& object) {
    if (key == "tag") {
      object.SetTag(json.AsText());
    } else if (key == "layer") {
      object.SetLayer(ReadLayer(json));
    } else if (key == "active") {
      object.SetActive(json.AsBool());
    } else if (key == "components") {
      AddComponents(json.AsList(), object);
    } else if (key == "children") {
      // The result is dropped, since Build makes the children later; asking for the list here lets
      // a complaint about it name this key.
      json.AsList();
    } else if (key != "name") {
      throw FormatException("an object has no such field");
    }
  }

  void AddComponents(const ValueList& list, GameObject& object) {
    std::vector<const Type*> types;
    for (const Value& json : list) {
      // Every type is checked before the first component is added. The types, the components and
      // the JSON then share one index.
      types.push_back(&NamedType(json["type"], TypeOf<Component>()));
    }
    const std::vector<Ref<Component>> components = TreeBuilder::AddComponents(object, types);
    for (size_t i = 0; i < list.size(); ++i) {
      mPending.push_back({&object, types[i], &list[i], components[i]});
    }
  }

  std::vector<Pending> mPending;
};

}  // namespace

Ref<GameObject> ReadTemplate(const Value& json, const AssetResolver& resolve) {
  return TemplateReader().Read(json, resolve);
}

Value ReadStoredValue(const Value& json, const Type& type, const AssetResolver& resolve) {
  return ValueReader(nullptr, resolve).Read(json, type);
}

}  // namespace gannet
