/*
 * Finds which colliders touch a trigger in each step and reports the difference from the step
 * before. Pairs are sifted by their bounds and then by `Overlap`, which knows shapes just through
 * `Support`, so any two kinds can be compared. Contacts are kept sorted by ids, because the search
 * for begun and ended ones is binary.
 */
#include "platform/physics/Triggers.h"

#include "platform/base/Scope.h"
#include "platform/physics/ClosestPoint.h"

namespace gannet {
namespace {

constexpr float TOUCHING_DISTANCE = 1e-3f;
constexpr int MAX_REFINEMENTS = 32;

// The ids are held apart from the references, so a contact can still be looked up after one of its
// colliders is gone.
struct Contact {
  std::pair<int, int> ids;
  Ref<Collider> first;
  Ref<Collider> second;
};

struct Contacts {
  // Both sorted by ids.
  std::vector<Contact> now;
  std::vector<Contact> before;
  // Runs parallel to `Collider::AllEnabled`, and is filled once for a step instead of once for
  // each pair.
  std::vector<Bounds> bounds;
};

// The corners that span the part of two shapes' difference nearest the origin so far.
class Simplex {
public:
  // Starts as one corner three times over, a triangle without area, which `ClosestOnTriangle`
  // copes with by way of its sides.
  explicit Simplex(const Vector3& corner) : mCorners{corner, corner, corner} {}

  // Keeps the nearest triangle that has the new corner, and gives its point nearest the origin.
  Vector3 Add(const Vector3& added) {
    // The origin lies within the tetrahedron of the old corners and the new one. A distance of
    // zero ends the loop in `Overlap` as a hit.
    if (Encloses(added)) {
      return {};
    }
    const auto nearestWithout = [&](int left) {
      return ClosestOnTriangle({}, added, mCorners[(left + 1) % 3], mCorners[(left + 2) % 3]);
    };
    // Tries the new corner in place of each old one, and gives up the old corner whose absence
    // brings the triangle nearest the origin.
    const int dropped = std::ranges::min(
        {0, 1, 2}, {}, [&](int left) { return SqrMagnitude(nearestWithout(left)); });
    const Vector3 nearest = nearestWithout(dropped);
    mCorners[dropped] = added;
    return nearest;
  }

private:
  bool Encloses(const Vector3& d) const {
    const auto& [a, b, c] = mCorners;
    // These are proportional to the weights of the four corners at the origin. It is inside when
    // all have the same sign.
    const Vector4 volumes(Dot(b, Cross(c, d)), -Dot(a, Cross(c, d)), Dot(a, Cross(b, d)),
                          -Dot(a, Cross(b, c)));
    // The threshold grows with the corners, so that rounding in a nearly flat tetrahedron does not
    // pass for an enclosed origin.
    const float least = 1e-6f * Magnitude(a) * Magnitude(b) * Magnitude(d);
    return glm::all(glm::greaterThan(volumes, Vector4(least))) ||
           glm::all(glm::lessThan(volumes, Vector4(-least)));
  }

  std::array<Vector3, 3> mCorners;
};

void FindContacts(Contacts& contacts) {
  const std::vector<Collider*>& colliders = Collider::AllEnabled();
  // Leaves `now` empty, so contacts from the step before still end properly.
  if (std::ranges::none_of(colliders, &Collider::isTrigger)) {
    return;
  }
  contacts.bounds.resize(colliders.size());
  std::ranges::transform(colliders, contacts.bounds.begin(), &Collider::GetBounds);
  for (size_t i = 0; i < colliders.size(); ++i) {
    Collider* trigger = colliders[i];
    for (size_t k = 0; trigger->isTrigger && k < colliders.size(); ++k) {
      Collider* other = colliders[k];
      // Two triggers would meet twice. At positions 2 and 5 they are compared when `i` is 2 and
      // skipped when `i` is 5.
      const bool isSeenFromOther = other->isTrigger && k < i;
      if (!isSeenFromOther && contacts.bounds[i].Intersects(contacts.bounds[k]) &&
          &trigger->GetGameObject() != &other->GetGameObject() && Overlap(*trigger, *other)) {
        contacts.now.push_back(
            {std::minmax({trigger->GetInstanceID(), other->GetInstanceID()}), trigger, other});
      }
    }
  }
  std::ranges::sort(contacts.now, {}, &Contact::ids);
}

void NotifyMissing(const std::vector<Contact>& contacts, const std::vector<Contact>& from,
                   bool entered) {
  const auto notify = [entered](Collider* hearer, Collider* other) {
    if (hearer != nullptr && other != nullptr) {
      Behaviour::NotifyTrigger(hearer->GetGameObject(), *other, entered);
    }
  };
  for (const Contact& contact : contacts) {
    if (!std::ranges::binary_search(from, contact.ids, {}, &Contact::ids)) {
      notify(contact.first, contact.second);
      notify(contact.second, contact.first);
    }
  }
}

}  // namespace

// Convex shapes overlap when the set of their points' differences holds the origin. Each round
// looks for the difference that lies farthest towards it.
bool Overlap(const Collider& first, const Collider& second) {
  if (!first.HasShape() || !second.HasShape()) {
    return false;
  }
  const auto farthest = [&](const Vector3& direction) {
    return first.Support(direction) - second.Support(-direction);
  };
  Vector3 nearest = farthest(RIGHT);
  Simplex simplex(nearest);
  for (int round = 0; round < MAX_REFINEMENTS && Magnitude(nearest) > TOUCHING_DISTANCE; ++round) {
    const Vector3 towardsOrigin = -Normalized(nearest);
    const Vector3 corner = farthest(towardsOrigin);
    // Even the farthest difference stops short of the origin, so a plane separates the shapes.
    // With `nearest` at (3,0,0) and a corner at (2,0,0), the product is -2.
    if (Dot(corner, towardsOrigin) < -TOUCHING_DISTANCE) {
      return false;
    }
    nearest = simplex.Add(corner);
  }
  // Running out of rounds counts as overlapping; a NaN from a broken transform ends the loop and
  // gives false.
  return IsFinite(nearest);
}

void UpdateTriggers() {
  Contacts& contacts = Immortal<Contacts>();
  std::swap(contacts.now, contacts.before);
  contacts.now.clear();
  FindContacts(contacts);
  // Handlers run after the search is complete, so colliders they enable or disable cannot disturb
  // its walk over the list. Endings are told before beginnings.
  NotifyMissing(contacts.before, contacts.now, false);
  NotifyMissing(contacts.now, contacts.before, true);
}

}  // namespace gannet
