/*
 * These tests edit maps of nodes and edges, save them as a Lua data file in a temporary project
 * folder and load them again. MapEx holds the list of maps as static state, and the fixture points
 * the static project directory at the folder before a test uses it. The last test needs neither
 * and checks the binary stream helpers alone.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "platform/base/Files.h"
#include "support/Runtime.h"
#include "world/raft/maptool/LuaConfig.h"
#include "world/raft/maptool/MapEx.h"
#include "world/raft/maptool/MapMono.h"
#include "world/raft/maptool/Tools.h"

namespace gannet::test {
namespace {

using HC::MapEx;
using HC::Tools;

constexpr std::string_view DATA_FILE = "Scripts/game/data/data_hangup_collect_map.lua";

class MapToolTest : public testing::Test {
protected:
  MapToolTest() { HC::LuaConfig::ProjectDataDir = project.Path(); }

  // Saves first, so the returned text reflects the maps currently in memory.
  std::string Saved() const {
    MapEx::SaveToLua();
    return files::Read(project / DATA_FILE);
  }

  Runtime runtime;
  TempFolder project;
};

TEST_F(MapToolTest, WritesTheDataFileAndReadsItBack) {
  const auto map = MapEx::AddNew();
  // A quote and a line break must be escaped in the file, or the Lua string would end early.
  map->name += "\"\n";
  map->bornPos = {1.5f, 0, -2};
  HC::Node& first = map->AddNew({1, 2, 3});
  HC::Node& second = map->AddNew({4, 5, 6});
  const HC::Edge& edge = map->CreateEdge(first, second);
  // An edge has no direction: asking for the reverse pair returns the existing edge instead of
  // adding a second one.
  EXPECT_EQ(&map->CreateEdge(second, first), &edge);
  HC::Node& removed = map->AddNew({});
  map->CreateEdge(first, removed);
  // Removing a node also drops its edges, so the expected text holds only the pair 1, 2.
  map->Remove(removed);

  const std::string text = Saved();
  EXPECT_EQ(text,
            "--[[\n\t工具导出配置，请勿直接修改\n]]\n"
            "local _data_hangup_collect_map = {\n"
            "\t[1] = {\n"
            "\t\tid = 1,    -- id\n"
            "\t\tname = \"Map_1\\\"\\n\",    -- name\n"
            "\t\tborn = {1.5,0,-2},    -- born position\n"
            "\t\tdir = {0,0,1},    -- born dir\n"
            "\t\tboss_pos = {0,0,0},    -- tboss_pos\n"
            "\t\tboss_atk_range = 10,    -- tboss_atk_range\n"
            "\t\tnodes = {\n"
            "\t\t\t{id = 1,cd = 5, type = 0, param1 = 5, param2= 5, pos = { 1,2,3 }},\n"
            "\t\t\t{id = 2,cd = 5, type = 0, param1 = 5, param2= 5, pos = { 4,5,6 }},\n"
            "\t\t},\n\t\tedges = {\n\t\t\t{ 1, 2 },\n\n\t\t},\n\t},\n"
            "\n}\nreturn _data_hangup_collect_map;");
  MapEx::ReLoad();
  EXPECT_EQ(Saved(), text);
  runtime.StartGame();
  MapEx::ReLoad();
  EXPECT_EQ(Saved(), text);
}

TEST_F(MapToolTest, AddingBeforeAnyLoadKeepsTheStoredMaps) {
  project.Write("Scripts/shared/spots.lua", "return {7, 9}");
  // Node 1 takes its position from another Lua file, found by its dotted name below the Scripts
  // folder. The bare 5 is no node, so the edge to node 2 has no end and is dropped on loading.
  project.Write(DATA_FILE, R"(return {
      {id = 8, born = {0, 0}, boss_pos = {0, 0}, edges = {{1, 2}},
       nodes = {{id = 1, type = 1, param1 = 2, param2 = 3, pos = require "shared.spots"}, 5}},
      [40] = {id = 3, born = {0, 0}, dir = {1, 0}, boss_pos = {0, 0}}})");
  // Adding loads the stored maps first, and the new id is the highest stored id plus one, 8 + 1 =
  // 9, regardless of the table key 40.
  EXPECT_EQ(MapEx::AddNew()->id, 9);
  EXPECT_EQ(runtime.TakeErrors().size(), 1u) << "the absent dir";
  ASSERT_EQ(MapEx::GetMaps().size(), 3u);
  // The list is ordered by id, not by position in the file.
  EXPECT_EQ(MapEx::GetMaps().front()->id, 3);

  const auto mono = Create<GameObject>()->AddComponent<HC::MapMono>();
  mono->Set(MapEx::Get(8));
  EXPECT_TRUE(mono->m_map->m_edges.empty());
  // A position of two numbers is read as x and z, so {7, 9} becomes (7, 0, 9). This node matches
  // although z is 41 away, but misses below with x only 2 away.
  EXPECT_EQ(Require(mono->Check({7, 0, 50})).m_pos, Vector3(7, 0, 9));
  EXPECT_EQ(mono->Check({9, 0, 9}), nullptr);
  // Height is ignored around the born position, and a distance of exactly 2 is already outside.
  EXPECT_TRUE(mono->CheckBorn({1.9f, 50, 0}));
  EXPECT_FALSE(mono->CheckBorn({0, 0, 2}));
}

TEST_F(MapToolTest, NeverOverwritesAFileThatItCouldNotRead) {
  project.Write(DATA_FILE, "return { oops");
  EXPECT_THROW(MapEx::AddNew(), Exception);
  // The failed load must keep blocking the save too, otherwise an empty list would replace the
  // stored file.
  EXPECT_THROW(MapEx::SaveToLua(), Exception);
  EXPECT_EQ(files::Read(project / DATA_FILE), "return { oops");
}

TEST(MapToolStreamTest, WritesLeastSignificantBytesFirst) {
  std::stringstream stream;
  Tools::Write(int16_t{-2}, stream);
  Tools::Write(2.579f, stream);
  Tools::Write("海", stream);
  Tools::Write(true, stream);
  // The float is stored as a whole number of hundredths: 2.579 becomes 257, bytes 1 1 0 0, and
  // reads back as 2.57. The string has a two-byte length counting its 3 UTF-8 bytes. The explicit
  // 12 is needed because the text contains zero bytes.
  EXPECT_EQ(stream.str(), std::string("\xfe\xff\1\1\0\0\3\0海\1", 12));
  EXPECT_EQ(Tools::ReadShort(stream), -2);
  EXPECT_FLOAT_EQ(Tools::ReadFloat(stream), 2.57f);
  EXPECT_EQ(Tools::ReadString(stream), "海");
  // Only the byte of the bool is left, too few for an int.
  EXPECT_THROW(Tools::ReadInt(stream), IOException);
}

}  // namespace

}  // namespace gannet::test
