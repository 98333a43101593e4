/*
 * Builds, combines, converts and interpolates rotations held as quaternions. Componentwise work
 * such as dot products, scaling, hashing and text is borrowed from Vector4 through AsVector and
 * AsQuaternion. LookRotation and FromToRotation first build a rotation matrix and then turn it
 * into a quaternion, with FromLargestDiagonal as the branch for a trace of 0 or less. Conversions
 * from a matrix and linear interpolation end in Normalized, but the product and the spherical
 * blend do not, so they rely on unit inputs.
 */
#include "skills/math/Quaternion.h"

#include "skills/math/Matrix4x4.h"

namespace gannet::skills {

namespace {

using namespace Mathf;

Vector4 AsVector(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}

Quaternion AsQuaternion(Vector4 v) {
  return {v.x, v.y, v.z, v.w};
}

Quaternion Normalized(Quaternion q) {
  q.SetNormalize();
  return q;
}

float Quaternion::*Component(int index) {
  static constexpr std::array COMPONENTS{&Quaternion::x, &Quaternion::y, &Quaternion::z,
                                         &Quaternion::w};
  if (index < 0 || index >= std::ssize(COMPONENTS)) {
    components::ThrowBadIndex("Quaternion");
  }
  return COMPONENTS[index];
}

// Brings an angle just outside a full turn back by one turn: -0.5 becomes about 5.78, while
// -0.00005 stays as it is. It adds or subtracts a single turn, which is enough for the results of
// Asin and Atan2.
float WrapAngle(float radians) {
  if (radians < Quaternion::negativeFlip) {
    return radians + Quaternion::two_pi;
  }
  return radians > Quaternion::positiveFlip ? radians - Quaternion::two_pi : radians;
}

Vector3 SignedEulerRad(Quaternion q) {
  const auto [x, y, z, w] = q;
  // For a unit quaternion this is minus the sine of the angle about x. A quarter turn about x has
  // x = w = 0.7071, so tilt is -1 and the angle is half_pi.
  const float tilt = 2 * (y * z - w * x);
  // Near a quarter turn about x, the turns about y and z share one axis and cannot be told apart.
  // The z angle is then set to 0 and y carries the whole turn.
  if (tilt >= 0.999f) {
    return {-Quaternion::half_pi, Atan2(-2 * (x * y - w * z), 1 - 2 * (y * y + z * z)), 0};
  }
  if (tilt <= -0.999f) {
    return {Quaternion::half_pi, Atan2(2 * (x * y - w * z), 1 - 2 * (y * y + z * z)), 0};
  }
  return {-Asin(tilt), Atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)),
          Atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z))};
}

// Solves for the largest of x, y and z first, so the root is taken of a number well above 0. For a
// rotation matrix, t is four times the square of that component. A half turn about x has the
// diagonal 1, -1, -1, so t = 4, s = 0.25 and q.x = 1.
Quaternion FromLargestDiagonal(const Matrix4x4& m) {
  int i = m.m11 > m.m00 ? 1 : 0;
  if (m.m22 > m(i, i)) {
    i = 2;
  }
  // j and k must follow i in cyclic order, because the sign of w depends on it.
  const int j = Quaternion::next[i];
  const int k = Quaternion::next[j];
  const float t = m(i, i) - m(j, j) - m(k, k) + 1;
  const float s = 0.5f / Sqrt(t);
  Quaternion q;
  q[i] = t * s;
  q[j] = (m(j, i) + m(i, j)) * s;
  q[k] = (m(k, i) + m(i, k)) * s;
  q.w = (m(k, j) - m(j, k)) * s;
  return q;
}

Quaternion HalfTurnAcross(Vector3 direction) {
  // Any axis at right angles to `direction` will do. The helper vector switches to up when
  // `direction` lies close to the x axis, where a cross product with right would shrink towards
  // zero.
  const Vector3 other = Abs(direction.x) < 0.9f ? Vector3::right : Vector3::up;
  const Vector3 axis = Vector3::Cross(direction, other).normalized();
  return {axis.x, axis.y, axis.z, 0};
}

}  // namespace

float& Quaternion::operator[](int index) {
  return this->*Component(index);
}
float Quaternion::operator[](int index) const {
  return this->*Component(index);
}

Quaternion Quaternion::operator*(Quaternion rhs) const {
  return {
      w * rhs.x + x * rhs.w + y * rhs.z - z * rhs.y, w * rhs.y + y * rhs.w + z * rhs.x - x * rhs.z,
      w * rhs.z + z * rhs.w + x * rhs.y - y * rhs.x, w * rhs.w - x * rhs.x - y * rhs.y - z * rhs.z};
}

Vector3 Quaternion::operator*(Vector3 point) const {
  const float x2 = x * 2;
  const float y2 = y * 2;
  const float z2 = z * 2;
  return {Vector3::Dot({1 - (y * y2 + z * z2), x * y2 - w * z2, x * z2 + w * y2}, point),
          Vector3::Dot({x * y2 + w * z2, 1 - (x * x2 + z * z2), y * z2 - w * x2}, point),
          Vector3::Dot({x * z2 - w * y2, y * z2 + w * x2, 1 - (x * x2 + y * y2)}, point)};
}

bool Quaternion::Equals(const Quaternion& other) const {
  return AsVector(*this).Equals(AsVector(other));
}

int32_t Quaternion::GetHashCode() const {
  return AsVector(*this).GetHashCode();
}

std::string Quaternion::ToString(std::string_view format) const {
  return AsVector(*this).ToString(format);
}

