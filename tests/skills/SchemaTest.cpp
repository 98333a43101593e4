/*
 * Feeds schema text to PropertyDescription and checks the bags of values that come out, the Lua
 * literals they export, and how faults are reported. The fixture points the configuration path at
 * a temporary folder, and Read writes a schema there and loads it by name. Loaded descriptions are
 * kept by name, so the fixture clears them before each test. The last two tests need no stage:
 * they cover the quoting of Lua literals and the XML file of bind points.
 */
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/io/Xml.h"
#include "skills/Stage.h"
#include "skills/editor/SKBindPointConfig.h"
#include "skills/schema/OptionDescriptions.h"
#include "skills/schema/PropertyDescription.h"
#include "skills/schema/TableDescription.h"
#include "support/Paths.h"

namespace gannet::skills {
namespace {

// One record per kind, each starting at '#', with the text before the first one ignored. Line ends
// are mixed, speed has no title, and big is 2^53 + 1, the first whole number that a double cannot
// hold. The order matters, since a test below picks args by its index.
constexpr std::string_view SCHEMA =
    "A comment\n"
    "#hp Int 生命 val=100 readOnly=TRUE color=FF8000\n"
    "#speed Float\r\n"
    "#big Long big val=9007199254740993\r\n"
    "#on Bool on val=True\r\n"
    "#note String note val=it's\\\"\x01\n"
    "#mode Enum 模式{1.普通;2.强化} val=强化(2)\n"
    "#school StringEnum ^学派 val=乙(b))\n"
    "#mask Bit 元素{无;火;水} val=火|3\n"
    "#kind Enum 类型{1.无;2.伤害[power:Int,学派:StringEnum,count]}\n"
    "#args Table args bind=kind val=1,2\n"
    "#nested Object\n";

class SkillSchema : public Stage {
protected:
  // The folder member is ready before this body runs. Clear drops descriptions kept from an
  // earlier test, which would otherwise hide the files of this folder.
  SkillSchema() {
    PropertyCfgPath::curCfgPath = folder.Path();
    folder.Write("StringEnum.txt", "学派{a.甲;b.乙}\n#Other title{x.X}");
    PropertyDescription::Clear();
  }

  std::shared_ptr<DynamicProperty> Read(std::string_view schema) {
    folder.Write("Thing.txt", schema);
    return PropertyDescription::CreateObject("Thing");
  }

  test::TempFolder folder;
};

TEST_F(SkillSchema, EveryKindExportsALiteralThatLuaLoads) {
  const auto bag = Read(SCHEMA);
  // A value this small prints in exponent form, which the export has to keep readable for Lua.
  EXPECT_TRUE(bag->TryUpdateProperty("speed", "1e-7"));
  LuaState lua;
  // ToString gives the fields without the outer braces, so they are added here. Lua does the
  // comparing, which tests the quoting and the numbers as a reader would see them. An Enum is
  // exported as a position from 0, so the second option of mode is 1, while a StringEnum gives its
  // key, "b".
  const Value same = lua.DoString("local t = {" + bag->ToString() + R"(}
      return t.hp == 100 and t.speed == 1e-7 and t.big == 9007199254740993 and t.on == true
        and t.note == "it's\\\"\1" and t.mode == 1 and t.school == "b" and t.mask == 5
        and t.args[2] == 2 and next(t.nested) == nil)",
                                  "export");
  EXPECT_TRUE(same.IsTruthy()) << bag->ToString();

