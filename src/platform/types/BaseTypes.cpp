/*
 * Registers the value types, root classes and static function groups that scripts see under the
 * Engine names. RegisterBaseTypes is the entry: it describes the classes from the base down, then
 * calls the Describe functions for vectors, colors and geometry, and ends with random numbers and
 * the console. Types are described through chains of builder calls that pair a script name with a
 * C++ member, function or lambda. Operators are registered under Lua's metamethod names, such as
 * __add.
 */
#include "platform/base/Color.h"
#include "platform/base/Console.h"
#include "platform/base/Geometry.h"
#include "platform/base/Random.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

constexpr Usage FIELD = Lua | Stored;

template <class V, int INDEX>
void DescribeAxis(ClassBuilder<V>& builder, const char* name) {
  // An axis beyond the size of V compiles to nothing, so one list of four names serves all sizes:
  // for a vector of two, indices 0 and 1 pass while z and w are skipped.
  if constexpr (INDEX < V::length()) {
    using Number = typename V::value_type;
    builder.Property(
        name, [](V& self) { return self[INDEX]; },
        [](V& self, Number value) { self[INDEX] = value; }, FIELD);
  }
}

template <class V>
ClassBuilder<V> DescribeAxes(TypeRegistry& types, const char* name) {
  ClassBuilder<V> builder = types.Struct<V>(name);
  DescribeAxis<V, 0>(builder, "x");
  DescribeAxis<V, 1>(builder, "y");
  DescribeAxis<V, 2>(builder, "z");
  DescribeAxis<V, 3>(builder, "w");
  return builder;
}

template <int N>
ClassBuilder<VectorN<N>> DescribeVector(TypeRegistry& types, const char* name) {
  using V = VectorN<N>;
  // Two __mul overloads cover both v * k and k * v. Lua calls __unm with the operand given twice,
  // hence the unused second parameter.
  return DescribeAxes<V>(types, name)
      .Vector()
      .StaticProperty("zero", [] { return V(0); })
      .StaticProperty("one", [] { return V(1); })
      .Property("magnitude", [](V& self) { return Magnitude(self); })
      .Property("sqrMagnitude", [](V& self) { return SqrMagnitude(self); })
      .Property("normalized", [](V& self) { return Normalized(self); })
      .Static("Dot", &Dot<N>)
      .Static("Distance", &Distance<N>)
      .Static("Angle", &Angle<N>)
      .Static("Lerp", [](const V& from, const V& to, float t) { return Lerp(from, to, t); })
      .Static("__add", [](const V& a, const V& b) { return a + b; })
      .Static("__sub", [](const V& a, const V& b) { return a - b; })
      .Static("__mul", [](const V& a, float k) { return a * k; })
      .Static("__mul", [](float k, const V& a) { return a * k; })
      .Static("__div", [](const V& a, float k) { return a / k; })
      .Static("__unm", [](const V& a, const V&) { return -a; });
}

void DescribeVectors(TypeRegistry& types) {
  DescribeVector<2>(types, "Engine.Vector2").New<float, float>().Defaults(0, 0);
  DescribeVector<3>(types, "Engine.Vector3")
      .New<float, float, float>()
      .Defaults(0, 0, 0)
      .StaticField("right", &RIGHT)
      .StaticField("up", &UP)
      .StaticField("forward", &FORWARD)
      .Static("Cross", &Cross);
  DescribeVector<4>(types, "Engine.Vector4").New<float, float, float, float>().Defaults(0, 0, 0, 0);
  // The integer vectors go through DescribeAxes alone, so they get axes and a constructor but no
  // arithmetic or magnitude.
  DescribeAxes<Vector2Int>(types, "Engine.Vector2Int").New<int, int>().Defaults(0, 0);
  DescribeAxes<Vector3Int>(types, "Engine.Vector3Int").New<int, int, int>().Defaults(0, 0, 0);

  // Members are named one by one and not by index, so the order in which a quaternion stores them
  // does not matter. New takes w last while the constructor takes it first: New(0, 0, 0, 1) calls
  // Quaternion(1, 0, 0, 0). Multiplication has one overload for a quaternion on the right and one
  // for a vector.
  types.Struct<Quaternion>("Engine.Quaternion")
      .Field("x", &Quaternion::x, FIELD)
      .Field("y", &Quaternion::y, FIELD)
      .Field("z", &Quaternion::z, FIELD)
      .Field("w", &Quaternion::w, FIELD)
      .Static("New", [](float x, float y, float z, float w) { return Quaternion(w, x, y, z); })
      .StaticProperty("identity", [] { return Quaternion(); })
      .Property("eulerAngles", [](Quaternion& self) { return ToEuler(self); })
      .Static("Euler", &FromEuler)
      .Static("Euler",
              [](float x, float y, float z) {
                // The three numbers become the single argument of FromEuler, so both overloads
                // share one conversion.
                return FromEuler({x, y, z});
              })
      .Static("AngleAxis", &AngleAxis)
      .Static("LookRotation", &LookRotation)
      .Defaults(UP)
      .Static("Inverse", Pick<const Quaternion&>(&Inverse))
      .Static("Slerp", &Slerp)
      .Static("__mul", [](const Quaternion& a, const Quaternion& b) { return a * b; })
      .Static("__mul", [](const Quaternion& a, const Vector3& b) { return a * b; });
}

