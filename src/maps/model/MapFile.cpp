// MapInfo's reader and writer.
#include "maps/model/MapInfo.h"
#include "maps/model/Tools.h"
#include "platform/base/Console.h"

namespace gannet::TMAP {
namespace {

// A count whose entries, of at least so many bytes each, must all be there. A negative one is 0.
int ReadCount(ByteReader& reader, size_t entrySize) {
  const int count = std::max(Tools::ReadInt(reader), 0);
  // Checked before the caller loops or allocates, so a damaged count raises at once. With 20 bytes
  // left and entries of 12, a count of 2 is refused, since 20 / 12 gives 1.
  reader.Expect(static_cast<size_t>(count), entrySize);
  return count;
}

// Files from before a section was added end where it would begin.
int ReadSectionCount(ByteReader& reader, size_t entrySize) {
  return reader.AtEnd() ? 0 : ReadCount(reader, entrySize);
}

std::vector<int> ReadInts(ByteReader& reader, size_t count) {
  // Comes before the vector is made, so the bytes that are left bound its size.
  reader.Expect(count, 4);
  std::vector<int> values(count);
  for (int& value : values) {
    value = Tools::ReadInt(reader);
  }
  return values;
}

std::vector<int> ReadList(ByteReader& reader) {
  return ReadInts(reader, static_cast<size_t>(ReadCount(reader, 4)));
}

// The braces fix the order of the three reads; as plain call arguments they could run in any
// order.
Vector3 ReadVector(ByteReader& reader) {
  return {Tools::ReadFloat(reader), Tools::ReadFloat(reader), Tools::ReadFloat(reader)};
}

template <class Table, class Entry>
void AddOnce(Table& table, int key, Entry entry) {
  if (!table.try_emplace(key, std::move(entry)).second) {
    throw FormatException("the map file names the tile {} twice", key);
  }
}

void ReadCells(ByteReader& reader, MapInfo& map) {
  map.row = Tools::ReadInt(reader);
  map.col = Tools::ReadInt(reader);
  // The words are known to be there before the grid takes memory. Two negative sides pass here
  // with a positive product, and Grid then refuses them.
  reader.Expect(CheckedCount(int64_t{map.row} * map.col), 4);
  map.mask = Grid<int>(map.row, map.col);
  map.areas.clear();
  int index = 0;
  for (int& word : map.mask.Cells()) {
    word = Tools::ReadInt(reader);
    // Empty cells are listed too, under area 0. With 12 columns the index 14 is row 1, column 2,
    // packed as 65538.
    map.areas[MapInfo::GetArea(word)].push_back(
        MapInfo::PackCell(index / map.col, index % map.col));
    ++index;
  }
}

void ReadMainLands(ByteReader& reader, MapInfo& map) {
  map.mainLand.clear();
  for (int left = ReadSectionCount(reader, 8); left > 0; --left) {
    // Read in a statement of its own, because the order of two reads among a call's arguments is
    // not fixed.
    const int sub = Tools::ReadInt(reader);
    AddOnce(map.mainLand, sub, Tools::ReadInt(reader));
  }
}

void ReadPaths(ByteReader& reader, MapInfo& map) {
  const int count = ReadSectionCount(reader, 12);
  for (int i = 0; i < count; ++i) {
    const int64_t pathId = Tools::ReadLong(reader);
    // The tiles are read before the id is looked up, so a repeated path is logged and passed over
    // with the reader at the next entry. The first one stays.
    std::vector<int> tiles = ReadInts(reader, CheckedCount(Tools::ReadInt(reader)));
    if (!map.edgePaths.try_emplace(pathId, std::move(tiles)).second) {
      Console::LogError(fmt::format("read path error!!!! exist key :{}/{}, {}", i, count, pathId));
    }
  }
}

void ReadLinks(ByteReader& reader, MapInfo& map) {
  for (int left = ReadSectionCount(reader, 16); left > 0; --left) {
    map.edges.push_back({Tools::ReadInt(reader), Tools::ReadInt(reader), Tools::ReadLong(reader)});
  }
  for (int left = ReadSectionCount(reader, 8); left > 0; --left) {
    const int tile = Tools::ReadInt(reader);
    AddOnce(map.graphic, tile, ReadList(reader));
  }
}

void ReadBridges(ByteReader& reader, MapInfo& map) {
  map.ClearBridges();
  for (int left = ReadSectionCount(reader, 12); left > 0; --left) {
    const int r = Tools::ReadInt(reader);
    const int c = Tools::ReadInt(reader);
    map.AddBridge(ReadList(reader), r, c);
  }
}

// Declared ahead of the templates that call them. Lookup by argument type at instantiation does
// not reach into this unnamed namespace, so an overload declared later would not be found.
void Write(const Vector3& vector, std::string& writer);
void Write(const MapInfo::Edge& edge, std::string& writer);
void Write(const MapInfo::Bridge& bridge, std::string& writer);
void Write(const std::vector<int>& list, std::string& writer);

template <class T>
requires std::is_arithmetic_v<T>
void Write(T number, std::string& writer) {
  Tools::Write(number, writer);
}

template <class K, class V>
void Write(const std::pair<K, V>& entry, std::string& writer) {
  Write(entry.first, writer);
  Write(entry.second, writer);
}

template <class... T>
void WriteAll(std::string& writer, const T&... values) {
  (Write(values, writer), ...);
}

// The count stands first, as ReadCount expects: the list {7, 9} becomes 2, 7, 9.
template <class Entries>
void WriteCounted(const Entries& entries, std::string& writer) {
  Write(static_cast<int>(entries.size()), writer);
  for (const auto& entry : entries) {
    Write(entry, writer);
  }
}

void Write(const Vector3& vector, std::string& writer) {
  WriteAll(writer, vector.x, vector.y, vector.z);
}

void Write(const MapInfo::Edge& edge, std::string& writer) {
  WriteAll(writer, edge.tile_id1, edge.tile_id2, edge.path_id);
}

void Write(const MapInfo::Bridge& bridge, std::string& writer) {
  WriteAll(writer, bridge.r, bridge.c, bridge.areas);
}

void Write(const std::vector<int>& list, std::string& writer) {
  WriteCounted(list, writer);
}

}  // namespace

// The steps must keep the order of ToBin, as nothing in the file marks where a section starts.
// Decorations and `odd` are not stored and stay as they were.
void MapInfo::InitFromBin(ByteReader& reader) {
  version = Tools::ReadInt(reader);
  id = Tools::ReadInt(reader);
  name = Tools::ReadString(reader);
  res = Tools::ReadString(reader);
  offset = ReadVector(reader);
  tile_size = ReadVector(reader);
  interval = ReadVector(reader);
  ReadCells(reader, *this);
  ReadMainLands(reader, *this);
  // ReadPaths and ReadLinks add to the tables, so the old entries must go first.
  ClearPaths();
  ReadPaths(reader, *this);
  ReadLinks(reader, *this);
  ReadBridges(reader, *this);
}

void MapInfo::ToBin(std::string& writer) const {
  // A refused text must not leave half a header behind.
  std::string file;
  WriteAll(file, version, id);
  Tools::Write(name, file);
  Tools::Write(Require(res), file);
  // ReadCells expects `row` times `col` words, so both must match the size of `mask`.
  WriteAll(file, offset, tile_size, interval, row, col);
  for (const int word : mask.Cells()) {
    Write(word, file);
  }
  // An empty section still writes its count of 0, which keeps the following ones in their place.
  WriteCounted(mainLand, file);
  WriteCounted(edgePaths, file);
  WriteCounted(edges, file);
  WriteCounted(graphic, file);
  WriteCounted(bridges, file);
  writer += file;
}

}  // namespace gannet::TMAP
