#pragma once

#include <string>
#include <vector>

#include "platform/types/Object.h"

namespace gannet {
class Material;
}

namespace gannet::skills {

class Buff;

// A material that a buff puts on the models of one profession. A host overrides the hooks.
class ReplaceMaterialInfo : public Bindable {
public:
  virtual void enter() {}
  virtual void exit() {}
  virtual void active() {}
  virtual void process(Material* /*mat*/, float /*time*/) {}

  std::shared_ptr<ReplaceMaterialInfo> Clone() const {
    return std::make_shared<ReplaceMaterialInfo>(*this);
  }

  int profession = 0;
  std::string assetBundleName;
  std::string meshRendererName;
  std::string skinnedRendererName;
};

// One part of a buff, shared by the buff and its copies. What it does to the game is left to a
// host's hooks.
class BuffEffect : public Bindable {
public:
  virtual std::shared_ptr<BuffEffect> Clone() const;
  virtual void enter(Buff& /*buff*/) {}
  virtual void exit(Buff& /*buff*/) {}
  // At every interval, and at every step.
  virtual void active(Buff& /*buff*/) {}
  virtual void process(Buff& /*buff*/, float /*time*/) {}

  int64_t effect_id = 0;
  int buff_type = 0;
  std::string buff_type_str;
  int sub_type = 0;
  bool break_conds = false;
  int value = 0;
  int ext_1 = 0;
  int formulaType = 0;
  std::string formulaExt1 = "0";
  int client_type = 0;
  std::string effect_skills;
  int replace_type = 0;
  std::vector<std::shared_ptr<ReplaceMaterialInfo>> replace_List;
  std::string animationName;
  std::string fresnelData;
  std::weak_ptr<Buff> affectedBuff;
};

}  // namespace gannet::skills