void DescribeColors(TypeRegistry& types) {
  // The constructor has four parameters but a single default value. Both __mul overloads expect
  // the color on the left.
  types.Struct<Color>("Engine.Color")
      .Field("r", &Color::r, FIELD)
      .Field("g", &Color::g, FIELD)
      .Field("b", &Color::b, FIELD)
      .Field("a", &Color::a, FIELD)
      .New<float, float, float, float>()
      .Defaults(1)
      .StaticField("white", &Color::WHITE)
      .StaticField("black", &Color::BLACK)
      .StaticField("clear", &Color::CLEAR)
      .StaticField("gray", &Color::GRAY)
      .StaticField("red", &Color::RED)
      .StaticField("green", &Color::GREEN)
      .StaticField("blue", &Color::BLUE)
      .StaticField("yellow", &Color::YELLOW)
      .Static("Parse", &ParseColor)
      .Static("Lerp", [](const Color& from, const Color& to, float t) { return Lerp(from, to, t); })
      .Static("__add", [](const Color& a, const Color& b) { return a + b; })
      .Static("__sub", [](const Color& a, const Color& b) { return a - b; })
      .Static("__mul", [](const Color& a, const Color& b) { return a * b; })
      .Static("__mul", [](const Color& a, float k) { return a * k; });
  types.Struct<Color32>("Engine.Color32")
      .Field("r", &Color32::r, FIELD)
      .Field("g", &Color32::g, FIELD)
      .Field("b", &Color32::b, FIELD)
      .Field("a", &Color32::a, FIELD)
      .New<uint8_t, uint8_t, uint8_t, uint8_t>();
}

void DescribeGeometry(TypeRegistry& types) {
  // The four fields define the rectangle; xMax, yMax, size and center have a getter and no setter,
  // so scripts change them through the fields.
  types.Struct<Rect>("Engine.Rect")
      .Field("x", &Rect::x, FIELD)
      .Field("y", &Rect::y, FIELD)
      .Field("width", &Rect::width, FIELD)
      .Field("height", &Rect::height, FIELD)
      .New<float, float, float, float>()
      .Property("xMax", &Rect::XMax)
      .Property("yMax", &Rect::YMax)
      .Property("size", &Rect::Size)
      .Property("center", &Rect::Center)
      .Method("Contains", &Rect::Contains);
  types.Struct<Ray>("Engine.Ray")
      .Field("origin", &Ray::origin, FIELD)
      .Field("direction", &Ray::direction, FIELD)
      .Static("New",
              [](Vector3 origin, Vector3 along) {
                // The direction is brought to unit length, so (0, 0, 5) is stored as (0, 0, 1).
                // The direction field is bound straight to the member, so assigning it skips this
                // step.
                return Ray{origin, Normalized(along)};
              })
      .Method("GetPoint", &Ray::GetPoint);
  types.Struct<Bounds>("Engine.Bounds")
      .Field("center", &Bounds::center, FIELD)
      .Field("size", &Bounds::size, FIELD)
      .New<Vector3, Vector3>()
      .Property("extents", &Bounds::Extents)
      .Property("min", &Bounds::Min)
      .Property("max", &Bounds::Max)
      .Method("Contains", &Bounds::Contains);
}

}  // namespace

void RegisterBaseTypes(TypeRegistry& types) {
  types.Class<Bindable>("Engine.Bindable").Hidden().Method("GetType", &Bindable::GetClass);
  types.Class<Object, Bindable>("Engine.Object")
      .Property("name", &Object::GetName, &Object::SetName)
      .Method("GetInstanceID", &Object::GetInstanceID)
      .StaticProperty("liveCount", &Object::LiveCount);
  types.Class<Asset, Object>("Engine.Asset");
  // Taking a Value lets the check accept an argument of whatever type, nil included.
  types.Statics("Engine").Static("IsNull", [](const Value& object) { return object.IsNil(); });

  DescribeVectors(types);
  DescribeColors(types);
  DescribeGeometry(types);

  // Range has an integer and a float version; Pick names the parameter types to choose the one
  // meant, as the bare name would be ambiguous.
  types.Statics("Engine.Random")
      .Static("Seed", &Random::Seed)
      .StaticProperty("value", &Random::Value)
      .Static("Range", Pick<int, int>(&Random::Range))
      .Static("Range", Pick<float, float>(&Random::Range));
  // Messages arrive as a Value and are turned into text here, so scripts can log things that are
  // not strings.
  types.Statics("Engine.Console")
      .Static("Log", [](const Value& message) { Console::Log(message.ToString()); })
      .Static("LogWarning", [](const Value& message) { Console::LogWarning(message.ToString()); })
      .Static("LogError", [](const Value& message) { Console::LogError(message.ToString()); });
}

}  // namespace gannet