float Quaternion::Dot(Quaternion a, Quaternion b) {
  return Vector4::Dot(AsVector(a), AsVector(b));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The dot product is the cosine of half the angle, hence the doubling. Abs makes a quaternion
  // and its negation count as the same rotation, and Min stops a rounding error above 1 from
  // making Acos return NaN.
  return Acos(Mathf::Min(Abs(Dot(a, b)), 1.0f)) * 2 * Mathf::Rad2Deg;
}

void Quaternion::SetNormalize() {
  // This is the squared length. The zero quaternion fails the test below and stays zero instead of
  // being divided by 0.
  const float norm = Dot(*this, *this);
  if (norm != 1 && norm > 0) {
    *this = AsQuaternion(AsVector(*this) * (1 / Sqrt(norm)));
  }
}

Vector3 Quaternion::Internal_ToEulerRad(Quaternion q) {
  const Vector3 angles = SignedEulerRad(q);
  return {WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
}

Quaternion Quaternion::Internal_FromEulerRad(Vector3 angles) {
  const Vector3 half = angles * 0.5f;
  const Vector3 s(Sin(half.x), Sin(half.y), Sin(half.z));
  const Vector3 c(Cos(half.x), Cos(half.y), Cos(half.z));
  // The expanded product of the half-angle quaternions for y, x and z, in that order, so z acts
  // first.
  return {c.x * s.y * s.z + s.x * c.y * c.z, c.x * s.y * c.z - s.x * c.y * s.z,
          c.x * c.y * s.z - s.x * s.y * c.z, s.x * s.y * s.z + c.x * c.y * c.z};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  // A quaternion holds half the angle: 90 degrees about (0, 2, 0) gives (0, 0.7071, 0, 0.7071).
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const Vector3 v = axis.normalized() * Sin(half);
  return {v.x, v.y, v.z, Cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const float radians = 2 * Acos(w);
  angle = radians * Mathf::Rad2Deg;
  // Without a turn there is no axis, and the division would be 0 by 0, so right stands in.
  axis = Abs(radians) < kEpsilon ? Vector3::right : Vector3(x, y, z) / Sqrt(1 - w * w);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const float length = forward.magnitude();
  if (length < kEpsilon) {
    return {};
  }
  forward = forward / length;
  // Squares `upwards` against `forward`, so the caller's vector need not be perpendicular to it.
  const Vector3 up = Vector3::Cross(forward, Vector3::Cross(upwards, forward).normalized());
  Matrix4x4 m;
  m.SetColumn(0, Vector3::Cross(up, forward));
  m.SetColumn(1, up);
  m.SetColumn(2, forward);

  const float trace = m.m00 + m.m11 + m.m22;
  if (trace > 0) {
    // These terms are 4w times x, y, z and w, and 4w * w is trace + 1. For an unrotated frame the
    // trace is 3, and (0, 0, 0, 4) * 0.25 is the identity.
    const Vector4 unscaled(m.m21 - m.m12, m.m02 - m.m20, m.m10 - m.m01, trace + 1);
    return Normalized(AsQuaternion(unscaled * (0.5f / Sqrt(trace + 1))));
  }
  return Normalized(FromLargestDiagonal(m));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from.Normalize();
  to.Normalize();
  const float e = Vector3::Dot(from, to);
  // The nearly parallel and nearly opposite cases must leave before the division by Dot(v, v),
  // which goes to 0 in both.
  if (e > 0.999999f) {
    return identity;
  }
  if (e < -0.999999f) {
    return HalfTurnAcross(from);
  }
  const Vector3 v = Vector3::Cross(from, to);
  // For unit vectors the factor equals 1 / (1 + e). Turning right onto up gives e = 0 and v = (0,
  // 0, 1), hence a quarter turn about z.
  const Vector3 hv = (1 - e) / Vector3::Dot(v, v) * v;
  Matrix4x4 m;
  m.SetRow(0, {e + hv.x * v.x, hv.x * v.y - v.z, hv.x * v.z + v.y});
  m.SetRow(1, {hv.x * v.y + v.z, e + hv.y * v.y, hv.y * v.z - v.x});
  m.SetRow(2, {hv.x * v.z - v.y, hv.y * v.z + v.x, e + hv.z * v.z});
  return MatrixToQuaternion(m);
}

Quaternion Quaternion::MatrixToQuaternion(const Matrix4x4& m) {
  const float trace = m.m00 + m.m11 + m.m22;
  if (trace > 0) {
    const float s = Sqrt(trace + 1);
    const Vector3 v = Vector3(m.m21 - m.m12, m.m02 - m.m20, m.m10 - m.m01) * 0.5f / s;
    return Normalized({v.x, v.y, v.z, 0.5f * s});
  }
  return Normalized(FromLargestDiagonal(m));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // b and -b are the same rotation; the one on a's side gives the shorter way round.
  const Vector4 nearer = Dot(a, b) < 0 ? -AsVector(b) : AsVector(b);
  return Normalized(AsQuaternion(Vector4::LerpUnclamped(AsVector(a), nearer, t)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  const float dot = Dot(a, b);
  const Vector4 nearer = dot < 0 ? -AsVector(b) : AsVector(b);
  // Sin(angle) approaches 0 as the rotations meet, so close ones, under about 36 degrees apart,
  // are blended linearly.
  if (double{Abs(dot)} >= 0.95) {
    return Lerp(a, AsQuaternion(nearer), t);
  }
  const float angle = Acos(Abs(dot));
  return AsQuaternion(AsVector(a) * Sin((1 - t) * angle) / Sin(angle) +
                      nearer * Sin(t * angle) / Sin(angle));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Equal rotations would divide by 0. With 90 degrees to go and a step of 30, t is 1/3, and Min
  // stops the turn at `to`.
  return angle == 0 ? to : SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace gannet::skills
