#pragma once

namespace gannet {

enum class DynamicResState { Inited, Load, LoadAsync, Unload };

// A component that loads assets by name for the component beside it.
class IDynamicResNode {
public:
  virtual DynamicResState GetDynamicResState() const = 0;
  virtual void Load() = 0;
  virtual void LoadAsync() = 0;
  virtual void UnLoad() = 0;

protected:
  ~IDynamicResNode() = default;
};

// What multi-resource nodes register with, and take their first state from. It does not own them.
class DynamicResContrllor {
public:
  virtual DynamicResState GetDynamicResState() const = 0;
  // The top controller, which may be this one.
  virtual DynamicResContrllor& GetRoot() = 0;
  virtual void AddNode(IDynamicResNode& node) = 0;
  virtual void RemoveNode(IDynamicResNode& node) = 0;
  virtual void Load() = 0;
  virtual void LoadAsync() = 0;
  virtual void UnLoad() = 0;

protected:
  ~DynamicResContrllor() = default;
};

}  // namespace gannet
