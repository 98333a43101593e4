#pragma once

#include <unordered_map>

#include "core/editor/XEditorAttributes.h"
#include "platform/types/Converter.h"

namespace gannet {

// Lists the annotated subclasses of a class for editor tools. A set is built at the first request
// for its key and kept for the life of the process. For one thread.
class XAttributeManager {
public:
  // The creation menus of a base class. Each starts with the entry "无", which creates nothing.
  class XCustomAttribute {
  public:
    using Names = std::vector<std::string>;
    using Types = std::vector<const Type*>;

    static constexpr int UNFILTERED = -1;

    virtual ~XCustomAttribute() = default;

    // The rows: one for each annotation of each subclass. Whatever is not there is null.
    virtual const XObjectEditorsAttribute* Attribute(int /*index*/) const { return nullptr; }
    // The class whose annotation names `t`.
    virtual const Type* FindOriginalType(const Type* /*t*/) const { return nullptr; }
    virtual const Type* OriginalType(int /*index*/) const { return nullptr; }
    virtual int GetCount() const { return mCount; }
    virtual void SetCount(int count) { mCount = count; }

    // A filter that does not exist raises.
    const Names& GetDisplayNames(int fliter) const;
    const Types& GetCreatingTypes(int fliter) const;

    Names displayNames;
    Types creatingTypes;
    std::vector<Names> fliterDisplayNames;
    std::vector<Types> fliterCreatingTypes;

  private:
    int mCount = 0;
  };

  class XCustomAttributeSet : public XCustomAttribute {
  public:
    using Test = bool (*)(const XObjectEditorsAttribute& attribute);

    // Without a test it takes every XObjectEditorsAttribute.
    explicit XCustomAttributeSet(const Type& baseType, Test isWanted = nullptr);

    const XObjectEditorsAttribute* Attribute(int index) const override;
    const Type* FindOriginalType(const Type* t) const override;
    const Type* OriginalType(int index) const override;
    int GetCount() const override { return static_cast<int>(typeSet.size()); }

  private:
    void AddMenuEntry(const Type* type, const XCustomMenuAttribute& menu);

    std::vector<const XObjectEditorsAttribute*> attributeSet;
    Types typeSet;
  };

  // Adding raises when the key has a set already.
  static XCustomAttribute& GetCustomAttributeSet(const Type& t) { return Get(&t, t, nullptr); }
  static XCustomAttribute& AddCustomAttributeSet(const Type& t) { return Add(&t, t, nullptr); }
  template <class T>
  static XCustomAttribute& GetCustomAttributeSet() {
    return GetCustomAttributeSet(TypeOf<T>());
  }
  template <class T>
  static XCustomAttribute& AddCustomAttributeSet() {
    return AddCustomAttributeSet(TypeOf<T>());
  }

  // These are keyed by the annotation class A, not by T.
  template <class T, class A>
  static XCustomAttribute& GetCustomAttributeSet() {
    return Get(&TypeOf<A>(), TypeOf<T>(), IsA<A>);
  }
  template <class T, class A>
  static XCustomAttribute& AddCustomAttributeSet() {
    return Add(&TypeOf<A>(), TypeOf<T>(), IsA<A>);
  }

  template <class T>
  static const Type* FindOriginalType(const Type* t) {
    return GetCustomAttributeSet<T>().FindOriginalType(t);
  }

private:
  template <class A>
  static bool IsA(const XObjectEditorsAttribute& attribute) {
    return dynamic_cast<const A*>(&attribute) != nullptr;
  }

  static XCustomAttribute& Get(const Type* key, const Type& baseType,
                               XCustomAttributeSet::Test isWanted);
  static XCustomAttribute& Add(const Type* key, const Type& baseType,
                               XCustomAttributeSet::Test isWanted);

  static std::unordered_map<const Type*, XCustomAttributeSet> sAttributeMap;
};

}  // namespace gannet
