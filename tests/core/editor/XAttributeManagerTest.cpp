/*
 * Checks how attributes declared on registered types are collected by base class and used to build
 * menus, find editors and create objects. The fixture registers a small family of ships and one
 * editor, then attaches the attributes that both tests look up.
 */
#include <gmock/gmock.h>

#include "core/editor/XAttributeManager.h"
#include "core/editor/XObjectEditors.h"
#include "core/utilities/XVeskTools.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

using testing::ElementsAre;

struct Ship : Bindable {};
struct Sloop : Ship {};
struct Galleon : Ship {};
struct Flagship : Galleon {};
struct SloopEditor : XObjectEditors {};

class EditorTypes : public testing::Test {
protected:
  EditorTypes() {
    TypeRegistry types;
    types.Class<Ship, Bindable>("Ship");
    types.Class<Sloop, Ship>("Sloop");
    types.Class<Galleon, Ship>("Galleon");
    types.Class<Flagship, Galleon>("Flagship");
    types.Class<SloopEditor, XObjectEditors>("SloopEditor");
    Attribute::Declare(TypeOf<Sloop>(),
                       std::make_shared<XCustomMenuAttribute>("small", std::vector{true}));
    // The flags are indexed by filter: small is listed under 0 only, large under 1 only.
    Attribute::Declare(TypeOf<Galleon>(),
                       std::make_shared<XCustomMenuAttribute>("large", std::vector{false, true}));
    Attribute::Declare(TypeOf<Flagship>(),
                       std::make_shared<XObjectEditorsAttribute>(&TypeOf<Sloop>()));
    Attribute::Declare(TypeOf<SloopEditor>(),
                       std::make_shared<XObjectEditorsAttribute>(&TypeOf<Sloop>()));
  }
};

TEST_F(EditorTypes, MenusListOwnAndInheritedEntriesByFilter) {
  const auto& set = XAttributeManager::GetCustomAttributeSet<Ship>();
  // Filter -1 lists everything. Large appears twice because Flagship inherits Galleon's entry, and
  // the first item is a placeholder whose type is null.
  EXPECT_THAT(set.GetDisplayNames(-1), ElementsAre("无", "small", "large", "large"));
  EXPECT_THAT(set.GetDisplayNames(0), ElementsAre("无", "small"));
  EXPECT_THAT(set.GetCreatingTypes(1),
              ElementsAre(nullptr, &TypeOf<Galleon>(), &TypeOf<Flagship>()));
  // The longest flag list has two places, so 2 is out of range, while filter 1 merely leaves out
  // small with its single flag.
  EXPECT_THROW(set.GetDisplayNames(2), IndexOutOfRangeException);
  // Three menu entries, one of them inherited, and Flagship's editor attribute make four; asking
  // for the menu attribute alone gives three.
  EXPECT_EQ(set.GetCount(), 4);
  EXPECT_EQ(set.Attribute(4), nullptr);
  // SloopEditor names Sloop too, but isn't a Ship and so isn't in this set.
  EXPECT_EQ(set.FindOriginalType(&TypeOf<Sloop>()), &TypeOf<Flagship>());

  EXPECT_EQ(&XAttributeManager::GetCustomAttributeSet<Ship>(), &set);
  // The set made by the earlier lookup is still registered, and a second one for the same class is
  // refused.
  EXPECT_THROW(XAttributeManager::AddCustomAttributeSet<Ship>(), ArgumentException);
  EXPECT_EQ((XAttributeManager::GetCustomAttributeSet<Ship, XCustomMenuAttribute>().GetCount()), 3);
}

TEST_F(EditorTypes, AnEditorIsFoundByTheClassItEdits) {
  const auto sloop = std::make_shared<Sloop>();
  const auto editor = XObjectEditors::CreateObjectEditors(*sloop);
  // Flagship also carries an attribute naming Sloop, yet the editor must be the class derived from
  // XObjectEditors.
  EXPECT_EQ(editor->GetClass().name, "SloopEditor");
  EXPECT_EQ(editor->target.GetInstance(), sloop.get());
  // Without an instance to edit, passing true has a new Sloop made as the target.
  EXPECT_EQ(XObjectEditors::CreateObjectEditors<Sloop>(true)->target.GetInstance()->GetClass().name,
            "Sloop");
  EXPECT_EQ(XObjectEditors::CreateObjectEditors<Galleon>(true), nullptr);

  EXPECT_EQ(XVeskTools::GetSubObject<Ship>()->GetClass().name, "Flagship");
  // Sloop itself doesn't count as its own descendant, and nothing derives from it.
  EXPECT_EQ(XVeskTools::GetSubObject<Sloop>(), nullptr);
}

}  // namespace

}  // namespace gannet
