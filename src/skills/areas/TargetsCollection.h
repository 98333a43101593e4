#pragma once

#include <vector>

#include "skills/providers/Collection.h"

namespace gannet::skills {

class Block;

// An entry is null where the skill lacks that actor.
using Targets = std::vector<std::shared_ptr<Player>>;

// Says who an area hits. A preview has only its two actors, so it picks by `collectType` alone and
// leaves the shape to the server.
class TargetsCollection : public Collection {
public:
  virtual Targets collectTargets(const Skill* skill, const Block* block);
  std::shared_ptr<Collection> clone() const override;

  std::string maxCollecteNum = "0";
  int collectType = 0;
  int targetCollectType = 0;
  int sortCollectType = 0;
  Value targetParams1 = 0;
};

}  // namespace gannet::skills