  const IDescription& hp = *bag->description->front();
  EXPECT_EQ(hp.description, "生命");
  EXPECT_TRUE(hp.readOnly);
  // Six digits leave alpha out, and it is filled in as FF.
  EXPECT_EQ(ToHex(ToColor32(hp.color)), "FF8000FF");
}

TEST_F(SkillSchema, EachBagOwnsItsValues) {
  const auto bag = Read(SCHEMA);
  const auto copy = bag->Clone();
  // A failed parse returns false and also resets the value to 0. The copy keeps 100.
  EXPECT_FALSE(bag->TryUpdateProperty("hp", "x"));
  EXPECT_FALSE(bag->TryUpdateProperty("missing", "1"));
  EXPECT_EQ(bag->Value<int>("hp"), 0);
  EXPECT_EQ(copy->Value<int>("hp"), 100);
  // Thing.txt now holds another schema, but the descriptions loaded under that name are used
  // again, so hp is still there with its default.
  EXPECT_EQ(Read("#changed Int")->Value<int>("hp"), 100);

  // Reading as another type replaces the entry, and its parser with it.
  EXPECT_FALSE(copy->dynamicProperty.New("hp", 1.5f));
  EXPECT_EQ(copy->Value<float>("hp"), 0);
  EXPECT_FALSE(copy->TryUpdateProperty("hp", "7"));
}

TEST_F(SkillSchema, ATableTakesItsFieldsFromTheChosenOption) {
  const auto bag = Read(SCHEMA);
  auto& table = dynamic_cast<TableDescription&>(*bag->description->at(9));
  EXPECT_THAT(*dynamic_cast<EnumDescription&>(*table.bindDescription).nameList,
              ElementsAre("无(1)", "伤害"));
  // "1" counts from 0 and picks the second option, whose brackets list three fields. The table
  // reads one value for each, and the last is too large for 32 bits.
  bag->TryUpdateProperty("kind", "1");
  EXPECT_TRUE(table.BindObject(bag->dynamicProperty["kind"], "5,1,8000000000"));
  EXPECT_EQ(table.ToString(), "5,1,8000000000");
  EXPECT_EQ(table.descriptionList[1]->description, "学派");
  // speed is not the property that the table is bound to, so binding fails and leaves the table
  // empty.
  EXPECT_FALSE(table.BindObject(bag->dynamicProperty["speed"], "5"));
  EXPECT_EQ(table.ToString(), "");
}

TEST_F(SkillSchema, SomeFaultsSkipARecordAndOthersTheFile) {
  EXPECT_EQ(PropertyDescription::CreateObject("Missing"), nullptr);
  // These throw and give up the whole file: an unknown type name, a bad flag or color, options
  // that cannot be split, and a field type that does not exist.
  for (const char* broken :
       {"#a int", "#a Int a readOnly=yes", "#a Int a color=F80", "#a Enum t{1}", "#a Enum t}{1.x",
        "#a Enum t{1.x[f:Nope]}#b Table b bind=a"}) {
    EXPECT_THROW(Read(broken), FormatException) << broken;
  }
  // Here the first three records are faulty but only reported, and c is still read. That it is
  // read at all shows that the failed loads above left nothing behind under the same name.
  EXPECT_EQ(
      Read("#alone\n#a Enum ^none val=1\n#b Bit plain val=1\n#c Int c val=3")->Value<int>("c"), 3);
  EXPECT_THAT(runtime.TakeErrors(),
              ElementsAre("没有定义数据类型", "找不到对应模板, type:Enum, name:none",
                          "Enum数据错误", "动态数据枚举列表没有配置", "选项数据错误"));
}

TEST_F(SkillSchema, ScrambledSchemasGiveDescriptionsOrAFormatError) {
  constexpr std::string_view MARKS = "#{}[];.,:|=^ \r";
  // A fixed seed makes each run scramble the same way, so a failure can be repeated.
  Random::Seed(1);
  int readable = 0;
  for (int round = 0; round < 200; ++round) {
    std::string text(SCHEMA);
    for (int i = 0; i < 3; ++i) {
      text[Random::Range(0, static_cast<int>(text.size()))] =
          MARKS[Random::Range(0, static_cast<int>(MARKS.size()))];
    }
    try {
      // Exporting is part of the check, as a damaged schema may parse and fail only there. An
      // exception of another type is not caught below and fails the test.
      DynamicProperty(New<DescriptionList>(PropertyDescription::CreatObjectDescription(text)))
          .ToString();
      ++readable;
    } catch (const FormatException&) {
    }
  }
  // Both outcomes have to occur, or the scrambling would be too weak or too strong to show
  // anything.
  EXPECT_THAT(readable, testing::AllOf(testing::Gt(0), testing::Lt(200)));
  runtime.TakeErrors();
}

TEST(SkillBindPoints, ALiteralEscapesOnlyWhatSingleQuotesNeed) {
  // The backslash is doubled and the single quote escaped, while double quotes stay as they are.
  EXPECT_EQ(LuaLiteral(R"(a"b\"c'd)"), R"('a"b\\"c\'d')");
}

TEST(SkillBindPoints, TheFileRoundTripsAndEndsAtAComment) {
  const test::TempFolder folder;
  // Covers characters that XML must escape, and an entry with both fields empty, which has to
  // survive the trip too.
  const SKBindPointConfig saved{{{"头 <\"&", "Bip/Head"}, {}}};
  saved.ExportToXML(folder / "points.xml");
  SKBindPointConfig loaded;
  loaded.LoadFormXML(folder / "points.xml");
  EXPECT_EQ(loaded.bindInfo, saved.bindInfo);

  loaded.LoadFormXML(folder.Write(
      "a.xml", "<any><!-- --><x/><bind name='A'/><y path='p'/><!-- --><bind name='B'/></any>"));
  // The element name does not matter, y counts like bind, and a missing attribute reads as empty.
  // B stands after the later comment and is not loaded.
  EXPECT_EQ(loaded.bindInfo, (std::vector<SKBindPointsInfo>{{"A", ""}, {"", "p"}}));
  // A missing file is no error: it empties the list that the load before had filled.
  loaded.LoadFormXML(folder / "missing.xml");
  EXPECT_THAT(loaded.bindInfo, IsEmpty());
  for (const char* broken : {"", "<root><bind></root>", "<a/><b/>", "text"}) {
    EXPECT_THROW(loaded.LoadFormXML(folder.Write("bad.xml", broken)), XmlException) << broken;
  }
}

}  // namespace

}  // namespace gannet::skills
